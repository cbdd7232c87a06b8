/*
 * Applies the project list's edits to project objects and saves the model context after each one;
 * a failed save is logged and the change stays in the context. The group actions take a bulk state
 * as computed by allPaid or allHidden, and that flag decides which way they switch every project.
 */
#include "projects/ProjectActions.h"

#include "model/ModelContext.h"
#include "projects/ProjectsLog.h"

#include <algorithm>

namespace tolm {

void ProjectActions::save() const
{
    if (!m_context.save())
        qCWarning(lcProjects) << "saving the projects failed; the change stays for the next save";
}

void ProjectActions::toggleProjectPaid(const ProjectPtr &project) const
{
    project->setIsPaid(!project->isPaid());
    // The paid time follows the new flag: it is set to now when the project has just been marked
    // paid and cleared when unmarked.
    project->setPaidAt(project->isPaid() ? std::optional<QDateTime>(m_clock.now()) : std::nullopt);
    save();
}

void ProjectActions::toggleProjectHidden(const ProjectPtr &project) const
{
    project->setIsHidden(!project->isHidden());
    save();
}

void ProjectActions::ignoreProject(const ProjectPtr &project) const
{
    project->setIsIgnored(true);
    save();
}

void ProjectActions::stopIgnoringProject(const ProjectPtr &project) const
{
    project->setIsIgnored(false);
    save();
}

void ProjectActions::moveProjectToGroup(const ProjectPtr &project, const QString &name) const
{
    moveProjectsToGroup({project}, name);
}

void ProjectActions::removeProjectFromGroup(const ProjectPtr &project) const
{
    moveProjectsToGroup({project}, std::nullopt);
}

void ProjectActions::moveProjectsToGroup(const QList<ProjectPtr> &projects, const std::optional<QString> &name) const
{
    for (const ProjectPtr &project : projects)
        project->setEventName(name);
    save();
}

void ProjectActions::deleteProjects(const QList<ProjectPtr> &projects) const
{
    for (const ProjectPtr &project : projects) {
        // Projects already marked deleted are not passed to remove again.
        if (!project->isDeleted())
            m_context.remove(project);
    }
    save();
}

void ProjectActions::setProjectColor(const ProjectPtr &project, const QString &color) const
{
    project->setColor(color);
    save();
}

void ProjectActions::renameProject(const ProjectPtr &project, const QString &name) const
{
    project->setName(name);
    save();
}

void ProjectActions::setGroupPaid(const QList<ProjectPtr> &projects, bool allPaid) const
{
    for (const ProjectPtr &project : projects) {
        // When allPaid is true every project is unmarked; otherwise only unpaid ones are marked,
        // so a project already paid keeps its earlier paid time.
        if (allPaid) {
            project->setIsPaid(false);
            project->setPaidAt(std::nullopt);
        } else if (!project->isPaid()) {
            project->setIsPaid(true);
            project->setPaidAt(m_clock.now());
        }
    }
    save();
}

void ProjectActions::setGroupHidden(const QList<ProjectPtr> &projects, bool allHidden) const
{
    // Every project gets the opposite of allHidden, so a group with mixed states becomes fully
    // hidden.
    for (const ProjectPtr &project : projects)
        project->setIsHidden(!allHidden);
    save();
}

bool ProjectActions::allPaid(const QList<ProjectPtr> &projects)
{
    // std::all_of is true for an empty list, so an empty group counts as all paid and all hidden.
    return std::all_of(projects.cbegin(), projects.cend(), [](const ProjectPtr &p) { return p->isPaid(); });
}

bool ProjectActions::allHidden(const QList<ProjectPtr> &projects)
{
    return std::all_of(projects.cbegin(), projects.cend(), [](const ProjectPtr &p) { return p->isHidden(); });
}

} // namespace tolm
