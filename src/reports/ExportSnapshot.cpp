#include "reports/ExportSnapshot.h"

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

QList<ExportProject> exportSnapshot(const QList<ProjectPtr> &projects, const ReportPeriod &period)
{
    const qint64 start = period.startMSecs();
    const qint64 end = period.endMSecs();
    QList<ExportProject> snapshot;
    snapshot.reserve(projects.size());
    for (const ProjectPtr &project : projects) {
        ExportProject entry{project->name(),
                            project->eventName(),
                            project->color(),
                            project->hourlyRate(),
                            project->appSource(),
                            project->isPaid(),
                            {}};
        // Starts are read once: comparing them as milliseconds is what makes sorting many sessions cheap.
        QList<std::pair<qint64, const WorkSession *>> inPeriod;
        const QList<SessionPtr> sessions = project->sessions();
        for (const SessionPtr &session : sessions) {
            if (!session->startedAt().isValid())
                continue;
            const qint64 started = session->startedAt().toMSecsSinceEpoch();
            if (start <= started && started <= end)
                inPeriod.append({started, session.get()});
        }
        std::stable_sort(inPeriod.begin(), inPeriod.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        entry.sessions.reserve(inPeriod.size());
        for (const auto &[started, session] : inPeriod)
            entry.sessions.append({session->startedAt(), session->endedAt(), session->activeDuration(),
                                   session->notes(), session->manualLabel()});
        snapshot.append(std::move(entry));
    }
    return snapshot;
}

double roundedSessionSeconds(double seconds, int sessionRounding)
{
    const double step = sessionRounding == 1 ? 900 : sessionRounding == 2 ? 1800 : 0;
    if (step == 0)
        return seconds;
    return std::ceil(seconds / step) * step;
}

} // namespace tolm
