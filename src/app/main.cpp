#include "BuildInfo.h"
#include "model/PersistenceController.h"
#include "shell/StatusTray.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolm"));
    QApplication::setOrganizationName(QStringLiteral("Tolm"));
    QApplication::setApplicationVersion(QString::fromLatin1(tolm::build::kVersion));
    QApplication::setQuitOnLastWindowClosed(false);

    // The store opens before anything else starts; without it the program cannot run.
    tolm::NoStoreBackupSteps backups;
    if (const QString failure = tolm::PersistenceController::openShared(backups); !failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", failure.toLocal8Bit().constData());
        return EXIT_FAILURE;
    }

    tolm::StatusTray tray;
    QObject::connect(&tray, &tolm::StatusTray::quitRequested, &app, &QCoreApplication::quit);
    return app.exec();
}
