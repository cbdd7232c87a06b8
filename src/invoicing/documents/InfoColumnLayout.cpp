#include "invoicing/documents/InfoColumnLayout.h"

#include "pdf/DocumentFonts.h"
#include "pdf/PdfTextMeasure.h"

namespace tolm {

namespace {

// Sizes are tried in steps of a quarter point.
constexpr double kSizeStep = 0.25;

InfoRowLayout layOutValueRow(const InfoRow &row, double width, const PdfTextMeasure &measure)
{
    const double nominal = row.bold ? kInfoBoldValueSize : kInfoValueSize;
    const double smallest = row.bold ? kInfoSmallestBoldValueSize : kInfoSmallestValueSize;
    // The first line takes the row's own height (13 bold, 10 regular); each further line the height
    // of a line of the size the row is set in.
    const double nominalLineHeight = row.bold ? 12 : 10;

    InfoRowLayout layout;
    layout.row = row;
    for (double size = nominal; size >= smallest - 1e-9; size -= kSizeStep) {
        layout.fontSize = size;
        layout.lines = measure.lines(row.value, documentFont(size, row.bold), width);
        if (layout.lines.size() <= kInfoValueLines)
            break;
    }
    if (layout.lines.isEmpty())
        layout.lines = QStringList{row.value}; // blanks only: drawn as they are, one line
    layout.lineHeight = nominalLineHeight * layout.fontSize / nominal;
    layout.height = infoRowHeight(row) + double(layout.lines.size() - 1) * layout.lineHeight;
    return layout;
}

} // namespace

InfoColumnLayout layOutInfoColumn(const QList<InfoRow> &rows, double width, const PdfTextMeasure &measure)
{
    InfoColumnLayout column;
    column.height = kInfoColumnTitleHeight;
    for (const InfoRow &row : rows) {
        InfoRowLayout layout;
        if (row.label.isEmpty() && !row.value.isEmpty()) {
            layout = layOutValueRow(row, width, measure);
        } else {
            layout.row = row;
            layout.fontSize = kInfoValueSize;
            layout.height = infoRowHeight(row);
        }
        column.height += layout.height;
        column.rows.append(layout);
    }
    return column;
}

} // namespace tolm
