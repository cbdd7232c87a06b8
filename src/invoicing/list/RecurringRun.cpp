#include "invoicing/list/RecurringRun.h"

#include "invoicing/documents/InvoicePdf.h"
#include "invoicing/list/InvoiceEmailDelivery.h"
#include "invoicing/list/InvoiceEmailTexts.h"
#include "mail/SmtpService.h"
#include "model/AppSettings.h"
#include "model/DocumentDate.h"
#include "model/DocumentNumbers.h"
#include "model/ModelContext.h"
#include "model/StoreQueries.h"
#include "platform/Clock.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcRecurring, "tolm.invoicing.recurring")

namespace tolm {

InvoicePtr makeRecurringCopy(const Invoice &recurringTemplate, const QString &number, const QDateTime &base,
                             qint64 dueDays, const Clock &clock)
{
    Invoice::Fields fields = recurringTemplate.fields();
    fields.typeRaw = rawValue(recurringTemplate.type());
    fields.number = number;
    fields.issueDate = documentDateAtMidday(base);
    fields.deliveryDate = fields.issueDate;
    fields.dueDate = documentDateDaysLater(fields.issueDate, dueDays);
    if (!fields.dueDate.isValid())
        fields.dueDate = fields.issueDate;
    fields.variableSymbol = variableSymbolFromNumber(number);
    fields.specificSymbol.clear();
    fields.paidAt.reset();
    fields.relatedInvoiceNumber.clear();
    fields.recurringFrequencyRaw.clear();
    fields.recurringNextDate.reset();
    fields.isRecurringTemplate = false;
    fields.emailLogJSON = QStringLiteral("[]");
    InvoicePtr copy = Invoice::create(std::move(fields), clock); // new id, unpaid, no lines or projects yet
    if (copy->setLineItems(recurringTemplate.lineItems()) != ListWrite::Written)
        qCWarning(lcRecurring) << "the lines of template" << recurringTemplate.number() << "could not be copied";
    return copy;
}

RecurringRun::RecurringRun(const Services &services, QObject *parent) : QObject(parent), m_s(services) {}

bool RecurringRun::run()
{
    if (m_running) {
        qCWarning(lcRecurring) << "a recurring pass is still under way; this one is skipped";
        return false;
    }
    m_running = true;
    m_loopDone = false;
    m_pendingMails = 0;
    m_issued = 0;

    const QDate today = m_s.clock->now().toLocalTime().date();
    const auto templates = m_s.context->tryFetch(queries::recurringTemplates());
    if (!templates) {
        qCWarning(lcRecurring) << "the recurring templates could not be read; nothing is issued";
    } else {
        for (const InvoicePtr &recurringTemplate : *templates) {
            const auto next = recurringTemplate->recurringNextDate();
            if (!next || !next->isValid() || documentDay(*next) > today)
                continue;
            const InvoicePtr copy = issue(*recurringTemplate, today);
            if (!copy)
                break;
            ++m_issued;
            mail(copy);
        }
    }
    m_loopDone = true;
    finishIfDone();
    return true;
}

InvoicePtr RecurringRun::issue(Invoice &recurringTemplate, const QDate &today)
{
    const InvoiceType type = recurringTemplate.type();
    const QDateTime base = *recurringTemplate.recurringNextDate();
    // Numbered like every new document of today, counting every stored document of the type.
    const QString number = nextDocumentNumber(*m_s.settings, type, m_s.context->fetch(Query<Invoice>()), today);
    const InvoicePtr copy =
        makeRecurringCopy(recurringTemplate, number, base, m_s.settings->invoiceDueDays(), *m_s.clock);
    m_s.context->insert(copy);
    recurringTemplate.setRecurringNextDate(nextDate(recurringTemplate.recurringFrequency(), base));

    if (!m_s.context->save()) {
        // Nothing is issued that the store does not hold: the next start tries again.
        m_s.context->remove(copy);
        recurringTemplate.setRecurringNextDate(base);
        qCWarning(lcRecurring) << "the copy of template" << recurringTemplate.number()
                               << "could not be saved; the recurring pass stops";
        return nullptr;
    }
    m_s.settings->incrementCounter(type);
    qCInfo(lcRecurring) << "issued" << copy->number() << "from template" << recurringTemplate.number();
    return copy;
}

void RecurringRun::mail(const InvoicePtr &copy)
{
    const SmtpSettings account = m_s.smtp->settings();
    if (!account.hasAccount())
        return;
    const std::optional<QString> to = clientEmailFor(*copy, m_s.context->fetch(queries::clientsByName()));
    if (!to || to->isEmpty())
        return;
    const InvoicePdfResult pdf = renderInvoicePDF(*copy, invoicePdfOptions(*m_s.settings));
    if (!pdf) {
        qCWarning(lcRecurring) << "the PDF of" << copy->number() << "could not be made:" << pdf.error();
        return;
    }
    EmailMessage message;
    message.to = *to;
    message.subject = recurringEmailSubject(*copy);
    message.body = recurringEmailBody(*copy);
    message.pdfAttachment = pdf.bytes();
    message.pdfFilename = documentPdfFileName(*copy);
    message.bcc = account.username; // the user's own mailbox keeps what went out

    ++m_pendingMails;
    m_s.smtp->send(message, [self = QPointer<RecurringRun>(this), copy, to = *to](const SmtpResult &result) {
        if (!self)
            return;
        if (result)
            qCWarning(lcRecurring) << copy->number() << "was not mailed:" << result->description();
        else
            recordEmailSent(*self->m_s.context, *copy, to, self->m_s.clock->now(), false);
        --self->m_pendingMails;
        self->finishIfDone();
    });
}

void RecurringRun::finishIfDone()
{
    if (!m_loopDone || m_pendingMails > 0)
        return;
    m_running = false;
    emit finished(m_issued);
}

} // namespace tolm
