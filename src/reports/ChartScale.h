#pragma once

#include "model/CurrencySymbolPosition.h"
#include "reports/TimeStatistics.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

namespace tolm {

// One labelled mark of a chart axis, at `value` on the axis's scale.
struct AxisMark {
    double value = 0;
    QString label;
    friend bool operator==(const AxisMark &, const AxisMark &) = default;
};

// The top of the activity chart's hour scale: the most hours of a day, at least 1, with 15 % of room
// above it (1.15 without points).
double chartYUpperBound(const QList<DayPoint> &points);

// Whether the activity chart marks a day with a dot: only in periods of 14 days or fewer, and only on
// days with work.
bool showsPointMarker(int daysCount, double hours);

// Round values for the marks of a scale from 0 to `upper`: 0 and whole steps of 1, 2 or 5 times a
// power of ten (never less than 1), about `wanted` of them above 0, none beyond `upper`.
QList<double> scaleMarks(double upper, int wanted = 4);

// The hour scale of the activity chart: "0h", "2h", "4h"… ("%.0fh").
QString hourAxisLabel(double hours);
QList<AxisMark> hourAxisMarks(double upper);

// The day axis of the activity chart, whose days are numbered from 0: marks on every day of short
// periods, on every second day, on the first day of each week or fortnight, or on the first of each
// month (of every few months for long periods), so that a dozen labels at most stand on the axis.
// Each label is the day of the month and the abbreviated month in the locale's order ("5. 3." in
// Slovak, "Mar 5" in American English).
QList<AxisMark> dayAxisMarks(const QList<QDate> &days, const QLocale &locale = QLocale(),
                             Qt::DayOfWeek firstDayOfWeek = Qt::Monday);

// A day as the day of the month and the abbreviated month, in the locale's order and punctuation.
QString dayMonthText(QDate day, const QLocale &locale = QLocale());

// The revenue chart's amount scale: from 1000 on the thousands and "k" ("%.0fk"), below that the
// whole amount cut toward zero; the currency symbol before it, or right after it (no space) when
// the symbol stands after amounts.
QString axisAmount(double value, const QString &symbol, CurrencySymbolPosition position);
// Its marks as scaleMarks places them, fewer where two labels would read the same ("2k" for 1500 and
// 2000).
QList<AxisMark> amountAxisMarks(double upper, const QString &symbol, CurrencySymbolPosition position);

} // namespace tolm
