/*
 * Keeps the bulk picks in a hash keyed by each record's address, with the shared pointer as the
 * value so the record stays alive while picked. contains, count, stateOf and pickedAmong all skip
 * records marked deleted. A deletion made elsewhere therefore takes a pick out of view without
 * touching the hash, and retainOnly is the step that actually erases such entries.
 */
#include "projects/BulkSelection.h"

#include <QSet>

namespace tolm {

bool BulkSelection::contains(const ProjectPtr &project) const
{
    // A null pointer is never picked, and a deleted record reads as unpicked even while the hash
    // still holds it.
    return project && !project->isDeleted() && m_picked.contains(project.get());
}

int BulkSelection::count() const
{
    int n = 0;
    // Counts only live records, so the result can be lower than the hash's size until retainOnly
    // prunes it.
    for (const ProjectPtr &project : m_picked)
        n += project->isDeleted() ? 0 : 1;
    return n;
}

void BulkSelection::insert(const ProjectPtr &project)
{
    // Inserting a record that is already picked just replaces its entry, so it never counts twice.
    if (project)
        m_picked.insert(project.get(), project);
}

void BulkSelection::remove(const ProjectPtr &project)
{
    if (project)
        m_picked.remove(project.get());
}

void BulkSelection::toggle(const ProjectPtr &project)
{
    if (contains(project))
        remove(project);
    else
        insert(project);
}

BulkSelection::State BulkSelection::stateOf(const QList<ProjectPtr> &projects) const
{
    int picked = 0;
    for (const ProjectPtr &project : projects)
        picked += contains(project) ? 1 : 0;
    // Example: 2 of 3 picked gives Some and 3 of 3 gives All; an empty list has picked 0 and
    // returns None before the size comparison.
    if (picked == 0)
        return State::None;
    return picked == projects.size() ? State::All : State::Some;
}

void BulkSelection::toggleAll(const QList<ProjectPtr> &projects)
{
    // Decided once before the loop, so the removals cannot change the answer midway; an empty list
    // gives None and so picks nothing.
    const bool all = stateOf(projects) == State::All;
    for (const ProjectPtr &project : projects) {
        if (all)
            remove(project);
        else
            insert(project);
    }
}

bool BulkSelection::retainOnly(const QList<ProjectPtr> &projects)
{
    QSet<const FCPProject *> kept;
    for (const ProjectPtr &project : projects)
        kept.insert(project.get());
    bool dropped = false;
    for (auto it = m_picked.begin(); it != m_picked.end();) {
        // Deleted records are erased here even when they are still listed, so a deletion also
        // makes the result true.
        if (kept.contains(it.key()) && !it.value()->isDeleted()) {
            ++it;
        } else {
            it = m_picked.erase(it);
            dropped = true;
        }
    }
    return dropped;
}

QList<ProjectPtr> BulkSelection::pickedAmong(const QList<ProjectPtr> &allProjects) const
{
    // Walks allProjects rather than the hash, so the result follows the caller's order and not the
    // hash's order.
    QList<ProjectPtr> picked;
    for (const ProjectPtr &project : allProjects) {
        if (contains(project))
            picked.append(project);
    }
    return picked;
}

} // namespace tolm
