#pragma once

#include "invoicing/list/InvoiceEmailDelivery.h"
#include "model/Invoice.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace tolm {

class AppSettings;
class Clock;
class ModelContext;
class SmtpService;

// What the e-mail sheet works with; shared() gives the application's own.
struct InvoiceEmailServices {
    AppSettings *settings = nullptr;
    ModelContext *context = nullptr;
    SmtpService *smtp = nullptr;
    const Clock *clock = nullptr;

    // The shared settings, the store's main context, the shared SMTP sender and the system clock.
    static InvoiceEmailServices shared();
};

// The state and decisions of the send-by-e-mail sheet for one stored document, in one of two modes
// fixed at the start: the document itself, or a payment reminder for it.
//
// On creation the fields are prefilled (recipient from the client, subject and body from the
// document) and the account is checked (host, user name, password in the keychain); until the
// answer comes the setup is `checking`. send() renders the PDF and hands the message to an
// InvoiceEmailDelivery, which goes on when the sheet closes; its outcome comes back as
// resultReady().
class SendInvoiceEmailModel : public QObject {
    Q_OBJECT
public:
    enum class Setup { checking, notConfigured, keychainFailed, ready };

    // The alert after a send.
    struct Result {
        bool success = false;
        QString title;
        QString text;
    };

    SendInvoiceEmailModel(InvoicePtr invoice, bool isReminder, const InvoiceEmailServices &services,
                          QObject *parent = nullptr);

    const InvoicePtr &invoice() const { return m_invoice; }
    bool isReminder() const { return m_isReminder; }

    Setup setup() const { return m_setup; }
    // The keychain's reason when the setup is keychainFailed.
    const QString &keychainError() const { return m_keychainError; }

    const QString &to() const { return m_to; }
    void setTo(const QString &to);
    const QString &subject() const { return m_subject; }
    void setSubject(const QString &subject);
    const QString &body() const { return m_body; }
    void setBody(const QString &body);
    bool sendCopy() const { return m_sendCopy; }
    void setSendCopy(bool sendCopy);
    bool isSending() const { return m_isSending; }

    // The client's address, when the document's client has one.
    const std::optional<QString> &clientEmail() const { return m_clientEmail; }
    // The button that puts the client's address back: shown while it differs from the recipient.
    bool showsClientEmailButton() const;
    // The warning that the linked client has no address.
    bool showsMissingClientEmail() const;
    // The account's own address, where the copy goes.
    QString copyAddress() const;
    // "F2025001.pdf"
    QString attachmentName() const;
    bool canSend() const { return !m_to.isEmpty() && !m_isSending && m_setup == Setup::ready; }

    // Puts the client's address into the recipient field.
    void useClientEmail();
    // Renders the PDF and starts the sending; does nothing while it cannot send.
    void send();

signals:
    void changed();
    void resultReady(const tolm::SendInvoiceEmailModel::Result &result);

private:
    void readClientEmail();
    void finishSending(const InvoiceEmailDelivery::Outcome &outcome);
    void showFailure(const QString &text);

    InvoicePtr m_invoice;
    bool m_isReminder;
    InvoiceEmailServices m_services;
    Setup m_setup = Setup::checking;
    QString m_keychainError;
    QString m_to;
    QString m_subject;
    QString m_body;
    bool m_sendCopy = false;
    bool m_isSending = false;
    QString m_sendingTo; // the recipient of the message under way (the field may change meanwhile)
    std::optional<QString> m_clientEmail;
};

} // namespace tolm
