/*
 * Reads each session of every project once. For each project it sums the active seconds of
 * sessions that started within the period, and separately files each session's seconds under the
 * chart day it started on. The two tests use different windows: the period's own start and end,
 * both included, versus whole local days from the first day's start to the start of the day after
 * the last day.
 */
#include "reports/PeriodActivity.h"

#include "model/WorkSession.h"

namespace tolm {

PeriodActivity::PeriodActivity(const QList<ProjectPtr> &projects, const ReportPeriod &period,
                               const ReportCalendar &calendar)
    : m_period(period)
{
    const qint64 start = period.startMSecs();
    const qint64 end = period.endMSecs();

    // The chart's days, and the span of moments that fall on them.
    const QDate firstDay = calendar.dateOf(period.start);
    const QDate lastDay = calendar.dateOf(period.end);
    // The validity check also ends the loop when the start date is invalid; when the last day lies
    // before the first, no day is added.
    for (QDate day = firstDay; day.isValid() && day <= lastDay; day = day.addDays(1))
        m_days.append(day);
    const QDateTime daysStart = calendar.startOfDay(firstDay);
    const QDateTime daysEnd = calendar.startOfDay(lastDay.addDays(1));
    const LocalTimeTable local(calendar.timeZone(), daysStart, daysEnd);
    // Day numbers of started sessions are taken relative to this one, so the first chart day gets
    // index 0.
    const qint64 firstDayNumber = LocalTimeTable::dayNumber(local.localMSecs(daysStart.toMSecsSinceEpoch()));
    const qint64 windowStart = m_days.isEmpty() ? 0 : daysStart.toMSecsSinceEpoch();
    // Without days, the window from 0 up to -1 holds no moment, so no day seconds are recorded.
    const qint64 windowEnd = m_days.isEmpty() ? -1 : daysEnd.toMSecsSinceEpoch();
    const int dayCount = int(m_days.size());

    m_projects.reserve(projects.size());
    for (const ProjectPtr &project : projects) {
        Project entry{project, 0, false, 0, {}};
        const QList<SessionPtr> sessions = project->sessions();
        for (const SessionPtr &session : sessions) {
            const QDateTime &startedAt = session->startedAt();
            if (!startedAt.isValid())
                continue;
            const qint64 started = startedAt.toMSecsSinceEpoch();
            const double seconds = session->activeDuration();
            if (start <= started && started <= end) {
                entry.seconds += seconds;
                entry.active = true;
                ++entry.sessionCount;
            }
            if (windowStart <= started && started < windowEnd) {
                // For example, a session whose local day number is 19725 when the first day's is
                // 19723 goes to index 2 of days().
                const qint64 day = LocalTimeTable::dayNumber(local.localMSecs(started)) - firstDayNumber;
                if (day >= 0 && day < dayCount)
                    entry.daySeconds.emplace_back(int(day), seconds);
            }
        }
        m_projects.append(std::move(entry));
    }
}

QSet<QUuid> PeriodActivity::activeProjectIDs() const
{
    QSet<QUuid> ids;
    for (const Project &entry : m_projects) {
        if (entry.active)
            ids.insert(entry.project->id());
    }
    return ids;
}

} // namespace tolm
