#include "invoicing/documents/InvoiceTotalsLayout.h"

#include "invoicing/documents/InvoiceTextPlaces.h"
#include "pdf/DocumentFonts.h"
#include "pdf/PdfTextMeasure.h"

namespace tolm {

namespace {

constexpr double kTotalsX = 341;
constexpr double kLabelWidth = 120;
constexpr double kValueX = kTotalsX + 110;
constexpr double kValueWidth = 92; // amounts end at 543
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

// One row at `top`; moves `top` to the top of the next.
TotalsLayout::Row placeRow(const InvoiceTotalsRow &row, bool bold, double &top, const PdfTextMeasure &measure)
{
    Q_UNUSED(measure);
    const RowStyle style = rowStyle(bold);
    TotalsLayout::Row placed{
        {row.label, {style.font, {kTotalsX, top - style.height, kLabelWidth, style.height}}},
        {row.value, {style.font, {kValueX, top - style.height, kValueWidth, style.height}, Qt::AlignRight}}};
    top -= style.advance;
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
