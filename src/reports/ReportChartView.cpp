#include "reports/ReportChartView.h"

#include "shell/ShellStyle.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QXYSeries>

namespace tolm {

ReportChartView::ReportChartView(QWidget *parent) : QChartView(parent), m_chart(new QChart)
{
    m_chart->setBackgroundVisible(false);
    m_chart->setPlotAreaBackgroundVisible(false);
    m_chart->setDropShadowEnabled(false);
    m_chart->legend()->hide();
    m_chart->setMargins(QMargins(0, 6, 4, 0));
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    m_chart->setBackgroundRoundness(0);
    m_chart->setAnimationOptions(QChart::NoAnimation);
    setChart(m_chart);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::NoBrush);
    setStyleSheet(QStringLiteral("background: transparent;"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ReportChartView::styleAxis(QAbstractAxis *axis, int labelPixelSize, bool grid)
{
    axis->setLineVisible(false);
    axis->setGridLineVisible(grid);
    axis->setMinorGridLineVisible(false);
    axis->setShadesVisible(false);
    QColor gridColour = style::secondaryText();
    gridColour.setAlphaF(0.15f);
    QPen gridPen(gridColour);
    gridPen.setWidthF(0.5);
    gridPen.setCosmetic(true);
    axis->setGridLinePen(gridPen);
    QFont font = style::font(style::Text::Caption2);
    font.setPixelSize(labelPixelSize);
    axis->setLabelsFont(font);
    axis->setLabelsColor(style::secondaryText());
    axis->setTitleVisible(false);
}

QCategoryAxis *ReportChartView::addMarkAxis(Qt::Alignment alignment, int labelPixelSize, bool grid)
{
    auto *axis = new QCategoryAxis(this);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    styleAxis(axis, labelPixelSize, grid);
    m_chart->addAxis(axis, alignment);
    return axis;
}

void ReportChartView::setMarks(QCategoryAxis *axis, const QList<AxisMark> &marks)
{
    const QStringList old = axis->categoriesLabels();
    for (const QString &label : old)
        axis->remove(label);
    // A mark is the end of a category; the first category begins below the first mark.
    axis->setStartValue(marks.isEmpty() ? 0 : marks.first().value - 1);
    for (const AxisMark &mark : marks)
        axis->append(mark.label, mark.value);
}

QStringList ReportChartView::markLabels(QCategoryAxis *axis)
{
    return axis->categoriesLabels();
}

QXYSeries *ReportChartView::addLine(QXYSeries *series, const QColor &colour, qreal width, QAbstractAxis *x,
                                    QAbstractAxis *y)
{
    QPen pen(colour);
    pen.setWidthF(width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // The chart draws a solid line as separate segments, whose overlapping round ends would show as
    // beads along a translucent line; a dashed pen is drawn as one path. This dash never ends.
    if (colour.alpha() < 255) {
        pen.setStyle(Qt::CustomDashLine);
        pen.setDashPattern({1e7, 1});
    }
    series->setPen(pen);
    m_chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    return series;
}

} // namespace tolm
