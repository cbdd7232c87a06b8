#include "tracking/TrackingState.h"

#include <gtest/gtest.h>

using namespace tolm;

TEST(TrackingState, TrackingValuesAreEqualWithinLessThanOneSecond)
{
    EXPECT_EQ(TrackingState::tracking(100.0), TrackingState::tracking(100.99));
    EXPECT_EQ(TrackingState::tracking(10.2), TrackingState::tracking(10.9));
    EXPECT_NE(TrackingState::tracking(100.0), TrackingState::tracking(101.0));
    EXPECT_NE(TrackingState::tracking(10.2), TrackingState::tracking(11.2));
}

TEST(TrackingState, KindsAreEqualOnlyToThemselves)
{
    EXPECT_EQ(TrackingState::idle(), TrackingState::idle());
    EXPECT_EQ(TrackingState::paused(), TrackingState::paused());
    EXPECT_NE(TrackingState::idle(), TrackingState::paused());
    EXPECT_NE(TrackingState::idle(), TrackingState::tracking(0.0));
    EXPECT_NE(TrackingState::paused(), TrackingState::tracking(0.0));
}
