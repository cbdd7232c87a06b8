#pragma once

#include "model/FCPProject.h"
#include "projects/ProjectGrouping.h"

#include <QHash>
#include <QObject>

#include <optional>

namespace tolm {

class ProjectListController;

// Which sheet or confirmation of the project list is up, what it is given, and what its buttons do,
// without widgets. It answers the list's requests (ProjectListRequests): each request sets its
// trigger and announces it with presented(); the screen shows the matching sheet or dialog, and every
// way of closing it goes through one of the functions below, which clears the trigger.
class ProjectListSheets : public QObject {
    Q_OBJECT
public:
    enum class Kind {
        NewProject,
        NewGroup,
        GroupExport,
        GroupColor,
        ProjectColor,
        ProjectRename,
        GroupRename,
        DeleteProject,
        DeleteGroup,
        BulkDelete,
    };
    Q_ENUM(Kind)

    explicit ProjectListSheets(ProjectListController &list, QObject *parent = nullptr);

    // ---- triggers
    bool showNewProject() const { return m_showNewProject; }
    const std::optional<QString> &newProjectGroup() const { return m_newProjectGroup; }
    bool showNewGroup() const { return m_showNewGroup; }
    const ProjectPtr &projectPendingNewGroup() const { return m_projectPendingNewGroup; }
    const std::optional<EventGroup> &groupToExport() const { return m_groupToExport; }
    const std::optional<QString> &groupToRecolor() const { return m_groupToRecolor; }
    const ProjectPtr &projectToRecolor() const { return m_projectToRecolor; }
    const ProjectPtr &projectToRename() const { return m_projectToRename; }
    const std::optional<QString> &groupToRename() const { return m_groupToRename; }
    const ProjectPtr &projectToDelete() const { return m_projectToDelete; }
    const std::optional<EventGroup> &groupToDelete() const { return m_groupToDelete; }
    bool bulkDeleteConfirm() const { return m_bulkDeleteConfirm; }
    // True while any sheet or confirmation is up.
    bool isPresenting() const;

    // ---- what the sheets are given
    // The list's group colours as they stand now (the new-project sheet reads them once).
    QHash<QString, QString> groupColors() const;
    QString groupColorTitle() const;
    // The group's colour, or the fifth palette entry when it has none.
    QString groupColorCurrent() const;
    QString projectColorTitle() const;

    // ---- confirmation texts
    // "Vymazať 1 projekt?", "Vymazať 3 projekty?", "Vymazať 0 projekty?"
    static QString bulkDeleteTitle(int count);
    QString bulkDeleteTitle() const;
    // The projects of the store in the group to delete (listed or not).
    int groupToDeleteCount() const;
    QString deleteGroupMessage() const;

    // ---- what the buttons do; each clears its trigger
    void newProjectClosed();
    // The new-group sheet confirmed: a custom group with that colour, opened in the list; a pending
    // project moves into it.
    void createGroupFromSheet(const QString &name, const QString &color);
    void newGroupClosed();
    void groupExportClosed();
    void confirmGroupColor(const QString &color);
    void confirmProjectColor(const QString &color);
    void confirmProjectRename(const QString &name);
    void confirmGroupRename(const QString &name);
    // Closing a colour or rename sheet (after its confirmation or without one).
    void colorOrRenameClosed();
    void deleteProject();
    void cancelDeleteProject();
    // Deletes the group's projects too, or only the group (its projects lose their group).
    void confirmDeleteGroup(bool deleteProjects);
    void cancelDeleteGroup();
    void bulkDeleteProjects();
    void cancelBulkDelete();

signals:
    // A trigger was set: the screen shows the matching sheet or dialog.
    void presented(tolm::ProjectListSheets::Kind kind);

private:
    void present(Kind kind);

    ProjectListController &m_list;
    bool m_showNewProject = false;
    std::optional<QString> m_newProjectGroup;
    bool m_showNewGroup = false;
    ProjectPtr m_projectPendingNewGroup;
    std::optional<EventGroup> m_groupToExport;
    std::optional<QString> m_groupToRecolor;
    ProjectPtr m_projectToRecolor;
    ProjectPtr m_projectToRename;
    std::optional<QString> m_groupToRename;
    ProjectPtr m_projectToDelete;
    std::optional<EventGroup> m_groupToDelete;
    bool m_bulkDeleteConfirm = false;
};

} // namespace tolm
