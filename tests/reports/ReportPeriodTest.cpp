/*
 * Checks how report periods are derived and measured in the Bratislava zone. reportDateRange turns
 * a mode, two custom bounds and the current moment into a ReportPeriod, and contains treats both
 * of its ends as inside. ReportPeriod::day and daysInRange count days across the daylight-saving
 * changes, and ReportCalendar::weekOfYear numbers weeks under ISO and Sunday-first rules. The last
 * test compares LocalTimeTable's wall-clock lookups with QTimeZone, moment by moment. Every
 * expected moment is built through local(), so each test reads in wall-clock time.
 */
#include "reports/ReportPeriod.h"
#include "reports/ReportCalendar.h"
#include "reports/TimeStatistics.h"

#include <gtest/gtest.h>

using namespace tolm;

namespace {

// One zone object shared by bratislava() and local(), so calendar periods and expected moments use
// the same rules.
const QTimeZone kBratislava("Europe/Bratislava");

ReportCalendar bratislava()
{
    return ReportCalendar(kBratislava, WeekRules{});
}

// Wall-clock time in Bratislava; the default hour of zero gives that day's local midnight, which
// is what period starts are compared against.
QDateTime local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), kBratislava);
}

} // namespace

TEST(ReportPeriod, FixedRangesStartAtMidnightAndEndNow)
{
    struct Row {
        const char *name;
        int mode;
        QDateTime now;
        QDateTime start;
    };
    // Mode 0 counts today plus the six days before it, so 12 March gives 6 March. Over the spring
    // change on 30 March, 1 April still gives 26 March at local midnight, not a moment an hour
    // off.
    const Row rows[] = {
        {"seven days: six days before today", 0, local(2025, 3, 12, 15, 20), local(2025, 3, 6)},
        {"seven days across the month's start", 0, local(2025, 3, 2, 9), local(2025, 2, 24)},
        {"seven days over the spring change", 0, local(2025, 4, 1, 10), local(2025, 3, 26)},
        {"month: the first at midnight", 1, local(2025, 3, 12, 15, 20), local(2025, 3, 1)},
        {"month on its first day", 1, local(2025, 3, 1, 0, 0, 1), local(2025, 3, 1)},
        {"year: 1 January", 2, local(2025, 7, 4, 8), local(2025, 1, 1)},
        {"summer time month", 1, local(2025, 7, 31, 23, 59), local(2025, 7, 1)},
    };
    for (const Row &row : rows) {
        // Fixed modes ignore the two custom bounds, passed here as null moments, and end at now
        // itself.
        const ReportPeriod period = reportDateRange(row.mode, {}, {}, row.now, bratislava());
        EXPECT_EQ(period.start, row.start) << row.name;
        EXPECT_EQ(period.end, row.now) << row.name;
    }
}

TEST(ReportPeriod, CustomRangeStartsAtTheStartsDayAndEndsExactlyAtTheEnd)
{
    const QDateTime now = local(2025, 6, 1, 12);
    // Every mode outside 0, 1 and 2 tried here falls back to the custom range.
    for (int mode : {3, 4, -1, 99}) {
        const ReportPeriod period =
            reportDateRange(mode, local(2025, 3, 5, 17, 45), local(2025, 3, 10, 12), now, bratislava());
        // Only the start is moved back to its day's midnight; the end keeps its 12:00.
        EXPECT_EQ(period.start, local(2025, 3, 5)) << mode;
        EXPECT_EQ(period.end, local(2025, 3, 10, 12)) << mode;
    }
    // An end before the start stays as it is.
    const ReportPeriod backwards = reportDateRange(3, local(2025, 3, 10, 9), local(2025, 3, 5), now, bratislava());
    // The bounds are not swapped: the start still snaps to midnight and the end is kept as given.
    EXPECT_EQ(backwards.start, local(2025, 3, 10));
    EXPECT_EQ(backwards.end, local(2025, 3, 5));
}

TEST(ReportPeriod, BothEndsBelongToThePeriod)
{
    const ReportPeriod period{local(2025, 3, 1), local(2025, 3, 10, 12)};
    // Both bounds are inclusive, so the first moments excluded are one second outside either end.
    EXPECT_TRUE(period.contains(local(2025, 3, 1)));
    EXPECT_TRUE(period.contains(local(2025, 3, 10, 12)));
    EXPECT_FALSE(period.contains(local(2025, 2, 28, 23, 59, 59)));
    EXPECT_FALSE(period.contains(local(2025, 3, 10, 12, 0, 1)));
}

TEST(ReportPeriod, DayRunsFromItsMidnightToTheNext)
{
    // 30 March loses an hour in spring, yet the day still runs from its local midnight to the
    // next.
    EXPECT_EQ(ReportPeriod::day(QDate(2025, 3, 30), bratislava()),
              (ReportPeriod{local(2025, 3, 30), local(2025, 3, 31)}));
    // The autumn change: a day of 25 hours.
    const ReportPeriod autumn = ReportPeriod::day(QDate(2025, 10, 26), bratislava());
    // On 26 October the clocks go back, so midnight to midnight is 25 hours; an end taken as start
    // plus 24 hours would stop an hour early.
    EXPECT_EQ(autumn.start.secsTo(autumn.end), 25 * 3600);
}

