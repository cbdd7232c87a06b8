#include "reports/ReportChartView.h"

#include "ui/ShellStyle.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QPainter>
#include <QtMath>
#include <QRadialGradient>
#include <QScatterSeries>
#include <QXYSeries>

#include <cmath>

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
    // The view made a chart of its own, and lets go of it without deleting it when given another.
    QChart *const madeByTheView = chart();
    setChart(m_chart);
    delete madeByTheView;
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

QScatterSeries *ReportChartView::addGlowingPoints(QScatterSeries *series, const QColor &colour, qreal diameter,
                                                  QColor glow, qreal glowRadius, QAbstractAxis *x, QAbstractAxis *y)
{
    // The marker is an image, drawn at twice its size so that it stays sharp on scaled screens.
    constexpr qreal kScale = 2;
    const qreal size = diameter + 2 * glowRadius;
    QImage image(QSize(qCeil(size * kScale), qCeil(size * kScale)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(kScale, kScale);
        const QPointF centre(size / 2, size / 2);
        // A shadow without offset: full strength under the dot, then a bell-shaped fall to nothing.
        QRadialGradient halo(centre, size / 2);
        const qreal rim = diameter / size;
        const qreal alpha = glow.alphaF();
        halo.setColorAt(0, glow);
        halo.setColorAt(rim, glow);
        for (int step = 1; step <= 6; ++step) {
            const qreal t = step / 6.0;
            glow.setAlphaF(float(alpha * std::exp(-4.5 * t * t)));
            halo.setColorAt(rim + (1 - rim) * t, glow);
        }
        glow.setAlphaF(0);
        halo.setColorAt(1, glow);
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        painter.drawEllipse(centre, size / 2, size / 2);
        painter.setBrush(colour);
        painter.drawEllipse(centre, diameter / 2, diameter / 2);
    }
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    series->setMarkerSize(size);
    series->setLightMarker(image);
    series->setPen(Qt::NoPen);
    series->setColor(colour);
    m_chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    return series;
}

} // namespace tolm
