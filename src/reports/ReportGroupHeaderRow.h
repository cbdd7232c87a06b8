#pragma once

#include "reports/SelectionRows.h"

#include <QRect>

class QPainter;

namespace tolm {

// The painter of a job's header in the reports' selection list: the job's selection mark (a click
// selects or deselects its projects), a fold arrow with the job's name and project count (a click
// folds or unfolds it), and the job's time and fees in the period on the right, on a grey band.
class ReportGroupHeaderRow {
public:
    static int height();
    static void paint(QPainter &painter, const QRect &rect, const SelectionRow &row, bool hovered,
                      qreal devicePixelRatio);

    static QRect markRect(const QRect &rowRect);
    // The fold button: the arrow, the symbol, the name and the count.
    static QRect foldRect(const QRect &rowRect, const SelectionRow &row);
};

// The painter of the row that opens and closes the projects without activity in the period.
class ReportInactiveToggleRow {
public:
    static int height();
    static void paint(QPainter &painter, const QRect &rect, const SelectionRow &row, bool hovered,
                      qreal devicePixelRatio);
};

} // namespace tolm
