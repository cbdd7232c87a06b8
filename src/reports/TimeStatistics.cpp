/*
 * Computes the report's figures from a PeriodActivity: totals and per-day hours for the selected
 * projects, and per-job and per-application hours over all projects. Every selected figure goes
 * through forSelected, which visits only the projects whose id is in the set. Fees are summed as
 * whole cents per project through feeCents and turned into an amount once at the end. Job and
 * application points are gathered in order of first appearance through a key-to-index hash, then
 * stably sorted by hours.
 */
#include "reports/TimeStatistics.h"

#include "model/DocumentTotals.h"
#include "model/TimeFee.h"
#include "reports/AppDisplayName.h"

#include <QHash>

#include <algorithm>

namespace tolm {

namespace {

template <class Visit> void forSelected(const PeriodActivity &activity, const QSet<QUuid> &selectedIDs, Visit visit)
{
    // An empty selection visits nothing, so the totals are 0 and every day point has 0 hours; it
    // does not stand for all projects.
    if (selectedIDs.isEmpty())
        return;
    for (const PeriodActivity::Project &entry : activity.projects()) {
        if (selectedIDs.contains(entry.project->id()))
            visit(entry);
    }
}

// A project's fee for its time in the period, in cents; 0 without a rate.
qint64 feeCents(const PeriodActivity::Project &entry)
{
    const std::optional<double> &rate = entry.project->hourlyRate();
    // The cent rounding happens per project inside timeFeeCents, so summing these cents gives the
    // same total as the per-project rows.
    return rate ? timeFeeCents(entry.seconds, *rate) : 0;
}

// Points in the order of first appearance, then most hours first; equal hours keep that order.
template <class Point> void sortByHours(QList<Point> &points)
{
    // A stable sort with > keeps points of equal hours in their insertion order, which std::sort
    // would not promise.
    std::stable_sort(points.begin(), points.end(), [](const Point &a, const Point &b) { return a.hours > b.hours; });
}

} // namespace

double totalSeconds(const PeriodActivity &activity, const QSet<QUuid> &selectedIDs)
{
    double total = 0;
    forSelected(activity, selectedIDs, [&total](const PeriodActivity::Project &entry) { total += entry.seconds; });
    return total;
}

double totalEarnings(const PeriodActivity &activity, const QSet<QUuid> &selectedIDs)
{
    qint64 cents = 0;
    forSelected(activity, selectedIDs, [&cents](const PeriodActivity::Project &entry) { cents += feeCents(entry); });
    return DocumentTotals::amount(cents);
}

QList<DayPoint> dayPoints(const PeriodActivity &activity, const QSet<QUuid> &selectedIDs)
{
    // One slot per chart day; the day values in daySeconds are used unchecked as indexes, so they
    // must lie in [0, days().size()).
    std::vector<double> seconds(activity.days().size(), 0.0);
    forSelected(activity, selectedIDs, [&seconds](const PeriodActivity::Project &entry) {
        for (const auto &[day, daySeconds] : entry.daySeconds)
            seconds[size_t(day)] += daySeconds;
    });
    QList<DayPoint> points;
    points.reserve(activity.days().size());
    for (qsizetype i = 0; i < activity.days().size(); ++i)
        points.append({activity.days()[i], seconds[size_t(i)] / 3600});
    return points;
}

std::optional<DayPoint> bestDay(const QList<DayPoint> &points)
{
    std::optional<DayPoint> best;
    for (const DayPoint &point : points) {
        // The strict > keeps the earliest of equal days, and days with 0 hours never win, so
        // all-zero points give no best day.
        if (point.hours > 0 && (!best || point.hours > best->hours))
            best = point;
    }
    return best;
}

int daysInRange(const ReportPeriod &period, const ReportCalendar &calendar)
{
    // A period starting and ending on the same day gives 0 + 1 = 1; the max also turns an end
    // before the start into 1.
    return int(std::max<qint64>(calendar.wholeDaysBetween(period.start, period.end) + 1, 1));
}

QList<GroupPoint> groupPoints(const PeriodActivity &activity)
{
    QList<GroupPoint> points;
    QList<qint64> cents; // each job's fees, by the index of its point
    QHash<QString, qsizetype> index;
    for (const PeriodActivity::Project &entry : activity.projects()) {
        // Projects without time add no point, so a job whose projects all have 0 seconds does not
        // appear.
        if (entry.seconds == 0)
            continue;
        const QString name = entry.project->eventName().value_or(QString());
        // A missing and an empty job name share one "Ostatné" point.
        const QString key = name.isEmpty() ? QStringLiteral("Ostatné") : name;
        auto found = index.find(key);
        if (found == index.end()) {
            found = index.insert(key, points.size());
            points.append({key, 0, 0});
            cents.append(0);
        }
        // hours and cents are parallel lists kept at the same index that the hash maps the key to.
        points[*found].hours += entry.seconds / 3600;
        cents[*found] += feeCents(entry);
    }
    for (qsizetype i = 0; i < points.size(); ++i)
        points[i].earnings = DocumentTotals::amount(cents[i]);
    sortByHours(points);
    return points;
}

QList<AppPoint> appPoints(const PeriodActivity &activity)
{
    QList<AppPoint> points;
    QHash<QString, qsizetype> index;
    for (const PeriodActivity::Project &entry : activity.projects()) {
        const double hours = entry.seconds / 3600;
        const QString &code = entry.project->appSource();
        // !(hours > 0) skips zero, negative and NaN hours alike; an empty application code is left
        // out.
        if (!(hours > 0) || code.isEmpty())
            continue;
        auto found = index.find(code);
        if (found == index.end()) {
            found = index.insert(code, points.size());
            points.append({code, appDisplayName(code), 0});
        }
        points[*found].hours += hours;
    }
    sortByHours(points);
    return points;
}

} // namespace tolm
