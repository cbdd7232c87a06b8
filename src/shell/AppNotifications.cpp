/*
 * A single process-wide notifier whose post methods queue its own signals, so listeners run on a
 * later event-loop turn rather than inside the caller.
 */
#include "shell/AppNotifications.h"

#include <QMetaObject>

namespace tolm {

AppNotifications &AppNotifications::shared()
{
    // Never deleted, so the instance stays valid however late in shutdown it is used.
    static AppNotifications *instance = new AppNotifications; // lives as long as the process
    return *instance;
}

void AppNotifications::postOpenMainWindow()
{
    QMetaObject::invokeMethod(this, &AppNotifications::openMainWindow, Qt::QueuedConnection);
}

void AppNotifications::postOpenManualEntry()
{
    QMetaObject::invokeMethod(this, &AppNotifications::openManualEntry, Qt::QueuedConnection);
}

} // namespace tolm
