/*
 * Holds the static table of main-window tabs, with their titles and icons, and maps a tab to its
 * tag and translated title.
 */
#include "shell/MainTabs.h"

#include <QCoreApplication>

namespace tolm {

const QList<MainTabInfo> &mainTabs()
{
    // The order must follow the enum values 0 to 4: isMainTabTag and MainWindow treat a tag as an
    // index into this list.
    static const QList<MainTabInfo> tabs = {
        {MainTab::Projects, QT_TRANSLATE_NOOP("MainTabs", "Projekty"), ":/shell/icons/tab-projects.svg"},
        {MainTab::Clients, QT_TRANSLATE_NOOP("MainTabs", "Klienti"), ":/shell/icons/tab-clients.svg"},
        {MainTab::Invoices, QT_TRANSLATE_NOOP("MainTabs", "Faktúry"), ":/shell/icons/tab-invoices.svg"},
        {MainTab::Calendar, QT_TRANSLATE_NOOP("MainTabs", "Kalendár"), ":/shell/icons/tab-calendar.svg"},
        {MainTab::Reports, QT_TRANSLATE_NOOP("MainTabs", "Reporty & Export"), ":/shell/icons/tab-reports.svg"},
    };
    return tabs;
}

int mainTabTag(MainTab tab)
{
    return int(tab);
}

QString mainTabTitle(MainTab tab)
{
    for (const MainTabInfo &info : mainTabs()) {
        if (info.tab == tab)
            return QCoreApplication::translate("MainTabs", info.title);
    }
    return {};
}

bool isMainTabTag(int tag)
{
    return tag >= 0 && tag < mainTabs().size();
}

} // namespace tolm
