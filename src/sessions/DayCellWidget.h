#pragma once

#include "sessions/CalendarModel.h"

#include <QWidget>

namespace tolm {

// One day of the month grid: its number (on an accent circle for today), a bar and the hours tracked
// on it, a highlight while selected, drawn faint while a search finds nothing on it. A click selects it.
class DayCellWidget : public QWidget {
    Q_OBJECT
public:
    explicit DayCellWidget(QWidget *parent = nullptr);

    void setCell(const CalendarCell &cell);
    const CalendarCell &cell() const { return m_cell; }
    // The hours text under the bar; empty when the day has none.
    QString hoursText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked(QDate day);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    CalendarCell m_cell;
};

} // namespace tolm
