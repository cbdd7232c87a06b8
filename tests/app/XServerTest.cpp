#include "AppSandbox.h"

#include "support/TestSupport.h"
#include "support/X11TestDesktop.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace tolm::test {

namespace {

// The program tracking a document on a test X server of its own: a Blender window in front.
class XServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        if (!desktop.start(true, &error))
            GTEST_SKIP() << "no X server for the test: " << error.toStdString();
        ASSERT_TRUE(sandbox.valid());
        sandbox.setSetting(QStringLiteral("onboardingComplete"), true);
        owner.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        ASSERT_TRUE(owner.waitForStarted());
        client = std::make_unique<X11TestClient>(desktop.display());
        X11TestClient::Window window;
        window.title = QStringLiteral("Scene.blend - Blender 4.1");
        window.instanceName = "blender";
        window.className = "Blender";
        window.pid = owner.processId();
        window.size = QSize(800, 600);
        const xcb_window_t blender = client->create(window);
        client->activate(blender);

        app = sandbox.start(desktop.display());
        // Without a tray the program shows a window of its own at start; the user goes back to work.
        ASSERT_TRUE(app->waitForOutput("applicationDidFinishLaunching", 60000)) << app->output().toStdString();
        QThread::msleep(1000);
        client->activate(blender);
        ASSERT_TRUE(waitUntil([&] {
            const auto sessions = sandbox.sessions();
            return !sessions.isEmpty() && sessions.last().project == QStringLiteral("Scene")
                && !sessions.last().endedAt;
        }, 60000)) << app->output().toStdString();
    }
    void TearDown() override
    {
        desktop.pauseServer(false);
        owner.kill();
        owner.waitForFinished();
    }

    // The session once the program has ended: one, ended close to `end`, its active time its span.
    void expectSavedEndingAt(const QDateTime &end, qint64 toleranceMs)
    {
        const auto sessions = sandbox.sessions();
        ASSERT_EQ(sessions.size(), 1);
        const StoredSession &session = sessions.first();
        ASSERT_TRUE(session.endedAt) << "the session was left open";
        EXPECT_LE(std::abs(session.endedAt->msecsTo(end)), toleranceMs)
            << session.endedAt->toString(Qt::ISODateWithMs).toStdString() << " vs "
            << end.toString(Qt::ISODateWithMs).toStdString();
        EXPECT_NEAR(session.activeDuration, double(session.startedAt.msecsTo(*session.endedAt)) / 1000.0, 0.01);
        EXPECT_GT(session.activeDuration, 3.0);
    }

    X11TestDesktop desktop;
    AppSandbox sandbox;
    QProcess owner;
    std::unique_ptr<X11TestClient> client;
    std::unique_ptr<AppRun> app;
};

} // namespace

// Losing the X server made the process exit at once: the session stayed open, to be closed at its last
// heartbeat at the next start, up to a minute lost.
TEST_F(XServerTest, WhenTheServerGoesAwayTheSessionIsSavedWithItsTime)
{
    QThread::sleep(4);
    client.reset();
    const QDateTime gone = QDateTime::currentDateTimeUtc();
    desktop.stopServer();
    EXPECT_TRUE(app->waitForExit(20000).has_value()) << app->output().toStdString();
    expectSavedEndingAt(gone, 2500);
}

// A frozen server once blocked the main thread in its first idle check: no heartbeats, and a
// termination signal was ignored until the server answered.
TEST_F(XServerTest, WithAFrozenServerATerminationSignalStillEndsAndSavesTheSessionWithinTwoSeconds)
{
    QThread::sleep(2);
    desktop.pauseServer(true);
    QThread::sleep(4); // ticks and idle checks meet the frozen server
    const QDateTime asked = QDateTime::currentDateTimeUtc();
    QElapsedTimer took;
    took.start();
    app->signal(SIGTERM);
    const std::optional<int> status = app->waitForExit(10000);
    EXPECT_LT(took.elapsed(), 2000);
    ASSERT_TRUE(status.has_value()) << app->output().toStdString();
    EXPECT_EQ(*status, 0);
    expectSavedEndingAt(asked, 1000);
}

} // namespace tolm::test
