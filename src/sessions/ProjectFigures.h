#pragma once

#include "model/FCPProject.h"

#include <QList>
#include <QString>

#include <optional>

namespace tolm {

class WorkSession;

// What the project detail shows about a project and its group (job), computed afresh at every redraw.

// The project's sessions, running ones included, the latest start first; equal starts keep their order.
QList<std::shared_ptr<WorkSession>> sessionsNewestFirst(const FCPProject &project);

// The projects that make up the project's group for the detail's figures: with a non-empty group name,
// every project of `allProjects` (in their order) with the same name (NFC, case-sensitive) that is not
// archived, hidden, paid and ignored ones included; without a group name (or an empty one) the project
// alone, archived or not.
QList<ProjectPtr> groupProjectsOf(const ProjectPtr &project, const QList<ProjectPtr> &allProjects);

// Tracked seconds of the projects together; 0 for none.
double totalSeconds(const QList<ProjectPtr> &projects);

// The project's fee for all its tracked time, rounded to the cent once (timeFeeCents); absent without a
// rate or without tracked time.
std::optional<double> projectFee(const FCPProject &project);

// The sum of the fees (projectFee) of the projects that have a rate and tracked time, so that it agrees
// with each project's own fee to the cent; absent when none contributes.
std::optional<double> groupEarnings(const QList<ProjectPtr> &projects);

// True when the name under which the project was first detected differs from its name other than in
// letter case.
bool showsFirstDetectedName(const FCPProject &project);

// The preference key of a group's hour budget: "morvane.groupBudget." followed by the group name as
// stored, or by "_standalone" for projects without a group.
QString groupBudgetKey(const std::optional<QString> &groupName);

} // namespace tolm
