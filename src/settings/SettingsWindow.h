#pragma once

#include "settings/SettingsServices.h"
#include "settings/SettingsTabs.h"

#include <QWidget>

class QScrollArea;

namespace tolm {

class SettingsTabBar;

// The settings window of the tray's "Nastavenia…": a bar of six tabs across the top and, below a
// line, the selected tab in a scroll area. There is no Save button: every control stores its value the
// moment it changes. Each time a tab is selected it is built afresh, so it shows the current state
// (login item, permissions, backups, the e-mail account…). A new window starts on the general tab.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 620;

    explicit SettingsWindow(const SettingsServices &services, QWidget *parent = nullptr);

    SettingsTab selectedTab() const { return m_selected; }
    void selectTab(SettingsTab tab);
    // The shown tab's content.
    QWidget *currentTab() const { return m_current; }
    SettingsTabBar *tabBar() const { return m_bar; }
    QScrollArea *scrollArea() const { return m_scroll; }

private:
    QWidget *makeTab(SettingsTab tab);

    SettingsServices m_services;
    SettingsTabBar *m_bar;
    QScrollArea *m_scroll;
    QWidget *m_current = nullptr;
    SettingsTab m_selected = SettingsTab::general;
};

// Makes the settings window's symbols available (every view of the window calls it).
void initSettingsResources();

} // namespace tolm
