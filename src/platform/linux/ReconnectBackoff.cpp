#include "platform/linux/ReconnectBackoff.h"

#include <algorithm>

namespace tolm::linux_platform {

// The delay doubles once per earlier failure and stops at the cap: with 0, 1, 2 or 5 earlier
// failures it is 1, 2, 4 or 30 s (32 capped to 30).
double ReconnectBackoff::failed()
{
    double delay = kFirstDelaySeconds;
    for (int i = 0; i < m_failures && delay < kLongestDelaySeconds; ++i)
        delay *= 2.0;
    ++m_failures;
    return std::min(delay, kLongestDelaySeconds);
}

} // namespace tolm::linux_platform
