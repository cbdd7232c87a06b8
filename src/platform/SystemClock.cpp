#include "platform/Clock.h"

namespace tolm {

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

Clock &SystemClock::shared()
{
    static SystemClock clock;
    return clock;
}

} // namespace tolm
