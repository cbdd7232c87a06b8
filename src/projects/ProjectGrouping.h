#pragma once

#include "model/FCPProject.h"
#include "projects/ProjectFacts.h"
#include "projects/ProjectListSettings.h"

#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace tolm {

// One group (job) of the list: its name and its listed projects in display order. The projects without
// a group form the group with the empty name.
struct EventGroup {
    QString event;
    QList<ProjectPtr> projects;

    const QString &id() const { return event; }
    friend bool operator==(const EventGroup &, const EventGroup &) = default;
};

// What the grouping reads of the list's preferences, read once per listing.
struct GroupingOptions {
    bool showHidden = false;
    bool showPaid = true;
    ProjectSortOrder sortOrder = ProjectSortOrder::LastActivity;
    bool groupSortAuto = true;
    QStringList groupOrder;
    QStringList pinnedGroups;
    QSet<QString> customGroups;

    static GroupingOptions from(const ProjectListSettings &settings);
};

// Whether the list shows a project: never when archived; hidden and ignored projects only while hidden
// projects are shown (so that an ignored project can be found again and taken back); other paid
// projects only while paid ones are shown.
bool isProjectListed(const FCPProject &project, bool showHidden, bool showPaid);

// The group key of a project: its group name, or "" when it has none.
QString groupKey(const FCPProject &project);

// Every listed project of `allProjects` (newest created first) gathered into groups and ordered:
// - automatic group order: pinned groups in pin order, then the others by latest session start (later
//   first), then by place in the manual order, then by name;
// - manual order: the stored order (names it lacks follow in plain text order), pinned groups first.
// Groups created by hand are listed without projects too; the group of projects without a group comes
// last, only when it has projects. Every group appears once, whatever repeats the stored lists hold.
QList<EventGroup> groupedProjects(const QList<ProjectPtr> &allProjects, const GroupingOptions &options,
                                  ProjectFactsCache &facts);

// The projects in the order chosen: last activity (later first), creation (later first) or name (by the
// locale's collation). The sort is stable: equal projects keep their order.
QList<ProjectPtr> sortProjects(const QList<ProjectPtr> &projects, ProjectSortOrder order, ProjectFactsCache &facts);

// The comparators of the orders above, each true when `a` comes before `b`.
bool projectLastActivityCompare(const FCPProject &a, const FCPProject &b);
bool projectCreatedCompare(const FCPProject &a, const FCPProject &b);
bool projectNameCompare(const FCPProject &a, const FCPProject &b);

// The parts of a grouping.
QList<EventGroup> namedGroups(const QList<EventGroup> &groups);
QList<ProjectPtr> standaloneProjects(const QList<EventGroup> &groups);
QList<ProjectPtr> allListedProjects(const QList<EventGroup> &groups);

// The search: a text that is blank once blanks and tabs are trimmed is no search. The query is the whole
// text in lower case (not trimmed); a project matches when its lower-cased name contains it.
bool isSearching(const QString &searchText);
// The named groups narrowed to their matching projects; groups left without projects are dropped.
QList<EventGroup> filterGroups(const QList<EventGroup> &groups, const QString &searchText);
QList<ProjectPtr> filterProjects(const QList<ProjectPtr> &projects, const QString &searchText);

// Rate × hours summed over the projects that have a rate and tracked time; absent when none has.
std::optional<double> projectsEarnings(const QList<ProjectPtr> &projects);

// Every group name a project of the store carries (the empty name too, absent names not) and every
// group created by hand, each once, in plain text order.
QStringList knownGroupNames(const QList<ProjectPtr> &allProjects, const QSet<QString> &customGroups);

} // namespace tolm

Q_DECLARE_METATYPE(tolm::EventGroup)
