/*
 * Keeps the Projects list's current grouping, search results, selection and bulk picks, and turns
 * menu choices into ProjectActions, ProjectGroups and preference calls, or into request signals.
 * Store and preference changes schedule one deferred refresh, which regroups the projects,
 * refilters them by the search, and prunes a selection and picks that no longer apply. The search
 * narrows the last grouping without regrouping. Row and header data read session facts from the
 * cache the last refresh filled.
 */
#include "projects/ProjectListController.h"

#include "model/AppSettings.h"
#include "model/Formatting.h"
#include "model/ModelContext.h"
#include "tracking/SessionManager.h"

#include <QTimer>

namespace tolm {

ProjectListController::ProjectListController(ModelContext &context, AppSettings &settings, SessionManager *sessions,
                                             const Clock &clock, QObject *parent)
    : QObject(parent), m_context(context), m_appSettings(settings), m_settings(settings.preferences()),
      m_groups(context, m_settings), m_actions(context, clock), m_sessions(sessions)
{
    // A project change drops a deleted selection at once, without waiting for the deferred
    // refresh.
    connect(&m_context, &ModelContext::changed, this, [this](RecordKinds kinds) {
        if (kinds & RecordKind::Project)
            dropDeletedSelection();
        if (kinds & (RecordKind::Project | RecordKind::Session))
            scheduleRefresh();
    });
    // Preference changes go through preferenceChanged, which refreshes only for keys the list
    // reads.
    connect(&settings.preferences(), &Preferences::changed, this, &ProjectListController::preferenceChanged);
    if (m_sessions) {
        const auto follow = [this] {
            const ProjectPtr current = m_sessions->currentProject();
            // The running session's project is marked live; no session means no live project.
            setLiveProjectId(current ? std::optional<QUuid>(current->id()) : std::nullopt);
        };
        connect(m_sessions, &SessionManager::currentSessionChanged, this, follow);
        const ProjectPtr current = m_sessions->currentProject();
        // Set directly, as nothing listens yet and the refresh below emits listChanged anyway.
        m_liveProjectId = current ? std::optional<QUuid>(current->id()) : std::nullopt;
    }
    // All projects and their sessions are read once; afterwards the store keeps them linked.
    m_context.loadAll();
    refresh();
}

void ProjectListController::preferenceChanged(const QString &key)
{
    // Currency and symbol position change how money is shown in rows and headers, so they also
    // refresh the list.
    if (ProjectListSettings::isListKey(key) || key == m_appSettings.currency.key() ||
        key == m_appSettings.currencySymbolPositionRaw.key())
        scheduleRefresh();
}

void ProjectListController::scheduleRefresh()
{
    // Many changes in one event loop turn coalesce into one refresh.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        // A synchronous refresh in between clears the flag, which makes this queued one a no-op.
        if (m_refreshPending)
            refresh();
    });
}

void ProjectListController::refresh()
{
    QList<ProjectPtr> projects = m_groups.allProjects();
    // A project added or removed brings new group names into the order (and the first listing does).
    if (!m_synced || projects != m_allProjects) {
        m_groups.syncGroups(projects);
        m_synced = true;
    }
    m_allProjects = std::move(projects);
    // Cached facts are keyed by project address and may be stale, so this listing rebuilds the
    // cache.
    m_facts.clear();
    m_grouped = tolm::groupedProjects(m_allProjects, GroupingOptions::from(m_settings), m_facts);
    m_colors = m_settings.groupColors();
    const QStringList pins = m_settings.pinnedGroups();
    m_pinned = QSet<QString>(pins.cbegin(), pins.cend());
    m_money = MoneyStyle::of(m_appSettings);
    m_filteredGroups = filterGroups(namedGroups(m_grouped), m_searchText);
    m_filteredStandalone = filterProjects(standaloneProjects(m_grouped), m_searchText);
    // Whatever the preference writes above announced is in this listing already.
    m_refreshPending = false;
    dropDeletedSelection();
    // Picks of projects that the new listing or search no longer shows are dropped.
    dropInvisiblePicks();
    emit listChanged();
}

void ProjectListController::screenShown()
{
    // Forces a group sync even when the project list is unchanged.
    m_synced = false;
    refresh();
}

QStringList ProjectListController::knownGroupNames() const
{
    return tolm::knownGroupNames(m_allProjects, m_settings.customGroups());
}

std::optional<QColor> ProjectListController::groupColor(const QString &name) const
{
    const auto it = m_colors.constFind(name);
    if (it == m_colors.cend())
        return std::nullopt;
    return colorFromHex(*it);
}

ProjectRowData ProjectListController::rowData(const ProjectPtr &project, const std::optional<QColor> &groupColor)
{
    // Facts come from the cache this listing filled; a project not yet in it is read now.
    return projectRowData(*project, m_facts.of(*project), groupColor, m_liveProjectId, m_money);
}

