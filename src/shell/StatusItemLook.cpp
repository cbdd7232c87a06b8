/*
 * Builds the tray icon's look from the tracking state and the user's timer setting.
 */
#include "shell/StatusItemLook.h"

#include "shell/ElapsedText.h"

namespace tolm {

StatusItemLook statusItemLook(bool tracking, double elapsedSeconds, bool showTimer)
{
    StatusItemLook look;
    look.toolTip = QStringLiteral("Tolm");
    // Tracking with the timer off yields the idle look: tracking stays false, the caption empty
    // and the tooltip just "Tolm".
    if (tracking && showTimer) {
        look.tracking = true;
        look.caption = formatElapsed(elapsedSeconds);
        look.toolTip += QLatin1Char(' ') + look.caption;
    }
    return look;
}

} // namespace tolm
