#pragma once

#include "platform/UserNotifier.h"

#include <QDateTime>

namespace tolm {

inline constexpr const char *kUntitledCategory = "MORVANE_UNTITLED";
inline constexpr const char *kDisableUntitledAction = "DISABLE_UNTITLED";

// The one notification category of the application: the untitled-project reminder with its
// switch-off action.
NotificationCategory untitledReminderCategory();

// The reminder to name and save the untitled document `projectName`, posted at `now`.
UserNotification untitledReminderNotification(const QString &projectName, const QDateTime &now);

// Seconds since 1970 as the shortest text that reads back as the same double, always with a fraction
// ("1767600000.0", "1767600000.25").
QString secondsSince1970Text(const QDateTime &at);

} // namespace tolm
