// The about tab: version, the update check on request, and diagnostics that follow the watchers.
#include "SettingsWindowFixture.h"

#include "BuildInfo.h"
#include "platform/fake/FakePlatform.h"
#include "settings/AboutInfo.h"
#include "settings/AboutTabView.h"
#include "tracking/AdobeWatcher.h"
#include "tracking/FCPWatcher.h"

#include <QLabel>
#include <QPushButton>

using namespace tolm;
using namespace tolm::test;

namespace {

// Opens the settings window on the about tab with a fake platform behind both watchers. The update
// services are stubs: they count check requests, return updateText, and keep the tab's change
// callback so a test can fire it by hand.
struct AboutTab : SettingsWindowFixture {
    FakePlatform platform;
    // The property-list path does not exist, so this watcher has nothing to report and its row
    // starts as a dash.
    FCPWatcher fcp{platform.services(), QStringLiteral("/nonexistent/fcp.plist")};
    AdobeWatcher adobe{platform.services(), {QStringLiteral("/home/eva/")}};
    int checks = 0;
    QString updateText;
    std::function<void()> updateChanged;

    AboutTab()
    {
        services.fcpWatcher = &fcp;
        services.adobeWatcher = &adobe;
        services.browserTabs = &platform.browserTabs;
        services.checkForUpdatesNow = [this] { ++checks; };
        services.updateStatusText = [this] { return updateText; };
        // The tab hands over its own refresh here; keeping it lets the test act as the update
        // machinery announcing a new state.
        services.updateStateChanged = [this](QObject *, std::function<void()> changed) {
            updateChanged = std::move(changed);
        };
    }
    AboutTabView *tab() const { return qobject_cast<AboutTabView *>(window->currentTab()); }
    AboutTabView &openTab()
    {
        open();
        showTab(SettingsTab::about);
        return *tab();
    }
    QStringList values() const
    {
        QStringList texts;
        for (QLabel *label : tab()->diagnosticValues())
            texts << label->text();
        return texts;
    }
};

// With no watchers and no browser tabs, every one of the five rows reads a dash, and an empty
// version still gives a line containing 1.0.
TEST(AboutTexts, TheVersionLineAndTheRowsBeforeAnythingWasFound)
{
    EXPECT_TRUE(aboutVersionText(QStringLiteral("2.3.1")).contains(QStringLiteral("2.3.1")));
    EXPECT_TRUE(aboutVersionText(QString()).contains(QStringLiteral("1.0")));
    const auto rows = aboutDiagnostics(nullptr, nullptr, nullptr);
    ASSERT_EQ(rows.size(), 5);
    for (const auto &row : rows)
        EXPECT_EQ(row.second, u("—")) << row.first.toStdString();
}

TEST_F(AboutTab, VersionCheckButtonAndTheStateOfTheCheck)
{
    openTab();
    EXPECT_TRUE(tab()->versionLabel()->text().contains(QString::fromLatin1(build::kVersion)));
    EXPECT_TRUE(tab()->updateStatus()->isHidden());
    // Each click asks for one check, so two clicks count two, while the status line stays hidden
    // until the update state first changes.
    click(tab()->checkButton());
    click(tab()->checkButton());
    EXPECT_EQ(checks, 2);
    updateText = u("Hľadajú sa aktualizácie…");
    ASSERT_TRUE(updateChanged);
    updateChanged();
    EXPECT_EQ(tab()->updateStatus()->text(), updateText);
    EXPECT_FALSE(tab()->updateStatus()->isHidden());
}

TEST_F(AboutTab, DiagnosticsStartCollapsedAndFollowTheWatchersLive)
{
    openTab();
    EXPECT_TRUE(tab()->diagnostics()->isHidden());
    click(tab()->diagnosticsToggle());
    EXPECT_FALSE(tab()->diagnostics()->isHidden());
    EXPECT_EQ(values().mid(0, 4), QStringList({u("—"), u("—"), u("—"), u("—")}));

    // Photoshop comes to the front with a document: the row changes without any action.
    platform.workspace.launch(RunningApplication{QStringLiteral("com.adobe.Photoshop"), 40,
                                                 QStringLiteral("Adobe Photoshop 2025"), true, true});
    ApplicationWindows windows;
    windows.windows.append(WindowInfo{4001, QStringLiteral("Plagát.psd @ 50% (RGB/8)"), QSizeF(1200, 800)});
    platform.windows.setApplicationWindows(40, windows);
    // Asking the watcher for its state and then running the fake scheduler's pending work is
    // enough for the open diagnostics to change; nothing in the tab is touched.
    adobe.currentInfo();
    platform.scheduler.runPending();
    EXPECT_EQ(values().at(3), u("Ps ✓ AX  \"Plagát.psd @ 50% (RGB/8)\""));
    savePicture(QStringLiteral("about"));

    // Shown again, the group is collapsed.
    showTab(SettingsTab::general);
    // Leaving and reopening the tab hides the diagnostics again, although they were expanded
    // before.
    showTab(SettingsTab::about);
    EXPECT_TRUE(tab()->diagnostics()->isHidden());
}

} // namespace
