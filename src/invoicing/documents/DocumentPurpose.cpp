/*
 * Decides what a document asks of its buyer from its type, and for an ordinary invoice from
 * whether a deposit settled it. The date rows and the grand-total caption are both derived from
 * that one decision.
 */
#include "invoicing/documents/DocumentPurpose.h"

#include "model/Invoice.h"
#include "model/InvoiceTotals.h"

namespace tolm {

DocumentPurpose documentPurpose(const Invoice &document)
{
    switch (document.type()) {
    case InvoiceType::quote:
        return DocumentPurpose::offer;
    case InvoiceType::creditNote:
        return DocumentPurpose::credit;
    case InvoiceType::invoice:
        return isSettledByDeposit(document) ? DocumentPurpose::paymentReceipt : DocumentPurpose::paymentRequest;
    case InvoiceType::proforma:
        // A proforma falls through to the default at the end, which also covers any type the
        // switch does not name.
        break;
    }
    return DocumentPurpose::paymentRequest;
}

QList<DocumentDateRow> documentDateRows(const Invoice &document, const InvoiceL10n &labels)
{
    const DocumentPurpose purpose = documentPurpose(document);
    QList<DocumentDateRow> rows = {
        {labels.issueDateLabel, document.issueDate(), false},
        {purpose == DocumentPurpose::paymentReceipt ? labels.paymentReceivedLabel : labels.deliveryDateLabel,
         document.deliveryDate(), false},
    };
    // Credit notes and payment receipts keep just two rows. The third row, when present, is the
    // only emphasised one.
    if (purpose == DocumentPurpose::paymentRequest)
        rows.append({labels.dueDateLabel, document.dueDate(), true});
    else if (purpose == DocumentPurpose::offer)
        rows.append({labels.validUntilLabel, document.dueDate(), true});
    return rows;
}

QString grandTotalLabel(const Invoice &document, const InvoiceL10n &labels)
{
    if (document.isVatPayer())
        return labels.totalWithVat;
    // A VAT payer gets the with-VAT caption on every document type, quotes and credit notes
    // included.
    return asksForPayment(document) ? labels.totalDue : labels.totalAmount;
}

} // namespace tolm
