/*
 * Formats a count of seconds as a clock-style running time, with minutes and seconds padded to two
 * digits after the first field.
 */
#include "shell/ElapsedText.h"

#include <cmath>

namespace tolm {

QString formatElapsed(double seconds)
{
    // Non-finite input shows as 0:00; for example, 3725.9 truncates to 3725, which gives 1:02:05.
    const qint64 s = std::isfinite(seconds) ? qint64(std::trunc(seconds)) : 0;
    const qint64 minutes = (s % 3600) / 60;
    const qint64 secs = s % 60;
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    if (s < 3600)
        return QString::number(minutes) + QLatin1Char(':') + two(secs);
    return QString::number(s / 3600) + QLatin1Char(':') + two(minutes) + QLatin1Char(':') + two(secs);
}

} // namespace tolm
