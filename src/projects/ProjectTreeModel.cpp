/*
 * Exposes the controller's project list to item views, in a shape fixed by Source at construction:
 * either a two-level tree of named groups and their projects, or a flat list of standalone
 * projects. The model keeps a snapshot of the controller's filtered rows. On listChanged it resets
 * only when the new rows differ from the snapshot. Otherwise, as on bulk-selection and edit-mode
 * changes, it just reports that every row's data changed. Header data, row data and bulk state are
 * asked from the controller on each data() call.
 */
#include "projects/ProjectTreeModel.h"

#include "projects/ProjectListController.h"

namespace tolm {

namespace {
// Top-level rows carry 0 as their internal id, child rows the row of their group plus 1.
constexpr quintptr kTopLevel = 0;
} // namespace

ProjectTreeModel::ProjectTreeModel(ProjectListController &controller, Source source, QObject *parent)
    : QAbstractItemModel(parent), m_controller(controller), m_source(source)
{
    connect(&controller, &ProjectListController::listChanged, this, &ProjectTreeModel::rebuild);
    connect(&controller, &ProjectListController::bulkSelectionChanged, this, &ProjectTreeModel::dataChangedEverywhere);
    connect(&controller, &ProjectListController::editModeChanged, this, &ProjectTreeModel::dataChangedEverywhere);
    // Only the snapshot that matches the source is filled, and the other stays empty.
    m_groups = source == Source::Groups ? currentRows() : QList<GroupRows>();
    m_standalone = source == Source::Standalone ? controller.filteredStandaloneProjects() : QList<ProjectPtr>();
}

QList<ProjectTreeModel::GroupRows> ProjectTreeModel::currentRows() const
{
    QList<GroupRows> rows;
    for (const EventGroup &group : m_controller.filteredNamedGroups())
        rows.append({group.event, group.projects});
    return rows;
}

void ProjectTreeModel::rebuild()
{
    if (m_source == Source::Groups) {
        QList<GroupRows> rows = currentRows();
        // Equal rows are kept, which leaves the views' selection and expansion in place, and only
        // repainted.
        if (rows == m_groups) {
            dataChangedEverywhere();
            return;
        }
        beginResetModel();
        m_groups = std::move(rows);
        endResetModel();
    } else {
        const QList<ProjectPtr> &projects = m_controller.filteredStandaloneProjects();
        if (projects == m_standalone) {
            dataChangedEverywhere();
            return;
        }
        beginResetModel();
        m_standalone = projects;
        endResetModel();
    }
}

void ProjectTreeModel::dataChangedEverywhere()
{
    // An empty model has nothing to report, and index(-1, 0) would be invalid.
    const int top = rowCount();
    if (top == 0)
        return;
    // dataChanged covers one parent at a time, so the top-level rows and each group's children are
    // reported separately.
    emit dataChanged(index(0, 0), index(top - 1, 0));
    if (m_source == Source::Groups) {
        for (int g = 0; g < top; ++g) {
            const QModelIndex group = index(g, 0);
            if (const int children = rowCount(group); children > 0)
                emit dataChanged(index(0, 0, group), index(children - 1, 0, group));
        }
    }
}

QModelIndex ProjectTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // Out-of-range rows are rejected, so every index made here points at an existing row of the
    // snapshot.
    if (column != 0 || row < 0 || row >= rowCount(parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, 0, kTopLevel);
    // A child stores its group's row plus 1. The third project of group 0 is row 2 with internal
    // id 1.
    return createIndex(row, 0, quintptr(parent.row()) + 1);
}

QModelIndex ProjectTreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == kTopLevel)
        return {};
    // Undoes the offset: internal id 1 means group row 0.
    return createIndex(int(child.internalId() - 1), 0, kTopLevel);
}

