/*
 * Lays out one information column of the invoice PDF row by row and adds up its height from the
 * title band down. A row with a value but no label is wrapped and shrunk through PdfTextMeasure. A
 * row with a label keeps one line, and its label and value boxes are widened or moved so that each
 * text gets the room the other leaves. labelledRowTexts then turns such a row's layout into the
 * two placed texts for the canvas.
 */
#include "invoicing/documents/InfoColumnLayout.h"

#include "pdf/DocumentFonts.h"
#include "pdf/PdfTextMeasure.h"

#include <algorithm>

namespace tolm {

namespace {

// Default width of a label's box and start of the value's box; the 2 points between them separate
// the two texts.
constexpr double kLabelWidth = 80;
constexpr double kValueOffset = 82;
// Space kept between a widened label box and the value, and between a shortened label and a moved
// value.
constexpr double kLabelValueGap = 4;
// Every labelled row is set in a box this tall, ending at the row's top minus this height.
constexpr double kLabelledTextHeight = 10;

QString labelText(const InfoRow &row) { return row.label + u':'; }

// The value is first fitted at the nominal size within kInfoValueLines lines, shrinking toward the
// smallest size as far as linesWithin allows.
InfoRowLayout layOutValueRow(const InfoRow &row, double width, const PdfTextMeasure &measure)
{
    const double nominal = row.bold ? kInfoBoldValueSize : kInfoValueSize;
    const double smallest = row.bold ? kInfoSmallestBoldValueSize : kInfoSmallestValueSize;
    // The first line takes the row's own height (13 bold, 10 regular); each further line the height
    // of a line of the size the row is set in.
    const double nominalLineHeight = row.bold ? 12 : 10;

    InfoRowLayout layout;
    layout.row = row;
    PdfTextMeasure::SizedLines sized =
        measure.linesWithin(row.value, documentFont(nominal, row.bold), width, kInfoValueLines, smallest);
    layout.fontSize = sized.size;
    layout.lines = std::move(sized.lines);
    if (layout.lines.isEmpty())
        layout.lines = QStringList{row.value}; // blanks only: drawn as they are, one line
    // Line spacing shrinks with the font. For example, a bold row shrunk from 9 to 6.5 points
    // steps 12 × 6.5 / 9 ≈ 8.67 points per line.
    layout.lineHeight = nominalLineHeight * layout.fontSize / nominal;
    // For example, a bold value on three lines at 9 points is 13 + 2 × 12 = 37 points tall.
    layout.height = infoRowHeight(row) + double(layout.lines.size() - 1) * layout.lineHeight;
    return layout;
}

InfoRowLayout layOutLabelledRow(const InfoRow &row, double width, const PdfTextMeasure &measure)
{
    InfoRowLayout layout;
    layout.row = row;
    layout.fontSize = kInfoValueSize;
    layout.height = infoRowHeight(row);
    const QFont font = documentFont(kInfoValueSize, row.bold);
    const double labelWidth = measure.width(labelText(row), font);
    const double valueWidth = measure.width(row.value, font);
    layout.labelWidth = kLabelWidth;
    layout.valueOffset = kValueOffset;
    // A label wider than 80 points takes the room the value leaves, less the gap, but its box
    // never falls below 80. For example, in a 200-point column with a 60-point value, the box
    // grows to 136.
    if (labelWidth > layout.labelWidth)
        layout.labelWidth = std::max(layout.labelWidth, width - valueWidth - kLabelValueGap);
    // A value too wide for its place starts earlier, just past the label, never later than 82.
    if (valueWidth > width - kValueOffset)
        layout.valueOffset = std::min(layout.valueOffset, std::min(labelWidth, layout.labelWidth) + kLabelValueGap);
    return layout;
}

} // namespace

InfoColumnLayout layOutInfoColumn(const QList<InfoRow> &rows, double width, const PdfTextMeasure &measure)
{
    InfoColumnLayout column;
    column.height = kInfoColumnTitleHeight;
    for (const InfoRow &row : rows) {
        InfoRowLayout layout;
        // Order matters: a labelled row with an empty value still takes the labelled branch. Only
        // a row with neither label nor value falls to the gap case.
        if (row.label.isEmpty() && !row.value.isEmpty()) {
            layout = layOutValueRow(row, width, measure);
        } else if (!row.label.isEmpty()) {
            layout = layOutLabelledRow(row, width, measure);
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

// Both boxes share the labelled row's height and top. The value box runs from valueOffset to the
// column's right edge.
LabelledRowTexts labelledRowTexts(const InfoRowLayout &row, double x, double top, double width)
{
    const QFont font = documentFont(row.fontSize, row.row.bold);
    const double valueX = x + row.valueOffset;
    return {{labelText(row.row), {font, {x, top - kLabelledTextHeight, row.labelWidth, kLabelledTextHeight}}},
            // A value that still does not fit is set smaller.
            {row.row.value,
             {font, {valueX, top - kLabelledTextHeight, x + width - valueX, kLabelledTextHeight}, Qt::AlignRight,
              kInfoSmallestValueSize}}};
}

} // namespace tolm
