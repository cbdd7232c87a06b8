#pragma once

#include <QWidget>

class QAction;
class QMenu;
class QToolButton;

namespace tolm {

class ProjectListController;

// The title "Projekty" and the toolbar of the Projects tab: the menu that adds a job or a project, the
// sort menu, and the toggles for paid projects, hidden projects and bulk mode. Each control shows the
// state it switches and stores it at once.
class ProjectListToolBar : public QWidget {
    Q_OBJECT
public:
    explicit ProjectListToolBar(ProjectListController &controller, QWidget *parent = nullptr);

    QToolButton *addButton() const { return m_add; }
    QToolButton *sortButton() const { return m_sort; }
    QToolButton *paidButton() const { return m_paid; }
    QToolButton *hiddenButton() const { return m_hidden; }
    QToolButton *bulkButton() const { return m_bulk; }
    QMenu *addMenu() const { return m_addMenu; }
    QMenu *sortMenu() const { return m_sortMenu; }

private:
    QToolButton *makeButton(const QString &name);
    void showState();

    ProjectListController &m_controller;
    QToolButton *m_add;
    QToolButton *m_sort;
    QToolButton *m_paid;
    QToolButton *m_hidden;
    QToolButton *m_bulk;
    QMenu *m_addMenu;
    QMenu *m_sortMenu;
    QList<QAction *> m_sortChoices;
    QAction *m_autoGroups;
};

} // namespace tolm
