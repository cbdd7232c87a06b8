// The settings window's tab bar and the general tab, driven as a user drives them.
#include "SettingsWindowFixture.h"

#include "ui/NumberFieldWidget.h"
#include "settings/AppLanguage.h"
#include "settings/GeneralTabView.h"
#include "settings/SettingsTabBar.h"
#include "shell/LoginItemPolicy.h"
#include "ui/SwitchWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace tolm;
using namespace tolm::test;

namespace {

// Fixture for the general tab; tab() is null whenever another tab is current.
struct GeneralTab : SettingsWindowFixture {
    GeneralTabView *tab() const { return qobject_cast<GeneralTabView *>(window->currentTab()); }
    // Looks the item up by its data code, not its position, so picker order does not matter. A
    // missing code fails the assertion and ends only this helper. setCurrentIndex does not emit
    // activated, so it is emitted by hand to reach the handler a user's pick would trigger.
    void chooseLanguage(const QString &code)
    {
        QComboBox *picker = tab()->languagePicker();
        const int index = picker->findData(code);
        ASSERT_GE(index, 0) << code.toStdString();
        picker->setCurrentIndex(index);
        emit picker->activated(index);
    }
};

// Raw values 0 to 5 map to the six tabs in order; -1, 6 and anything else outside give no tab. The
// titles follow the order of settingsTabs().
TEST(SettingsTabs, RawValuesOutsideTheSixTabsGiveNoTab)
{
    EXPECT_EQ(settingsTabFromRaw(0), SettingsTab::general);
    EXPECT_EQ(settingsTabFromRaw(5), SettingsTab::about);
    EXPECT_EQ(settingsTabFromRaw(6), std::nullopt);
    EXPECT_EQ(settingsTabFromRaw(-1), std::nullopt);
    QStringList titles;
    for (const SettingsTabInfo &info : settingsTabs())
        titles << settingsTabTitle(info.tab);
    EXPECT_EQ(titles, QStringList({u("Všeobecné"), u("Sledovanie"), u("Fakturácia"), u("Zálohy"), u("E-mail"),
                                   u("O aplikácii")}));
}

// A new window is 480 by 620 and starts on the general tab; only the general button in the tab bar
// is checked.
TEST_F(GeneralTab, ANewWindowStartsOnTheGeneralTabWithItsButtonSelected)
{
    open();
    EXPECT_EQ(window->windowTitle(), u("Nastavenia Tolm"));
    EXPECT_EQ(window->size(), QSize(480, 620));
    EXPECT_EQ(window->selectedTab(), SettingsTab::general);
    ASSERT_NE(tab(), nullptr);
    for (const SettingsTabInfo &info : settingsTabs())
        EXPECT_EQ(window->tabBar()->button(info.tab)->isChecked(), info.tab == SettingsTab::general);
}

// The tab is rebuilt on each visit, not kept, so the switch shows the login item's state at build
// time, which changed while another tab was shown.
TEST_F(GeneralTab, SwitchingAwayAndBackBuildsTheTabAfreshWithTheLoginItemsRealState)
{
    open();
    EXPECT_FALSE(tab()->autostartSwitch()->isChecked());
    showTab(SettingsTab::tracking);
    // Null here because the tracking view is now current.
    EXPECT_EQ(tab(), nullptr);
    loginItem.registerItem(); // registered behind the window's back
    showTab(SettingsTab::general);
    EXPECT_TRUE(tab()->autostartSwitch()->isChecked());
}

// A pick stores the code under kAppLanguageKey at once and swaps the caption. AppleLanguages stays
// untouched and nothing is launched; both happen only on restart.
TEST_F(GeneralTab, PickingALanguageStoresItAndChangesTheCaptionButNotThePreferredLanguages)
{
    open();
    EXPECT_EQ(tab()->languagePicker()->currentData().toString(), QStringLiteral("system"));
    EXPECT_EQ(tab()->languageCaption()->text(), u("Používa jazyk systému. Zmeň pre iný jazyk."));
    chooseLanguage(QStringLiteral("de"));
    EXPECT_EQ(preferences.value(QLatin1String(kAppLanguageKey)).toString(), QStringLiteral("de"));
    EXPECT_EQ(tab()->languageCaption()->text(), u("Zmena sa prejaví po reštarte aplikácie."));
    EXPECT_FALSE(preferences.contains(QStringLiteral("AppleLanguages")));
    EXPECT_TRUE(launches.isEmpty());
}

// Each case starts with AppleLanguages set to fr and fresh counters. A concrete code replaces it
// with a one-item list of that code, while "system" removes the key. Every case gives exactly one
// launch of the fixture's program path and one quit.
TEST_F(GeneralTab, RestartHandsTheLanguageOnAndStartsTheSameProgramAgain)
{
    struct Case {
        const char *code;
        std::optional<QStringList> preferred;
    };
    for (const Case &c :
         {Case{"pt-BR", QStringList{"pt-BR"}}, Case{"system", std::nullopt}, Case{"ja", QStringList{"ja"}}}) {
        SCOPED_TRACE(c.code);
        preferences.setValue(QStringLiteral("AppleLanguages"), QStringList{"fr"});
        launches.clear();
        quits = 0;
        open();
        chooseLanguage(QString::fromLatin1(c.code));
        click(tab()->restartButton());
        if (c.preferred)
            EXPECT_EQ(preferences.value(QStringLiteral("AppleLanguages")).toStringList(), *c.preferred);
        else
            EXPECT_FALSE(preferences.contains(QStringLiteral("AppleLanguages")));
        ASSERT_EQ(launches.size(), 1);
        EXPECT_EQ(launches[0].program, QStringLiteral("/opt/Tolm/bin/tolm"));
        EXPECT_EQ(quits, 1);
        EXPECT_TRUE(tab()->restartError()->isHidden());
    }
}

// With the launch failing the running copy does not quit and the error label shows the launcher's
// message. AppleLanguages was still written by the restart attempt.
TEST_F(GeneralTab, ARestartThatCannotStartANewCopyKeepsRunningAndSaysSo)
{
    launchFails = true;
    open();
    chooseLanguage(QStringLiteral("en"));
    click(tab()->restartButton());
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(tab()->restartError()->isHidden());
    EXPECT_TRUE(tab()->restartError()->text().contains(QStringLiteral("no such file")));
    // The choice still applies at the next start.
    EXPECT_EQ(preferences.value(QStringLiteral("AppleLanguages")).toStringList(), QStringList{"en"});
}

// Each click goes through the login item policy, which registers or unregisters the item and
// records the choice under kChoiceKey.
TEST_F(GeneralTab, LaunchAtLoginGoesThroughThePolicyAndShowsTheEntrysRealState)
{
    open();
    click(tab()->autostartSwitch());
    EXPECT_TRUE(loginItem.isRegistered());
    // The fallback passed to boolValue is the opposite of the expected value, so a missing key
    // fails the check.
    EXPECT_TRUE(preferences.boolValue(QString::fromLatin1(LoginItemPolicy::kChoiceKey), false));
    click(tab()->autostartSwitch());
    EXPECT_FALSE(loginItem.isRegistered());
    EXPECT_FALSE(preferences.boolValue(QString::fromLatin1(LoginItemPolicy::kChoiceKey), true));

    // A failure is reported and the switch falls back to the real state.
    loginItem.setFailing(true);
    // With the login item failing, the switch ends unchecked, matching the unchanged real state,
    // and the failure's message is shown.
    click(tab()->autostartSwitch());
    EXPECT_FALSE(tab()->autostartSwitch()->isChecked());
    EXPECT_FALSE(tab()->autostartError()->isHidden());
    EXPECT_TRUE(tab()->autostartError()->text().contains(QStringLiteral("login item not available")));
}

// Each click flips a setting from its default and writes its key.
TEST_F(GeneralTab, SwitchesStoreTheirPreferences)
{
    open();
    click(tab()->timerSwitch());
    EXPECT_FALSE(settings.showTimerInMenuBar());
    EXPECT_TRUE(preferences.contains(QStringLiteral("showTimerInMenuBar")));

    // Notifications off greys out the untitled-project switch without changing its value.
    click(tab()->notificationsSwitch());
    EXPECT_FALSE(settings.notificationsEnabled());
    EXPECT_FALSE(tab()->untitledReminderSwitch()->isEnabled());
    EXPECT_TRUE(tab()->untitledReminderSwitch()->isChecked());
    EXPECT_TRUE(settings.untitledReminderEnabled());
    // Notifications are switched back on first so the reminder switch is enabled again. The true
    // fallback in boolValue makes the check fail if the key was never written.
    click(tab()->notificationsSwitch());
    click(tab()->untitledReminderSwitch());
    EXPECT_FALSE(preferences.boolValue(QStringLiteral("reminder.untitled.enabled"), true));
}

// The goal details stay hidden until the goal bar is on.
TEST_F(GeneralTab, TheGoalDetailsShowOnlyWithTheGoalBarAndTheTargetKeepsItsValueForText)
{
    open();
    EXPECT_TRUE(tab()->goalDetails()->isHidden());
    click(tab()->goalSwitch());
    EXPECT_TRUE(settings.showGoalBar());
    EXPECT_FALSE(tab()->goalDetails()->isHidden());

    replaceText(tab()->goalTarget(), QStringLiteral("48000"));
    EXPECT_EQ(settings.annualGoalTarget(), 48000.0);
    // Text that is no number typed over the selected value leaves the stored target at 48000
    // instead of clearing it.
    tab()->goalTarget()->selectAll();
    typeText(tab()->goalTarget(), u("veľa"));
    EXPECT_EQ(settings.annualGoalTarget(), 48000.0);

    click(tab()->goalExcludeVatSwitch());
    EXPECT_FALSE(preferences.boolValue(QStringLiteral("goal.excludeVAT"), true));
    // Turning the goal bar off hides the details again.
    click(tab()->goalSwitch());
    EXPECT_TRUE(tab()->goalDetails()->isHidden());
}

// Changes made to settings outside the tab show without reopening it.
TEST_F(GeneralTab, AValueChangedElsewhereShowsAtOnce)
{
    open();
    settings.showTimerInMenuBar.set(false);
    EXPECT_FALSE(tab()->timerSwitch()->isChecked());
    settings.showGoalBar.set(true);
    EXPECT_FALSE(tab()->goalDetails()->isHidden());
}

// With the goal bar on the content is taller than the window, so the scroll range is above zero.
// The tab bar's position in window coordinates is measured before and after scrolling to the
// bottom; equal points show it sits outside the scrolled area.
TEST_F(GeneralTab, ContentTallerThanTheWindowScrollsUnderAFixedTabBar)
{
    settings.showGoalBar.set(true);
    open();
    QScrollBar *bar = window->scrollArea()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    const QPoint barTop = window->tabBar()->mapTo(window.get(), QPoint(0, 0));
    bar->setValue(bar->maximum());
    EXPECT_EQ(window->tabBar()->mapTo(window.get(), QPoint(0, 0)), barTop);
    // Scrolled back to the top before the picture is saved.
    bar->setValue(0);
    savePicture(QStringLiteral("general"));
}

} // namespace
