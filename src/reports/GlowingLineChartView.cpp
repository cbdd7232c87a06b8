#include "reports/GlowingLineChartView.h"

#include "reports/ChartScale.h"
#include "reports/SplineCurve.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>

namespace tolm {

namespace {

QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

constexpr qreal kLineWidth = 2.5;
// How far each glow reaches beyond the line, from the outer one in.
constexpr qreal kGlowSpreads[] = {16, 7, 2};

} // namespace

GlowingLineChartView::GlowingLineChartView(const QColor &lineColor, const QColor &glowColor,
                                           const QColor &glowColor2, QWidget *parent)
    : ReportChartView(parent), m_lineColor(lineColor), m_x(addMarkAxis(Qt::AlignBottom, 9)),
      m_y(addMarkAxis(Qt::AlignLeft, 9)), m_areaTop(new QLineSeries(this)), m_area(new QAreaSeries(m_areaTop)),
      m_line(new QLineSeries(this)), m_markers(new QScatterSeries(this))
{
    // Room on the right for the last day's label, which stands centred on the chart's edge.
    m_chart->setMargins(QMargins(0, 6, 20, 0));
    setMinimumHeight(150);
    setMaximumHeight(150);

    // The area fades from the line's colour at the top to nothing at the bottom.
    QLinearGradient fade(QPointF(0, 0), QPointF(0, 1));
    fade.setCoordinateMode(QGradient::ObjectBoundingMode);
    fade.setColorAt(0, withAlpha(lineColor, 0.28));
    fade.setColorAt(1, withAlpha(lineColor, 0));
    m_area->setBrush(fade);
    m_area->setPen(Qt::NoPen);
    m_chart->addSeries(m_area);
    m_area->attachAxis(m_x);
    m_area->attachAxis(m_y);

    // The glow: three wider, fainter strokes under the line, from the widest (a soft halo in the second
    // glow colour) to a bright rim right around it.
    const QColor glows[] = {withAlpha(glowColor2, 0.07), withAlpha(glowColor, 0.13), withAlpha(glowColor, 0.38)};
    for (int i = 0; i < 3; ++i)
        m_glows.append(static_cast<QLineSeries *>(
            addLine(new QLineSeries(this), glows[i], kLineWidth + 2 * kGlowSpreads[i], m_x, m_y)));
    addLine(m_line, lineColor, kLineWidth, m_x, m_y);

    // Day markers with a glow of their own (symbol 22, shadow at 0.9 reaching 4 points).
    addGlowingPoints(m_markers, lineColor, 7, withAlpha(glowColor, 0.9), 4, m_x, m_y);

    setPoints({}, 1);
}

void GlowingLineChartView::setPoints(const QList<DayPoint> &points, int daysCount)
{
    m_upper = chartYUpperBound(points);
    QList<QPointF> values;
    QList<QPointF> marked;
    QList<QDate> days;
    values.reserve(points.size());
    for (qsizetype i = 0; i < points.size(); ++i) {
        values.append(QPointF(double(i), points[i].hours));
        days.append(points[i].date);
        if (showsPointMarker(daysCount, points[i].hours))
            marked.append(values.last());
    }
    // Over long periods the days stand a few pixels apart: a full glow would fill the chart, so it
    // narrows with the number of days.
    const double narrowing = points.size() <= 31 ? 1.0 : points.size() <= 92 ? 0.6 : 0.3;
    for (qsizetype i = 0; i < m_glows.size(); ++i) {
        QPen pen = m_glows[i]->pen();
        pen.setWidthF(kLineWidth + 2 * kGlowSpreads[i] * narrowing);
        m_glows[i]->setPen(pen);
    }
    const QList<QPointF> curve = splinePolyline(values, points.size() <= 92 ? 12 : 4, 0.0);
    m_areaTop->replace(curve);
    for (QLineSeries *glow : std::as_const(m_glows))
        glow->replace(curve);
    m_line->replace(curve);
    m_markers->replace(marked);

    const qsizetype count = points.size();
    if (count >= 2)
        m_x->setRange(0, double(count - 1));
    else
        m_x->setRange(-0.5, 0.5);
    m_y->setRange(0, m_upper);
    setMarks(m_x, dayAxisMarks(days, QLocale(), m_firstDayOfWeek));
    setMarks(m_y, hourAxisMarks(m_upper));
}

int GlowingLineChartView::markerCount() const
{
    return int(m_markers->count());
}

} // namespace tolm
