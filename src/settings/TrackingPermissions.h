#pragma once

#include "platform/IdleTimeSource.h"
#include "shell/WindowAccessNotice.h"

#include <QString>

namespace tolm {

// One row of the tracking tab's card about what this desktop lets Tolm read.
struct PermissionRowText {
    enum class State { available, missing };
    QString name;
    State state = State::missing;
    QString status;

    bool operator==(const PermissionRowText &) const = default;
};

// What the card shows: other applications' windows (X11, or XWayland), and idle time. There is no
// permission to ask for on this platform; while windows cannot be read, a hint says what to do instead.
struct TrackingPermissionRows {
    PermissionRowText windows;
    PermissionRowText idleTime;
    QString hint; // empty while windows can be read

    bool operator==(const TrackingPermissionRows &) const = default;
};

TrackingPermissionRows trackingPermissionRows(const WindowAccess &windows, const IdleTimeProbe &idle);

// The labels of the two steppers, with the value in minutes.
QString idleThresholdLabel(qint64 minutes);
QString gracePeriodLabel(qint64 minutes);

// The rounding choices of time exports, by their stored value 0, 1, 2.
QStringList sessionRoundingChoices();

} // namespace tolm
