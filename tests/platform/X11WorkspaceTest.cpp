/*
 * Runs an X11Workspace against a test X server started by X11TestDesktop, and drives windows on it
 * through an X11TestClient. Each test checks the application-level signals and queries that the
 * workspace derives from those windows. SetUp builds the desktop, the client, the workspace and
 * then the SignalLog, so every announcement is recorded in arrival order from the start. The
 * workspace learns of server changes asynchronously, so each check waits with waitUntil before it
 * inspects anything. The cases cover launch before activation, one launch per pid, termination
 * when a window goes, and dropping all state when the server stops, then seeing windows again
 * after a restart.
 */
#include "support/X11TestDesktop.h"
#include "support/TestSupport.h"

#include "platform/linux/X11Workspace.h"

#include <gtest/gtest.h>

using namespace tolm;
using namespace tolm::linux_platform;
using tolm::test::waitUntil;

namespace {

// Distinct pids for the two applications. The expected log entries spell them out in decimal, so
// each constant must agree with the digits in those strings.
constexpr qint64 kBlenderPid = 3910001;
constexpr qint64 kTerminalPid = 3910002;

// Every signal of the workspace, as "kind:bundleId:pid".
struct SignalLog {
    // Connects the launch, termination and activation signals, each tagged with the kind word that
    // the expected entries begin with.
    explicit SignalLog(X11Workspace &workspace)
    {
        QObject::connect(&workspace, &Workspace::applicationLaunched, [this](const RunningApplication &app) { add("launched", app); });
        QObject::connect(&workspace, &Workspace::applicationTerminated, [this](const RunningApplication &app) { add("terminated", app); });
        QObject::connect(&workspace, &Workspace::applicationActivated, [this](const RunningApplication &app) { add("activated", app); });
    }
    void add(const char *kind, const RunningApplication &app)
    {
        // For example, kind "activated", bundle id "XTerm" and pid 3910002 become
        // "activated:XTerm:3910002". Entries keep arrival order, which the check on the first
        // entry relies on.
        entries << QStringLiteral("%1:%2:%3").arg(QLatin1String(kind), app.bundleId, QString::number(app.pid));
    }
    // Matches whole entries exactly, not substrings.
    bool has(const QString &entry) const { return entries.contains(entry); }
    QStringList entries;
};

class X11WorkspaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        // Without a reachable X server the test is skipped rather than failed. GTEST_SKIP returns
        // from SetUp, so neither the rest of SetUp nor the test body runs.
        if (!desktop.start(true, &error))
            GTEST_SKIP() << "no X server for the test: " << error.toStdString();
        client = std::make_unique<test::X11TestClient>(desktop.display());
        workspace = std::make_unique<X11Workspace>(desktop.display());
        // The log is attached before any window exists, so no announcement can be missed.
        log = std::make_unique<SignalLog>(*workspace);
        // The workspace connects asynchronously. A false result from waitUntil fails SetUp and
        // stops the test.
        ASSERT_TRUE(waitUntil([&] { return workspace->isConnected(); }));
    }

    test::X11TestDesktop desktop;
    std::unique_ptr<test::X11TestClient> client;
    std::unique_ptr<X11Workspace> workspace;
    std::unique_ptr<SignalLog> log;
};

} // namespace

