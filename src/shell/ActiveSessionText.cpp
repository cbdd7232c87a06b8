/*
 * Turns the session flags and the codes of the running creative applications into the status line
 * the popover shows, and gives the timer text. The grace period wins over tracking, and tracking
 * wins over the application list. The line is a plain value, so a caller can compare two of them
 * to see whether anything changed.
 */
#include "shell/ActiveSessionText.h"

#include "model/Formatting.h"
#include "ui/ShellStyle.h"

#include <QCoreApplication>

namespace tolm {

ActiveStatusLine activeStatusLine(bool inGracePeriod, bool tracking, const QStringList &runningAppCodes)
{
    ActiveStatusLine line;
    if (inGracePeriod) {
        line.kind = ActiveStatusLine::Kind::Grace;
        line.text = QCoreApplication::translate("ActiveSession", "Prepnuté – časovač beží");
        line.icon = QStringLiteral(":/shell/icons/hourglass.svg");
        line.colour = style::yellow();
        line.bold = true;
    } else if (tracking) {
        line.kind = ActiveStatusLine::Kind::Working;
        line.text = QCoreApplication::translate("ActiveSession", "Pracujem");
        line.icon = QStringLiteral(":/shell/icons/record-circle.svg");
        line.colour = style::orange();
        line.bold = true;
    } else if (runningAppCodes.isEmpty()) {
        line.kind = ActiveStatusLine::Kind::NoCreativeApp;
        line.text = QCoreApplication::translate("ActiveSession", "Žiadna kreatívna app");
        line.icon = QStringLiteral(":/shell/icons/timer.svg");
        line.colour = style::secondaryText();
    } else {
        // Only this branch fills appCodes and leaves icon empty, so the view draws one badge per
        // code and then the text.
        line.kind = ActiveStatusLine::Kind::RunningApps;
        line.text = QCoreApplication::translate("ActiveSession", "beží");
        line.colour = style::secondaryText();
        line.appCodes = runningAppCodes;
    }
    return line;
}

QString activeTimerText(bool tracking, double elapsedSeconds)
{
    return tracking ? clockText(elapsedSeconds) : QStringLiteral("0:00:00");
}

} // namespace tolm
