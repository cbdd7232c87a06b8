#pragma once

#include "model/InvoiceLineItem.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace tolm {

// The amounts a document prints, in whole cents. Every printed amount is rounded to cents once,
// here, and every total is the sum of the rounded parts it stands for, so the printed rows always
// add up to the printed totals. The PDF and the electronic invoices take their figures from here.
//
// Rules: a line's net amount is quantity × unit price rounded to cents, computed from the two
// numbers as they were typed (0.333 × 6.5015 is 2.1649995, which nets 2.16); a VAT rate's base is the
// sum of the net amounts of its lines and its tax is that base × rate rounded to cents (never a
// sum of per-line roundings); the net total is the sum of the bases, the VAT total the sum of the
// taxes and the gross total their sum. Rounding is half away from zero.
//
// A line's own VAT and gross amount (what a VAT payer's item table shows) are its net amount × rate
// rounded to cents, so equal lines show equal amounts; they inform, the totals are computed per
// rate as above.

// One line that is not a section heading, in document order.
struct LineAmounts {
    qsizetype itemIndex = 0; // position in the document's line items (headings included)
    double vatRate = 0;      // percent applied to the line; 0 when the seller charges no VAT
    qint64 netCents = 0;
    qint64 vatCents = 0;
    qint64 grossCents() const { return netCents + vatCents; }
};

// The lines of one VAT rate.
struct VatRateTotal {
    double rate = 0;
    qint64 baseCents = 0;
    qint64 vatCents = 0;
};

struct DocumentTotals {
    QList<LineAmounts> lines;
    QList<VatRateTotal> vatRates; // ascending by rate; empty when the seller charges no VAT
    qint64 netCents = 0;
    qint64 vatCents = 0;
    qint64 grossCents = 0;
    // What is still to pay: the gross total, or nothing for a document settled by a paid deposit.
    qint64 amountDueCents = 0;
    bool settledByDeposit = false;

    static double amount(qint64 cents) { return double(cents) / 100.0; }
};

// Totals of the line items. `documentVatRate` applies to lines without a rate of their own; when
// the seller is not a VAT payer no line carries VAT. A quantity, price or rate that is not a
// finite number counts as 0.
DocumentTotals computeDocumentTotals(const QList<InvoiceLineItem> &items, bool isVatPayer, double documentVatRate,
                                     bool settledByDeposit = false);

// quantity × unit price in whole cents, half away from zero, from the decimals as typed; 0 when a
// number is not finite or the amount does not fit.
qint64 lineNetCents(const InvoiceLineItem &item);

// An amount rounded to whole cents, half away from zero; 0 for a value that is not finite or
// does not fit.
qint64 roundToCents(double amount);

// A VAT rate as printed: without decimals when whole ("20"), otherwise with the decimals it has,
// up to four ("10.5", "7.25"). A point separates decimals.
QString vatRateText(double rate);

} // namespace tolm
