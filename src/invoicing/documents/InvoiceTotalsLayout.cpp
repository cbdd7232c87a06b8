#include "invoicing/documents/InvoiceTotalsLayout.h"

#include "invoicing/documents/InvoiceTextPlaces.h"
#include "pdf/DocumentFonts.h"
#include "pdf/PdfTextMeasure.h"

#include <algorithm>

namespace tolm {

namespace {

constexpr double kTotalsX = 341;
constexpr double kLabelWidth = 120;
constexpr double kValueX = kTotalsX + 110;
constexpr double kValueWidth = 92; // amounts end at 543
constexpr double kLabelValueGap = 6;
constexpr double kRuleGap = 6;
constexpr double kSettlementNoteHeight = 14;
constexpr double kClosingGap = 20;

struct RowStyle {
    QFont font;
    double height;  // of the row's text boxes
    double advance; // from the row's top to the next row's
};

RowStyle rowStyle(bool bold)
{
    return bold ? RowStyle{documentFont(11, true), 18, 22} : RowStyle{documentFont(9), 14, 16};
}

// One row at `top`; moves `top` to the top of the next. A label longer than its 120 points takes
// the room its amount leaves; one too long even for that wraps, and the row grows by a line for each
// further line of the label.
TotalsLayout::Row placeRow(const InvoiceTotalsRow &row, bool bold, double &top, const PdfTextMeasure &measure)
{
    const RowStyle style = rowStyle(bold);
    double labelWidth = kLabelWidth;
    if (measure.width(row.label, style.font) > labelWidth) {
        const double amountLeft = kValueX + kValueWidth - measure.width(row.value, style.font);
        labelWidth = std::max(labelWidth, amountLeft - kLabelValueGap - kTotalsX);
    }
    const qsizetype lines = std::max<qsizetype>(measure.lines(row.label, style.font, labelWidth).size(), 1);
    const double labelHeight = style.height * double(lines);
    TotalsLayout::Row placed{
        {row.label, {style.font, {kTotalsX, top - labelHeight, labelWidth, labelHeight}}},
        {row.value, {style.font, {kValueX, top - style.height, kValueWidth, style.height}, Qt::AlignRight}}};
    top -= style.advance + labelHeight - style.height;
    return placed;
}

} // namespace

TotalsLayout layOutTotals(const InvoicePdfContent &content, double top, const PdfTextMeasure &measure)
{
    TotalsLayout layout;
    double y = top;
    layout.rows.append(placeRow(content.netRow, false, y, measure));
    if (!content.vatNote.isEmpty())
        layout.vatNote = PlacedText{content.vatNote, vatNotePlace(y)};
    if (content.isVatPayer) {
        for (const InvoiceTotalsRow &row : content.vatRows)
            layout.rows.append(placeRow(row, false, y, measure));
    }
    layout.grandTotalRuleY = y;
    y -= kRuleGap;
    layout.grandTotal = placeRow(content.grandTotalRow, true, y, measure);
    if (content.settlementRow) {
        layout.settlementRuleY = y;
        y -= kRuleGap;
        layout.settlement = placeRow(*content.settlementRow, true, y, measure);
        if (!content.settlementNote.isEmpty()) {
            layout.settlementNote = PlacedText{content.settlementNote, settlementNotePlace(y)};
            y -= kSettlementNoteHeight;
        }
    }
    layout.bottom = y - kClosingGap;
    return layout;
}

} // namespace tolm
