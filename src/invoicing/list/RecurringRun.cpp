/*
 * Issues recurring documents: run repeatedly takes the due template with the earliest next date,
 * and issue builds its copy through makeRecurringCopy and saves it together with the template's
 * moved next date. mail then sends the copy asynchronously. m_running blocks overlapping passes,
 * while m_loopDone and m_pendingMails let finishIfDone emit finished only once the loop has ended
 * and every mail answer has come back, whichever happens last.
 */
#include "invoicing/list/RecurringRun.h"

#include "invoicing/documents/InvoicePdf.h"
#include "invoicing/forms/DepositDeduction.h"
#include "invoicing/list/InvoiceEmailDelivery.h"
#include "invoicing/list/InvoiceEmailTexts.h"
#include "mail/SmtpService.h"
#include "model/AppSettings.h"
#include "model/DocumentDate.h"
#include "model/DocumentNumbers.h"
#include "model/ModelContext.h"
#include "model/StoreQueries.h"
#include "model/UuidText.h"
#include "platform/Clock.h"
#include "platform/PowerEvents.h"
#include "platform/TaskScheduler.h"
#include "platform/UserNotifier.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcRecurring, "tolm.invoicing.recurring")

namespace tolm {

InvoicePtr makeRecurringCopy(const Invoice &recurringTemplate, const QString &number,
                             const QList<InvoicePtr> &documents, const QDateTime &base, qint64 dueDays,
                             const Clock &clock)
{
    Invoice::Fields fields = recurringTemplate.fields();
    fields.typeRaw = rawValue(recurringTemplate.type());
    fields.number = number;
    fields.issueDate = documentDateAtMidday(base);
    fields.deliveryDate = fields.issueDate;
    // When the derived due date is invalid, the copy falls due on its issue day.
    fields.dueDate = documentDateDaysLater(fields.issueDate, dueDays);
    if (!fields.dueDate.isValid())
        fields.dueDate = fields.issueDate;
    fields.variableSymbol = uniqueVariableSymbol(recurringTemplate.type(), number, documents);
    fields.specificSymbol.clear();
    fields.paidAt.reset();
    fields.relatedInvoiceNumber.clear();
    fields.recurringFrequencyRaw.clear();
    fields.recurringNextDate.reset();
    fields.isRecurringTemplate = false;
    // The e-mail log starts as an empty JSON array, so the copy shows none of the template's
    // sendings.
    fields.emailLogJSON = QStringLiteral("[]");
    InvoicePtr copy = Invoice::create(std::move(fields), clock); // new id, unpaid, no lines or projects yet
    QList<InvoiceLineItem> lines = recurringTemplate.lineItems();
    lines.removeIf(isDepositLine);
    // A failed line write is only logged: the copy is still returned and issued.
    if (copy->setLineItems(lines) != ListWrite::Written)
        qCWarning(lcRecurring) << "the lines of template" << recurringTemplate.number() << "could not be copied";
    return copy;
}

RecurringRun::RecurringRun(const Services &services, QObject *parent) : QObject(parent), m_s(services) {}

void RecurringRun::start()
{
    // Timers are set up only on the first call and only when a scheduler exists; without one, each
    // call of start just runs a single pass.
    if (!m_started && m_s.scheduler) {
        m_started = true;
        m_s.scheduler->repeating(this, kCheckIntervalSeconds, [this] { run(); });
        if (m_s.power) {
            connect(m_s.power, &PowerEvents::woke, this,
                    [this] { m_s.scheduler->singleShot(this, kAfterWakeSeconds, [this] { run(); }); });
        }
    }
    run();
}

InvoicePtr RecurringRun::earliestDue(const QList<InvoicePtr> &templates, const QDate &today)
{
    InvoicePtr earliest;
    for (const InvoicePtr &recurringTemplate : templates) {
        const auto next = recurringTemplate->recurringNextDate();
        if (!next || !next->isValid() || documentDay(*next) > today)
            continue;
        // Strict < keeps the first template among equal dates. Example: today 5 May, A next 3 May,
        // B next 1 May, C next 9 May: C is skipped as not due, and B is returned.
        if (!earliest || *next < *earliest->recurringNextDate())
            earliest = recurringTemplate;
    }
    return earliest;
}

bool RecurringRun::run()
{
    // Also still set while mails of the previous pass await their answers, since only finishIfDone
    // clears it.
    if (m_running) {
        qCInfo(lcRecurring) << "a recurring pass is still under way; this one is skipped";
        return false;
    }
    m_running = true;
    m_loopDone = false;
    m_pendingMails = 0;
    m_issued = 0;

    const QDate today = m_s.clock->now().toLocalTime().date();
    const auto templates = m_s.context->tryFetch(queries::recurringTemplates());
    // A failed read still ends the pass normally, so finished(0) is emitted and the flag is
    // cleared.
    if (!templates) {
        qCWarning(lcRecurring) << "the recurring templates could not be read; nothing is issued";
    } else {
        // Every period that has come, the earliest first, so that the copies of all templates are
        // numbered in the order of their dates.
        while (const InvoicePtr recurringTemplate = earliestDue(*templates, today)) {
            // issue moves the template's next date on (or clears it), so the loop ends once
            // nothing is due. For example, a monthly template next due 1 Jan, run on 15 Mar, gives
            // copies dated 1 Jan, 1 Feb and 1 Mar, after which its next date of 1 Apr lies after
            // today. A failed save stops the whole pass.
            const InvoicePtr copy = issue(*recurringTemplate);
            if (!copy)
                break;
            ++m_issued;
            mail(copy);
        }
    }
    // With no mail pending this emits finished now; otherwise the last mail's answer does.
    m_loopDone = true;
    finishIfDone();
    return true;
}

InvoicePtr RecurringRun::issue(Invoice &recurringTemplate)
{
    const InvoiceType type = recurringTemplate.type();
    const QDateTime base = *recurringTemplate.recurringNextDate();
    // The next free number of the stem of the copy's own date, as the form gives it.
    const QList<InvoicePtr> documents = m_s.context->fetch(Query<Invoice>());
    const QString number = nextDocumentNumber(*m_s.settings, type, documents, documentDay(base));
    const InvoicePtr copy =
        makeRecurringCopy(recurringTemplate, number, documents, base, m_s.settings->invoiceDueDays(), *m_s.clock);
    m_s.context->insert(copy);
    std::optional<QDateTime> next =
        nextDate(recurringTemplate.recurringFrequency(), base, documentDay(recurringTemplate.issueDate()));
    if (next && *next <= base)
        next.reset(); // a date that does not move on would be issued for ever
    recurringTemplate.setRecurringNextDate(next);

    if (!m_s.context->save()) {
        // Nothing is issued that the store does not hold: the next pass tries again.
        m_s.context->remove(copy);
        recurringTemplate.setRecurringNextDate(base);
        qCWarning(lcRecurring) << "the copy of template" << recurringTemplate.number()
                               << "could not be saved; the recurring pass stops";
        notify(QStringLiteral("recurring-save"), tr("Opakovaný doklad sa nepodarilo vystaviť"),
               tr("Kópiu dokladu %1 sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; o hodinu "
                  "sa to skúsi znova.")
                   .arg(recurringTemplate.number()));
        return nullptr;
    }
    qCInfo(lcRecurring) << "issued" << copy->number() << "from template" << recurringTemplate.number();
    return copy;
}

void RecurringRun::mail(const InvoicePtr &copy)
{
    // Without an account or a client address, the copy stays unmailed and the user is told
    // nothing.
    const SmtpSettings account = m_s.smtp->settings();
    if (!account.hasAccount())
        return;
    const std::optional<QString> to = clientEmailFor(*copy, m_s.context->fetch(queries::clientsByName()));
    if (!to || to->isEmpty())
        return;
    const QString identifier = QStringLiteral("recurring-mail-") + uuidText(copy->id());
    const QString failedTitle = tr("Doklad %1 sa nepodarilo odoslať").arg(copy->number());
    const InvoicePdfResult pdf = renderInvoicePDF(*copy, invoicePdfOptions(*m_s.settings));
    if (!pdf) {
        qCWarning(lcRecurring) << "the PDF of" << copy->number() << "could not be made:" << pdf.error();
        notify(identifier, failedTitle, tr("PDF dokladu sa nepodarilo vytvoriť: %1").arg(pdf.error()));
        return;
    }
    // The words of the e-mail the user sends by hand.
    const InvoiceEmailDraft draft = prefillEmail(*copy, false, to, m_s.clock->now(), DocumentMoney());
    EmailMessage message;
    message.to = draft.to;
    message.subject = draft.subject;
    message.body = draft.body;
    message.pdfAttachment = pdf.bytes();
    message.pdfFilename = documentPdfFileName(*copy);
    message.bcc = account.username; // the user's own mailbox keeps what went out

    // Counted before sending, so finishIfDone waits for this answer even if the loop ends first.
    ++m_pendingMails;
    m_s.smtp->send(message, [self = QPointer<RecurringRun>(this), copy, to = *to, identifier,
                             failedTitle](const SmtpResult &result) {
        // If the run is destroyed before the server answers, the QPointer turns the callback into
        // a no-op.
        if (!self)
            return;
        // A set result carries the error; an empty one means the server accepted the mail.
        if (result) {
            const QString reason = result->description();
            qCWarning(lcRecurring) << copy->number() << "was not mailed:" << reason;
            self->notify(identifier, failedTitle,
                         tr("Doklad je vystavený, ale e-mail na %1 neodišiel: %2").arg(to, reason));
            recordEmailFailed(*self->m_s.context, *copy, to, self->m_s.clock->now(), false, reason);
        } else {
            recordEmailSent(*self->m_s.context, *copy, to, self->m_s.clock->now(), false);
        }
        // Decremented only after the sending is recorded, so finished follows the log entry.
        --self->m_pendingMails;
        self->finishIfDone();
    });
}

void RecurringRun::notify(const QString &identifier, const QString &title, const QString &body)
{
    if (!m_s.notifier)
        return;
    UserNotification notification;
    notification.identifier = identifier;
    notification.title = title;
    notification.body = body;
    m_s.notifier->post(notification);
}

void RecurringRun::finishIfDone()
{
    // Both the loop and all mails must be done; whichever finishes later clears m_running and
    // emits finished with the count of issued copies.
    if (!m_loopDone || m_pendingMails > 0)
        return;
    m_running = false;
    emit finished(m_issued);
}

} // namespace tolm
