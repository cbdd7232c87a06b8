/*
 * Tracking states compare equal within one second (10.2 and 10.9 match); other kinds ignore
 * elapsed.
 */
#include "tracking/TrackingState.h"

#include <cmath>

namespace tolm {

bool operator==(const TrackingState &a, const TrackingState &b)
{
    if (a.m_kind != b.m_kind)
        return false;
    if (a.m_kind != TrackingState::Kind::Tracking)
        return true;
    return std::abs(a.m_elapsed - b.m_elapsed) < 1.0;
}

} // namespace tolm
