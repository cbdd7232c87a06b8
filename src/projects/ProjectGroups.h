#pragma once

#include "model/FCPProject.h"
#include "projects/ProjectListSettings.h"

#include <QList>
#include <QString>

namespace tolm {

class ModelContext;

// The group operations that change projects in the store as well as the group metadata. Every change
// is saved at once; a failed save is logged and the change stays in the context for the next save.
class ProjectGroups {
public:
    ProjectGroups(ModelContext &context, const ProjectListSettings &settings) : m_context(context), m_settings(settings)
    {}

    // Every project of the store, archived, ignored, hidden and paid ones included, newest created first.
    QList<ProjectPtr> allProjects() const;

    // Gives every project of the group the new name (trimmed of blanks and tabs) and moves the group's
    // metadata with it: custom-group entry, place in the order, colour, pin and expansion. Nothing
    // happens for a blank name or the old name. Renaming onto a group that exists merges the two: the
    // name then stands once in the order and in the pins. The group's hour budget stays under the old
    // name.
    void renameGroup(const QString &oldName, const QString &newName) const;

    // Deletes the group's projects (with their sessions) or makes them standalone, and removes the
    // group's custom-group entry, order entries, colour and pin. Every project of the store in the group
    // counts, listed or not. Its expansion entry and hour budget stay.
    void deleteGroup(const QString &name, bool deleteProjects) const;

    // The number of projects of the store in the group (what deleteGroup acts on).
    int groupProjectCount(const QString &name) const;

    // Creates a group by hand (a custom group with its colour), opens it in the list, and moves
    // `pendingProject` into it when one is given.
    void createGroup(const QString &name, const QString &color, const ProjectPtr &pendingProject = nullptr) const;

    // Gives every group name that turns up for the first time (on any project, or as a custom group) a
    // place at the end of the manual order and, when it has no colour yet, a random palette colour.
    // Writes only what changes.
    void syncGroups(const QList<ProjectPtr> &allProjects) const;
    void syncGroups() const { syncGroups(allProjects()); }

private:
    void save() const;

    ModelContext &m_context;
    const ProjectListSettings &m_settings;
};

} // namespace tolm
