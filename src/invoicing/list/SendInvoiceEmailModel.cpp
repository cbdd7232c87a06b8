/*
 * Holds the state of the send-e-mail form for one document: the prefilled recipient, subject and
 * body, the copy option, the account state from an asynchronous check, and the sending progress.
 * Each change emits changed. send renders the PDF and hands the message to InvoiceEmailDelivery,
 * and then finishSending or showFailure ends the sending with one resultReady.
 */
#include "invoicing/list/SendInvoiceEmailModel.h"

#include "invoicing/documents/InvoicePdf.h"
#include "invoicing/list/InvoiceEmailTexts.h"
#include "mail/SmtpService.h"
#include "model/AppSettings.h"
#include "model/ModelContext.h"
#include "model/PersistenceController.h"
#include "model/StoreQueries.h"
#include "platform/Clock.h"

#include <QCoreApplication>

namespace tolm {

// Bundles the application-wide settings, main store context, SMTP service and system clock.
InvoiceEmailServices InvoiceEmailServices::shared()
{
    return {&AppSettings::shared(), &PersistenceController::shared().mainContext(), &SmtpService::shared(),
            &SystemClock::shared()};
}

SendInvoiceEmailModel::SendInvoiceEmailModel(InvoicePtr invoice, bool isReminder, const InvoiceEmailServices &services,
                                             QObject *parent)
    : QObject(parent), m_invoice(std::move(invoice)), m_isReminder(isReminder), m_services(services)
{
    // Read first, because the prefilled recipient comes from the client's address.
    readClientEmail();
    // Only the reminder asks what the stored documents leave owed; the document's e-mail states its own amount.
    const DocumentMoney money =
        m_isReminder ? DocumentMoney(m_services.context->fetch(Query<Invoice>())) : DocumentMoney();
    const InvoiceEmailDraft draft =
        prefillEmail(*m_invoice, m_isReminder, m_clientEmail, m_services.clock->now(), money);
    m_to = draft.to;
    m_subject = draft.subject;
    m_body = draft.body;

    // The client list is live: an address added in the client register meanwhile shows up here.
    connect(m_services.context, &ModelContext::changed, this, [this](RecordKinds kinds) {
        // Only m_clientEmail is refreshed; the recipient, subject and body the user may have
        // edited stay as they are.
        if (kinds.testFlag(RecordKind::Client) || kinds.testFlag(RecordKind::Invoice)) {
            readClientEmail();
            emit changed();
        }
    });
    // The answer may come later, and m_setup is changed only when it does; the keychain error is
    // stored only in the failing case.
    m_services.smtp->checkAccount(this, [this](const SmtpAccountState &state) {
        switch (state.status) {
        case SmtpAccountState::Status::ready:
            m_setup = Setup::ready;
            break;
        case SmtpAccountState::Status::incomplete:
            m_setup = Setup::notConfigured;
            break;
        case SmtpAccountState::Status::keychainFailed:
            m_setup = Setup::keychainFailed;
            m_keychainError = state.keychainError;
            break;
        }
        emit changed();
    });
}

void SendInvoiceEmailModel::readClientEmail()
{
    m_clientEmail = clientEmailFor(*m_invoice, m_services.context->fetch(queries::clientsByName()));
}

void SendInvoiceEmailModel::setTo(const QString &to)
{
    // The setters emit changed only on a real change, so a field writing back the same text emits
    // nothing.
    if (to == m_to)
        return;
    m_to = to;
    emit changed();
}

void SendInvoiceEmailModel::setSubject(const QString &subject)
{
    if (subject == m_subject)
        return;
    m_subject = subject;
    emit changed();
}

void SendInvoiceEmailModel::setBody(const QString &body)
{
    if (body == m_body)
        return;
    m_body = body;
    emit changed();
}

void SendInvoiceEmailModel::setSendCopy(bool sendCopy)
{
    if (sendCopy == m_sendCopy)
        return;
    m_sendCopy = sendCopy;
    emit changed();
}

bool SendInvoiceEmailModel::showsClientEmailButton() const
{
    return m_clientEmail && !m_clientEmail->isEmpty() && *m_clientEmail != m_to;
}

bool SendInvoiceEmailModel::showsMissingClientEmail() const
{
    // True only for a document linked to a client whose address is missing or empty; a document
    // without a client shows nothing.
    return !m_invoice->clientIdString().isEmpty() && (!m_clientEmail || m_clientEmail->isEmpty());
}

QString SendInvoiceEmailModel::copyAddress() const
{
    return m_services.smtp->settings().username;
}

QString SendInvoiceEmailModel::attachmentName() const
{
    return documentPdfFileName(*m_invoice);
}

void SendInvoiceEmailModel::useClientEmail()
{
    if (m_clientEmail)
        setTo(*m_clientEmail);
}

void SendInvoiceEmailModel::send()
{
    if (!canSend())
        return;
    // The PDF is rendered at sending time from the document as it is now; a rendering error ends
    // in showFailure without contacting the server.
    const InvoicePdfResult pdf = renderInvoicePDF(*m_invoice, invoicePdfOptions(*m_services.settings));
    if (!pdf) {
        showFailure(pdf.error());
        return;
    }
    EmailMessage message;
    message.to = m_to;
    message.subject = m_subject;
    message.body = m_body;
    message.pdfAttachment = pdf.bytes();
    message.pdfFilename = attachmentName();
    const std::optional<QString> copyTo = m_sendCopy ? std::optional<QString>(copyAddress()) : std::nullopt;

    m_isSending = true;
    // The address is kept apart from m_to, so the success text names the address actually sent to,
    // even if the field changes meanwhile.
    m_sendingTo = m_to;
    emit changed();
    InvoiceEmailDelivery *delivery = InvoiceEmailDelivery::start(
        *m_services.smtp, *m_services.context, *m_services.clock, m_invoice, message, copyTo, m_isReminder);
    connect(delivery, &InvoiceEmailDelivery::finished, this, &SendInvoiceEmailModel::finishSending);
}

void SendInvoiceEmailModel::finishSending(const InvoiceEmailDelivery::Outcome &outcome)
{
    // A set result is the server's error, and its description becomes the failure text.
    if (outcome.result) {
        showFailure(outcome.result->description());
        return;
    }
    m_isSending = false;
    emit changed();
    Result result;
    result.success = true;
    result.title = m_isReminder ? tr("Upomienka odoslaná") : tr("Faktúra odoslaná");
    result.text = QStringLiteral("✓ E-mail bol úspešne odoslaný na ") + m_sendingTo + u'.';
    // The mail went out even when its log could not be saved, so this stays a success with an
    // added note.
    if (!outcome.logSaved)
        result.text += QStringLiteral("\n\n") + tr("Záznam o odoslaní sa nepodarilo uložiť.");
    emit resultReady(result);
}

void SendInvoiceEmailModel::showFailure(const QString &text)
{
    m_isSending = false;
    emit changed();
    emit resultReady({false, tr("E-mail sa nepodarilo odoslať"), text});
}

} // namespace tolm