GroupHeaderData ProjectListController::headerData(const EventGroup &group, int position)
{
    // Time is summed over the projects the group is given, e.g. a filtered group counts only its
    // matching projects.
    double total = 0;
    for (const ProjectPtr &project : group.projects)
        total += m_facts.of(*project).totalDuration;
    return groupHeaderData(group, position, groupColor(group.event), isPinned(group.event), total, m_money);
}

void ProjectListController::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    // Only the filtering reruns; the grouping, facts and colours stay from the last refresh.
    m_filteredGroups = filterGroups(namedGroups(m_grouped), m_searchText);
    m_filteredStandalone = filterProjects(standaloneProjects(m_grouped), m_searchText);
    dropInvisiblePicks();
    emit searchTextChanged(text);
    emit listChanged();
}

void ProjectListController::setLiveProjectId(const std::optional<QUuid> &id)
{
    if (id == m_liveProjectId)
        return;
    m_liveProjectId = id;
    emit listChanged();
}

void ProjectListController::setSelectedProject(const ProjectPtr &project)
{
    // A deleted project selects nothing.
    const ProjectPtr selected = project && !project->isDeleted() ? project : nullptr;
    if (selected == m_selected)
        return;
    m_selected = selected;
    emit selectedProjectChanged(m_selected);
}

void ProjectListController::dropDeletedSelection()
{
    // A project that now belongs to another context also clears the selection.
    if (m_selected && (m_selected->isDeleted() || m_selected->context() != &m_context))
        setSelectedProject(nullptr);
}

void ProjectListController::setGroupExpanded(const QString &name, bool expanded)
{
    // Writes only when the stored state differs, so repeating the current state writes nothing.
    if (m_settings.isGroupExpanded(name) != expanded)
        m_settings.setGroupExpanded(name, expanded);
}

// ---- bulk mode

void ProjectListController::toggleBulkMode()
{
    m_editMode = !m_editMode;
    // Leaving bulk mode forgets every pick.
    if (!m_editMode)
        m_picked.clear();
    emit editModeChanged(m_editMode);
    emit bulkSelectionChanged();
}

void ProjectListController::exitEditMode()
{
    const bool wasOn = m_editMode;
    m_editMode = false;
    m_picked.clear();
    // editModeChanged goes out only when the mode was on; bulkSelectionChanged always does, since
    // the picks were cleared.
    if (wasOn)
        emit editModeChanged(false);
    emit bulkSelectionChanged();
}

void ProjectListController::toggleProjectSelection(const ProjectPtr &project)
{
    m_picked.toggle(project);
    emit bulkSelectionChanged();
}

void ProjectListController::toggleGroupSelection(const QList<ProjectPtr> &projects)
{
    m_picked.toggleAll(projects);
    emit bulkSelectionChanged();
}

QList<ProjectPtr> ProjectListController::visibleProjects() const
{
    // Named groups first in their listed order, then the standalone projects.
    QList<ProjectPtr> visible;
    for (const EventGroup &group : m_filteredGroups)
        visible += group.projects;
    visible += m_filteredStandalone;
    return visible;
}

void ProjectListController::dropInvisiblePicks()
{
    if (m_picked.retainOnly(visibleProjects()))
        emit bulkSelectionChanged();
}

bool ProjectListController::allVisibleSelected() const
{
    const QList<ProjectPtr> visible = visibleProjects();
    // With nothing visible this is false, so toggleSelectAll then takes the select branch and adds
    // nothing.
    return !visible.isEmpty() && m_picked.stateOf(visible) == BulkSelection::State::All;
}

void ProjectListController::toggleSelectAll()
{
    if (allVisibleSelected()) {
        m_picked.clear();
    } else {
        // Earlier picks stay; only visible projects are added.
        for (const ProjectPtr &project : visibleProjects())
            m_picked.insert(project);
    }
    emit bulkSelectionChanged();
}

QStringList ProjectListController::bulkGroupNames() const
{
    QStringList names;
    // Taken from the full grouping, not the search result, so the targets include empty custom
    // groups and groups the search hides.
    for (const EventGroup &group : namedGroups(m_grouped))
        names << group.event;
    return names;
}

void ProjectListController::bulkToggleHidden()
{
    const QList<ProjectPtr> picked = pickedProjects();
    if (picked.isEmpty())
        return;
    // When every pick is hidden they are all shown; otherwise they are all hidden, e.g. two hidden
    // picks and one shown pick all end up hidden.
    m_actions.setGroupHidden(picked, ProjectActions::allHidden(picked));
    exitEditMode();
}

void ProjectListController::bulkMoveToGroup(const QString &name)
{
    const QList<ProjectPtr> picked = pickedProjects();
    if (picked.isEmpty())
        return;
    m_actions.moveProjectsToGroup(picked, name);
    exitEditMode();
}

