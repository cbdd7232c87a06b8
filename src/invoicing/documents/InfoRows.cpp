/*
 * Gives a row its height by kind, with a label deciding first, and sums the rows under the title
 * band for a column whose values each fit one line.
 */
#include "invoicing/documents/InfoRows.h"

namespace tolm {

double infoRowHeight(const InfoRow &row)
{
    if (!row.label.isEmpty())
        return kInfoLabelledRowHeight;
    if (row.value.isEmpty())
        return kInfoGapRowHeight;
    return row.bold ? kInfoBoldValueRowHeight : kInfoValueRowHeight;
}

double infoColumnHeight(const QList<InfoRow> &rows)
{
    double height = kInfoColumnTitleHeight;
    for (const InfoRow &row : rows)
        height += infoRowHeight(row);
    return height;
}

} // namespace tolm
