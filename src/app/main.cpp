#include "BuildInfo.h"
#include "shell/StatusTray.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolm"));
    QApplication::setOrganizationName(QStringLiteral("Tolm"));
    QApplication::setApplicationVersion(QString::fromLatin1(tolm::build::kVersion));
    QApplication::setQuitOnLastWindowClosed(false);

    tolm::StatusTray tray;
    QObject::connect(&tray, &tolm::StatusTray::quitRequested, &app, &QCoreApplication::quit);
    return app.exec();
}