void ProjectListController::bulkUngroup()
{
    const QList<ProjectPtr> picked = pickedProjects();
    if (picked.isEmpty())
        return;
    m_actions.moveProjectsToGroup(picked, std::nullopt);
    exitEditMode();
}

void ProjectListController::requestBulkDelete()
{
    // Only emits the request; the deletion itself is bulkDeleteProjects.
    if (!pickedProjects().isEmpty())
        emit m_requests.bulkDeleteRequested();
}

void ProjectListController::bulkDeleteProjects()
{
    m_actions.deleteProjects(pickedProjects());
    exitEditMode();
}

// ---- menus

QList<ProjectPtr> ProjectListController::listedProjectsOf(const QString &name) const
{
    // The empty name means the standalone projects; a group the search filtered out yields none.
    if (name.isEmpty())
        return m_filteredStandalone;
    for (const EventGroup &group : m_filteredGroups) {
        if (group.event == name)
            return group.projects;
    }
    return {};
}

QList<MenuEntry> ProjectListController::groupMenu(const QString &name) const
{
    GroupMenuState state;
    state.pinned = isPinned(name);
    state.groupSortAuto = m_settings.groupSortAuto();
    const QStringList order = m_settings.groupOrder();
    // -1 when the group has no place in the stored order.
    state.orderPosition = order.indexOf(name);
    state.orderCount = order.size();
    state.listed = listedProjectsOf(name);
    return GroupMenu::entries(state);
}

void ProjectListController::runGroupAction(const QString &name, GroupAction action)
{
    // Group actions act on the listed projects only, so an active search narrows what marking,
    // hiding, export and delete reach.
    const QList<ProjectPtr> listed = listedProjectsOf(name);
    switch (action) {
    case GroupAction::Pin:
        m_settings.pinGroup(name);
        break;
    case GroupAction::Unpin:
        m_settings.unpinGroup(name);
        break;
    case GroupAction::MoveUp:
    case GroupAction::MoveDown:
        m_settings.moveGroup(name, action == GroupAction::MoveUp);
        break;
    case GroupAction::AddProject:
        emit m_requests.newProjectRequested(name);
        break;
    case GroupAction::Recolor:
        emit m_requests.groupRecolorRequested(name);
        break;
    case GroupAction::Rename:
        emit m_requests.groupRenameRequested(name);
        break;
    case GroupAction::MarkAllPaid:
    case GroupAction::UnmarkAllPaid:
        m_actions.setGroupPaid(listed, action == GroupAction::UnmarkAllPaid);
        break;
    case GroupAction::HideAll:
    case GroupAction::ShowAll:
        m_actions.setGroupHidden(listed, action == GroupAction::ShowAll);
        break;
    case GroupAction::Export:
        // Export and Delete carry the listed projects with the name, so the receiver gets exactly
        // what the list showed.
        emit m_requests.groupExportRequested({name, listed});
        break;
    case GroupAction::Delete:
        emit m_requests.groupDeleteRequested({name, listed});
        break;
    }
}

QList<MenuEntry> ProjectListController::projectMenu(const ProjectPtr &project) const
{
    // Known group names come from the last refresh's projects plus the custom groups.
    return ProjectMenu::entries(*project, knownGroupNames());
}

void ProjectListController::runProjectAction(const ProjectPtr &project, ProjectAction action, const QString &argument)
{
    // A null or deleted project takes no action.
    if (!project || project->isDeleted())
        return;
    switch (action) {
    case ProjectAction::TogglePaid:
        m_actions.toggleProjectPaid(project);
        break;
    case ProjectAction::ToggleHidden:
        m_actions.toggleProjectHidden(project);
        break;
    case ProjectAction::Ignore:
        m_actions.ignoreProject(project);
        break;
    case ProjectAction::StopIgnoring:
        m_actions.stopIgnoringProject(project);
        break;
    case ProjectAction::Recolor:
        emit m_requests.projectRecolorRequested(project);
        break;
    case ProjectAction::RemoveFromGroup:
        m_actions.removeProjectFromGroup(project);
        break;
    case ProjectAction::MoveToGroup:
        m_actions.moveProjectToGroup(project, argument);
        break;
    case ProjectAction::NewGroup:
        emit m_requests.newGroupRequested(project);
        break;
    case ProjectAction::Rename:
        emit m_requests.projectRenameRequested(project);
        break;
    case ProjectAction::Delete:
        emit m_requests.projectDeleteRequested(project);
        break;
    }
}

void ProjectListController::requestDeleteSelected()
{
    // With nothing selected, no request goes out.
    if (m_selected)
        emit m_requests.projectDeleteRequested(m_selected);
}

} // namespace tolm
