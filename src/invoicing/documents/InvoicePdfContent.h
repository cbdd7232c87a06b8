#pragma once

#include "invoicing/documents/InfoRows.h"
#include "invoicing/documents/InvoiceL10n.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace tolm {

// One row of the item table, its texts ready to print.
struct InvoiceTableRow {
    bool isHeading = false; // a section heading: only the description is shown
    QString description;
    QString quantity;
    QString unit;
    QString unitPrice;
    QString vatRate; // empty when the seller charges no VAT
    QString total;
};

// One row of the totals block.
struct InvoiceTotalsRow {
    QString label;
    QString value;
};

// A caption and its value in the payment strip.
struct InvoiceStripCell {
    QString label;
    QString value;
};

// Everything the invoice PDF prints, as texts: what the layout measures and the drawing draws.
struct InvoicePdfContent {
    InvoiceL10n labels;
    QString title; // in capitals
    QString number;
    QList<InfoRow> sellerRows;
    QList<InfoRow> buyerRows;
    QList<InfoRow> datesRows;
    QString registerLine;
    QString relatedDocumentLine; // empty when the document refers to no other
    bool isVatPayer = false;
    QList<InvoiceTableRow> rows;

    InvoiceTotalsRow netRow;
    QList<InvoiceTotalsRow> vatRows; // a VAT payer's rates, ascending
    // The sentence about VAT beside the totals: the seller charges none, or the buyer accounts for it
    // (reverse charge); empty otherwise.
    QString vatNote;
    InvoiceTotalsRow grandTotalRow;
    // What the document settles, under the grand total: nothing left to pay on a tax document the
    // paid deposit settled (with its note), the amount credited to the buyer on a credit note.
    std::optional<InvoiceTotalsRow> settlementRow;
    QString settlementNote; // may be empty

    QString notes;
    QString signatureLabel;
    QString paymentQrPayload; // empty: no payment QR code
    // Account, reference, due date and amount due; absent on a document that asks for no payment.
    std::optional<std::array<InvoiceStripCell, 4>> strip;
    QString contactLine;
};

} // namespace tolm
