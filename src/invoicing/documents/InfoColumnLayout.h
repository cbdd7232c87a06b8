#pragma once

#include "invoicing/documents/InfoRows.h"
#include "pdf/PdfCanvas.h"

#include <QList>
#include <QStringList>

namespace tolm {

// Sizes of the rows that show a value across the column (a party's name, an address line): the
// size they are set in and the smallest they shrink to before they take more lines.
inline constexpr double kInfoBoldValueSize = 9;
inline constexpr double kInfoValueSize = 7.5;
inline constexpr double kInfoSmallestBoldValueSize = 6.5;
inline constexpr double kInfoSmallestValueSize = 5.5;
// A row of a name or an address line takes at most this many lines before it is set smaller.
inline constexpr int kInfoValueLines = 3;

// One row of an information column as it is drawn.
struct InfoRowLayout {
    InfoRow row;
    // A row with a value across the column: the value broken into lines (at its own line breaks,
    // then between words); otherwise empty.
    QStringList lines;
    double fontSize = 0;   // of the value
    double lineHeight = 0; // distance from one line of the value to the next
    double height = 0;
    // A row with a label: how wide the label's box is, and where the value's box starts, from the
    // column's left edge.
    double labelWidth = 0;
    double valueOffset = 0;
};

struct InfoColumnLayout {
    QList<InfoRowLayout> rows;
    double height = 0; // the title band included
};

// Lays out one information column `width` points wide. A name or an address line that does not fit
// on one line wraps, up to three lines, and is set smaller when three are not enough; at its
// smallest size it takes as many lines as it needs, so nothing of it is ever cut. The column is as
// tall as its lines; with every value on one line it is infoColumnHeight(rows) tall.
InfoColumnLayout layOutInfoColumn(const QList<InfoRow> &rows, double width, const PdfTextMeasure &measure);

// A labelled row's label, followed by its colon, and its value, on one line in a column whose left
// edge is at x, the row's top at `top`. The label has 80 points and the value the rest; a label or
// a value too long for its own place takes the room the other leaves.
struct LabelledRowTexts {
    PlacedText label;
    PlacedText value;
};
LabelledRowTexts labelledRowTexts(const InfoRowLayout &row, double x, double top, double width);

} // namespace tolm
