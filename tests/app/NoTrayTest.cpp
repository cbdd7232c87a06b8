#include "AppSandbox.h"

#include "support/TestSupport.h"
#include "support/X11TestDesktop.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>

namespace tolm::test {

namespace {

// How many windows of the program titled `title` show on `display` larger than a tray icon (the icon's
// own window is titled after the program too). xdotool lists only windows that are mapped.
int shownWindows(const QByteArray &display, qint64 pid, const QString &title)
{
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                   QString::number(pid), QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$'),
                   QStringLiteral("getwindowgeometry"), QStringLiteral("%@")});
    if (!xdotool.waitForFinished(10000))
        return -1;
    int count = 0;
    static const QRegularExpression geometry(QStringLiteral("Geometry: (\\d+)x(\\d+)"));
    for (auto match = geometry.globalMatch(QString::fromLatin1(xdotool.readAllStandardOutput())); match.hasNext();) {
        const QRegularExpressionMatch size = match.next();
        if (size.captured(1).toInt() > 100 && size.captured(2).toInt() > 60)
            ++count;
    }
    return count;
}

} // namespace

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
