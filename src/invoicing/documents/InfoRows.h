#pragma once

#include <QList>
#include <QString>

namespace tolm {

// One row of an information column of the invoice PDF. A row with a label shows "label:" and the
// value beside it; a row without a label shows the value across the column (larger when bold); a
// row with neither is a small gap.
struct InfoRow {
    QString label;
    QString value;
    bool bold = false;

    bool operator==(const InfoRow &) const = default;
};

// Vertical space the rows of each kind take, in points, and the column's title band.
inline constexpr double kInfoColumnTitleHeight = 16;
inline constexpr double kInfoLabelledRowHeight = 11;
inline constexpr double kInfoBoldValueRowHeight = 13;
inline constexpr double kInfoValueRowHeight = 10;
inline constexpr double kInfoGapRowHeight = 5;

// The height of one row by its kind.
double infoRowHeight(const InfoRow &row);
// The height of a column with these rows, title band included.
double infoColumnHeight(const QList<InfoRow> &rows);

} // namespace tolm
