/*
 * Puts the fixture's fakes into the SettingsServices the window is built from. It also adds a tab
 * switch that goes through a real click on the tab bar, and a picture saver whose file name
 * records how the run was set up.
 */
#include "SettingsWindowFixture.h"

#include "settings/SettingsTabBar.h"
#include "support/TestSupport.h"

namespace tolm::test {

SettingsWindowFixture::SettingsWindowFixture()
{
    // These pointers refer to members of the same fixture, so they stay valid for the fixture's
    // lifetime; open() later reads them through services.
    services.settings = &settings;
    services.loginItem = &loginItem;
    services.windows = &windows;
    services.idleTime = &idleTime;
    services.relauncher = &relauncher;
}

void SettingsWindowFixture::showTab(SettingsTab tab)
{
    click(window->tabBar()->button(tab));
    // An ASSERT inside click ends only click, so this check still runs and reports a tab that did
    // not change.
    ASSERT_EQ(window->selectedTab(), tab);
}

void SettingsWindowFixture::savePicture(const QString &name)
{
    // Runs on a real X server (with a window manager) or at another scale keep pictures of their own.
    QString suffix;
    // Example: with QT_QPA_PLATFORM=xcb and QT_SCALE_FACTOR=1.5, the name "tracking" is saved as
    // tracking-x11-scale15.png.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("xcb"))
        suffix += QStringLiteral("-x11");
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        suffix += QStringLiteral("-scale") + qEnvironmentVariable("QT_SCALE_FACTOR").remove(QLatin1Char('.'));
    const QString path =
        QDir(artifactsDir(QStringLiteral("settings_window"))).filePath(name + suffix + QStringLiteral(".png"));
    EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
}

} // namespace tolm::test