int ProjectTreeModel::rowCount(const QModelIndex &parent) const
{
    if (m_source == Source::Standalone)
        return parent.isValid() ? 0 : int(m_standalone.size());
    if (!parent.isValid())
        return int(m_groups.size());
    // Only group rows have children. Project rows and group rows past the snapshot have none.
    if (parent.internalId() != kTopLevel || parent.row() >= m_groups.size())
        return 0;
    const GroupRows &group = m_groups.at(parent.row());
    // An empty group still gets one child, its hint row.
    return group.projects.isEmpty() ? 1 : int(group.projects.size()); // the hint row of an empty group
}

int ProjectTreeModel::columnCount(const QModelIndex &) const { return 1; }

ProjectTreeModel::Kind ProjectTreeModel::kindOf(const QModelIndex &index) const
{
    // In the flat list every row is a project. In the tree, a child of an empty group is the hint.
    if (m_source == Source::Standalone || index.internalId() != kTopLevel) {
        if (m_source == Source::Groups && m_groups.at(int(index.internalId() - 1)).projects.isEmpty())
            return Kind::Hint;
        return Kind::Project;
    }
    return Kind::Group;
}

ProjectPtr ProjectTreeModel::projectAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    if (m_source == Source::Standalone)
        return index.row() < m_standalone.size() ? m_standalone.at(index.row()) : nullptr;
    if (index.internalId() == kTopLevel)
        return nullptr;
    const GroupRows &group = m_groups.at(int(index.internalId() - 1));
    return index.row() < group.projects.size() ? group.projects.at(index.row()) : nullptr;
}

QString ProjectTreeModel::groupNameAt(const QModelIndex &index) const
{
    if (!index.isValid() || m_source == Source::Standalone)
        return {};
    // For a group row this is its own name, and for a child it is the name of its group.
    const int group = index.internalId() == kTopLevel ? index.row() : int(index.internalId() - 1);
    return m_groups.at(group).name;
}

QModelIndex ProjectTreeModel::indexOf(const ProjectPtr &project) const
{
    if (!project)
        return {};
    if (m_source == Source::Standalone) {
        const qsizetype row = m_standalone.indexOf(project);
        return row < 0 ? QModelIndex() : index(int(row), 0);
    }
    for (int g = 0; g < m_groups.size(); ++g) {
        if (const qsizetype row = m_groups.at(g).projects.indexOf(project); row >= 0)
            return index(int(row), 0, index(g, 0));
    }
    return {};
}

QModelIndex ProjectTreeModel::indexOfGroup(const QString &name) const
{
    for (int g = 0; g < m_groups.size(); ++g) {
        if (m_groups.at(g).name == name)
            return index(g, 0);
    }
    return {};
}

QVariant ProjectTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    const Kind kind = kindOf(index);
    auto &controller = m_controller;
    switch (role) {
    case KindRole:
        return int(kind);
    case EditModeRole:
        return controller.isEditMode();
    case GroupNameRole:
        return groupNameAt(index);
    default:
        break;
    }
    if (kind == Kind::Group) {
        const GroupRows &group = m_groups.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return group.name;
        case HeaderDataRole:
            // The header is built on each call from the group's name, its projects and its
            // position.
            return QVariant::fromValue(controller.headerData({group.name, group.projects}, index.row()));
        case BulkStateRole:
            return int(controller.bulkSelection().stateOf(group.projects));
        default:
            return {};
        }
    }
    if (kind == Kind::Hint)
        return role == Qt::DisplayRole ? QVariant(tr("Žiadne projekty — presuň sem projekt cez pravý klik"))
                                       : QVariant();
    const ProjectPtr project = projectAt(index);
    if (!project)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return project->name();
    case ProjectRole:
        return QVariant::fromValue(project);
    case RowDataRole: {
        const std::optional<QColor> colour =
            m_source == Source::Groups ? controller.groupColor(groupNameAt(index)) : std::nullopt;
        return QVariant::fromValue(controller.rowData(project, colour));
    }
    case BulkStateRole:
        return controller.bulkSelection().contains(project);
    default:
        return {};
    }
}

Qt::ItemFlags ProjectTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Only project rows are selectable. Group and hint rows stay enabled but cannot be selected.
    return kindOf(index) == Kind::Project ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
}

} // namespace tolm
