#include "AppSandbox.h"

#include "support/TestSupport.h"
#include "support/X11TestDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>

namespace tolm::test {

// A copy that could not open its store said so on standard error only: started from a menu or at
// login, nothing showed and nothing ran.
TEST(StartFailure, AStoreThatCannotBeOpenedIsNamedOnScreen)
{
    if (!haveProgram(QStringLiteral("xdotool")))
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh)";
    X11TestDesktop desktop;
    QString error;
    if (!desktop.start(true, &error))
        GTEST_SKIP() << "no X server for the test: " << error.toStdString();
    AppSandbox sandbox;
    ASSERT_TRUE(sandbox.valid());
    sandbox.setSetting(QStringLiteral("onboardingComplete"), true);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(sandbox.storeFile()).absolutePath()));
    QFile store(sandbox.storeFile());
    ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    store.write(QByteArray(8192, 'x'));
    store.close();

    const auto app = sandbox.start(desktop.display());
    EXPECT_TRUE(waitUntil([&] { return shownWindows(desktop.display(), app->pid(), QStringLiteral("Tolm")) == 1; },
                          60000))
        << "nothing showed" << app->output().toStdString();
    EXPECT_TRUE(app->output().contains("cannot open its store")) << app->output().toStdString();
    EXPECT_FALSE(app->output().contains("applicationDidFinishLaunching"));

    app->signal(SIGTERM); // closes the message, as its button would
    EXPECT_EQ(app->waitForExit(20000), 1) << app->output().toStdString();
}

} // namespace tolm::test
