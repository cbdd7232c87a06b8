/*
 * Draws the finance revenue chart with Qt Charts. One stacked bar series holds a paid set and an
 * unpaid set over a category axis, and a glow line, a line and scatter dots run through each
 * bucket's total. The constructor attaches the series to the axes once. Each setBuckets call
 * replaces the sets' values, the categories, the curve, the dots and the amount axis's range and
 * marks.
 */
#include "reports/RevenueBarChartView.h"

#include "reports/ChartScale.h"
#include "reports/SplineCurve.h"
#include "ui/ShellStyle.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStackedBarSeries>

namespace tolm {

namespace {

QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

} // namespace

// Shared with the finance view's legend, so the legend and the bars use the same colours.
QColor RevenueBarChartView::paidColour()
{
    return withAlpha(style::green(), 0.72);
}

QColor RevenueBarChartView::unpaidColour()
{
    return withAlpha(style::orange(), 0.65);
}

RevenueBarChartView::RevenueBarChartView(const QColor &curveColor, QWidget *parent)
    : ReportChartView(parent), m_x(new QBarCategoryAxis(this)), m_y(addMarkAxis(Qt::AlignLeft, 9)),
      m_bars(new QStackedBarSeries(this)), m_paid(new QBarSet(tr("Uhradené"), this)),
      m_unpaid(new QBarSet(tr("Neuhradené"), this)), m_glow(new QLineSeries(this)), m_line(new QLineSeries(this)),
      m_points(new QScatterSeries(this))
{
    setMinimumHeight(140);
    setMaximumHeight(140);
    styleAxis(m_x, 9, true);
    m_chart->addAxis(m_x, Qt::AlignBottom);

    // The paid set is appended first, so it forms the lower part of each stacked bar.
    for (QBarSet *set : {m_paid, m_unpaid}) {
        set->setPen(Qt::NoPen);
        m_bars->append(set);
    }
    m_paid->setColor(paidColour());
    m_unpaid->setColor(unpaidColour());
    m_bars->setBarWidth(0.6);
    m_chart->addSeries(m_bars);
    m_bars->attachAxis(m_x);
    m_bars->attachAxis(m_y);

    // The glow is the same curve at 0.2 of the colour's opacity and 10.2 wide, that is 2.2 plus 4
    // on each side. It is added before the 2.2-wide line.
    addLine(m_glow, withAlpha(curveColor, 0.2), 2.2 + 2 * 4, m_x, m_y);
    addLine(m_line, curveColor, 2.2, m_x, m_y);
    // The total's points (symbol 24, shadow at 0.6 reaching 3 points).
    addGlowingPoints(m_points, curveColor, 6, withAlpha(curveColor, 0.6), 3, m_x, m_y);
}

void RevenueBarChartView::setBuckets(const QList<RevenueBucket> &buckets, const QString &currencySymbol,
                                     CurrencySymbolPosition position)
{
    QStringList labels;
    QList<qreal> paid;
    QList<qreal> unpaid;
    QList<QPointF> totals;
    double highest = 0;
    for (qsizetype i = 0; i < buckets.size(); ++i) {
        const RevenueBucket &bucket = buckets[i];
        labels.append(bucket.label);
        paid.append(bucket.paid);
        unpaid.append(bucket.unpaid);
        // Point i's x is the index of bucket i's category, so the dots sit over the middles of the
        // bars.
        totals.append(QPointF(double(i), bucket.total()));
        highest = std::max(highest, bucket.total());
    }
    // Every old value is removed first, so a shorter list of buckets leaves no stale bars behind.
    m_paid->remove(0, m_paid->count());
    m_unpaid->remove(0, m_unpaid->count());
    m_paid->append(paid);
    m_unpaid->append(unpaid);
    m_x->clear();
    m_x->append(labels);

    const QList<QPointF> curve = splinePolyline(totals, 12, 0.0);
    m_glow->replace(curve);
    m_line->replace(curve);
    // The curve is smoothed from the totals, while the dots sit on the exact totals.
    m_points->replace(totals);

    // Room above the highest bar for the line's dots and glow.
    const double upper = highest > 0 ? highest * 1.12 : 1;
    m_y->setRange(0, upper);
    setMarks(m_y, amountAxisMarks(upper, currencySymbol, position));
}

QStringList RevenueBarChartView::bucketLabels() const
{
    return m_x->categories();
}

QList<double> RevenueBarChartView::paidValues() const
{
    QList<double> values;
    for (qsizetype i = 0; i < m_paid->count(); ++i)
        values.append(m_paid->at(i));
    return values;
}

QList<double> RevenueBarChartView::unpaidValues() const
{
    QList<double> values;
    for (qsizetype i = 0; i < m_unpaid->count(); ++i)
        values.append(m_unpaid->at(i));
    return values;
}

} // namespace tolm
