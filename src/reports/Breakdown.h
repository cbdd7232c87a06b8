#pragma once

#include "model/CurrencySymbolPosition.h"
#include "reports/TimeStatistics.h"

#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QString>

namespace tolm {

// A point's part of the total hours of its list: hours / total, 0 when the total is not above 0.
double shareOf(double hours, double total);
// A share as a whole percentage, rounded the way printf's "%.0f" rounds (an exact half to the even
// neighbour): 0.125 → "12%", 0.375 → "38%".
QString percentText(double share);

// One row of the breakdown by job or by application.
struct BreakdownRow {
    QString key;          // the job's name or the application's code
    QString title;        // what the row is titled (the job's name, the application's name)
    QString note;         // a second, fainter title beside it (jobs without a job only)
    bool wrapsTitle = false; // the title is shown whole instead of cut to one line
    QString timeText;     // durationShortText of the hours
    QString feeText;      // jobs with fees only; empty otherwise
    QString percentText;
    double share = 0;     // the length of the bar, 0 to 1
    QColor colour;        // of the bar
};

// The rows of the breakdowns, in the order of the points; their shares are of the list's total.
class Breakdown {
    Q_DECLARE_TR_FUNCTIONS(tolm::Breakdown)
public:
    // Jobs: bars in the job palette by rank (groupColor); fees to the cent when above 0; the job
    // "Ostatné" is the time of projects without a job and says so.
    static QList<BreakdownRow> jobRows(const QList<GroupPoint> &points, const QString &currencySymbol,
                                       CurrencySymbolPosition position);
    // Applications: bars in each application's colour (appColor).
    static QList<BreakdownRow> appRows(const QList<AppPoint> &points);
};

} // namespace tolm
