#pragma once

#include <QWidget>

class QLabel;
class QMenu;
class QPushButton;

namespace tolm {

class ProjectListController;

// The bar under the sidebar in bulk mode: how many projects are picked, pick or unpick all visible
// ones, hide or show the picked ones, move them into a job or out of any, and ask to delete them.
class BulkEditBar : public QWidget {
    Q_OBJECT
public:
    explicit BulkEditBar(ProjectListController &controller, QWidget *parent = nullptr);

    QLabel *countLabel() const { return m_count; }
    QPushButton *pickAllButton() const { return m_pickAll; }
    QPushButton *hideButton() const { return m_hide; }
    QPushButton *moveButton() const { return m_move; }
    QMenu *moveMenu() const { return m_moveMenu; }
    QPushButton *deleteButton() const { return m_delete; }

private:
    void showState();
    void fillMoveMenu();

    ProjectListController &m_controller;
    QLabel *m_count;
    QPushButton *m_pickAll;
    QPushButton *m_hide;
    QPushButton *m_move;
    QMenu *m_moveMenu;
    QPushButton *m_delete;
};

} // namespace tolm
