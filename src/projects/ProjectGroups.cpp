/*
 * Changes group names across the store and the list's preferences together. renameGroup and
 * deleteGroup edit the matching projects, then the preference entries keyed by group name, and
 * save the context once at the end; preference writes go through ProjectListSettings on their own.
 * syncGroups runs from the list's refresh and gives new names a place in the order and a colour.
 */
#include "projects/ProjectGroups.h"

#include "model/BlankTrimming.h"
#include "model/Client.h"
#include "model/ModelContext.h"
#include "model/NormalizedText.h"
#include "model/PlainTextOrder.h"
#include "projects/ProjectsLog.h"

#include <QSet>

namespace tolm {

namespace {

// Puts `newName` where the first `oldName` stands; when the list holds `newName` already, the old entry
// just goes, so that no name stands twice.
bool renameEntry(QStringList &list, const QString &oldName, const QString &newName)
{
    // Only the first occurrence is touched; e.g. in [a, b], renaming a to c gives [c, b] and
    // renaming a to b gives [b].
    const qsizetype at = list.indexOf(oldName);
    if (at < 0)
        return false;
    if (list.contains(newName))
        list.removeAt(at);
    else
        list[at] = newName;
    return true;
}

// Clients hold their jobs by name: the renamed job stays with the clients it was assigned to. Renamed
// onto a job another client has, the merged job stays with that client alone, so that its time still
// counts at one client only.
void renameClientJobs(const QList<ClientPtr> &clients, const QString &oldName, const QString &newName)
{
    const auto holds = [](const ClientPtr &client, const QString &name) {
        return client && !client->isDeleted() && client->assignedGroupNames().contains(name);
    };
    // Decided once over all clients before any is changed; when the new name is taken, every
    // holder of the old name just drops it.
    const bool newNameTaken = std::ranges::any_of(clients, [&](const ClientPtr &c) { return holds(c, newName); });
    for (const ClientPtr &client : clients) {
        if (!holds(client, oldName))
            continue;
        QStringList names = client->assignedGroupNames();
        if (newNameTaken)
            names.removeAll(oldName);
        else
            renameEntry(names, oldName, newName);
        if (client->setAssignedGroupNames(names) != ListWrite::Written)
            qCWarning(lcProjects) << "the jobs of a client could not be written; it keeps the old job name";
    }
}

} // namespace

QList<ProjectPtr> ProjectGroups::allProjects() const
{
    // The stable sorts of the list keep this newest-first order among ties.
    return m_context.fetch(Query<FCPProject>().orderBy(FCPProject::Column::createdAt, SortOrder::Descending));
}

void ProjectGroups::save() const
{
    if (!m_context.save())
        qCWarning(lcProjects) << "saving the projects failed; the change stays for the next save";
}

void ProjectGroups::renameGroup(const QString &oldName, const QString &typedName) const
{
    // Both sides are NFC-normalized for the comparison, but projects, clients and preferences are
    // matched by the old name exactly as given.
    const QString newName = toNfc(trimBlanks(typedName));
    if (newName.isEmpty() || newName == toNfc(oldName))
        return;
    for (const ProjectPtr &project : allProjects()) {
        if (project->eventName() == oldName)
            project->setEventName(newName);
    }
    renameClientJobs(m_context.fetch(Query<Client>()), oldName, newName);
    QSet<QString> custom = m_settings.customGroups();
    // Only a custom old group makes the new name custom.
    if (custom.remove(oldName)) {
        custom.insert(newName);
        m_settings.saveCustomGroups(custom);
    }
    QStringList order = m_settings.groupOrder();
    if (renameEntry(order, oldName, newName))
        m_settings.saveGroupOrder(order);
    const QHash<QString, QString> colors = m_settings.groupColors();
    if (const auto color = colors.constFind(oldName); color != colors.cend()) {
        m_settings.setGroupColor(newName, *color);
        m_settings.removeGroupColor(oldName);
    }
    QStringList pins = m_settings.pinnedGroups();
    if (renameEntry(pins, oldName, newName))
        m_settings.savePinnedGroups(pins);
    // The open or closed state moves as it was, so a renamed group stays expanded or collapsed.
    QHash<QString, bool> expanded = m_settings.expandedGroups();
    if (const auto entry = expanded.constFind(oldName); entry != expanded.cend()) {
        const bool open = *entry;
        expanded.remove(oldName);
        expanded.insert(newName, open);
        m_settings.saveExpandedGroups(expanded);
    }
    // One save covers every project changed above.
    save();
}

void ProjectGroups::deleteGroup(const QString &name, bool deleteProjects) const
{
    // Scans the whole store, not only listed projects, matching the count groupProjectCount gives.
    for (const ProjectPtr &project : allProjects()) {
        if (project->eventName() != name)
            continue;
        if (deleteProjects)
            m_context.remove(project);
        else
            project->setEventName(std::nullopt);
    }
    // These settings are written even when the group had no entry in them.
    QSet<QString> custom = m_settings.customGroups();
    custom.remove(name);
    m_settings.saveCustomGroups(custom);
    QStringList order = m_settings.groupOrder();
    order.removeAll(name);
    m_settings.saveGroupOrder(order);
    m_settings.removeGroupColor(name);
    m_settings.unpinGroup(name);
    save();
}

int ProjectGroups::groupProjectCount(const QString &name) const
{
    int count = 0;
    for (const ProjectPtr &project : allProjects())
        count += project->eventName() == name ? 1 : 0;
    return count;
}

void ProjectGroups::createGroup(const QString &name, const QString &color, const ProjectPtr &pendingProject) const
{
    m_settings.addCustomGroup(name, color);
    m_settings.setGroupExpanded(name, true);
    // Without a project only preferences change, so there is nothing to save in the context.
    if (pendingProject) {
        pendingProject->setEventName(name);
        save();
    }
}

void ProjectGroups::syncGroups(const QList<ProjectPtr> &allProjects) const
{
    QSet<QString> present = m_settings.customGroups();
    for (const ProjectPtr &project : allProjects) {
        if (project->eventName())
            present.insert(*project->eventName());
    }
    // New names are appended in plain text order; e.g. order [x] with names {x, b, a} becomes [x,
    // a, b].
    QStringList names(present.cbegin(), present.cend());
    sortPlainText(names);
    QStringList order = m_settings.groupOrder();
    bool appended = false;
    for (const QString &name : names) {
        if (order.contains(name))
            continue;
        order.append(name);
        appended = true;
        // Colours are given only to names new to the order; a name already ordered keeps whatever
        // colour it has, even none.
        if (!m_settings.groupColors().contains(name))
            m_settings.setGroupColor(name, ProjectListSettings::randomPaletteColor());
    }
    if (appended)
        m_settings.saveGroupOrder(order);
}

} // namespace tolm
