/*
 * Holds the single ordered table of settings tabs (enum value, Slovak source title, icon resource)
 * and the lookups built on it. The titles are marked with QT_TRANSLATE_NOOP so extraction finds
 * them. settingsTabTitle translates them in the same "SettingsTabs" context at call time, so the
 * shown text follows the installed translator.
 */
#include "settings/SettingsTabs.h"

#include <QCoreApplication>

namespace tolm {

const QList<SettingsTabInfo> &settingsTabs()
{
    static const QList<SettingsTabInfo> tabs = {
        {SettingsTab::general, QT_TRANSLATE_NOOP("SettingsTabs", "Všeobecné"), ":/settings/icons/gearshape.svg"},
        {SettingsTab::tracking, QT_TRANSLATE_NOOP("SettingsTabs", "Sledovanie"), ":/settings/icons/timer.svg"},
        {SettingsTab::invoicing, QT_TRANSLATE_NOOP("SettingsTabs", "Fakturácia"), ":/settings/icons/doc-richtext.svg"},
        {SettingsTab::backups, QT_TRANSLATE_NOOP("SettingsTabs", "Zálohy"), ":/settings/icons/externaldrive.svg"},
        {SettingsTab::email, QT_TRANSLATE_NOOP("SettingsTabs", "E-mail"), ":/settings/icons/envelope.svg"},
        {SettingsTab::about, QT_TRANSLATE_NOOP("SettingsTabs", "O aplikácii"), ":/settings/icons/info-circle.svg"},
    };
    return tabs;
}

std::optional<SettingsTab> settingsTabFromRaw(int raw)
{
    // The bound comes from the table's size, so this holds only while the enum values run 0…n−1 in
    // table order. For example, 3 gives backups, while 6 and −1 give nothing.
    if (raw < 0 || raw >= settingsTabs().size())
        return std::nullopt;
    return SettingsTab(raw);
}

QString settingsTabTitle(SettingsTab tab)
{
    for (const SettingsTabInfo &info : settingsTabs()) {
        if (info.tab == tab)
            return QCoreApplication::translate("SettingsTabs", info.title);
    }
    // A tab not in the table gets an empty title.
    return {};
}

} // namespace tolm
