#pragma once

#include "model/FCPProject.h"

#include <QAbstractItemModel>
#include <QPointer>

namespace tolm {

class ProjectListController;

// The listing of a ProjectListController as an item model for the screen's views.
// - Groups: one top-level row per group of the filtered named groups, its projects as child rows (or,
//   for a group without listed projects, one hint row).
// - Standalone: one row per standalone project left by the search.
// A rebuild of the listing that keeps the same groups and projects in the same order only reports
// changed data, so views keep their scroll position, expansion and selection; any other rebuild
// resets the model.
class ProjectTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum class Source { Groups, Standalone };
    enum class Kind { Group, Project, Hint };
    enum Role {
        KindRole = Qt::UserRole + 1,
        ProjectRole,    // ProjectPtr (project rows)
        GroupNameRole,  // QString (group rows and their children)
        RowDataRole,    // ProjectRowData (project rows)
        HeaderDataRole, // GroupHeaderData (group rows)
        BulkStateRole,  // int of BulkSelection::State (group rows); bool picked (project rows)
        EditModeRole,   // bool: bulk mode is on
    };

    ProjectTreeModel(ProjectListController &controller, Source source, QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    Kind kindOf(const QModelIndex &index) const;
    ProjectPtr projectAt(const QModelIndex &index) const;
    QString groupNameAt(const QModelIndex &index) const;
    // The row of a project; invalid when the model does not list it.
    QModelIndex indexOf(const ProjectPtr &project) const;
    // The row of a group (Groups source); invalid when not listed.
    QModelIndex indexOfGroup(const QString &name) const;

private:
    struct GroupRows {
        QString name;
        QList<ProjectPtr> projects;
        friend bool operator==(const GroupRows &, const GroupRows &) = default;
    };
    void rebuild();
    void dataChangedEverywhere();
    QList<GroupRows> currentRows() const;

    ProjectListController &m_controller;
    Source m_source;
    QList<GroupRows> m_groups;       // Groups source
    QList<ProjectPtr> m_standalone;  // Standalone source
};

} // namespace tolm
