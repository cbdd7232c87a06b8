#pragma once

#include "reports/Breakdown.h"

#include <QWidget>

class QScrollArea;
class QStackedLayout;

namespace tolm {

class ContentUnavailableView;

// Where the period's time went, by job ("Zákazky") or by application ("Aplikácie"): one row per point
// with its name, time, fees (jobs), share of the total and a bar as long as that share; an empty state
// with its own title and symbol when there are no points.
class BreakdownView : public QWidget {
    Q_OBJECT
public:
    BreakdownView(const QString &emptySymbol, const QString &emptyTitle, QWidget *parent = nullptr);

    void setRows(const QList<BreakdownRow> &rows);
    const QList<BreakdownRow> &rows() const { return m_rows; }
    bool showsEmptyState() const;
    QString emptyTitle() const { return m_emptyTitle; }

private:
    QList<BreakdownRow> m_rows;
    QString m_emptyTitle;
    QStackedLayout *m_stack;
    QWidget *m_empty;
    QScrollArea *m_scroll;
    QWidget *m_canvas;
};

} // namespace tolm
