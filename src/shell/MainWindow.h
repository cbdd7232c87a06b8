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

    // The size the window wants and the least it needs (its content, without the frame).
    static constexpr QSize kPreferredSize{1400, 830};
    static constexpr QSize kMinimumSize{1350, 680};

    // Sizes and places the window inside a screen's available area (see placeWindow()): on a small or
    // highly scaled screen it gets smaller than it wants rather than reaching past the screen.
    void fitInto(const QRect &available);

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
