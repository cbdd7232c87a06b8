/*
 * Copies projects and their sessions into plain values that the time exports can read away from
 * the store. exportSnapshot keeps, for each project, only the sessions whose valid start lies
 * inside the period's millisecond bounds, with both ends included, and orders them by start. The
 * project's totals and fees are then worked out from those copies alone. roundedSessionSeconds
 * applies the quarter-hour or half-hour rounding that some exports use.
 */
#include "reports/ExportSnapshot.h"

#include "model/TimeFee.h"
#include "model/WorkSession.h"

#include <algorithm>
#include <cmath>

namespace tolm {

double ExportProject::totalSeconds() const
{
    double total = 0;
    for (const ExportSession &session : sessions)
        total += session.activeDuration;
    return total;
}

qint64 ExportProject::feeCents(double seconds) const
{
    // The test is for a rate being present; a stored rate of 0 still goes to timeFeeCents.
    return hourlyRate ? timeFeeCents(seconds, *hourlyRate) : 0;
}

QList<ExportProject> exportSnapshot(const QList<ProjectPtr> &projects, const ReportPeriod &period)
{
    const qint64 start = period.startMSecs();
    const qint64 end = period.endMSecs();
    QList<ExportProject> snapshot;
    // Every project gets an entry, even one with no session in the period; its sessions list is
    // then empty.
    snapshot.reserve(projects.size());
    for (const ProjectPtr &project : projects) {
        ExportProject entry{project->name(),
                            project->eventName(),
                            project->color(),
                            project->hourlyRate(),
                            project->appSource(),
                            project->isPaid(),
                            {}};
        const QList<SessionPtr> sessions = project->sessions();
        for (const SessionPtr &session : sessions) {
            const QDateTime &startedAt = session->startedAt();
            // A session without a valid start cannot be placed in any period, so it is left out.
            if (!startedAt.isValid())
                continue;
            const qint64 started = startedAt.toMSecsSinceEpoch();
            // Both bounds are inclusive: a session starting exactly at the period's end in
            // milliseconds is kept.
            if (started < start || started > end)
                continue;
            const std::optional<QDateTime> &ended = session->endedAt();
            // An end that is absent or invalid becomes nullopt, the same as a session still
            // running.
            entry.sessions.append(
                {started, ended && ended->isValid() ? std::optional<qint64>(ended->toMSecsSinceEpoch()) : std::nullopt,
                 session->activeDuration(), session->notes(), session->manualLabel()});
        }
        // Sessions usually come in the order they were tracked; only a list that is not gets sorted.
        const auto earlier = [](const ExportSession &a, const ExportSession &b) { return a.startedAt < b.startedAt; };
        // The check costs one pass and skips the sort for lists already in order; stable_sort
        // keeps equal starts in the project's order.
        if (!std::is_sorted(entry.sessions.cbegin(), entry.sessions.cend(), earlier))
            std::stable_sort(entry.sessions.begin(), entry.sessions.end(), earlier);
        snapshot.append(std::move(entry));
    }
    return snapshot;
}

double roundedSessionSeconds(double seconds, int sessionRounding)
{
    const double step = sessionRounding == 1 ? 900 : sessionRounding == 2 ? 1800 : 0;
    if (step == 0)
        return seconds;
    // Rounds up to whole steps: 1,000 seconds with rounding 1 give ceil(1.11) = 2 steps, which is
    // 1,800; 900 stays 900 and 0 stays 0.
    return std::ceil(seconds / step) * step;
}

} // namespace tolm
