/*
 * Turns a period's activity and a set of selected project ids into the lists the selection pane
 * needs: the selected projects, the active projects grouped by job, the inactive ones, and the
 * selection after a click on a job's header. The functions keep no state; a selection is passed in
 * and a new one is returned.
 */
#include "reports/ReportSelection.h"

#include <QHash>

#include <algorithm>

namespace tolm {

QList<ProjectPtr> selectedProjects(const QList<ProjectPtr> &projects, const QSet<QUuid> &selectedIDs)
{
    QList<ProjectPtr> selected;
    for (const ProjectPtr &project : projects) {
        if (selectedIDs.contains(project->id()))
            selected.append(project);
    }
    return selected;
}

QList<ReportGroup> activeGroups(const PeriodActivity &activity)
{
    QList<ProjectPtr> active;
    // Keyed by the project's raw pointer, so the comparator below looks each project's seconds up
    // directly instead of searching the activity again.
    QHash<const FCPProject *, double> seconds;
    for (const PeriodActivity::Project &entry : activity.projects()) {
        if (!entry.active)
            continue;
        active.append(entry.project);
        seconds.insert(entry.project.get(), entry.seconds);
    }
    QList<ReportGroup> groups = groupedProjects(active);
    for (ReportGroup &group : groups) {
        // stable_sort keeps groupedProjects' order among equal seconds; e.g. A 300, B 900, C 300
        // seconds become B, A, C.
        std::stable_sort(group.projects.begin(), group.projects.end(),
                         [&seconds](const ProjectPtr &a, const ProjectPtr &b) {
                             return seconds.value(a.get()) > seconds.value(b.get());
                         });
    }
    return groups;
}

QList<ProjectPtr> inactiveProjects(const PeriodActivity &activity)
{
    QList<ProjectPtr> inactive;
    for (const PeriodActivity::Project &entry : activity.projects()) {
        if (!entry.active)
            inactive.append(entry.project);
    }
    return inactive;
}

QSet<QUuid> toggleGroupSelection(QSet<QUuid> selectedIDs, const QList<ProjectPtr> &projects)
{
    // all_of is true for an empty list, but then the loop below has nothing to change.
    const bool allSelected = std::all_of(projects.cbegin(), projects.cend(), [&selectedIDs](const ProjectPtr &project) {
        return selectedIDs.contains(project->id());
    });
    for (const ProjectPtr &project : projects) {
        if (allSelected)
            selectedIDs.remove(project->id());
        else
            selectedIDs.insert(project->id());
    }
    return selectedIDs;
}

} // namespace tolm
