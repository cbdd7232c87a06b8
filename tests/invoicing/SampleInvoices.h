#pragma once

#include "model/Invoice.h"

#include <QList>
#include <QString>

#include <optional>

namespace tolm::test {

// A line of a document.
InvoiceLineItem itemLine(const QString &description, double quantity, const QString &unit, double unitPrice,
                         std::optional<double> vatRate = std::nullopt);
// Stores the lines of a document.
void setLines(Invoice &invoice, const QList<InvoiceLineItem> &items);
// A section heading.
InvoiceLineItem headingLine(const QString &text);

// A Slovak VAT payer's invoice to a Slovak company, issued 14 March 2025 at noon local time, due
// 14 days later, without lines.
InvoicePtr slovakInvoice();

// Sets the dates of a document issued at 00:30 on 1 January 2025 in Bratislava as the forms store
// them (the issue and delivery day at its midday, model/DocumentDate.h), due 14 days later.
void issueJustAfterMidnightInBratislava(Invoice &invoice);

struct SampleInvoice {
    QString name; // file-name stem, also the row name in failure messages
    InvoicePtr invoice;
};

// Realistic documents for the validators: a VAT payer with mixed rates and headings, a seller
// outside VAT selling to Germany and to Belgium, a credit note, a proforma with fractional hours, a foreign buyer in
// another currency with a deposit deduction, a tax document settled by a paid proforma, a paid
// final invoice that deducted its deposit, a 0 % supply to a German company (reverse charge), a
// document with its optional fields left empty, parties whose stored addresses keep an empty street
// or city in its place, and one with ampersands, angle brackets and quotes in every free text.
QList<SampleInvoice> sampleInvoices();

} // namespace tolm::test
