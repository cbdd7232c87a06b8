/*
 * Turns report points into display rows. Each row gets its duration text, its share of the summed
 * hours and a whole-percent text; job rows add a title, a fee and a colour by position, and app
 * rows add a name and a colour by app code. Totals are taken over the list given, so the shares of
 * one list add up to 1 unless the total is zero, when every share is 0.
 */
#include "reports/Breakdown.h"

#include "model/Formatting.h"
#include "model/Numbers.h"
#include "reports/ReportColors.h"

namespace tolm {

namespace {

template <class Point> double totalHours(const QList<Point> &points)
{
    double total = 0;
    for (const Point &point : points)
        total += point.hours;
    return total;
}

template <class Point> BreakdownRow rowOf(const Point &point, double total)
{
    BreakdownRow row;
    // Hours are converted to seconds for the duration formatter.
    row.timeText = durationShortText(point.hours * 3600);
    row.share = shareOf(point.hours, total);
    row.percentText = percentText(row.share);
    return row;
}

} // namespace

double shareOf(double hours, double total)
{
    // A zero or negative total gives a share of 0 instead of dividing by it.
    return total > 0 ? hours / total : 0;
}

QString percentText(double share)
{
    // A share of 0.25 gives "25%", with no decimals.
    return fixedDecimalText(share * 100, 0) + u'%';
}

QList<BreakdownRow> Breakdown::jobRows(const QList<GroupPoint> &points, const QString &currencySymbol,
                                       CurrencySymbolPosition position)
{
    QList<BreakdownRow> rows;
    const double total = totalHours(points);
    for (qsizetype i = 0; i < points.size(); ++i) {
        const GroupPoint &point = points[i];
        BreakdownRow row = rowOf(point, total);
        row.key = point.name;
        // The "Ostatné" bucket gets a translated title, an explanatory note and a wrapping title.
        // Its key stays the raw name.
        if (point.name == QStringLiteral("Ostatné")) {
            row.title = tr("Ostatné");
            row.note = tr("(Samostatné projekty - bez priradenej zákazky)");
            row.wrapsTitle = true;
        } else {
            row.title = point.name;
        }
        // Fee text is set only for positive earnings. Zero earnings leave it empty.
        if (point.earnings > 0)
            row.feeText = formatMoneyAmount(currencySymbol, point.earnings, position);
        // Job colours follow list position, so the same job can change colour when the order
        // changes. App colours follow the code.
        row.colour = groupColor(int(i));
        rows.append(row);
    }
    return rows;
}

QList<BreakdownRow> Breakdown::appRows(const QList<AppPoint> &points)
{
    QList<BreakdownRow> rows;
    const double total = totalHours(points);
    for (const AppPoint &point : points) {
        BreakdownRow row = rowOf(point, total);
        row.key = point.source;
        row.title = point.displayName;
        row.colour = appColor(point.source);
        rows.append(row);
    }
    return rows;
}

} // namespace tolm
