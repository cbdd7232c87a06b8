#pragma once

#include "reports/ReportChartView.h"
#include "reports/TimeStatistics.h"

class QAreaSeries;
class QLineSeries;
class QScatterSeries;

namespace tolm {

// The hours of each day of the period: a smooth line with a three-layer glow over an area that fades
// downwards, and a glowing dot on each day with work when the period has 14 days or fewer. The hour
// scale runs from 0 to chartYUpperBound; the days are labelled by dayAxisMarks.
class GlowingLineChartView : public ReportChartView {
    Q_OBJECT
public:
    GlowingLineChartView(const QColor &lineColor, const QColor &glowColor, const QColor &glowColor2,
                         QWidget *parent = nullptr);

    void setPoints(const QList<DayPoint> &points, int daysCount);
    // The weekday the day axis's weekly marks fall on (the calendar's first day of the week).
    void setFirstDayOfWeek(Qt::DayOfWeek day) { m_firstDayOfWeek = day; }

    // What is drawn, for tests.
    double yUpperBound() const { return m_upper; }
    int markerCount() const;
    QStringList dayLabels() const { return markLabels(m_x); }
    QStringList hourLabels() const { return markLabels(m_y); }

private:
    QColor m_lineColor;
    QCategoryAxis *m_x;
    QCategoryAxis *m_y;
    QLineSeries *m_areaTop;
    QAreaSeries *m_area;
    QList<QLineSeries *> m_glows;
    QLineSeries *m_line;
    QScatterSeries *m_markers;
    double m_upper = 1.15;
    Qt::DayOfWeek m_firstDayOfWeek = Qt::Monday;
};

} // namespace tolm
