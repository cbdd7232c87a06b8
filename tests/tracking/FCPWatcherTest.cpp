/*
 * Drives FCPWatcher through a FakePlatform whose workspace, window system and scheduler are all
 * stepped by hand: launching, activating and quitting Final Cut Pro, holding background passes,
 * and advancing time. Each test builds library folders and a preferences file in a temporary
 * folder. It then checks what the watcher publishes after runPending or advance: running and
 * active state, project and event names, the detection method text and whether a pass is under
 * way.
 */
#include "FCPFixtures.h"
#include "FCPPreferencesFile.h"

#include "platform/fake/FakePlatform.h"
#include "tracking/FCPWatcher.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tolm;
using namespace tolm::test;

namespace {

constexpr qint64 kFcp = 300;

// The last field tells whether Final Cut Pro is the active application, as fcpIsActive shows in
// the tests.
RunningApplication finalCut(bool active)
{
    return RunningApplication{QStringLiteral("com.apple.FinalCut"), kFcp, QStringLiteral("Final Cut Pro"), true, active};
}

class FCPWatcherTest : public ::testing::Test {
protected:
    QString preferences() const { return dir.filePath(QStringLiteral("prefs.plist")); }
    QString library(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }
    void title(const QString &text) { platform.windows.showSingleWindow(kFcp, QStringLiteral("Final Cut Pro"), text); }

    // Members are initialised in declaration order, so dir exists before watcher calls
    // preferences() in its initialiser.
    QTemporaryDir dir;
    FakePlatform platform;
    FCPWatcher watcher{platform.services(), preferences()};
};

} // namespace

TEST_F(FCPWatcherTest, AlreadyRunningAtStartIsFollowedAndPolledAtOnce)
{
    makeFCPProject(dir.path(), QStringLiteral("Client A.fcpbundle"), QStringLiteral("Ads"), QStringLiteral("Spot 30s"),
                   fixtureNow());
    writeFCPPreferences(preferences(), {library("Client A.fcpbundle")});
    platform.workspace.setRunningApplications({finalCut(true)});
    title(QStringLiteral("Spot 30s — Final Cut Pro"));

    watcher.start();
    // runPending runs the work posted by start, so the first poll happens without any time
    // passing. The event name reported is the library's name.
    platform.scheduler.runPending();
    EXPECT_TRUE(watcher.isFCPRunning());
    EXPECT_TRUE(watcher.fcpIsActive());
    EXPECT_TRUE(watcher.isPolling());
    EXPECT_EQ(watcher.currentProjectName(), QStringLiteral("Spot 30s"));
    EXPECT_EQ(watcher.currentEventName(), QStringLiteral("Client A"));
    EXPECT_EQ(watcher.openLibraryPaths(), QStringList{library("Client A.fcpbundle")});
    EXPECT_EQ(watcher.lastWindowTitle(), QStringLiteral("\"Spot 30s — Final Cut Pro\""));
}

TEST_F(FCPWatcherTest, OnlyTheExactIdentityCounts)
{
    platform.workspace.setRunningApplications(
        {RunningApplication{QStringLiteral("com.apple.FinalCutTrial"), 9, QStringLiteral("Final Cut Pro Trial"), true, true}});
    watcher.start();
    platform.scheduler.runPending();
    EXPECT_FALSE(watcher.isFCPRunning());
    EXPECT_FALSE(watcher.isPolling());
}

TEST_F(FCPWatcherTest, APassUnderWayWhenFinalCutQuitsPublishesNothing)
{
    watcher.start();
    title(QStringLiteral("Spot 30s — Final Cut Pro"));
    platform.scheduler.holdBackgroundWork(true);
    platform.workspace.launch(finalCut(true));
    platform.scheduler.runPending();
    ASSERT_EQ(platform.scheduler.pendingBackgroundWork(), 1);

    // Final Cut Pro quits while the held pass is still pending. When that pass finishes
    // afterwards, its result is dropped and the method shows "—".
    platform.workspace.terminate(kFcp);
    platform.scheduler.runPending();
    EXPECT_FALSE(watcher.isFCPRunning());
    EXPECT_FALSE(watcher.isPolling());

    platform.scheduler.runBackgroundWork();
    platform.scheduler.runPending();
    EXPECT_FALSE(watcher.currentProjectName());
    EXPECT_EQ(watcher.lastDetectionMethod(), QStringLiteral("—"));
    EXPECT_FALSE(watcher.passRunning());
}

