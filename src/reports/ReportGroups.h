#pragma once

#include "model/FCPProject.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tolm {

// One job (group) of the reports' selection list: its name (empty for projects without a job) and
// its projects. Names within one list are distinct.
struct ReportGroup {
    QString name;
    QList<ProjectPtr> projects;
};

// Sorts job names in place for the reports: named jobs in the user's locale's alphabetical order,
// the empty name (projects without a job) last; equal names keep their order.
void sortJobNames(QStringList &names);

// The projects grouped by job, in job order (sortJobNames); each group keeps the order the projects
// come in. An absent and an empty job name make the same group.
QList<ReportGroup> groupedProjects(const QList<ProjectPtr> &projects);
// The groups' projects one after another.
QList<ProjectPtr> projectsInGroupOrder(const QList<ReportGroup> &groups);
// True when the projects have any job: two groups or more, or one with a name.
bool hasGroups(const QList<ReportGroup> &groups);
// The same of the projects' grouping, without grouping them: true when any of them has a job.
bool hasGroups(const QList<ProjectPtr> &projects);

} // namespace tolm
