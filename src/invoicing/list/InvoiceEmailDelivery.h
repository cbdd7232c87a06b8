#pragma once

#include "mail/EmailMessage.h"
#include "mail/SmtpError.h"
#include "model/Invoice.h"

#include <QObject>

#include <optional>

namespace tolm {

class Clock;
class ModelContext;
class SmtpService;

// One sending of a document from the e-mail sheet, from the first message to the log entry. It lives
// on its own until it is done, so closing the sheet does not stop it:
// 1. the message goes to the recipient;
// 2. after a success, when a copy address is given, the same message goes there as a second message
//    with "[Kópia] " before the subject (its outcome does not matter);
// 3. after the success, an entry (recipient, now, reminder or not) is appended to the document's
//    e-mail log and the store is saved.
// `finished` reports the first message's outcome and whether the log entry was saved; then the
// object deletes itself.
class InvoiceEmailDelivery : public QObject {
    Q_OBJECT
public:
    struct Outcome {
        SmtpResult result;     // no error: the message went out
        bool logSaved = false; // the log entry reached the store
    };

    // Starts at once. `copyTo` is the sender's own address when a copy was asked for.
    static InvoiceEmailDelivery *start(SmtpService &smtp, ModelContext &context, const Clock &clock,
                                       const InvoicePtr &invoice, const EmailMessage &message,
                                       const std::optional<QString> &copyTo, bool isReminder);

signals:
    void finished(const tolm::InvoiceEmailDelivery::Outcome &outcome);

private:
    InvoiceEmailDelivery(SmtpService &smtp, ModelContext &context, const Clock &clock, InvoicePtr invoice,
                         EmailMessage message, std::optional<QString> copyTo, bool isReminder);
    void sendMessage();
    void sendCopy();
    void record();
    void finish(Outcome outcome);

    SmtpService &m_smtp;
    ModelContext &m_context;
    const Clock &m_clock;
    InvoicePtr m_invoice;
    EmailMessage m_message;
    std::optional<QString> m_copyTo;
    bool m_isReminder;
};

// Appends one sending (a new id, `to`, `date`, reminder or not) to the document's e-mail log and saves
// the store at once. False (and logged) when the entry could not be written or the save failed.
bool recordEmailSent(ModelContext &context, Invoice &invoice, const QString &to, const QDateTime &date,
                     bool isReminder);

// The same for an attempt that failed, with the reason the user was given.
bool recordEmailFailed(ModelContext &context, Invoice &invoice, const QString &to, const QDateTime &date,
                       bool isReminder, const QString &reason);

} // namespace tolm
