#include "AppSandbox.h"

#include "support/TestSupport.h"
#include "support/X11TestDesktop.h"

#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace tolm::test {

namespace {

// The program tracking a document on a test X server of its own: a Blender window in front.
class XServerTest : public ::testing::Test {
protected:
    enum class Tray { None, Panel };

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
        blender = client->create(window);
    }
    void TearDown() override
    {
        desktop.pauseServer(false);
        if (tray) {
            tray->kill();
            tray->waitForFinished();
        }
        owner.kill();
        owner.waitForFinished();
    }

    // Starts the program, with the Blender window in front, and waits until it tracks the document.
    // With a panel, the program's icon goes into the panel's tray (trayer, an XEmbed tray).
    void startTracking(Tray withTray)
    {
        if (withTray == Tray::Panel) {
            if (!haveProgram(QStringLiteral("trayer")))
                GTEST_SKIP() << "trayer is not installed (scripts/install-deps.sh)";
            tray = desktop.startClient(QStringLiteral("trayer"),
                                       {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                        QStringLiteral("right"), QStringLiteral("--widthtype"),
                                        QStringLiteral("request"), QStringLiteral("--height"), QStringLiteral("24")});
            ASSERT_EQ(tray->state(), QProcess::Running);
            ASSERT_TRUE(waitUntil([&] { return client->hasSystemTray(); }, 30000)) << "the tray never came up";
        }
        client->activate(blender);
        app = sandbox.start(desktop.display());
        ASSERT_TRUE(app->waitForOutput("applicationDidFinishLaunching", 60000)) << app->output().toStdString();
        if (withTray == Tray::None) {
            // Without a tray the program shows a window of its own at start, which takes the focus.
            ASSERT_TRUE(waitUntil([&] { return !client->managedWindowsOf(app->pid()).isEmpty(); }, 60000))
                << "the program's window never showed" << app->output().toStdString();
        }
        // The user goes back to work.
        client->activate(blender);
        ASSERT_TRUE(waitUntil([&] { return client->activeWindow() == blender; }, 30000)) << "Blender never came to the front";
        ASSERT_TRUE(waitUntil([&] {
            if (client->activeWindow() != blender)
                client->activate(blender); // a late window of the program took the focus again
            const auto sessions = sandbox.sessions();
            return !sessions.isEmpty() && sessions.last().project == QStringLiteral("Scene")
                && !sessions.last().endedAt;
        }, 60000)) << app->output().toStdString();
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
    xcb_window_t blender = 0;
    std::unique_ptr<QProcess> tray;
    std::unique_ptr<AppRun> app;
};

} // namespace

// Losing the X server made the process exit at once: the session stayed open, to be closed at its last
// heartbeat at the next start, up to a minute lost.
TEST_F(XServerTest, WhenTheServerGoesAwayTheSessionIsSavedWithItsTime)
{
    startTracking(Tray::None);
    QThread::sleep(4);
    client.reset();
    const QDateTime gone = QDateTime::currentDateTimeUtc();
    desktop.stopServer();
    EXPECT_TRUE(app->waitForExit(20000).has_value()) << app->output().toStdString();
    expectSavedEndingAt(gone, 2500);
}

// A frozen server once blocked the main thread in its first idle check: no heartbeats, and a
// termination signal was ignored until the server answered. The program now ends while the server is
// still frozen (the wait below only bounds a hang; how fast it ends is no test's business on a loaded
// machine), and the session ends at the signal.
TEST_F(XServerTest, WithAFrozenServerATerminationSignalStillEndsTheProgramAndSavesTheSessionAtTheSignal)
{
    startTracking(Tray::None);
    QThread::sleep(2);
    desktop.pauseServer(true);
    QThread::sleep(4); // ticks and idle checks meet the frozen server
    const QDateTime asked = QDateTime::currentDateTimeUtc();
    app->signal(SIGTERM);
    const std::optional<int> status = app->waitForExit(10000);
    ASSERT_TRUE(status.has_value()) << app->output().toStdString();
    EXPECT_EQ(*status, 0);
    expectSavedEndingAt(asked, 1000);
}

// With the icon in a panel's tray, the main thread waited for the frozen server in a repaint: a
// termination signal ended the program only once the server answered again, and the session was billed
// until then.
TEST_F(XServerTest, WithAFrozenServerAndATrayATerminationSignalEndsAndSavesTheSessionAtTheSignal)
{
    startTracking(Tray::Panel);
    // Longer than the shortest session kept.
    ASSERT_TRUE(waitUntil([&] {
        const auto sessions = sandbox.sessions();
        return !sessions.isEmpty() && sessions.last().startedAt.secsTo(QDateTime::currentDateTimeUtc()) >= 4;
    }, 30000));
    desktop.pauseServer(true);
    // A request to come forward makes the main thread draw a window too; once it waits for the
    // server, it answers no more.
    ASSERT_TRUE(waitUntil([&] { return !sandbox.answersLaterStarts(2000); }, 60000))
        << "the main thread never waited for the frozen server" << app->output().toStdString();
    const QDateTime asked = QDateTime::currentDateTimeUtc();
    app->signal(SIGTERM);
    const std::optional<int> status = app->waitForExit(30000);
    ASSERT_TRUE(status.has_value()) << "the program did not end while the server was frozen"
                                    << app->output().toStdString();
    EXPECT_EQ(*status, 0);
    expectSavedEndingAt(asked, 1000);
    EXPECT_TRUE(app->output().contains("did not answer the termination signal")) << app->output().toStdString();
}

// In a panel's tray the running time goes straight into the icon's window every second, past Qt's
// repaint, and the panel still shows around the icon's rounded corners.
TEST_F(XServerTest, InAPanelsTrayTheRunningTimeIsDrawnIntoTheIconOverThePanel)
{
    startTracking(Tray::Panel);
    ASSERT_TRUE(app->waitForOutput("drawn straight into its window", 30000)) << app->output().toStdString();
    xcb_window_t icon = 0;
    ASSERT_TRUE(waitUntil([&] { return (icon = client->embeddedWindowOf(app->pid())) != 0; }, 30000))
        << "the icon is not in the tray";
    const QImage first = client->picture(icon);
    ASSERT_FALSE(first.isNull());
    int orange = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb pixel = first.pixel(x, y);
            orange += qAbs(qRed(pixel) - 0xF0) < 24 && qAbs(qGreen(pixel) - 0x8A) < 24 && qBlue(pixel) < 24 ? 1 : 0;
        }
    }
    EXPECT_GT(orange, first.width() * first.height() / 4) << "no tile in the icon";
    // The panel's light background, not black, where the tile's corner is cut away.
    EXPECT_GT(qGray(first.pixel(0, 0)), 100) << std::hex << first.pixel(0, 0);
    EXPECT_TRUE(waitUntil([&] { return client->picture(icon) != first; }, 15000)) << "the time stands still";
}

} // namespace tolm::test
