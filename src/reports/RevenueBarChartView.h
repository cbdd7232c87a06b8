#pragma once

#include "model/CurrencySymbolPosition.h"
#include "reports/ReportChartView.h"
#include "reports/RevenueBuckets.h"

class QBarCategoryAxis;
class QBarSet;
class QLineSeries;
class QScatterSeries;
class QStackedBarSeries;

namespace tolm {

// The revenue of the period: one stacked bar per day, week or month (the paid part below, the
// unpaid part above) and a glowing smooth line with dots through the bars' totals. The legend of the
// two parts is shown by the finance view beside the chart's title (legendColours).
class RevenueBarChartView : public ReportChartView {
    Q_OBJECT
public:
    RevenueBarChartView(const QColor &curveColor, QWidget *parent = nullptr);

    void setBuckets(const QList<RevenueBucket> &buckets, const QString &currencySymbol,
                    CurrencySymbolPosition position);

    // The colours of the paid and the unpaid parts.
    static QColor paidColour();
    static QColor unpaidColour();

    // What is drawn, for tests.
    QStringList bucketLabels() const;
    QStringList amountLabels() const { return markLabels(m_y); }
    QList<double> paidValues() const;
    QList<double> unpaidValues() const;

private:
    QBarCategoryAxis *m_x;
    QCategoryAxis *m_y;
    QStackedBarSeries *m_bars;
    QBarSet *m_paid;
    QBarSet *m_unpaid;
    QLineSeries *m_glow;
    QLineSeries *m_line;
    QScatterSeries *m_points;
};

} // namespace tolm
