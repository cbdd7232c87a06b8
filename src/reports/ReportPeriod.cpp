/*
 * Builds report periods from dates, projects and range modes, always through a ReportCalendar, so
 * that day boundaries fall at local midnight in its zone. reportDateRange maps the mode with
 * reportRangeFromMode, starts each preset at the beginning of a day and ends it at `now`.
 */
#include "reports/ReportPeriod.h"

#include "model/FCPProject.h"
#include "model/WorkSession.h"

namespace tolm {

ReportPeriod ReportPeriod::day(QDate date, const ReportCalendar &calendar)
{
    return {calendar.startOfDay(date), calendar.startOfDay(date.addDays(1))};
}

ReportPeriod ReportPeriod::allTime(const QList<ProjectPtr> &projects, const QDateTime &now)
{
    // Because the search starts from `now`, sessions that started later than `now` (or no sessions
    // at all) leave the period as the single moment `now`. Invalid start times are skipped.
    QDateTime first = now;
    for (const ProjectPtr &project : projects) {
        for (const SessionPtr &session : project->sessions()) {
            if (session->startedAt().isValid() && session->startedAt() < first)
                first = session->startedAt();
        }
    }
    return {first, now};
}

ReportDays ReportPeriod::days(const ReportCalendar &calendar) const
{
    // The end's day plus one. For example, an end at 15:00 on the 9th gives `until` as the first
    // moment of the 10th, so all of the 9th is included.
    return {calendar.startOfDay(start), calendar.startOfDay(calendar.dateOf(end).addDays(1))};
}

ReportRange reportRangeFromMode(int rangeMode)
{
    switch (rangeMode) {
    case 0:
        return ReportRange::LastSevenDays;
    case 1:
        return ReportRange::Month;
    case 2:
        return ReportRange::Year;
    default:
        return ReportRange::Custom;
    }
}

ReportPeriod reportDateRange(int rangeMode, const QDateTime &customStart, const QDateTime &customEnd,
                             const QDateTime &now, const ReportCalendar &calendar)
{
    const QDate today = calendar.dateOf(now);
    switch (reportRangeFromMode(rangeMode)) {
    case ReportRange::LastSevenDays:
        // Six days back plus today makes seven calendar days.
        return {calendar.startOfDay(today.addDays(-6)), now};
    case ReportRange::Month:
        return {calendar.startOfDay(QDate(today.year(), today.month(), 1)), now};
    case ReportRange::Year:
        return {calendar.startOfDay(QDate(today.year(), 1, 1)), now};
    case ReportRange::Custom:
        break;
    }
    // Only the start moves to the beginning of its day. Every mode other than 0, 1 and 2 comes
    // here, negative ones included.
    return {calendar.startOfDay(customStart), customEnd};
}

} // namespace tolm
