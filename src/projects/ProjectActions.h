#pragma once

#include "model/FCPProject.h"
#include "platform/Clock.h"

#include <QList>
#include <QString>

#include <optional>

namespace tolm {

class ModelContext;

// The changes the list makes to projects from a row's menu or a group's menu. Each is saved at once; a
// failed save is logged and the change stays in the context for the next save. None touches the group
// metadata of the preferences.
class ProjectActions {
public:
    explicit ProjectActions(ModelContext &context, const Clock &clock = SystemClock::shared())
        : m_context(context), m_clock(clock)
    {}

    // Paid ↔ unpaid; a project marked paid gets the time of marking, an unpaid one none.
    void toggleProjectPaid(const ProjectPtr &project) const;
    void toggleProjectHidden(const ProjectPtr &project) const;
    // Tracking opens no more sessions for an ignored project and the list shows it only among the hidden.
    void ignoreProject(const ProjectPtr &project) const;
    // Takes an ignored project back: tracked and listed again.
    void stopIgnoringProject(const ProjectPtr &project) const;
    void moveProjectToGroup(const ProjectPtr &project, const QString &name) const;
    void removeProjectFromGroup(const ProjectPtr &project) const;
    // Files the projects under the group (none: out of any group), saved once.
    void moveProjectsToGroup(const QList<ProjectPtr> &projects, const std::optional<QString> &name) const;
    // Deletes the projects with their sessions, saved once.
    void deleteProjects(const QList<ProjectPtr> &projects) const;
    void setProjectColor(const ProjectPtr &project, const QString &color) const;
    void renameProject(const ProjectPtr &project, const QString &name) const;

    // A group's "mark all paid" (allPaid false) and "unmark all" (allPaid true). Marking keeps the paid
    // time of projects that were paid already; only the newly paid get the current time.
    void setGroupPaid(const QList<ProjectPtr> &projects, bool allPaid) const;
    // A group's "hide all" (allHidden false) and "show all" (allHidden true).
    void setGroupHidden(const QList<ProjectPtr> &projects, bool allHidden) const;

    static bool allPaid(const QList<ProjectPtr> &projects);
    static bool allHidden(const QList<ProjectPtr> &projects);

private:
    void save() const;

    ModelContext &m_context;
    const Clock &m_clock;
};

} // namespace tolm
