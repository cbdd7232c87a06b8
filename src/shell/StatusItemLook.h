#pragma once

#include <QString>

namespace tolm {

// How the tray icon looks for a tracking state: the filled, coloured icon while a session is
// tracked, the running time painted into it (and in the tooltip) when the user wants the timer
// shown; the plain icon while idle or paused.
struct StatusItemLook {
    bool tracking = false;
    QString caption; // painted into the icon; empty for none
    QString toolTip;
};

StatusItemLook statusItemLook(bool tracking, double elapsedSeconds, bool showTimer);

} // namespace tolm
