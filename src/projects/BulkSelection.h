#pragma once

#include "model/FCPProject.h"

#include <QHash>
#include <QList>

namespace tolm {

// The projects picked in bulk mode, by record. A picked project that has been deleted meanwhile no
// longer counts.
class BulkSelection {
public:
    enum class State { None, Some, All };

    bool contains(const ProjectPtr &project) const;
    int count() const;
    bool isEmpty() const { return count() == 0; }
    void clear() { m_picked.clear(); }
    void insert(const ProjectPtr &project);
    void remove(const ProjectPtr &project);
    void toggle(const ProjectPtr &project);

    // How many of these projects are picked: none, some or all (None for an empty list).
    State stateOf(const QList<ProjectPtr> &projects) const;
    // The group checkbox: unpicks the projects when all of them are picked, else picks all of them.
    void toggleAll(const QList<ProjectPtr> &projects);
    // Drops the picks that are not among `projects`; true when any was dropped.
    bool retainOnly(const QList<ProjectPtr> &projects);
    // The picked projects among `allProjects`, in that order.
    QList<ProjectPtr> pickedAmong(const QList<ProjectPtr> &allProjects) const;

private:
    // Held by pointer and kept alive, so that a freed record's address cannot come back as another.
    QHash<const FCPProject *, ProjectPtr> m_picked;
};

} // namespace tolm
