// The tracking tab: steppers, the quick note, rounding, and what the desktop lets Tolm read.
#include "SettingsWindowFixture.h"

#include "settings/TrackingPermissions.h"
#include "settings/TrackingTabView.h"
#include "ui/SwitchWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

using namespace tolm;
using namespace tolm::test;

namespace {

struct TrackingTab : SettingsWindowFixture {
    // qobject_cast yields null while the current tab is not the tracking view, for example before
    // showTab.
    TrackingTabView *tab() const { return qobject_cast<TrackingTabView *>(window->currentTab()); }
    TrackingTabView &openTab()
    {
        open();
        showTab(SettingsTab::tracking);
        return *tab();
    }
    // Each key press goes to the focused spin box as one step, so the tab sees every step as a
    // user change.
    static void step(QSpinBox *box, Qt::Key key, int times)
    {
        box->setFocus();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(box, key);
    }
};

TEST(TrackingPermissionTexts, WindowsAndIdleTimeInThisPlatformsWords)
{
    // Three access states: everything readable; nothing readable, with a reason the platform gave;
    // and nothing readable with no reason.
    const WindowAccess granted{true, true, QString()};
    const WindowAccess wayland{false, false, u("Relácia Wayland nedovoľuje čítať okná iných aplikácií.")};
    const WindowAccess unknown{false, false, QString()};

    // With access granted, the idle-time status carries the probe's source after the dash, and no
    // hint is shown.
    TrackingPermissionRows rows =
        trackingPermissionRows(granted, {true, QStringLiteral("X server (MIT-SCREEN-SAVER)")});
    EXPECT_EQ(rows.windows.state, PermissionRowText::State::available);
    EXPECT_EQ(rows.windows.status, u("Dostupné — Tolm číta názvy okien a projektov"));
    EXPECT_EQ(rows.idleTime.status, u("Dostupný — X server (MIT-SCREEN-SAVER)"));
    EXPECT_TRUE(rows.hint.isEmpty());

    // The platform's own reason is shown as the windows status, and a hint appears.
    rows = trackingPermissionRows(wayland, {false, QString()});
    EXPECT_EQ(rows.windows.state, PermissionRowText::State::missing);
    EXPECT_EQ(rows.windows.status, wayland.problem);
    EXPECT_EQ(rows.idleTime.state, PermissionRowText::State::missing);
    EXPECT_FALSE(rows.hint.isEmpty());

    // With no reason given, a generic "not available" text is used; an idle source without a name
    // shows the bare word.
    rows = trackingPermissionRows(unknown, {true, QString()});
    EXPECT_EQ(rows.windows.status, u("Nedostupné — automatické sledovanie nefunguje"));
    EXPECT_EQ(rows.idleTime.status, u("Dostupný"));

    // Nothing asks for a permission that does not exist here.
    for (const TrackingPermissionRows &r :
         {trackingPermissionRows(granted, {}), trackingPermissionRows(wayland, {false, {}})})
        for (const QString &text : {r.windows.name, r.windows.status, r.idleTime.name, r.idleTime.status, r.hint})
            for (const char *foreign : {"Mac", "Asistenčný", "Nahrávanie obrazovky", "System Settings", "Povoliť"})
                EXPECT_FALSE(text.contains(QLatin1String(foreign))) << text.toStdString();
}

TEST_F(TrackingTab, SteppersStopAtTheirLimitsAndStoreEachStep)
{
    openTab();
    EXPECT_EQ(tab()->idleThresholdLabel()->text(), u("Zastaviť pri nečinnosti: 2 min"));
    // Starting from 2 min, three steps down end at 1, so 1 is the lower limit; each step is
    // written to preferences right away.
    step(tab()->idleThreshold(), Qt::Key_Down, 3);
    EXPECT_EQ(settings.idleThresholdMinutes(), 1);
    EXPECT_EQ(preferences.value(QStringLiteral("idleThresholdMinutes")).toInt(), 1);
    EXPECT_EQ(tab()->idleThresholdLabel()->text(), u("Zastaviť pri nečinnosti: 1 min"));
    // Forty steps up from 1 stop at 30, the upper limit.
    step(tab()->idleThreshold(), Qt::Key_Up, 40);
    EXPECT_EQ(preferences.value(QStringLiteral("idleThresholdMinutes")).toInt(), 30);

    // Nine steps down reach 0; 31 steps up from there stop at 30.
    step(tab()->gracePeriod(), Qt::Key_Down, 9);
    EXPECT_EQ(preferences.value(QStringLiteral("fcpGracePeriodMinutes")).toInt(), 0);
    EXPECT_EQ(tab()->gracePeriodLabel()->text(), u("Tolerancia prepnutia: 0 min"));
    step(tab()->gracePeriod(), Qt::Key_Up, 31);
    EXPECT_EQ(preferences.value(QStringLiteral("fcpGracePeriodMinutes")).toInt(), 30);
}

TEST_F(TrackingTab, QuickNoteAndRoundingAreStored)
{
    openTab();
    click(tab()->quickNoteSwitch());
    // The fallback true means a missing key would count as on, so this passes only if the click
    // stored false.
    EXPECT_FALSE(preferences.boolValue(QStringLiteral("quickNote.enabled"), true));
    QComboBox *rounding = tab()->roundingPicker();
    EXPECT_EQ(rounding->currentText(), u("Bez zaokrúhľovania"));
    // setCurrentIndex does not emit activated, so the test emits it itself to stand in for a
    // user's choice; index 2 is stored as the number 2.
    rounding->setCurrentIndex(2);
    emit rounding->activated(2);
    EXPECT_EQ(preferences.value(QStringLiteral("sessionRounding")).toInt(), 2);
    EXPECT_EQ(rounding->currentText(), u("Na 30 minút hore"));
}

TEST_F(TrackingTab, TheDesktopRowsAreReadWhenTheTabIsShownAndOnRequest)
{
    windows.setAccessibilityTrusted(false);
    windows.setWindowListReadable(false);
    windows.setAccessProblem(u("Relácia Wayland nedovoľuje čítať okná iných aplikácií."));
    idleTime.setProbe({false, QString()});
    // The windows and idle rows are read when the tab is shown, so the fakes are set up before
    // openTab.
    openTab();
    EXPECT_EQ(tab()->windowsStatus()->text(), u("Relácia Wayland nedovoľuje čítať okná iných aplikácií."));
    EXPECT_FALSE(tab()->hint()->isHidden());
    EXPECT_TRUE(tab()->idleStatus()->text().startsWith(u("Nedostupný")));
    savePicture(QStringLiteral("tracking-no-access"));

    windows.setAccessibilityTrusted(true);
    idleTime.setProbe({true, QStringLiteral("X server (MIT-SCREEN-SAVER)")});
    // Check again asks the window system for access once and then reads both rows again.
    click(tab()->checkAgainButton());
    EXPECT_EQ(windows.accessRequests(), 1);
    EXPECT_EQ(tab()->windowsStatus()->text(), u("Dostupné — Tolm číta názvy okien a projektov"));
    EXPECT_TRUE(tab()->hint()->isHidden());

    // Built afresh when shown again.
    windows.setAccessibilityTrusted(false);
    // Leaving the tab and coming back rebuilds the rows from the current state of the fakes.
    showTab(SettingsTab::general);
    showTab(SettingsTab::tracking);
    EXPECT_FALSE(tab()->hint()->isHidden());
    windows.setAccessibilityTrusted(true);
    showTab(SettingsTab::general);
    showTab(SettingsTab::tracking);
    savePicture(QStringLiteral("tracking"));
}

} // namespace
