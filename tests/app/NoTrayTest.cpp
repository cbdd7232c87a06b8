#include "AppSandbox.h"

#include "support/TestSupport.h"
#include "support/X11TestDesktop.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

namespace tolm::test {

// On a desktop without a system tray the program tracked but nothing of it showed. It now says so in
// a window of its own, and once a tray appears (a panel started later) the icon moves there and the
// window goes.
TEST(NoTray, AWindowShowsUntilATrayAppears)
{
    if (!haveProgram(QStringLiteral("xdotool")) || !haveProgram(QStringLiteral("trayer")))
        GTEST_SKIP() << "xdotool or trayer is not installed (scripts/install-deps.sh)";
    X11TestDesktop desktop;
    QString error;
    if (!desktop.start(true, &error))
        GTEST_SKIP() << "no X server for the test: " << error.toStdString();
    AppSandbox sandbox;
    ASSERT_TRUE(sandbox.valid());
    sandbox.setSetting(QStringLiteral("onboardingComplete"), true);

    const auto app = sandbox.start(desktop.display());
    ASSERT_TRUE(app->waitForOutput("applicationDidFinishLaunching", 60000)) << app->output().toStdString();
    EXPECT_TRUE(waitUntil([&] { return shownWindows(desktop.display(), app->pid(), QStringLiteral("Tolm")) == 1; },
                          20000))
        << "no window of the program shows" << app->output().toStdString();

    const auto tray = desktop.startClient(QStringLiteral("trayer"),
                                          {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                           QStringLiteral("right"), QStringLiteral("--widthtype"),
                                           QStringLiteral("request"), QStringLiteral("--height"), QStringLiteral("24")});
    ASSERT_EQ(tray->state(), QProcess::Running);
    EXPECT_TRUE(app->waitForOutput("a system tray appeared", 30000)) << app->output().toStdString();
    EXPECT_TRUE(waitUntil([&] { return shownWindows(desktop.display(), app->pid(), QStringLiteral("Tolm")) == 0; },
                          20000))
        << "the window stayed once the tray was there";
    EXPECT_EQ(app->process().state(), QProcess::Running);

    app->signal(SIGTERM);
    EXPECT_EQ(app->waitForExit(20000), 0) << app->output().toStdString();
    tray->kill();
    tray->waitForFinished();
}

} // namespace tolm::test
