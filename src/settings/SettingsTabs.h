#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tolm {

// The six tabs of the settings window, in the order of the tab bar.
enum class SettingsTab { general = 0, tracking = 1, invoicing = 2, backups = 3, email = 4, about = 5 };

struct SettingsTabInfo {
    SettingsTab tab;
    const char *title; // Slovak source text, translated by settingsTabTitle()
    const char *icon;  // icon resource
};

const QList<SettingsTabInfo> &settingsTabs();
// The tab of a raw value 0…5; absent for any other value.
std::optional<SettingsTab> settingsTabFromRaw(int raw);
QString settingsTabTitle(SettingsTab tab);

} // namespace tolm
