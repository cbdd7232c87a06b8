/*
 * Computes the figures the project detail shows: its sessions in order, the projects of its group,
 * summed tracked time, fees and the group's earnings, and two naming helpers. Fees for a single
 * project and for a group both go through projectFeeCents, so both are rounded to whole cents in
 * the same way before converting to an amount.
 */
#include "sessions/ProjectFigures.h"

#include "model/DocumentTotals.h"
#include "model/NormalizedText.h"
#include "model/TimeFee.h"
#include "model/WorkSession.h"

#include <algorithm>

namespace tolm {

QList<SessionPtr> sessionsNewestFirst(const FCPProject &project)
{
    QList<SessionPtr> sessions = project.sessions();
    // Descending by start time; stable_sort keeps sessions with equal starts in their stored
    // order.
    std::stable_sort(sessions.begin(), sessions.end(),
                     [](const SessionPtr &a, const SessionPtr &b) { return a->startedAt() > b->startedAt(); });
    return sessions;
}

QList<ProjectPtr> groupProjectsOf(const ProjectPtr &project, const QList<ProjectPtr> &allProjects)
{
    // project must be non-null. The lone project is returned even when archived or deleted,
    // whereas group members are filtered.
    const std::optional<QString> &group = project->eventName();
    if (!group || group->isEmpty())
        return {project};
    // Comparing NFC forms lets a name written with precomposed letters match the same name written
    // with combining marks.
    const QString name = toNfc(*group);
    QList<ProjectPtr> members;
    for (const ProjectPtr &candidate : allProjects) {
        if (!candidate->isDeleted() && !candidate->isArchived() && candidate->eventName() &&
            toNfc(*candidate->eventName()) == name)
            members << candidate;
    }
    return members;
}

double totalSeconds(const QList<ProjectPtr> &projects)
{
    double total = 0;
    for (const ProjectPtr &project : projects)
        total += project->totalDuration();
    return total;
}

namespace {

std::optional<qint64> projectFeeCents(const FCPProject &project)
{
    const double seconds = project.totalDuration();
    // `!(seconds > 0)` rejects zero, negative time and NaN alike.
    if (!project.hourlyRate() || !(seconds > 0))
        return std::nullopt;
    return timeFeeCents(seconds, *project.hourlyRate());
}

} // namespace

std::optional<double> projectFee(const FCPProject &project)
{
    const std::optional<qint64> cents = projectFeeCents(project);
    return cents ? std::optional(DocumentTotals::amount(*cents)) : std::nullopt;
}

std::optional<double> groupEarnings(const QList<ProjectPtr> &projects)
{
    // The sum stays absent until a project contributes, so a group whose projects have no rate or
    // no time gives no value rather than 0. For example, 1050 and 2025 cents sum to 3075 cents,
    // which are converted only once.
    std::optional<qint64> sum;
    for (const ProjectPtr &project : projects) {
        if (const std::optional<qint64> cents = projectFeeCents(*project))
            sum = sum.value_or(0) + *cents;
    }
    return sum ? std::optional(DocumentTotals::amount(*sum)) : std::nullopt;
}

bool showsFirstDetectedName(const FCPProject &project)
{
    const std::optional<QString> &first = project.autoDetectedName();
    // Both names are lowered before comparing, so "Intro" against "intro" is not shown.
    return first && first->toLower() != project.name().toLower();
}

QString groupBudgetKey(const std::optional<QString> &groupName)
{
    // An absent group gives the "_standalone" suffix, while an empty group name gives the bare
    // prefix.
    return QStringLiteral("morvane.groupBudget.") + groupName.value_or(QStringLiteral("_standalone"));
}

} // namespace tolm
