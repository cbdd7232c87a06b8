/*
 * Tests records held only in memory, with no store opened: the defaults a new project takes, the
 * hourly rate taken from the shared settings, duration and earnings sums, when a session counts as
 * running, idle totals, the two-way link between a session and its project, and Unicode
 * normalisation of names. Records come from the fixture's project and session helpers. Times come
 * from at(), which gives fixed UTC moments, so the expected values never depend on the local zone.
 */
#include "StoreFixture.h"

#include "model/ScopedSharedAppSettings.h"
#include "platform/fake/FakeClock.h"

namespace tolm::test {

namespace {

using RecordsTest = StoreFixture;

TEST_F(RecordsTest, NewProjectTakesItsArgumentsAndDefaults)
{
    // Day 5 at 09:00 UTC of the fixture's fixed month.
    const QDateTime now = at(5, 9);
    auto p = FCPProject::create(QStringLiteral("Reklama"), QStringLiteral("Klient A"), QStringLiteral("#FF0000"),
                                QStringLiteral("Pr"), 0, now);
    EXPECT_FALSE(p->id().isNull());
    EXPECT_EQ(p->name(), QStringLiteral("Reklama"));
    EXPECT_EQ(p->eventName(), QStringLiteral("Klient A"));
    EXPECT_EQ(p->color(), QStringLiteral("#FF0000"));
    EXPECT_EQ(p->appSource(), QStringLiteral("Pr"));
    EXPECT_EQ(p->createdAt(), now);
    EXPECT_FALSE(p->isArchived());
    EXPECT_FALSE(p->isPaid());
    EXPECT_FALSE(p->isHidden());
    EXPECT_FALSE(p->isIgnored());
    EXPECT_FALSE(p->paidAt());
    // The optional fields start out empty. EXPECT_FALSE checks that each optional has no value,
    // not that the value is zero.
    EXPECT_FALSE(p->budgetHours());
    EXPECT_FALSE(p->urlPattern());
    EXPECT_FALSE(p->originalFilePath());
    EXPECT_FALSE(p->autoDetectedName());
    EXPECT_FALSE(p->notes());
    EXPECT_TRUE(p->sessions().isEmpty());
    // Each create draws a fresh id, so two projects never share one by accident.
    EXPECT_NE(p->id(), project(QStringLiteral("other"))->id());
}

// The clock overload of create takes no rate. It reads defaultHourlyRate from the settings and
// keeps it only when it is above zero, so 0 and −5 both leave the rate unset.
TEST_F(RecordsTest, NewProjectGetsThePositiveDefaultRateOnly)
{
    const struct {
        const char *row;
        double defaultRate;
        std::optional<double> rate;
    } cases[] = {{"zero", 0, std::nullopt}, {"positive", 25, 25.0}, {"negative", -5, std::nullopt}};
    FakeClock clock(at(7, 9, 30));
    ScopedSharedAppSettings settings;
    for (const auto &c : cases) {
        settings.settings().defaultHourlyRate.set(c.defaultRate);
        auto p = FCPProject::create(QStringLiteral("x"), std::nullopt, QStringLiteral("#000000"),
                                    QStringLiteral("FCP"), clock);
        EXPECT_EQ(p->hourlyRate(), c.rate) << c.row;
        // The creation time comes from the clock passed in, not from the wall clock.
        EXPECT_EQ(p->createdAt(), clock.now()) << c.row;
    }
}

// Earnings are the total hours times the rate. For example, 3600 + 1800 s = 1.5 h, and 1.5 × 30 =
// 45. With no sessions there are no earnings even when a rate is set. A negative rate passes
// straight through: 1 h × −10 = −10.
TEST_F(RecordsTest, TotalDurationAndEarnings)
{
    const struct {
        const char *row;
        std::optional<double> rate;
        std::vector<double> sessions;
        double total;
        std::optional<double> earnings;
    } cases[] = {
        {"no sessions", 30.0, {}, 0, std::nullopt},
        {"rate and two sessions", 30.0, {3600, 1800}, 5400, 45.0},
        {"rate zero", 0.0, {7200}, 7200, 0.0},
        {"no rate", std::nullopt, {7200}, 7200, std::nullopt},
        {"negative rate", -10.0, {3600}, 3600, -10.0},
    };
    for (const auto &c : cases) {
        // Each row gets a fresh project, so sessions from earlier rows don't add to the total.
        auto p = project(QStringLiteral("p"));
        p->setHourlyRate(c.rate);
        // Each session starts one hour after the one before it, on day 2.
        int hour = 8;
        for (double seconds : c.sessions)
            session(p, at(2, hour++), seconds);
        EXPECT_DOUBLE_EQ(p->totalDuration(), c.total) << c.row;
        EXPECT_EQ(p->earnings(), c.earnings) << c.row;
    }
}

// A session with no end time counts as running. It starts with zero active time and zero idle
// time, and it is not manual.
TEST_F(RecordsTest, SessionRunsUntilItHasAnEnd)
{
    auto s = WorkSession::create(project(QStringLiteral("p")), at(3, 10));
    EXPECT_TRUE(s->isActive());
    EXPECT_EQ(s->activeDuration(), 0);
    EXPECT_EQ(s->totalIdle(), 0);
    EXPECT_FALSE(s->isManual());
    s->setEndedAt(at(3, 11));
    EXPECT_FALSE(s->isActive());
}

// totalIdle adds up the stored seconds, not the gap between each start and end. The second gap is
// 60 s, yet 120 + 60.5 = 180.5 is expected.
TEST_F(RecordsTest, TotalIdleSumsTheIdlePeriods)
{
    auto s = WorkSession::create(project(QStringLiteral("p")), at(3, 10));
    IdlePeriod::create(s, at(3, 10, 5), at(3, 10, 7), 120);
    IdlePeriod::create(s, at(3, 10, 20), at(3, 10, 21), 60.5);
    EXPECT_DOUBLE_EQ(s->totalIdle(), 180.5);
}

// setProject takes the session out of the old owner's list and adds it to the new owner's. Passing
// nullptr detaches it from both.
TEST_F(RecordsTest, MovingASessionKeepsBothProjectsInStep)
{
    auto a = project(QStringLiteral("a"));
    auto b = project(QStringLiteral("b"));
    auto s = session(a, at(4, 9), 600);
    ASSERT_EQ(a->sessions().size(), 1);
    s->setProject(b);
    EXPECT_TRUE(a->sessions().isEmpty());
    ASSERT_EQ(b->sessions().size(), 1);
    EXPECT_EQ(b->sessions().first(), s);
    s->setProject(nullptr);
    EXPECT_TRUE(b->sessions().isEmpty());
}

// A decomposed "e" plus combining acute is stored as the single precomposed é. This holds in
// create and in each name setter.
TEST_F(RecordsTest, NamesAreKeptInNormalFormC)
{
    const QString decomposed = QStringLiteral("Cafe\u0301");
    const QString composed = QStringLiteral("Caf\u00e9");
    auto p = FCPProject::create(decomposed, decomposed, QStringLiteral("#000000"), QStringLiteral("FCP"), 0, at(1, 1));
    EXPECT_EQ(p->name(), composed);
    EXPECT_EQ(p->eventName(), composed);
    p->setName(QStringLiteral("Zo\u0308e"));
    EXPECT_EQ(p->name(), QStringLiteral("Z\u00f6e"));
    p->setAutoDetectedName(decomposed);
    EXPECT_EQ(p->autoDetectedName(), composed);
}

} // namespace
} // namespace tolm::test
