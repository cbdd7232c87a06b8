// The native-messaging host of Tolm's browser extension. The browser starts it when the extension
// connects, and talks to it over the standard input (nothing is ever written to the standard output,
// which belongs to the browser). It passes each address it is told to the running Tolm.
#include "platform/linux/browserhost/BrowserHostRelay.h"
#include "platform/linux/browserhost/BrowserTabReport.h"

#include <QCoreApplication>
#include <QTimer>

#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv); // the browser's arguments (the caller's origin) are not used
    // The browser that started this host owns the windows whose tab the extension reports.
    tolm::browserhost::BrowserHostRelay relay(STDIN_FILENO, qint64(::getppid()), tolm::browserhost::browserTabSocketPath());
    int status = 0;
    QObject::connect(&relay, &tolm::browserhost::BrowserHostRelay::finished, &app, [&status](int code) {
        status = code;
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    if (!relay.start())
        return status;
    app.exec();
    return status;
}
