#pragma once

#include "platform/UserNotifier.h"

#include <QString>

namespace tolm {

// The tray icon's message that stands in for a desktop notification no notification service shows.
struct TrayMessage {
    QString title;
    QString body;

    bool operator==(const TrayMessage &) const = default;
};

// The notification's title and body; when a click on the message runs an action (it has no buttons),
// a last line names that action.
TrayMessage trayMessage(const UserNotification &notification, const QString &clickActionTitle);

} // namespace tolm
