#pragma once

#include "reports/SelectionRows.h"

#include <QRect>

class QPainter;

namespace tolm {

// The painter of a project's row in the reports' selection list: the selection mark, the project's
// colour, its name with the badge of its source application, its sessions in the period, and its time
// and fee on the right; faded for projects without activity. A click anywhere on the row toggles it.
class ReportProjectRow {
public:
    static int height();
    static void paint(QPainter &painter, const QRect &rect, const SelectionRow &row, bool hovered,
                      qreal devicePixelRatio);

    // The mark at the front of a row (a project's or a job's), and its place.
    static QRect markRect(const QRect &rowRect, int leftInset);
    static void paintMark(QPainter &painter, const QRect &rect, SelectionMark mark, qreal devicePixelRatio);
    // The line below a row, from `inset` to the right edge.
    static void paintDivider(QPainter &painter, const QRect &rowRect, int inset);
};

} // namespace tolm
