/*
 * Drives IdleDetector through a fake platform whose scheduler, clock and idle-time source the
 * tests advance by hand. Every reported start and end is recorded in two lists. The threshold
 * comes from a lambda over a fixture field, so a test can change it between checks.
 */
#include "tracking/IdleDetector.h"

#include "platform/fake/FakePlatform.h"

#include <gtest/gtest.h>

using namespace tolm;

namespace {

struct IdleFixture : ::testing::Test {
    FakePlatform platform{QDateTime(QDate(2026, 2, 2), QTime(10, 0))};
    // These tests read it as minutes: 2 makes 120 seconds without input the boundary.
    int threshold = 2;
    // The lambda captures this, so each check sees the field's current value.
    IdleDetector detector{platform.clock, platform.scheduler, platform.idleTime, [this] { return threshold; }};
    QList<QDateTime> starts;
    QList<QDateTime> ends;

    void SetUp() override
    {
        detector.onIdleStarted = [this](const QDateTime &at) { starts << at; };
        detector.onIdleEnded = [this](const QDateTime &at) { ends << at; };
    }
    QDateTime at(int h, int m, int s) const { return QDateTime(QDate(2026, 2, 2), QTime(h, m, s)); }
};

} // namespace

TEST_F(IdleFixture, IdlenessIsDatedAtTheLastInputAndItsEndAtTheCheck)
{
    detector.start();
    platform.idleTime.input(); // 10:00:00
    // Checks run every 10 seconds. At 2:10 the 130 idle seconds pass 120, and the start is dated
    // 130 seconds back, at the input.
    platform.scheduler.advance(130); // checks at :10 … 2:10
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts.first(), at(10, 0, 0));
    EXPECT_TRUE(detector.isCurrentlyIdle());

    platform.scheduler.advance(600); // still away: nothing more is reported
    EXPECT_EQ(starts.size(), 1);

    platform.scheduler.advance(173); // 10:15:03
    platform.idleTime.input();
    platform.scheduler.advance(10);
    ASSERT_EQ(ends.size(), 1);
    // 903 seconds after start is 10:15:03. The next 10-second check falls at 10:15:10, and that
    // check dates the end.
    EXPECT_EQ(ends.first(), at(10, 15, 10));
    EXPECT_FALSE(detector.idleStartTime().has_value());
}

TEST_F(IdleFixture, SecondsEqualToTheThresholdNeitherStartNorEnd)
{
    // Idleness starts only above the threshold and ends only below it, so exactly 120 seconds does
    // neither.
    platform.idleTime.setSeconds(120.0);
    detector.checkIdle();
    EXPECT_TRUE(starts.isEmpty());
    platform.idleTime.setSeconds(121.0);
    detector.checkIdle();
    platform.idleTime.setSeconds(120.0);
    detector.checkIdle();
    EXPECT_EQ(starts.size(), 1);
    EXPECT_TRUE(ends.isEmpty());
}

TEST_F(IdleFixture, ThresholdChangesApplyAtTheNextCheck)
{
    platform.idleTime.setSeconds(200.0);
    detector.checkIdle();
    EXPECT_EQ(starts.size(), 1);
    // Five minutes is 300 seconds, so the same 200 idle seconds now fall below it and end the
    // idleness.
    threshold = 5;
    detector.checkIdle();
    EXPECT_EQ(ends.size(), 1);
}

TEST_F(IdleFixture, StopForgetsIdlenessWithoutReportingAnEndAndStartReplacesTheTimer)
{
    detector.start();
    detector.start();
    EXPECT_EQ(platform.scheduler.activeTimers(), 1);
    platform.idleTime.setSeconds(500);
    platform.scheduler.advance(10);
    EXPECT_EQ(starts.size(), 1);
    detector.stop();
    EXPECT_FALSE(detector.isCurrentlyIdle());
    EXPECT_TRUE(ends.isEmpty());
    EXPECT_EQ(platform.scheduler.activeTimers(), 0);

    detector.start(); // still away after waking: a new start at the first check
    platform.scheduler.advance(10);
    EXPECT_EQ(starts.size(), 2);
}
