#pragma once

#include "invoicing/documents/InvoicePdfContent.h"
#include "pdf/PdfCanvas.h"

#include <QList>

#include <optional>

namespace tolm {

class PdfTextMeasure;

// The totals block of the invoice PDF as it is drawn from its top down: the net row, a VAT payer's
// rows by rate, a rule and the grand total, then the settlement under a rule of its own. A row's
// label has 120 points beside its amount, and a longer label the room the amount leaves; a label too
// long even for that wraps, and its row grows with it.
struct TotalsLayout {
    struct Row {
        PlacedText label;
        PlacedText value;
    };
    QList<Row> rows; // the net row and a VAT payer's rows by rate
    // The sentence about VAT, on the left of the rows under the net row.
    std::optional<PlacedText> vatNote;
    double grandTotalRuleY = 0;
    Row grandTotal;
    std::optional<double> settlementRuleY;
    std::optional<Row> settlement;
    std::optional<PlacedText> settlementNote; // under the settlement row
    double bottom = 0;                       // under the block, its closing gap included
};

TotalsLayout layOutTotals(const InvoicePdfContent &content, double top, const PdfTextMeasure &measure);

} // namespace tolm
