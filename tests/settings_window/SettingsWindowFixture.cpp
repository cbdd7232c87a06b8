#include "SettingsWindowFixture.h"

#include "settings/SettingsTabBar.h"
#include "support/TestSupport.h"

#include <QDir>

namespace tolm::test {

void SettingsWindowFixture::showTab(SettingsTab tab)
{
    click(window->tabBar()->button(tab));
    ASSERT_EQ(window->selectedTab(), tab);
}

void SettingsWindowFixture::savePicture(const QString &name)
{
    const QString path = QDir(artifactsDir(QStringLiteral("settings_window"))).filePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
}

} // namespace tolm::test
