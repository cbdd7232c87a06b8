#pragma once

#include "reports/ChartScale.h"

#include <QChartView>

class QCategoryAxis;
class QAbstractAxis;
class QScatterSeries;
class QXYSeries;

namespace tolm {

// What the reports' charts share: a chart without ground or frame over the screen's background, axes
// without lines and ticks whose marks are thin grid lines with small grey labels, and labelled marks
// put where the chart's own scale functions say.
class ReportChartView : public QChartView {
    Q_OBJECT
public:
    explicit ReportChartView(QWidget *parent = nullptr);

    // The labels of an axis's marks, as the chart shows them (for tests).
    static QStringList markLabels(QCategoryAxis *axis);

protected:
    // An axis of marks placed by value (`labelPixelSize` for its labels), added to the chart at
    // `alignment`.
    QCategoryAxis *addMarkAxis(Qt::Alignment alignment, int labelPixelSize, bool grid = true);
    // Puts the marks on the axis in place of the ones it had.
    static void setMarks(QCategoryAxis *axis, const QList<AxisMark> &marks);
    // Styles a further axis (the bar chart's categories) like the mark axes.
    static void styleAxis(QAbstractAxis *axis, int labelPixelSize, bool grid);
    // A line of the chart: its colour, width and round ends; added to the chart and both axes.
    QXYSeries *addLine(QXYSeries *series, const QColor &colour, qreal width, QAbstractAxis *x, QAbstractAxis *y);
    // Point markers: a dot `diameter` wide in `colour` inside a soft halo of `glow` (its opacity at the
    // dot's rim) that fades out over `glowRadius`; added to the chart and both axes.
    QScatterSeries *addGlowingPoints(QScatterSeries *series, const QColor &colour, qreal diameter, QColor glow,
                                     qreal glowRadius, QAbstractAxis *x, QAbstractAxis *y);

    QChart *m_chart;
};

} // namespace tolm
