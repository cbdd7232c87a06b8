#pragma once

#include <QList>
#include <QString>

namespace tolm {

// The five tabs of the main window, in their order. The tag is the value of
// AppSettings::selectedTab that selects the tab.
enum class MainTab { Projects = 0, Clients = 1, Invoices = 2, Calendar = 3, Reports = 4 };

struct MainTabInfo {
    MainTab tab;
    const char *title; // Slovak source text, translated by mainTabTitle()
    const char *icon;  // icon resource
};

const QList<MainTabInfo> &mainTabs();

int mainTabTag(MainTab tab);
// The translated label of a tab.
QString mainTabTitle(MainTab tab);
// True when a selectedTab value names one of the tabs.
bool isMainTabTag(int tag);

} // namespace tolm
