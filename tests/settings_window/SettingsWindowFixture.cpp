#include "SettingsWindowFixture.h"

#include "settings/SettingsTabBar.h"
#include "support/TestSupport.h"

#include "shell/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace tolm::test {

void loadSlovakTranslations()
{
    static const bool loaded = [] {
        // The Slovak tables hold the texts of the keys; compiled here as the build compiles them.
        static QTemporaryDir dir;
        const QString lrelease = QStringLiteral("/usr/lib/qt6/bin/lrelease");
        const QDir translations(sourceDir() + QStringLiteral("/translations"));
        for (const QString &name : translations.entryList({QStringLiteral("*_sk.ts")}, QDir::Files)) {
            const QString qm = dir.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".qm"));
            runProgram(lrelease, {QStringLiteral("-silent"), translations.filePath(name), QStringLiteral("-qm"), qm});
        }
        installTranslations(QCoreApplication::instance(), {QStringLiteral("sk")}, dir.path());
        return true;
    }();
    (void)loaded;
}

SettingsWindowFixture::SettingsWindowFixture()
{
    loadSlovakTranslations();
    services.settings = &settings;
    services.loginItem = &loginItem;
    services.windows = &windows;
    services.idleTime = &idleTime;
    services.relauncher = &relauncher;
}

void SettingsWindowFixture::showTab(SettingsTab tab)
{
    click(window->tabBar()->button(tab));
    ASSERT_EQ(window->selectedTab(), tab);
}

void SettingsWindowFixture::savePicture(const QString &name)
{
    // Runs on a real X server (with a window manager) or at another scale keep pictures of their own.
    QString suffix;
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("xcb"))
        suffix += QStringLiteral("-x11");
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        suffix += QStringLiteral("-scale") + qEnvironmentVariable("QT_SCALE_FACTOR").remove(QLatin1Char('.'));
    const QString path =
        QDir(artifactsDir(QStringLiteral("settings_window"))).filePath(name + suffix + QStringLiteral(".png"));
    EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
}

} // namespace tolm::test