TEST(ReportPeriod, DaysInRangeCountsWholeElapsedDaysPlusOne)
{
    struct Row {
        const char *name;
        QDateTime start;
        QDateTime end;
        int days;
    };
    // From 5 March 18:00 to 7 March 09:00 is 39 hours, one whole day, giving 2 although three
    // dates are touched. An end before the start still counts 1.
    const Row rows[] = {
        {"same day", local(2025, 3, 12), local(2025, 3, 12, 15), 1},
        {"seven days to now", local(2025, 3, 6), local(2025, 3, 12, 15, 20), 7},
        {"month to the 12th", local(2025, 3, 1), local(2025, 3, 12, 0, 0, 1), 12},
        {"over the spring change (a 23-hour day)", local(2025, 3, 29), local(2025, 3, 31, 8), 3},
        {"over the autumn change (a 25-hour day)", local(2025, 10, 25), local(2025, 10, 27, 0, 30), 3},
        {"custom end before the start", local(2025, 3, 10), local(2025, 3, 5), 1},
        {"a custom end earlier in the day than the start", local(2025, 3, 5, 18), local(2025, 3, 7, 9), 2},
    };
    for (const Row &row : rows)
        EXPECT_EQ(daysInRange({row.start, row.end}, bratislava()), row.days) << row.name;
}

TEST(WeekNumbering, IsoWeeksAndWeeksStartingOnSunday)
{
    // The second field is the fewest days of the new year a week needs to be week 1: four for ISO,
    // one for the Sunday-first rules.
    const WeekRules iso{Qt::Monday, 4};
    const WeekRules us{Qt::Sunday, 1};
    struct Row {
        QDate date;
        WeekRules rules;
        WeekOfYear week;
    };
    // At both ends of the year the week's year may differ from the date's year, so rows compare
    // year and week separately.
    const Row rows[] = {
        {QDate(2025, 3, 1), iso, {2025, 9}},
        {QDate(2024, 12, 30), iso, {2025, 1}}, // Monday of the week that holds 1 January 2025
        {QDate(2024, 12, 29), iso, {2024, 52}},
        {QDate(2021, 1, 3), iso, {2020, 53}}, // Sunday: still the last week of 2020
        {QDate(2021, 1, 4), iso, {2021, 1}},
        {QDate(2026, 12, 31), iso, {2026, 53}},
        {QDate(2024, 12, 29), us, {2025, 1}}, // Sunday of the week that holds 1 January
        {QDate(2024, 12, 28), us, {2024, 52}},
        {QDate(2025, 3, 1), us, {2025, 9}},
        {QDate(2025, 3, 2), us, {2025, 10}},
    };
    for (const Row &row : rows) {
        const WeekOfYear week = ReportCalendar::weekOfYear(row.date, row.rules);
        EXPECT_EQ(week.year, row.week.year) << row.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(week.week, row.week.week) << row.date.toString(Qt::ISODate).toStdString();
    }
    // Slovak and German use ISO weeks; the United States start on Sunday with 1 January in week 1.
    EXPECT_EQ(WeekRules::of(QLocale(QLocale::Slovak, QLocale::Slovakia)), iso);
    EXPECT_EQ(WeekRules::of(QLocale(QLocale::English, QLocale::UnitedStates)), us);
}

TEST(LocalTimes, TableAgreesWithTheTimeZoneAcrossChanges)
{
    const QDateTime from = local(2025, 1, 1);
    const QDateTime to = local(2026, 1, 1);
    // The table spans 2025 only; the loop also samples three days on either side to check lookups
    // outside that span.
    const LocalTimeTable table(kBratislava, from, to);
    // Every 37 minutes of the year, and moments outside the table's span.
    for (QDateTime moment = from.addDays(-3); moment < to.addDays(3); moment = moment.addSecs(37 * 60)) {
        const qint64 utc = moment.toMSecsSinceEpoch();
        const QDateTime wall = moment.toTimeZone(kBratislava);
        // The expected value re-reads the local wall date and time as if they were UTC, so
        // localMSecs is UTC milliseconds shifted by the zone's offset at that moment.
        const qint64 expected = QDateTime(wall.date(), wall.time(), Qt::UTC).toMSecsSinceEpoch();
        // ASSERT stops at the first mismatch instead of reporting one failure for every sampled
        // moment after it.
        ASSERT_EQ(table.localMSecs(utc), expected) << moment.toString(Qt::ISODate).toStdString();
        // Day numbers taken from the local milliseconds must map back to the wall date, also in
        // the hours where the UTC date is still the previous day.
        ASSERT_EQ(LocalTimeTable::dateOfDayNumber(LocalTimeTable::dayNumber(table.localMSecs(utc))), wall.date());
    }
}
