#pragma once

#include "reports/PeriodActivity.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>

namespace tolm {

// The hours of one day of the activity chart.
struct DayPoint {
    QDate date;
    double hours = 0;
    friend bool operator==(const DayPoint &, const DayPoint &) = default;
};

// The hours and earnings of one job ("Ostatné" for projects without one); the earnings are the sum of
// its projects' fees, each to the cent.
struct GroupPoint {
    QString name;
    double hours = 0;
    double earnings = 0;
    friend bool operator==(const GroupPoint &, const GroupPoint &) = default;
};

// The hours of one application.
struct AppPoint {
    QString source;
    QString displayName;
    double hours = 0;
    friend bool operator==(const AppPoint &, const AppPoint &) = default;
};

// Figures of the selected projects in the period (hours are seconds / 3600, nothing rounded).

// Active seconds of the selected projects' sessions in the period.
double totalSeconds(const PeriodActivity &activity, const QSet<QUuid> &selectedIDs);
// The fees of the selected projects that have a rate: the sum of each project's fee for its time in the
// period, rounded to the cent (timeFeeCents), so that it equals the fees their rows show.
double totalEarnings(const PeriodActivity &activity, const QSet<QUuid> &selectedIDs);
// One point per day of the chart (PeriodActivity::days), days without work included.
QList<DayPoint> dayPoints(const PeriodActivity &activity, const QSet<QUuid> &selectedIDs);
// The day with the most hours (the earliest of equal ones); none when no day has any.
std::optional<DayPoint> bestDay(const QList<DayPoint> &points);

// Whole elapsed calendar days from the period's start to its end, plus one; never less than 1.
int daysInRange(const ReportPeriod &period, const ReportCalendar &calendar = ReportCalendar::current());

// Figures of all projects, whatever the selection.

// One point per job with time in the period, most hours first ("Ostatné" for no or an empty job).
QList<GroupPoint> groupPoints(const PeriodActivity &activity);
// One point per application code with time in the period, most hours first; projects made by hand
// (no code) are left out.
QList<AppPoint> appPoints(const PeriodActivity &activity);

} // namespace tolm
