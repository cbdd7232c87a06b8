/*
 * Checks the calendar helpers that need no widgets: the Monday-first month grid of optional dates,
 * the weekday and month labels, month stepping, a day cell's hours text and bar alpha,
 * search-query cleanup and filtering, and which day a session counts on. The first tests need no
 * store. The last two use CalendarFixture, so their sessions sit at Bratislava wall-clock times,
 * including the spring clock change. Table rows run under SCOPED_TRACE or a streamed message, so a
 * failure names its case.
 */
#include "CalendarFixture.h"

#include "sessions/CalendarGrid.h"

using namespace tolm;
using namespace tolm::test;

namespace {

// Counts the blank cells before the first dated one. On an empty or all-blank list it stops at the
// list's size.
int leadingBlanks(const QList<std::optional<QDate>> &cells)
{
    int blanks = 0;
    while (blanks < cells.size() && !cells[blanks])
        ++blanks;
    return blanks;
}

TEST(CalendarGrid, MonthGridHoldsTheMonthInWholeMondayWeeks)
{
    struct Row {
        const char *name;
        QDate month;
        int leading;
        int days;
        int cells;
    };
    // The month field may be any day of the month. The cell count is the blanks plus the days,
    // rounded up to whole weeks: 6 + 28 = 34 gives 35 for February 2026, and 5 + 31 = 36 gives 42
    // for January 2022.
    const Row rows[] = {
        {"February 2026 begins on a Sunday", QDate(2026, 2, 14), 6, 28, 35},
        {"February 2021 begins on a Monday: four rows, no padding", QDate(2021, 2, 1), 0, 28, 28},
        {"January 2022 begins on a Saturday: six rows", QDate(2022, 1, 31), 5, 31, 42},
        {"December 2026 begins on a Tuesday", QDate(2026, 12, 1), 1, 31, 35},
        {"February 2024, a leap year, begins on a Thursday", QDate(2024, 2, 29), 3, 29, 35},
        {"June 2025 begins on a Sunday", QDate(2025, 6, 1), 6, 30, 42},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto cells = monthGridDays(row.month);
        EXPECT_EQ(cells.size(), row.cells);
        EXPECT_EQ(leadingBlanks(cells), row.leading);
        // Asserted before the dereference below, so a grid with too few blanks or cells fails here
        // instead of reading an empty optional.
        ASSERT_TRUE(cells[row.leading]);
        EXPECT_EQ(*cells[row.leading], QDate(row.month.year(), row.month.month(), 1));
        int days = 0;
        // Every dated cell must lie in the month. The padding to whole weeks is therefore blanks,
        // never days of the next month.
        for (const auto &cell : cells) {
            if (cell) {
                EXPECT_EQ(cell->month(), row.month.month());
                ++days;
            }
        }
        EXPECT_EQ(days, row.days);
        // The 1st sits in the column of its weekday (Monday first).
        EXPECT_EQ(row.leading + 1, QDate(row.month.year(), row.month.month(), 1).dayOfWeek());
    }
    // An invalid date yields no grid at all rather than a grid of blanks.
    EXPECT_TRUE(monthGridDays(QDate()).isEmpty());
}

TEST(CalendarGrid, WeekdayHeaderStartsOnMonday)
{
    // Monday comes first even for the US locale, whose week begins on Sunday. The Slovak Thursday
    // letter keeps its diacritic.
    EXPECT_EQ(weekdaySymbols(QLocale(QLocale::Slovak, QLocale::Slovakia)),
              (QStringList{"P", "U", "S", "Š", "P", "S", "N"}));
    EXPECT_EQ(weekdaySymbols(QLocale(QLocale::English, QLocale::UnitedStates)),
              (QStringList{"M", "T", "W", "T", "F", "S", "S"}));
}

TEST(CalendarGrid, MonthTitleCapitalisesTheMonthName)
{
    struct Row {
        QLocale locale;
        QDate month;
        QString title;
    };
    // The month name is capitalised and followed by the year. The Japanese title has no capitals
    // and keeps the locale's own year-month order.
    const Row rows[] = {
        {QLocale(QLocale::Slovak, QLocale::Slovakia), QDate(2026, 12, 1), QStringLiteral("December 2026")},
        {QLocale(QLocale::Slovak, QLocale::Slovakia), QDate(2027, 1, 1), QStringLiteral("Január 2027")},
        {QLocale(QLocale::Czech, QLocale::CzechRepublic), QDate(2026, 5, 1), QStringLiteral("Květen 2026")},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QDate(2026, 3, 1), QStringLiteral("March 2026")},
        {QLocale(QLocale::Japanese, QLocale::Japan), QDate(2026, 12, 1), QString::fromUtf8("2026年12月")},
    };
    for (const Row &row : rows)
        EXPECT_EQ(monthTitle(row.month, row.locale), row.title) << row.locale.name().toStdString();
}

TEST(CalendarGrid, MonthsStepByTheCalendarAcrossYears)
{
    EXPECT_EQ(steppedMonth(QDate(2026, 12, 1), 1), QDate(2027, 1, 1));
    EXPECT_EQ(steppedMonth(QDate(2027, 1, 1), -1), QDate(2026, 12, 1));
    // Stepping from the 31st lands on the 1st of the next month, so no day is clamped into a
    // shorter month. A step of 0 only moves to the 1st.
    EXPECT_EQ(steppedMonth(QDate(2026, 1, 31), 1), QDate(2026, 2, 1));
    EXPECT_EQ(steppedMonth(QDate(2026, 3, 15), 0), QDate(2026, 3, 1));
}

