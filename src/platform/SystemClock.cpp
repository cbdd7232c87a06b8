/*
 * Reads the machine's wall clock through Qt, with one process-wide instance made on first use.
 */
#include "platform/Clock.h"

namespace tolm {

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

QDateTime SystemClock::nowUtc() const { return QDateTime::currentDateTimeUtc(); }

Clock &SystemClock::shared()
{
    static SystemClock clock;
    return clock;
}

} // namespace tolm
