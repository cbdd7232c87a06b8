#pragma once

#include "sessions/CalendarModel.h"

#include <QWidget>

class QVariantAnimation;

namespace tolm {

// One day of the month grid: its number (on an accent circle for today), a bar and the hours tracked
// on it, a highlight while selected, drawn faint while a search finds nothing on it (fading over 0.15 s
// when the search changes). A click selects it.
class DayCellWidget : public QWidget {
    Q_OBJECT
public:
    explicit DayCellWidget(QWidget *parent = nullptr);

    void setCell(const CalendarCell &cell);
    const CalendarCell &cell() const { return m_cell; }
    // The hours text under the bar; empty when the day has none.
    QString hoursText() const;
    // The opacity the day is drawn with now: 0.22 dimmed, 1 not, in between while it fades.
    qreal paintedOpacity() const { return m_opacity; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked(QDate day);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    CalendarCell m_cell;
    qreal m_opacity = 1.0;
    QVariantAnimation *m_fade;
};

} // namespace tolm
