/*
 * Checks groupExportPeriod, which turns an export mode, the current time and a time zone into a
 * reporting period. The local times are in Europe/Bratislava around the spring change of clocks.
 * Mode 0 expects the same wall-clock time seven days back, mode 1 midnight on the first of the
 * month, and mode 3 with nothing to go on just now. Any other mode is a custom range of whole days
 * from first to last, and gives no period when last precedes first.
 */
#include "projects/GroupExportRange.h"

#include "model/QtPrinters.h"

#include <gtest/gtest.h>

using namespace tolm;

namespace {
// A zone with daylight saving, so a week that crosses the change is shorter than seven days of
// seconds.
const QTimeZone bratislava("Europe/Bratislava");

// Builds a wall-clock time in that zone, with seconds and milliseconds zero unless given.
QDateTime local(int y, int m, int d, int h, int min, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s, ms), bratislava);
}
} // namespace

TEST(GroupExportRange, PeriodsOfEachMode)
{
    ASSERT_TRUE(bratislava.isValid());
    // Summer time began on Sunday 29 March 2026 at 02:00.
    const QDateTime afterChange = local(2026, 4, 2, 10, 0);
    const QDateTime midMonth = local(2026, 7, 15, 14, 20);
    const QDate none;
    struct Case {
        const char *what;
        int mode;
        QDateTime now;
        QDate first, last;
        std::optional<ReportPeriod> period;
    } cases[] = {
        {"week across the change of clocks: 10:00 seven days ago", 0, afterChange, none, none,
         ReportPeriod{local(2026, 3, 26, 10, 0), afterChange}},
        {"week without a change", 0, midMonth, none, none, ReportPeriod{local(2026, 7, 8, 14, 20), midMonth}},
        {"month: from the 1st at 00:00", 1, midMonth, none, none, ReportPeriod{local(2026, 7, 1, 0, 0), midMonth}},
        {"month starting in winter time, now in summer time", 1, afterChange, none, none,
         ReportPeriod{local(2026, 4, 1, 0, 0), afterChange}},
        {"custom: whole days", 2, midMonth, QDate(2026, 6, 15), QDate(2026, 7, 15),
         ReportPeriod{local(2026, 6, 15, 0, 0), local(2026, 7, 15, 23, 59, 59, 999)}},
        {"custom: one day", 2, midMonth, QDate(2026, 3, 29), QDate(2026, 3, 29),
         ReportPeriod{local(2026, 3, 29, 0, 0), local(2026, 3, 29, 23, 59, 59, 999)}},
        {"custom: last day before the first", 2, midMonth, QDate(2026, 7, 2), QDate(2026, 7, 1), std::nullopt},
        {"any other value is custom", 7, midMonth, QDate(2026, 7, 1), QDate(2026, 7, 2),
         ReportPeriod{local(2026, 7, 1, 0, 0), local(2026, 7, 2, 23, 59, 59, 999)}},
        {"all time without a session: just now", 3, midMonth, none, none, ReportPeriod{midMonth, midMonth}},
    };
    for (const Case &c : cases) {
        // The final argument is empty in every call; with it so, mode 3 gives a zero-length period
        // at now.
        const auto period = groupExportPeriod(c.mode, c.now, bratislava, c.first, c.last, {});
        ASSERT_EQ(period.has_value(), c.period.has_value()) << c.what;
        if (!period)
            continue;
        EXPECT_EQ(period->start, c.period->start) << c.what;
        EXPECT_EQ(period->end, c.period->end) << c.what;
    }
    // The week across the change is an hour short of seven days.
    const auto week = groupExportPeriod(0, afterChange, bratislava, none, none, {});
    // From 26 March 10:00 at UTC+1 to 2 April 10:00 at UTC+2 is 604800 - 3600 = 601200 seconds.
    EXPECT_EQ(week->start.secsTo(week->end), 7 * 86400 - 3600);
}
