/*
 * Sends one document by e-mail and logs it. start() creates an InvoiceEmailDelivery and calls
 * sendMessage. The SMTP callback then takes one of three paths: it finishes with the error, it
 * moves on to sendCopy when a copy address is set, or it goes straight to record. sendCopy always
 * ends in record, so the copy's outcome never reaches the caller. record writes the log entry
 * through recordEmailSent, then finish emits finished and schedules the object's deletion.
 */
#include "invoicing/list/InvoiceEmailDelivery.h"

#include "mail/SmtpService.h"
#include "model/ModelContext.h"
#include "platform/Clock.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcEmailLog, "tolm.email.log")

namespace tolm {

namespace {

// Three checks run in order, and each returns false with a warning: a deleted document gets no
// entry, a refused write is not saved, and the entry only counts once the store's save succeeds.
bool appendToLog(ModelContext &context, Invoice &invoice, const EmailLogEntry &entry)
{
    if (invoice.isDeleted()) {
        qCWarning(lcEmailLog) << "document" << invoice.number() << "was deleted before its sending could be logged";
        return false;
    }
    const ListWrite written = invoice.appendToEmailLog(entry);
    if (written != ListWrite::Written) {
        qCWarning(lcEmailLog) << "the e-mail log of document" << invoice.number() << "could not be written";
        return false;
    }
    if (!context.save()) {
        qCWarning(lcEmailLog) << "the e-mail log of document" << invoice.number() << "could not be saved";
        return false;
    }
    return true;
}

} // namespace

bool recordEmailSent(ModelContext &context, Invoice &invoice, const QString &to, const QDateTime &date, bool isReminder)
{
    return appendToLog(context, invoice, {QUuid::createUuid(), to, date, isReminder});
}

bool recordEmailFailed(ModelContext &context, Invoice &invoice, const QString &to, const QDateTime &date,
                       bool isReminder, const QString &reason)
{
    return appendToLog(context, invoice, {QUuid::createUuid(), to, date, isReminder, reason});
}

InvoiceEmailDelivery *InvoiceEmailDelivery::start(SmtpService &smtp, ModelContext &context, const Clock &clock,
                                                  const InvoicePtr &invoice, const EmailMessage &message,
                                                  const std::optional<QString> &copyTo, bool isReminder)
{
    // No parent owns the object; it deletes itself in finish. deleteLater keeps the returned
    // pointer valid until control returns to the event loop, so the caller can still connect to
    // finished.
    auto *delivery = new InvoiceEmailDelivery(smtp, context, clock, invoice, message, copyTo, isReminder);
    delivery->sendMessage();
    return delivery;
}

InvoiceEmailDelivery::InvoiceEmailDelivery(SmtpService &smtp, ModelContext &context, const Clock &clock,
                                           InvoicePtr invoice, EmailMessage message, std::optional<QString> copyTo,
                                           bool isReminder)
    : m_smtp(smtp), m_context(context), m_clock(clock), m_invoice(std::move(invoice)), m_message(std::move(message)),
      m_copyTo(std::move(copyTo)), m_isReminder(isReminder)
{}

void InvoiceEmailDelivery::sendMessage()
{
    m_smtp.send(m_message, [this](const SmtpResult &result) {
        // A set result carries the error. The delivery ends at once with logSaved false, with no
        // copy sent and no log entry written.
        if (result)
            return finish({result, false});
        if (m_copyTo)
            sendCopy();
        else
            record();
    });
}

void InvoiceEmailDelivery::sendCopy()
{
    EmailMessage copy = m_message;
    copy.to = *m_copyTo;
    copy.subject = QStringLiteral("[Kópia] ") + m_message.subject;
    // Clearing bcc keeps the blind-copy recipients from receiving the message a second time.
    copy.bcc.reset();
    m_smtp.send(copy, [this](const SmtpResult &result) {
        if (result)
            qCInfo(lcEmailLog) << "the copy to the sender was not sent:" << result->description();
        record();
    });
}

void InvoiceEmailDelivery::record()
{
    // The entry is logged under the first recipient, not the copy address, and stamped with the
    // time the sending finished.
    const bool saved = recordEmailSent(m_context, *m_invoice, m_message.to, m_clock.now(), m_isReminder);
    finish({std::nullopt, saved});
}

void InvoiceEmailDelivery::finish(Outcome outcome)
{
    emit finished(outcome);
    deleteLater();
}

} // namespace tolm