TEST_F(X11WorkspaceTest, AnnouncesLaunchesActivationsAndQuitsAsTheyHappen)
{
    // The test expects this window under the bundle id org.blenderfoundation.blender, while the
    // xterm window below keeps XTerm as its id.
    const xcb_window_t blender = client->create({QStringLiteral("scene.blend - Blender"), true, "blender", "Blender", kBlenderPid, {800, 600}});
    ASSERT_TRUE(waitUntil([&] { return log->has(QStringLiteral("activated:org.blenderfoundation.blender:3910001")); }))
        << log->entries.join(QLatin1Char(' ')).toStdString();
    // The launch must be announced before the activation of the same application.
    EXPECT_EQ(log->entries.first(), QStringLiteral("launched:org.blenderfoundation.blender:3910001"));
    const auto front = workspace->frontmostApplication();
    ASSERT_TRUE(front);
    EXPECT_EQ(front->name, QStringLiteral("Blender"));
    EXPECT_TRUE(front->active);
    EXPECT_TRUE(front->regular);

    const xcb_window_t terminal = client->create({QStringLiteral("shell"), true, "xterm", "XTerm", kTerminalPid, {400, 300}});
    ASSERT_TRUE(waitUntil([&] { return log->has(QStringLiteral("activated:XTerm:3910002")); }))
        << log->entries.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(log->has(QStringLiteral("launched:XTerm:3910002"))) << "an unknown application keeps its own identity";
    // Only the most recently created window's application is expected to be active; the earlier
    // one is listed first and no longer active.
    const QList<RunningApplication> running = workspace->runningApplications();
    ASSERT_EQ(running.size(), 2);
    EXPECT_EQ(running[0].pid, kBlenderPid) << "in launch order";
    EXPECT_FALSE(running[0].active);
    EXPECT_TRUE(running[1].active);

    // Cleared so that the next wait sees a new activation rather than the first one.
    log->entries.clear();
    client->activate(blender);
    ASSERT_TRUE(waitUntil([&] { return log->has(QStringLiteral("activated:org.blenderfoundation.blender:3910001")); }));
    EXPECT_EQ(workspace->frontmostApplication()->pid, kBlenderPid);

    // Destroying the only XTerm window ends that application. The cleared log must not show it
    // launched again on the way.
    client->destroy(terminal);
    ASSERT_TRUE(waitUntil([&] { return log->has(QStringLiteral("terminated:XTerm:3910002")); }));
    EXPECT_EQ(workspace->runningApplications().size(), 1);
    EXPECT_EQ(log->entries.count(QStringLiteral("launched:XTerm:3910002")), 0) << "no launch announced twice";
}

TEST_F(X11WorkspaceTest, ASecondWindowOfARunningApplicationIsNoLaunch)
{
    client->create({QStringLiteral("one"), true, "blender", "Blender", kBlenderPid, {300, 300}});
    // Waits for the first window before adding more, so the later windows meet an application that
    // is already known.
    ASSERT_TRUE(waitUntil([&] { return workspace->runningApplications().size() == 1; }));
    client->create({QStringLiteral("two"), true, "blender", "Blender", kBlenderPid, {300, 300}});
    client->create({QStringLiteral("shell"), true, "xterm", "XTerm", kTerminalPid, {300, 300}});
    ASSERT_TRUE(waitUntil([&] { return workspace->runningApplications().size() == 2; }));
    // Two Blender windows with the same pid yield a single launch entry.
    EXPECT_EQ(log->entries.count(QStringLiteral("launched:org.blenderfoundation.blender:3910001")), 1);
}

TEST_F(X11WorkspaceTest, ForgetsEverythingWhenTheServerGoesAwayAndSeesTheDesktopAgainWhenItReturns)
{
    client->create({QStringLiteral("scene"), true, "blender", "Blender", kBlenderPid, {300, 300}});
    ASSERT_TRUE(waitUntil([&] { return workspace->frontmostApplication().has_value(); }));

    // The client's display connection is dropped before the server stops.
    client.reset();
    desktop.stopServer();
    // Losing the server must be reported as the termination of each known application and leave no
    // frontmost one.
    ASSERT_TRUE(waitUntil([&] { return log->has(QStringLiteral("terminated:org.blenderfoundation.blender:3910001")); }));
    EXPECT_TRUE(workspace->runningApplications().isEmpty());
    EXPECT_FALSE(workspace->frontmostApplication());

    log->entries.clear();
    QString error;
    ASSERT_TRUE(desktop.restartServer(&error)) << error.toStdString();
    // A fresh client on the restarted server. The workspace has to reconnect by itself, for which
    // the wait below is extended to 15000.
    test::X11TestClient again(desktop.display());
    again.create({QStringLiteral("scene"), true, "blender", "Blender", kBlenderPid, {300, 300}});
    EXPECT_TRUE(waitUntil([&] { return log->has(QStringLiteral("activated:org.blenderfoundation.blender:3910001")); }, 15000))
        << log->entries.join(QLatin1Char(' ')).toStdString();
}
