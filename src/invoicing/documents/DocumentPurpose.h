#pragma once

#include "invoicing/documents/InvoiceL10n.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace tolm {

class Invoice;

// What a document asks of its buyer, which decides whether it carries a payment request (the
// payment QR code, the payment strip, the account to pay to and a due date).
enum class DocumentPurpose {
    paymentRequest, // an invoice or a proforma: asks to be paid by its due date
    offer,          // a quote: offers a price until its last date and asks for nothing
    credit,         // a credit note: states what the buyer is credited and asks for nothing
    paymentReceipt, // a tax document for a received payment the paid deposit settled: confirms a payment
};

DocumentPurpose documentPurpose(const Invoice &document);

inline bool asksForPayment(const Invoice &document)
{
    return documentPurpose(document) == DocumentPurpose::paymentRequest;
}

// One date beside the parties, labelled for what it means on this document.
struct DocumentDateRow {
    QString label;
    QDateTime date;
    bool emphasised = false;
};

// The dates a document shows: issue, delivery (on a payment receipt, the day the payment was
// received), and the due date of a payment request or the last day a quote holds; a credit note and
// a payment receipt ask for nothing and have no such date.
QList<DocumentDateRow> documentDateRows(const Invoice &document, const InvoiceL10n &labels);

// The caption of the grand total: the total with VAT for a VAT payer; otherwise the total to pay of
// a payment request, and a plain total for a document that asks for no payment.
QString grandTotalLabel(const Invoice &document, const InvoiceL10n &labels);

} // namespace tolm
