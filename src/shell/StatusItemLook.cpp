#include "shell/StatusItemLook.h"

#include "shell/ElapsedText.h"

namespace tolm {

StatusItemLook statusItemLook(bool tracking, double elapsedSeconds, bool showTimer)
{
    StatusItemLook look;
    look.tracking = tracking;
    look.toolTip = QStringLiteral("Tolm");
    if (tracking && showTimer) {
        look.caption = formatElapsed(elapsedSeconds);
        look.toolTip += QLatin1Char(' ') + look.caption;
    }
    return look;
}

} // namespace tolm
