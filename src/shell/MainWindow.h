#pragma once

#include "shell/GoalFigures.h"
#include "shell/MainTabs.h"

#include <QMainWindow>

#include <functional>

class QTabWidget;

namespace tolm {

class AppSettings;
class GoalBar;
class GoalBarModel;

// The main window: the five tabs of the application and, below them, the annual-goal bar.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the screen of one tab; the shell shows an empty titled page for a tab without one.
    using ScreenFactory = std::function<QWidget *(QWidget *parent)>;
    static void setScreenFactory(MainTab tab, ScreenFactory factory);

    // The selected tab follows AppSettings::selectedTab both ways; the goal bar follows `goal` (none:
    // no bar).
    explicit MainWindow(AppSettings &settings, GoalBarModel *goal = nullptr, QWidget *parent = nullptr);

    int selectedTab() const;
    QTabWidget *tabs() const { return m_tabs; }
    GoalBar *goalBar() const { return m_goalBar; }

public slots:
    // Selects the tab with this tag; a value that names no tab changes nothing.
    void setSelectedTab(int tag);
    void setGoal(bool visible, const GoalFigures &figures);

signals:
    void selectedTabChanged(int tag);

private:
    void showGoal();

    AppSettings &m_settings;
    GoalBarModel *m_goal;
    QTabWidget *m_tabs;
    GoalBar *m_goalBar;
};

} // namespace tolm
