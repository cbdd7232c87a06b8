#pragma once

#include "model/FCPProject.h"
#include "platform/Clock.h"
#include "projects/BulkSelection.h"
#include "projects/GroupMenu.h"
#include "projects/ProjectActions.h"
#include "projects/ProjectFacts.h"
#include "projects/ProjectGrouping.h"
#include "projects/ProjectGroups.h"
#include "projects/ProjectListRequests.h"
#include "projects/ProjectListSettings.h"
#include "projects/ProjectMenu.h"
#include "projects/ProjectRowRules.h"

#include <QObject>
#include <QPointer>
#include <QUuid>

#include <optional>

namespace tolm {

class AppSettings;
class ModelContext;
class SessionManager;

// The state and the behaviour of the Projects tab, without widgets: which projects are listed, in
// which groups and order, what the search leaves, what each row and group header shows, which project
// is selected, bulk mode and its picks, what the context menus hold and what their entries do.
//
// It follows the store, the list's preferences, the currency settings and the tracking engine's current
// project: any of them changing rebuilds the listing once in the next turn of the event loop (refresh()
// rebuilds at once). The selected project is dropped as soon as it is deleted, wherever it was deleted.
class ProjectListController : public QObject {
    Q_OBJECT
public:
    ProjectListController(ModelContext &context, AppSettings &settings, SessionManager *sessions = nullptr,
                          const Clock &clock = SystemClock::shared(), QObject *parent = nullptr);

    ModelContext &context() const { return m_context; }
    AppSettings &appSettings() const { return m_appSettings; }
    const ProjectListSettings &listSettings() const { return m_settings; }
    const ProjectGroups &groups() const { return m_groups; }
    const ProjectActions &actions() const { return m_actions; }
    ProjectListRequests &requests() { return m_requests; }

    // ---- the listing (as of the last rebuild)
    void refresh();
    // The screen comes on screen: group names that turned up meanwhile get their place and colour.
    void screenShown();
    const QList<ProjectPtr> &allProjects() const { return m_allProjects; }
    bool isStoreEmpty() const { return m_allProjects.isEmpty(); }
    const QList<EventGroup> &groupedProjects() const { return m_grouped; }
    // Every listed project, group after group, standalone ones last; the search does not narrow it.
    QList<ProjectPtr> allListedProjects() const { return tolm::allListedProjects(m_grouped); }
    const QList<EventGroup> &filteredNamedGroups() const { return m_filteredGroups; }
    const QList<ProjectPtr> &filteredStandaloneProjects() const { return m_filteredStandalone; }
    QStringList knownGroupNames() const;
    const ProjectFacts &facts(const ProjectPtr &project) { return m_facts.of(*project); }

    // ---- what rows and headers show
    std::optional<QColor> groupColor(const QString &name) const;
    bool isPinned(const QString &name) const { return m_pinned.contains(name); }
    MoneyStyle moneyStyle() const { return m_money; }
    // `groupColor`: the colour of the row's group (none for the standalone panel).
    ProjectRowData rowData(const ProjectPtr &project, const std::optional<QColor> &groupColor);
    GroupHeaderData headerData(const EventGroup &group, int position);

    // ---- search
    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool isSearching() const { return tolm::isSearching(m_searchText); }

    // ---- the project of the running session (set from the tracking engine when given one)
    std::optional<QUuid> liveProjectId() const { return m_liveProjectId; }
    void setLiveProjectId(const std::optional<QUuid> &id);

    // ---- selection (the project shown in the detail column)
    ProjectPtr selectedProject() const { return m_selected; }
    void setSelectedProject(const ProjectPtr &project);

    // ---- group expansion
    bool isGroupExpanded(const QString &name) const { return m_settings.isGroupExpanded(name); }
    void setGroupExpanded(const QString &name, bool expanded);

    // ---- bulk mode
    bool isEditMode() const { return m_editMode; }
    void toggleBulkMode();
    void exitEditMode();
    const BulkSelection &bulkSelection() const { return m_picked; }
    void toggleProjectSelection(const ProjectPtr &project);
    void toggleGroupSelection(const QList<ProjectPtr> &projects);
    // Every project the list shows now, after the toggles and the search (those of collapsed groups
    // too), group after group, standalone ones last. Only these can be picked: a project that the
    // toggles or the search take out of the list leaves the picks, so that no bulk action ever reaches
    // a project the user cannot see.
    QList<ProjectPtr> visibleProjects() const;
    // True when the visible projects are not empty and all of them are picked.
    bool allVisibleSelected() const;
    // The picked projects, newest created first.
    QList<ProjectPtr> pickedProjects() const { return m_picked.pickedAmong(m_allProjects); }
    // The bar's pick-all: unpicks everything when every visible project is picked, else picks them all.
    void toggleSelectAll();
    // The groups the bar moves picked projects into: the named groups of the listing, in its order.
    QStringList bulkGroupNames() const;
    // Hides the picked projects, or shows them when all of them are hidden; then leaves bulk mode.
    void bulkToggleHidden();
    // Files the picked projects under the group, or out of any group; then leaves bulk mode.
    void bulkMoveToGroup(const QString &name);
    void bulkUngroup();
    // The bar's delete: asks for the confirmation (nothing when nothing is picked).
    void requestBulkDelete();
    // The confirmed bulk delete: deletes the picked projects with their sessions, leaves bulk mode.
    void bulkDeleteProjects();

    // ---- context menus
    // The group's menu, for the projects it lists now (after the toggles and the search).
    QList<MenuEntry> groupMenu(const QString &name) const;
    void runGroupAction(const QString &name, GroupAction action);
    QList<MenuEntry> projectMenu(const ProjectPtr &project) const;
    // Ignoring is asked first by the screen (ProjectMenu::ignoreConfirmation).
    void runProjectAction(const ProjectPtr &project, ProjectAction action, const QString &argument = QString());
    // The Delete key on the selected row: asks to delete it.
    void requestDeleteSelected();

    // ---- toolbar
    void newProject() { emit m_requests.newProjectRequested(std::nullopt); }
    void newGroup() { emit m_requests.newGroupRequested(nullptr); }

    // The listed projects of a group as the list shows it now (after the search); empty for an unknown name.
    QList<ProjectPtr> listedProjectsOf(const QString &name) const;

signals:
    // The listing was rebuilt (projects, groups, order, search, live mark or currency may have changed).
    void listChanged();
    void selectedProjectChanged(const tolm::ProjectPtr &project);
    void searchTextChanged(const QString &text);
    void editModeChanged(bool on);
    void bulkSelectionChanged();

private:
    void scheduleRefresh();
    void preferenceChanged(const QString &key);
    void dropDeletedSelection();
    void dropInvisiblePicks();

    ModelContext &m_context;
    AppSettings &m_appSettings;
    ProjectListSettings m_settings;
    ProjectGroups m_groups;
    ProjectActions m_actions;
    ProjectListRequests m_requests;
    QPointer<SessionManager> m_sessions;

    QList<ProjectPtr> m_allProjects;
    QList<EventGroup> m_grouped;
    QList<EventGroup> m_filteredGroups;
    QList<ProjectPtr> m_filteredStandalone;
    ProjectFactsCache m_facts;
    QHash<QString, QString> m_colors;
    QSet<QString> m_pinned;
    MoneyStyle m_money;
    bool m_refreshPending = false;
    bool m_synced = false;

    QString m_searchText;
    std::optional<QUuid> m_liveProjectId;
    ProjectPtr m_selected;
    bool m_editMode = false;
    BulkSelection m_picked;
};

} // namespace tolm
