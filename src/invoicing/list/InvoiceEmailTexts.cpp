/*
 * Builds what the e-mail sheet starts with for a document: the client's address, a subject and
 * body from translated key texts, amounts with the currency code, the due date and the
 * attachment's name. prefillEmail is the entry point and draws on the other helpers. The reminder
 * branch asks for what DocumentMoney says is still asked, and the plain branch states the
 * document's own amount due.
 */
#include "invoicing/list/InvoiceEmailTexts.h"

#include "model/DocumentDate.h"
#include "model/DocumentDates.h"
#include "model/DocumentFileName.h"
#include "model/InvoiceTotals.h"
#include "model/KeyText.h"
#include "model/UuidText.h"

#include <QLocale>

#include <limits>

namespace tolm {

std::optional<QString> clientEmailFor(const Invoice &invoice, const QList<ClientPtr> &clients)
{
    // A document without a client link matches nobody, so the scan is skipped.
    if (invoice.clientIdString().isEmpty())
        return std::nullopt;
    for (const ClientPtr &client : clients) {
        if (uuidText(client->id()) == invoice.clientIdString())
            return client->email();
    }
    return std::nullopt;
}

namespace {

QString amountWithCode(qint64 cents, const Invoice &invoice)
{
    // QString::number is not localized, so the amount always has a dot and two decimals, as in
    // "1200.00 EUR", whatever the user's locale.
    return QString::number(DocumentTotals::amount(cents), 'f', 2) + u' ' + invoice.currency();
}

} // namespace

QString emailAmountText(const Invoice &invoice)
{
    return amountWithCode(documentTotals(invoice).amountDueCents, invoice);
}

QString reminderAmountText(const Invoice &invoice, const DocumentMoney &money)
{
    const std::optional<MoneyCents> asked = money.stillAsked(invoice);
    // When nothing is still asked, the amount counts as zero and the text reads "0.00" followed by
    // the currency code.
    return amountWithCode(asked ? asked->gross() : 0, invoice);
}

QString dueDateText(const Invoice &invoice)
{
    return mediumDocumentDate(invoice.dueDate(), QLocale().name());
}

int daysOverdue(const Invoice &invoice, const QDateTime &now)
{
    const qint64 days = daysPastDue(invoice.dueDate(), now);
    // A document not yet due, or due today, gives 0 (a count of -2 or 0 both become 0). A count
    // beyond int's range is clamped instead of overflowing.
    return days < 1 ? 0 : int(std::min<qint64>(days, std::numeric_limits<int>::max()));
}

InvoiceEmailDraft prefillEmail(const Invoice &invoice, bool isReminder, const std::optional<QString> &clientEmail,
                               const QDateTime &now, const DocumentMoney &money)
{
    InvoiceEmailDraft draft;
    // Without a client address the recipient starts empty for the user to fill in.
    draft.to = clientEmail.value_or(QString());
    const QString typeName = displayName(invoice.type());
    if (isReminder) {
        const int days = daysOverdue(invoice, now);
        draft.subject = keyText(QT_TRANSLATE_NOOP("keys", "email_reminder_subject")).arg(invoice.number());
        // Only exactly one day takes the singular word; 0 and 2 or more days take the plural.
        const QString dayWord = days == 1 ? keyText(QT_TRANSLATE_NOOP("keys", "email_day_singular"))
                                          : keyText(QT_TRANSLATE_NOOP("keys", "email_day_plural"));
        draft.body =
            keyText(QT_TRANSLATE_NOOP("keys", "email_reminder_body"))
                .arg(invoice.number(), QString::number(days), dayWord, reminderAmountText(invoice, money),
                     invoice.sellerName());
    } else {
        draft.subject = typeName + QStringLiteral(": ") + invoice.number();
        // Inside the sentence the type is a common noun: lower case, except in German, which writes
        // every noun with a capital.
        const bool capitalNouns = QLocale().language() == QLocale::German;
        draft.body = keyText(QT_TRANSLATE_NOOP("keys", "email_invoice_body"))
                         .arg(capitalNouns ? typeName : typeName.toLower(), invoice.number(), emailAmountText(invoice), dueDateText(invoice),
                              invoice.sellerName());
    }
    return draft;
}

QString documentPdfFileName(const Invoice &invoice)
{
    // The name the export gives the same PDF; a number that makes no name still sends its PDF.
    return documentFileName(invoice.number(), QStringLiteral(".pdf")).value_or(QStringLiteral("doklad.pdf"));
}

} // namespace tolm
