#pragma once

#include "reports/PeriodActivity.h"
#include "reports/ReportGroups.h"

#include <QSet>
#include <QUuid>

namespace tolm {

// The projects whose id is selected, in the order given; selected ids of no project are ignored.
QList<ProjectPtr> selectedProjects(const QList<ProjectPtr> &projects, const QSet<QUuid> &selectedIDs);

// The jobs with a project active in the period, in job order (sortJobNames). Within a job only its
// active projects are kept, most seconds in the period first; equal seconds keep the given order.
QList<ReportGroup> activeGroups(const PeriodActivity &activity);

// The projects without a session in the period, in the order given.
QList<ProjectPtr> inactiveProjects(const PeriodActivity &activity);

// The selection after a click on a job's header: when every one of the projects is selected already
// (none counts as all), all of them are deselected; otherwise all of them are selected.
QSet<QUuid> toggleGroupSelection(QSet<QUuid> selectedIDs, const QList<ProjectPtr> &projects);

// The selection after the period changed: exactly the projects active in the period.
inline QSet<QUuid> resetSelection(const PeriodActivity &activity)
{
    return activity.activeProjectIDs();
}

} // namespace tolm
