/*
 * Builds the tray message from a notification, appending a translated line that names the click
 * action when there is one.
 */
#include "shell/TrayMessage.h"

#include <QCoreApplication>

namespace tolm {

TrayMessage trayMessage(const UserNotification &notification, const QString &clickActionTitle)
{
    TrayMessage message{notification.title, notification.body};
    if (!clickActionTitle.isEmpty()) {
        const QString line = QCoreApplication::translate("TrayMessage", "%1 (klikni sem)").arg(clickActionTitle);
        // With an empty body the line stands alone, with no leading newline.
        message.body = message.body.isEmpty() ? line : message.body + QLatin1Char('\n') + line;
    }
    return message;
}

} // namespace tolm
