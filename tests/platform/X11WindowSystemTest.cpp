/*
 * Tests the X11 window system against a test X server, with windows made by a test client that
 * sets titles, sizes, pids and states. The tests cover reading a process's windows front to back,
 * following title and focus changes, the on-screen list, a real xterm, and a paused or restarted
 * server. Two further tests check the access problem reported when there is no window manager or
 * the session is Wayland.
 */
#include "support/X11TestDesktop.h"
#include "support/TestSupport.h"

#include "platform/linux/X11WindowSystem.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

using namespace tolm;
using namespace tolm::linux_platform;
using tolm::test::waitUntil;

namespace {

// These pids are stored on the windows the test client makes; no process with them has to exist.
constexpr qint64 kEditorPid = 3900001;
constexpr qint64 kOtherPid = 3900002;

class X11WindowSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        // The window system needs a window manager, which the test without one starts with false
        // and then expects an EWMH problem.
        if (!desktop.start(true, &error))
            GTEST_SKIP() << "no X server for the test: " << error.toStdString();
        client = std::make_unique<test::X11TestClient>(desktop.display());
        windows = std::make_unique<X11WindowSystem>(desktop.display(), DesktopSessionKind::X11);
        ASSERT_TRUE(waitUntil([&] { return windows->accessibilityTrusted(); }));
    }

    // Waits until the window system lists `count` windows of `pid`.
    std::optional<ApplicationWindows> windowsOf(qint64 pid, int count)
    {
        std::optional<ApplicationWindows> found;
        // The result of waitUntil is ignored. found keeps the last read, which may have the wrong
        // count, and the callers check it themselves.
        waitUntil([&] {
            found = windows->applicationWindows(pid);
            return found && found->windows.size() == count;
        });
        return found;
    }

    test::X11TestDesktop desktop;
    std::unique_ptr<test::X11TestClient> client;
    std::unique_ptr<X11WindowSystem> windows;
};

} // namespace

TEST_F(X11WindowSystemTest, ReadsTitlesAndSizesOfAProcessWindowsFrontToBack)
{
    client->create({QStringLiteral("Other"), true, "other", "Other", kOtherPid, {200, 100}});
    // This title uses only Latin-1 characters, so it can be read back through the WM_NAME fallback
    // checked below.
    client->create({QStringLiteral("Réclame 1.psd @ 50%"), false, "photoshop.exe", "photoshop.exe", kEditorPid, {300, 200}});
    // Created last, so this window is in front and must be listed first.
    const xcb_window_t front =
        client->create({QStringLiteral("Návrh – Štúdio — Blender"), true, "blender", "Blender", kEditorPid, {640, 480}});

    const std::optional<ApplicationWindows> editor = windowsOf(kEditorPid, 2);
    ASSERT_TRUE(editor);
    ASSERT_EQ(editor->windows.size(), 2);
    EXPECT_EQ(editor->windows[0].title, QStringLiteral("Návrh – Štúdio — Blender")) << "UTF-8 title, front first";
    EXPECT_EQ(editor->windows[0].size, QSizeF(640, 480));
    EXPECT_EQ(editor->windows[1].title, QStringLiteral("Réclame 1.psd @ 50%")) << "Latin-1 WM_NAME fallback";
    EXPECT_EQ(editor->windows[1].size, QSizeF(300, 200));

    // Focus reaches the window system later than the windows do, so this is waited for separately.
    ASSERT_TRUE(waitUntil([&] {
        const auto now = windows->applicationWindows(kEditorPid);
        return now && now->focusedWindow && now->focusedWindow->id == front;
    }));
    const auto focused = windows->applicationWindows(kEditorPid);
    // For the process in front, the main window is the focused one.
    EXPECT_EQ(focused->mainWindow, focused->focusedWindow);
    EXPECT_EQ(windows->applicationWindows(3900099), std::nullopt) << "a process without windows";
}

TEST_F(X11WindowSystemTest, FollowsTitleChangesAndTheActiveWindow)
{
    const xcb_window_t first = client->create({QStringLiteral("Untitled-1"), true, "app", "App", kEditorPid, {500, 400}});
    const xcb_window_t second = client->create({QStringLiteral("Other"), true, "other", "Other", kOtherPid, {500, 400}});
    // Waiting for the other process's window, created second, makes sure both windows are known
    // before the changes.
    ASSERT_TRUE(windowsOf(kOtherPid, 1));

    client->setTitle(first, QStringLiteral("Spot 30s.prproj"));
    client->activate(first);
    EXPECT_TRUE(waitUntil([&] {
        const auto app = windows->applicationWindows(kEditorPid);
        return app && app->focusedWindow && app->focusedWindow->title == QStringLiteral("Spot 30s.prproj");
    }));
    const auto other = windows->applicationWindows(kOtherPid);
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->focusedWindow) << "only the process in front has a focused window";
    ASSERT_TRUE(other->mainWindow);
    EXPECT_EQ(other->mainWindow->id, second);
}

