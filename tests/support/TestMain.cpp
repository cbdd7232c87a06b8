// Entry point of every test program: a widget application on the offscreen platform, with the
// standard folders (settings, data) redirected to a throw-away test location, speaking Slovak with
// the Slovak tables loaded as the program loads them, in the program's style.
#include "shell/Translation.h"
#include "ui/AppStyleWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setStyle(new tolm::AppStyle);
    QApplication::setApplicationName(QStringLiteral("TolmTests"));
    QApplication::setOrganizationName(QStringLiteral("TolmTests"));
    tolm::installTranslations(&app, {QStringLiteral("sk")}, QStringLiteral(TOLM_TRANSLATIONS_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
