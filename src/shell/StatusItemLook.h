#pragma once

#include <QString>

namespace tolm {

// How the tray icon looks for a tracking state: while a session is tracked and the user wants the
// timer shown, the running time painted into the icon (and in the tooltip); otherwise (idle, paused,
// or the timer switched off) the plain icon.
struct StatusItemLook {
    bool tracking = false; // drawn as tracking
    QString caption; // painted into the icon; empty for none
    QString toolTip;

    bool operator==(const StatusItemLook &) const = default;
};

StatusItemLook statusItemLook(bool tracking, double elapsedSeconds, bool showTimer);

} // namespace tolm
