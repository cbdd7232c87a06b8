#pragma once

#include "model/Client.h"
#include "model/DocumentMoney.h"
#include "model/Invoice.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tolm {

// What the e-mail sheet starts with for a document.
struct InvoiceEmailDraft {
    QString to;
    QString subject;
    QString body;
};

// The e-mail address of the document's client: the first of `clients` whose id (upper-case text with
// hyphens) equals the document's client id text. Absent without a client link, when no client
// matches, or when that client has no address.
std::optional<QString> clientEmailFor(const Invoice &invoice, const QList<ClientPtr> &clients);

// The amount the client is asked to pay, with the currency code: the document's amount due (gross
// total; a deposit deduction is a line of its own, and a tax document settled by a paid deposit asks
// for nothing), "1200.00 EUR".
QString emailAmountText(const Invoice &invoice);
// The amount a payment reminder asks for, with the currency code: what the document still asks after
// its credit notes (DocumentMoney::stillAsked, as its list row and the reports show it), "86.10 EUR";
// "0.00 EUR" when it asks for nothing.
QString reminderAmountText(const Invoice &invoice, const DocumentMoney &money);

// The due date in the medium date style of the user's locale.
QString dueDateText(const Invoice &invoice);

// Whole calendar days from the due day to today (daysPastDue, as the list and the reports count
// them); 0 when the document is not yet overdue (or has no due date).
int daysOverdue(const Invoice &invoice, const QDateTime &now);

// The recipient (the client's address or ""), subject and body the sheet starts with: a payment
// reminder or the document itself. A recurring copy is mailed in the words of the document. `money`
// knows the stored documents; the reminder asks what the document still asks after them, the
// document's own e-mail states its amount due as its PDF does.
InvoiceEmailDraft prefillEmail(const Invoice &invoice, bool isReminder, const std::optional<QString> &clientEmail,
                               const QDateTime &now, const DocumentMoney &money);

// The name of the attached PDF: the document number followed by ".pdf".
QString documentPdfFileName(const Invoice &invoice);

} // namespace tolm
