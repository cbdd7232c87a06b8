/*
 * Keeps at most one sheet or confirmation of the project list open and carries out its buttons.
 * The constructor connects each request of the controller's ProjectListRequests to a handler that
 * does nothing while isPresenting() is true; otherwise it stores what the sheet needs in that
 * sheet's trigger and emits presented(). The title and text functions read these triggers together
 * with the controller's settings and groups. The button functions act through the controller's
 * actions or groups and then clear their trigger. Because isPresenting() ORs every trigger, a
 * trigger that is never cleared makes every later request do nothing.
 */
#include "projects/ProjectListSheets.h"

#include "model/ModelContext.h"
#include "projects/ProjectListController.h"

namespace tolm {

ProjectListSheets::ProjectListSheets(ProjectListController &list, QObject *parent) : QObject(parent), m_list(list)
{
    ProjectListRequests &requests = list.requests();
    // Both the flag and the optional group are set here, and newProjectClosed() clears both.
    connect(&requests, &ProjectListRequests::newProjectRequested, this, [this](const std::optional<QString> &group) {
        if (isPresenting())
            return;
        m_showNewProject = true;
        m_newProjectGroup = group;
        present(Kind::NewProject);
    });
    // The pending project may be null. It is stored as it is and checked again only when the group
    // is created.
    connect(&requests, &ProjectListRequests::newGroupRequested, this, [this](const ProjectPtr &pending) {
        if (isPresenting())
            return;
        m_showNewGroup = true;
        m_projectPendingNewGroup = pending;
        present(Kind::NewGroup);
    });
    connect(&requests, &ProjectListRequests::groupExportRequested, this, [this](const EventGroup &group) {
        if (isPresenting())
            return;
        m_groupToExport = group;
        present(Kind::GroupExport);
    });
    connect(&requests, &ProjectListRequests::groupRecolorRequested, this, [this](const QString &group) {
        if (isPresenting())
            return;
        m_groupToRecolor = group;
        present(Kind::GroupColor);
    });
    // A null project is dropped because it would leave the trigger unset. A sheet would then be
    // announced that isPresenting() does not count, so a second request could open over it.
    connect(&requests, &ProjectListRequests::projectRecolorRequested, this, [this](const ProjectPtr &project) {
        if (isPresenting() || !project)
            return;
        m_projectToRecolor = project;
        present(Kind::ProjectColor);
    });
    connect(&requests, &ProjectListRequests::projectRenameRequested, this, [this](const ProjectPtr &project) {
        if (isPresenting() || !project)
            return;
        m_projectToRename = project;
        present(Kind::ProjectRename);
    });
    connect(&requests, &ProjectListRequests::groupRenameRequested, this, [this](const QString &group) {
        if (isPresenting())
            return;
        m_groupToRename = group;
        present(Kind::GroupRename);
    });
    connect(&requests, &ProjectListRequests::projectDeleteRequested, this, [this](const ProjectPtr &project) {
        if (isPresenting() || !project)
            return;
        m_projectToDelete = project;
        present(Kind::DeleteProject);
    });
    connect(&requests, &ProjectListRequests::groupDeleteRequested, this, [this](const EventGroup &group) {
        if (isPresenting())
            return;
        m_groupToDelete = group;
        present(Kind::DeleteGroup);
    });
    // Only a flag is stored here. The number of projects in the title is read later, when
    // bulkDeleteTitle() is called.
    connect(&requests, &ProjectListRequests::bulkDeleteRequested, this, [this] {
        if (isPresenting())
            return;
        m_bulkDeleteConfirm = true;
        present(Kind::BulkDelete);
    });
}

// An optional holding a group name counts as set whatever the name is. A ProjectPtr counts only
// when it is non-null.
bool ProjectListSheets::isPresenting() const
{
    return m_showNewProject || m_showNewGroup || m_groupToExport || m_groupToRecolor || m_projectToRecolor ||
           m_projectToRename || m_groupToRename || m_projectToDelete || m_groupToDelete || m_bulkDeleteConfirm;
}

// Each caller sets its trigger before calling this, so a slot connected to presented() can already
// read the trigger through its accessor.
void ProjectListSheets::present(Kind kind)
{
    emit presented(kind);
}

// ---- what the sheets are given

QHash<QString, QString> ProjectListSheets::groupColors() const
{
    return m_list.listSettings().groupColors();
}

QString ProjectListSheets::groupColorTitle() const
{
    // Without a group the title is only the prefix.
    return tr("Farba zákazky: ") + m_groupToRecolor.value_or(QString());
}

QString ProjectListSheets::groupColorCurrent() const
{
    // The settings are decoded again on every call. A group with no stored colour shows
    // kDefaultGroupColor.
    return groupColors().value(m_groupToRecolor.value_or(QString()),
                               QString::fromLatin1(ProjectListSettings::kDefaultGroupColor));
}

QString ProjectListSheets::projectColorTitle() const
{
    return tr("Farba projektu: ") + (m_projectToRecolor ? m_projectToRecolor->name() : QString());
}

// ---- confirmation texts

QString ProjectListSheets::bulkDeleteTitle(int count)
{
    // The %n is replaced by count, and any loaded translation chooses the plural form from it.
    return tr("Vymazať %n projekty?", nullptr, count);
}

QString ProjectListSheets::bulkDeleteTitle() const
{
    // This counts the projects picked at the moment the title is built, not when the request came
    // in.
    return bulkDeleteTitle(int(m_list.pickedProjects().size()));
}

int ProjectListSheets::groupToDeleteCount() const
{
    // The count is asked from the groups by the group's event name, and it is 0 when no group is
    // set.
    return m_groupToDelete ? m_list.groups().groupProjectCount(m_groupToDelete->event) : 0;
}

QString ProjectListSheets::deleteGroupMessage() const
{
    const QString name = m_groupToDelete ? m_groupToDelete->event : QString();
    const int count = groupToDeleteCount();
    // With no projects there is nothing to choose, so only the removal is announced. Otherwise the
    // choice leads to confirmDeleteGroup(true or false).
    if (count == 0)
        return tr("Skupina \"%1\" bude odstránená.").arg(name);
    return tr("Skupina \"%1\" obsahuje %n projektov. Čo chceš urobiť?", nullptr, count).arg(name);
}

// ---- buttons

void ProjectListSheets::newProjectClosed()
{
    m_showNewProject = false;
    m_newProjectGroup.reset();
}

void ProjectListSheets::createGroupFromSheet(const QString &name, const QString &color)
{
    // If the pending project was deleted while the sheet was open, the group is still created, but
    // no project moves into it. The trigger stays set until newGroupClosed().
    ProjectPtr pending =
        m_projectPendingNewGroup && !m_projectPendingNewGroup->isDeleted() ? m_projectPendingNewGroup : nullptr;
    m_list.groups().createGroup(name, color, pending);
}

void ProjectListSheets::newGroupClosed()
{
    m_showNewGroup = false;
    m_projectPendingNewGroup = nullptr;
}

void ProjectListSheets::groupExportClosed()
{
    m_groupToExport.reset();
}

// Unlike the delete buttons, the confirm functions leave their trigger set. The sheet's closing
// path clears it afterwards through colorOrRenameClosed().
void ProjectListSheets::confirmGroupColor(const QString &color)
{
    if (m_groupToRecolor)
        m_list.listSettings().setGroupColor(*m_groupToRecolor, color);
}

void ProjectListSheets::confirmProjectColor(const QString &color)
{
    // If the project was deleted while the sheet was open, the new colour is not applied.
    if (!m_projectToRecolor || m_projectToRecolor->isDeleted())
        return;
    m_list.actions().setProjectColor(m_projectToRecolor, color);
}

void ProjectListSheets::confirmProjectRename(const QString &name)
{
    if (!m_projectToRename || m_projectToRename->isDeleted())
        return;
    m_list.actions().renameProject(m_projectToRename, name);
}

void ProjectListSheets::confirmGroupRename(const QString &name)
{
    if (m_groupToRename)
        m_list.groups().renameGroup(*m_groupToRename, name);
}

// A single close function serves all four colour and rename sheets. It clears all four triggers,
// and only one of them can be set at a time because requests are refused while presenting.
void ProjectListSheets::colorOrRenameClosed()
{
    m_groupToRecolor.reset();
    m_projectToRecolor = nullptr;
    m_projectToRename = nullptr;
    m_groupToRename.reset();
}

void ProjectListSheets::deleteProject()
{
    if (!m_projectToDelete)
        return;
    // The single project goes through the same list-based delete that bulk deletion uses. The
    // trigger is cleared right after.
    m_list.actions().deleteProjects({m_projectToDelete});
    m_projectToDelete = nullptr;
}

void ProjectListSheets::cancelDeleteProject()
{
    m_projectToDelete = nullptr;
}

void ProjectListSheets::confirmDeleteGroup(bool deleteProjects)
{
    if (!m_groupToDelete)
        return;
    // The group is deleted by its event name, so the group record stored at request time only
    // supplies the name.
    m_list.groups().deleteGroup(m_groupToDelete->event, deleteProjects);
    m_groupToDelete.reset();
}

void ProjectListSheets::cancelDeleteGroup()
{
    m_groupToDelete.reset();
}

void ProjectListSheets::bulkDeleteProjects()
{
    // Without a pending confirmation this does nothing, so a stray call cannot delete the picked
    // projects.
    if (!m_bulkDeleteConfirm)
        return;
    m_list.bulkDeleteProjects();
    m_bulkDeleteConfirm = false;
}

void ProjectListSheets::cancelBulkDelete()
{
    m_bulkDeleteConfirm = false;
}

} // namespace tolm
