#pragma once

#include "projects/ProjectTreeModel.h"

#include <QTreeView>

#include <functional>

class QMenu;

namespace tolm {

class ProjectListController;
struct Confirmation;
struct MenuEntry;

// A list of the Projects tab over a ProjectTreeModel: the group sections (headers that open and close
// on a click, their projects below) or the flat list of the standalone panel. Selecting a row selects
// the project for the detail column; the right button opens the row's or the header's menu; Delete on a
// selected row asks to delete it; in bulk mode the checkboxes pick projects.
class ProjectTreeView : public QTreeView {
    Q_OBJECT
public:
    // Asks the user to confirm; true when confirmed. The default asks in a window-modal message box.
    using Confirm = std::function<bool(QWidget *parent, const Confirmation &confirmation)>;

    ProjectTreeView(ProjectListController &controller, ProjectTreeModel::Source source, QWidget *parent = nullptr);

    ProjectTreeModel *projectModel() const { return m_model; }
    void setConfirm(Confirm confirm) { m_confirm = std::move(confirm); }

    // The context menu of a row (a group header or a project); null for other rows. The caller owns it.
    QMenu *contextMenuFor(const QModelIndex &index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void drawBranches(QPainter *, const QRect &, const QModelIndex &) const override {}

private:
    void applyExpansion();
    void showSelection(const ProjectPtr &project);
    void selectionMoved();
    void runProjectEntry(const ProjectPtr &project, const MenuEntry &entry);

    ProjectListController &m_controller;
    ProjectTreeModel *m_model;
    Confirm m_confirm;
    bool m_syncing = false;
};

} // namespace tolm
