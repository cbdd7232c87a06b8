#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace tolm {

// The status line at the top of the popover: the grace period, the running creative applications
// (while nothing is tracked), or that work is being recorded.
struct ActiveStatusLine {
    enum class Kind { Grace, NoCreativeApp, RunningApps, Working };
    Kind kind = Kind::NoCreativeApp;
    QString text; // empty for RunningApps, where the badges speak
    QString icon; // icon resource; empty for RunningApps
    QColor colour;
    bool bold = false;
    QStringList appCodes; // RunningApps: the codes in order; the line ends with "beží"

    bool operator==(const ActiveStatusLine &) const = default;
};

ActiveStatusLine activeStatusLine(bool inGracePeriod, bool tracking, const QStringList &runningAppCodes);

// The running time of the current project: clock text while tracking, "0:00:00" otherwise.
QString activeTimerText(bool tracking, double elapsedSeconds);

} // namespace tolm