TEST_F(FCPWatcherTest, PassesRunOneAtATime)
{
    platform.workspace.setRunningApplications({finalCut(true)});
    title(QStringLiteral("Spot — Final Cut Pro"));
    platform.scheduler.holdBackgroundWork(true);
    watcher.start();
    // While the first pass is held, later polls start no second pass. Once it finishes, advancing
    // 2 s starts exactly one new pass.
    platform.scheduler.advance(7.0); // three more polls while the first pass is still under way
    EXPECT_EQ(platform.scheduler.pendingBackgroundWork(), 1);
    platform.scheduler.runBackgroundWork();
    platform.scheduler.advance(2.0);
    EXPECT_EQ(platform.scheduler.pendingBackgroundWork(), 1);
}

TEST_F(FCPWatcherTest, NamesChangeOnlyOnRealChangesWhileTheMethodIsWrittenEveryPass)
{
    platform.workspace.setRunningApplications({finalCut(false)});
    title(QStringLiteral("Spot — Final Cut Pro"));
    int projectChanges = 0;
    QObject::connect(&watcher, &FCPWatcher::projectChanged, [&] { ++projectChanges; });
    watcher.start();
    // Several passes run within 6 s, yet projectChanged fires once because the name stays "Spot".
    // With no library listed, there is no event name.
    platform.scheduler.advance(6.0);
    EXPECT_EQ(projectChanges, 1);
    EXPECT_FALSE(watcher.fcpIsActive()); // polling goes on in the background
    EXPECT_EQ(watcher.currentProjectName(), QStringLiteral("Spot"));
    EXPECT_FALSE(watcher.currentEventName());

    // Activating Final Cut Pro shows up once the pending work runs.
    platform.workspace.activate(kFcp);
    platform.scheduler.runPending();
    EXPECT_TRUE(watcher.fcpIsActive());
}

TEST_F(FCPWatcherTest, WithoutTitlesTheLibrariesDecide)
{
    platform.workspace.setRunningApplications({finalCut(true)});
    watcher.start();
    // With neither a window title nor a preferences file, nothing is detected.
    platform.scheduler.runPending();
    EXPECT_FALSE(watcher.currentProjectName());
    EXPECT_EQ(watcher.lastDetectionMethod(), QStringLiteral("Žiadna FCP knižnica"));

    QDir().mkpath(library("Weddings.fcpbundle"));
    writeFCPPreferences(preferences(), {library("Weddings.fcpbundle")});
    // A library is listed but holds no project yet, so the library's name stands in as the
    // project.
    platform.scheduler.advance(2.0);
    EXPECT_EQ(watcher.currentProjectName(), QStringLiteral("Weddings"));
    EXPECT_FALSE(watcher.currentEventName());
    EXPECT_EQ(watcher.lastDetectionMethod(), QStringLiteral("Knižnica (fallback)"));

    makeFCPProject(dir.path(), QStringLiteral("Weddings.fcpbundle"), QStringLiteral("Summer"), QStringLiteral("Smith"),
                   fixtureNow());
    // Once a project with a database exists, the modification-time route names it, with the
    // library as its event.
    platform.scheduler.advance(2.0);
    EXPECT_EQ(watcher.currentProjectName(), QStringLiteral("Smith"));
    EXPECT_EQ(watcher.currentEventName(), QStringLiteral("Weddings"));
    EXPECT_EQ(watcher.lastDetectionMethod(), QStringLiteral("Čas zmeny ⚠️"));

    platform.workspace.terminate(kFcp);
    platform.scheduler.runPending();
    EXPECT_FALSE(watcher.currentProjectName());
    EXPECT_EQ(watcher.currentEventName(), QStringLiteral("Weddings")); // kept until the next pass
}