TEST(CalendarGrid, DayHoursTextAndBarStrength)
{
    struct Row {
        double seconds;
        const char *text;
        float alpha;
    };
    // The text rounds to one decimal, while the alpha uses the unrounded hours in steps: below 0.5
    // h gives 0.25, below 2 h gives 0.5, below 5 h gives 0.75, and 5 h or more gives 1.0. So 7199
    // s reads "2.0h" yet keeps the 0.5 bar.
    const Row rows[] = {
        {5400, "1.5h", 0.5f},  {1799, "0.5h", 0.25f},  {1800, "0.5h", 0.5f},  {7199, "2.0h", 0.5f},
        {7200, "2.0h", 0.75f}, {17999, "5.0h", 0.75f}, {18000, "5.0h", 1.0f}, {36000, "10.0h", 1.0f},
    };
    const QColor orange(255, 149, 0);
    for (const Row &row : rows) {
        const double hours = row.seconds / 3600.0;
        EXPECT_EQ(dayHoursText(hours), QString::fromLatin1(row.text)) << row.seconds;
        const QColor bar = dayBarColor(hours, orange);
        EXPECT_NEAR(bar.alphaF(), row.alpha, 0.005) << row.seconds;
        // Only the alpha varies; the colour passed in is kept.
        EXPECT_EQ(bar.rgb(), orange.rgb());
    }
}

TEST(CalendarGrid, SearchQueryIsTrimmedAndLowerCased)
{
    // Trimming covers tabs, the no-break space and the em space, not only ASCII spaces.
    EXPECT_EQ(calendarSearchQuery(QStringLiteral("  \t Klip\u00a0")), QStringLiteral("klip"));
    EXPECT_TRUE(calendarSearchQuery(QStringLiteral(" \t\u2003 ")).isEmpty());
    // With zero matches the line is the same no-match text that the model and view tests expect.
    EXPECT_EQ(searchMatchLine(0), QStringLiteral("Žiadne zhody"));
}

class CalendarSessions : public CalendarFixture {};

TEST_F(CalendarSessions, SearchMatchesProjectOrGroupNames)
{
    const auto wedding = addProject(QStringLiteral("svadba novákovci"), QStringLiteral("Reklama Tatra"));
    const auto ungrouped = addProject(QStringLiteral("Logo"), std::nullopt);
    const auto accented = addProject(QStringLiteral("Žltý kôň"), std::nullopt);
    const auto s1 = addSession(wedding, local(2026, 3, 2, 9), 600);
    const auto s2 = addSession(ungrouped, local(2026, 3, 2, 10), 600);
    const auto s3 = addSession(accented, local(2026, 3, 2, 11), 600);
    const auto orphan = addSession(nullptr, local(2026, 3, 2, 12), 600);

    struct Row {
        const char *typed;
        QList<SessionPtr> found;
    };
    // The query is matched as one piece, so "reklama logo" finds nothing even though each word
    // alone matches some session. The session without a project is never found.
    const Row rows[] = {
        {"SVADBA", {s1}}, // capitals find a lower-case name
        {"tatra", {s1}},  // the group name matches too
        {"lo", {s2}},     // a project without a group, by its name
        {"zlty", {}},     // no folding of diacritics
        {"žltý", {s3}},   {"  kôň ", {s3}}, {"reklama logo", {}},
    };
    const QList<SessionPtr> all{s1, s2, s3, orphan};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(searchFilteredSessions(all, calendarSearchQuery(QString::fromUtf8(row.typed))), row.found);
    }
    // An empty query keeps every session, the one without a project included; a query never finds it.
    EXPECT_EQ(searchFilteredSessions(all, QString()), all);
    // An empty query keeps the orphan only through searchFilteredSessions itself; matching the
    // orphan against an empty query still fails.
    EXPECT_FALSE(sessionMatchesSearch(*orphan, QStringLiteral("")));
}

TEST_F(CalendarSessions, ASessionBelongsWhollyToTheDayItStarted)
{
    const auto p = addProject(QStringLiteral("Klip"), std::nullopt);
    const auto lateEvening = addSession(p, local(2026, 3, 28, 23, 30), 5400); // runs to 01:00
    const auto midnight = addSession(p, local(2026, 3, 29, 0, 0), 600);
    const auto afterChange = addSession(p, local(2026, 3, 29, 3, 30), 600); // clocks went 02:00 → 03:00
    const auto lastMinute = addSession(p, local(2026, 3, 29, 23, 59), 600);
    const auto nextDay = addSession(p, local(2026, 3, 30, 0, 0), 600);
    const QList<SessionPtr> all{lateEvening, midnight, afterChange, lastMinute, nextDay};

    // 29 March 2026 is the spring change, a 23-hour day. The 23:30 session of the 28th stays
    // wholly on the 28th although it ends at 01:00, and the sessions at 00:00, 03:30 and 23:59 all
    // count on the 29th.
    EXPECT_EQ(sessionsForDay(all, QDate(2026, 3, 28), calendar()), QList<SessionPtr>{lateEvening});
    EXPECT_EQ(sessionsForDay(all, QDate(2026, 3, 29), calendar()),
              (QList<SessionPtr>{midnight, afterChange, lastMinute}));
    EXPECT_EQ(sessionsForDay(all, QDate(2026, 3, 30), calendar()), QList<SessionPtr>{nextDay});
    // The whole 5400 s of the late session counts on its start day, 1.5 h, and none of it carries
    // into the next day.
    EXPECT_DOUBLE_EQ(dayTotalHours(sessionsForDay(all, QDate(2026, 3, 28), calendar())), 1.5);
    EXPECT_DOUBLE_EQ(dayTotalHours({}), 0);
}

} // namespace
