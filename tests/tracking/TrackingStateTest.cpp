#include "tracking/TrackingState.h"

#include <gtest/gtest.h>

using namespace tolm;

// Two tracking values are equal when their elapsed seconds differ by strictly less than one second,
// whichever comes first and whether or not they fall into the same whole second; different kinds
// are never equal, even where a tracking value's seconds are 0.
TEST(TrackingState, EqualityTable)
{
    const struct {
        const char *name;
        TrackingState a;
        TrackingState b;
        bool equal;
    } cases[] = {
        {"within one whole second", TrackingState::tracking(10.25), TrackingState::tracking(10.75), true},
        {"across a whole second", TrackingState::tracking(10.75), TrackingState::tracking(11.5), true},
        {"across a whole second, later first", TrackingState::tracking(11.5), TrackingState::tracking(10.75), true},
        {"exactly one second apart", TrackingState::tracking(10.25), TrackingState::tracking(11.25), false},
        {"exactly one second apart, later first", TrackingState::tracking(11.25), TrackingState::tracking(10.25), false},
        {"more than a second apart", TrackingState::tracking(10.0), TrackingState::tracking(12.5), false},
        {"idle and idle", TrackingState::idle(), TrackingState::idle(), true},
        {"paused and paused", TrackingState::paused(), TrackingState::paused(), true},
        {"idle and paused", TrackingState::idle(), TrackingState::paused(), false},
        {"idle and tracking at 0", TrackingState::idle(), TrackingState::tracking(0.0), false},
        {"tracking at 0 and paused", TrackingState::tracking(0.0), TrackingState::paused(), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        EXPECT_EQ(c.a != c.b, !c.equal) << c.name;
    }
}
