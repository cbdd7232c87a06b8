#pragma once

#include "projects/ProjectDetailWidget.h"

#include <QWidget>

#include <functional>

class QStackedLayout;

namespace tolm {

class ContentUnavailableView;
class ProjectListController;

// The second column of the Projects tab: "Vyber projekt" while nothing is selected, otherwise the
// detail screen of the selected project. One detail screen serves every selection. A project deleted
// while shown takes the column back to the placeholder (the list drops a deleted selection).
//
// The detail screen is made by the installed factory; without one the column shows ProjectSummaryView.
class DetailColumnView : public QWidget {
    Q_OBJECT
public:
    using DetailFactory = std::function<ProjectDetailWidget *(const ProjectDetailServices &, QWidget *parent)>;
    // Installs the maker of the detail screen (nullptr: the summary screen).
    static void setDetailFactory(DetailFactory factory);

    DetailColumnView(ProjectListController &controller, QWidget *parent = nullptr);

    bool showsPlaceholder() const;
    ContentUnavailableView *placeholder() const { return m_placeholder; }
    // The detail screen; null until a project has been selected.
    ProjectDetailWidget *detail() const { return m_detail; }

private:
    void show(const ProjectPtr &project);

    ProjectListController &m_controller;
    QStackedLayout *m_stack;
    ContentUnavailableView *m_placeholder;
    ProjectDetailWidget *m_detail = nullptr;
};

} // namespace tolm