TEST_F(X11WindowSystemTest, OnScreenListLeavesOutMinimisedWindowsAndPanels)
{
    client->create({QStringLiteral("Panel"), true, "panel", "Panel", kOtherPid, {1280, 30}, true});
    // The panel above has the extra true field and must be left out of the on-screen list.
    const xcb_window_t hidden = client->create({QStringLiteral("Hidden"), true, "app", "App", kEditorPid, {300, 300}});
    client->create({QStringLiteral("Visible"), true, "blender", "Blender", kEditorPid, {800, 600}});
    ASSERT_TRUE(windowsOf(kEditorPid, 2));
    // The window is minimised only after both windows are counted, so the list below shows only
    // what minimising removed.
    client->minimise(hidden);

    std::optional<QList<ScreenWindow>> screen;
    ASSERT_TRUE(waitUntil([&] {
        screen = windows->onScreenWindows();
        return screen && screen->size() == 1;
    })) << (screen ? screen->size() : -1);
    EXPECT_EQ(screen->at(0).title, QStringLiteral("Visible"));
    EXPECT_EQ(screen->at(0).ownerPid, kEditorPid);
    EXPECT_EQ(screen->at(0).ownerName, QStringLiteral("Blender")) << "the alias table names the owner";
    EXPECT_EQ(screen->at(0).size, QSizeF(800, 600));
    EXPECT_EQ(windows->applicationWindows(kEditorPid)->windows.size(), 2) << "the process route keeps minimised windows";
}

TEST_F(X11WindowSystemTest, ReadsTheWindowOfARealProcess)
{
    if (!test::haveProgram(QStringLiteral("xterm")))
        GTEST_SKIP() << "xterm is not installed";
    auto xterm = desktop.startClient(QStringLiteral("xterm"), {QStringLiteral("-T"), QStringLiteral("Known Title")});
    // windowsOf waits, since xterm maps its window some time after it starts.
    const qint64 pid = xterm->processId();
    const std::optional<ApplicationWindows> found = windowsOf(pid, 1);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->windows[0].title, QStringLiteral("Known Title"));
    xterm->kill();
    xterm->waitForFinished();
    // Once xterm is gone its window disappears, and the lookup gives nullopt.
    EXPECT_TRUE(waitUntil([&] { return !windows->applicationWindows(pid); }));
}

TEST_F(X11WindowSystemTest, AServerThatStopsAnsweringGivesNothingInsteadOfBlocking)
{
    client->create({QStringLiteral("Doc"), true, "app", "App", kEditorPid, {300, 300}});
    ASSERT_TRUE(windowsOf(kEditorPid, 1));
    QThread::msleep(150); // past the reuse of the last read
    // With the server paused, the read must give up and return nullopt instead of waiting for an
    // answer.
    desktop.pauseServer(true);
    EXPECT_EQ(windows->onScreenWindows(), std::nullopt);
    desktop.pauseServer(false);
    // After the pause ends, the next reads must succeed again without a new window system.
    EXPECT_TRUE(waitUntil([&] { return windows->onScreenWindows().has_value(); }));
}

TEST_F(X11WindowSystemTest, ComesBackAfterTheServerRestarts)
{
    // Stopping the server must turn trust off and leave an explanation in accessProblem.
    desktop.stopServer();
    EXPECT_TRUE(waitUntil([&] { return !windows->accessibilityTrusted(); }));
    EXPECT_FALSE(windows->accessProblem().isEmpty());

    QString error;
    ASSERT_TRUE(desktop.restartServer(&error)) << error.toStdString();
    // A new client is needed because the old one's server is gone.
    test::X11TestClient again(desktop.display());
    again.create({QStringLiteral("Back"), true, "app", "App", kEditorPid, {300, 300}});
    EXPECT_TRUE(waitUntil([&] {
        const auto app = windows->applicationWindows(kEditorPid);
        return app && app->windows.size() == 1 && app->windows[0].title == QStringLiteral("Back");
    }, 15000));
    EXPECT_TRUE(windows->accessProblem().isEmpty());
}

TEST(X11WindowSystem, WithoutAWindowManagerNothingIsReadable)
{
    test::X11TestDesktop desktop;
    QString error;
    if (!desktop.start(false, &error))
        GTEST_SKIP() << "no X server for the test: " << error.toStdString();
    X11WindowSystem windows(desktop.display(), DesktopSessionKind::X11);
    // The connection stands, but without a window manager nothing can be read.
    ASSERT_TRUE(waitUntil([&] { return windows.connected(); }));
    EXPECT_FALSE(windows.accessibilityTrusted());
    EXPECT_FALSE(windows.windowListReadable());
    EXPECT_EQ(windows.onScreenWindows(), std::nullopt);
    EXPECT_TRUE(windows.accessProblem().contains(QStringLiteral("EWMH")));
}

TEST(X11WindowSystem, APureWaylandSessionSaysSoPlainly)
{
    // No server runs at :54321. In a Wayland session the problem is reported right away, with no
    // wait.
    X11WindowSystem windows(QByteArray(":54321"), DesktopSessionKind::Wayland);
    EXPECT_FALSE(windows.accessibilityTrusted());
    EXPECT_TRUE(windows.accessProblem().contains(QStringLiteral("Wayland")));
}
