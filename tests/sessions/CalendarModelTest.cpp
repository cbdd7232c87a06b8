/*
 * Drives CalendarModel directly, without widgets. It covers the displayed month and the selected
 * day, the cells built for a month, a search that narrows hours and dims days, and reload after
 * the store changes. cells() is given the day to treat as today. Sessions are placed through
 * CalendarFixture at Bratislava wall-clock times.
 */
#include "CalendarFixture.h"

#include "sessions/CalendarModel.h"

using namespace tolm;
using namespace tolm::test;

namespace {

class CalendarModelTest : public CalendarFixture {
protected:
    // Returns a pointer into the caller's list, valid only while that list lives. A day not in the
    // grid gives nullptr.
    static const CalendarCell *cellOf(const QList<CalendarCell> &cells, QDate day)
    {
        for (const CalendarCell &cell : cells) {
            if (cell.date == day)
                return &cell;
        }
        return nullptr;
    }
};

TEST_F(CalendarModelTest, StartsOnTodaysMonthWithTodaySelected)
{
    // The model starts from today: it shows that day's month and selects that day.
    CalendarModel model(*context, calendar(), QDate(2026, 12, 14));
    EXPECT_EQ(model.displayedMonth(), QDate(2026, 12, 1));
    EXPECT_EQ(model.selectedDay(), QDate(2026, 12, 14));
    EXPECT_FALSE(model.isSearching());
    EXPECT_TRUE(model.matchLine().isEmpty());
    const auto cells = model.cells(QDate(2026, 12, 14));
    // December 2026 begins on a Tuesday: 1 blank plus 31 days rounds up to 35 cells.
    EXPECT_EQ(cells.size(), 35);
    EXPECT_TRUE(cellOf(cells, QDate(2026, 12, 14))->isSelected);
    EXPECT_TRUE(cellOf(cells, QDate(2026, 12, 14))->isToday);
    EXPECT_FALSE(cellOf(cells, QDate(2026, 12, 15))->isToday);
}

TEST_F(CalendarModelTest, SteppingAcrossTheYearKeepsSelectionAndSearch)
{
    CalendarModel model(*context, calendar(), QDate(2026, 12, 14));
    model.setSearchText(QStringLiteral("klip"));
    model.changeMonth(1);
    EXPECT_EQ(model.displayedMonth(), QDate(2027, 1, 1));
    EXPECT_EQ(model.monthTitle(QLocale(QLocale::Slovak, QLocale::Slovakia)), QStringLiteral("Január 2027"));
    // Stepping the month moves only the display; the selection and the search text carry over.
    EXPECT_EQ(model.selectedDay(), QDate(2026, 12, 14));
    EXPECT_EQ(model.searchText(), QStringLiteral("klip"));
    // The selected day lies outside the month: no cell is highlighted, and none is today's.
    for (const CalendarCell &cell : model.cells(QDate(2026, 12, 14))) {
        EXPECT_FALSE(cell.isSelected);
        EXPECT_FALSE(cell.isToday);
    }
    model.changeMonth(-1);
    // Two steps back from January land on November of the previous year.
    model.changeMonth(-1);
    EXPECT_EQ(model.displayedMonth(), QDate(2026, 11, 1));
}

TEST_F(CalendarModelTest, CellsCountTheirSessionsAndTheSearchNarrowsThem)
{
    const auto klip = addProject(QStringLiteral("Klip"), QStringLiteral("Reklama"));
    const auto logo = addProject(QStringLiteral("Logo"), std::nullopt);
    addSession(klip, local(2026, 3, 2, 9), 3600);
    addSession(logo, local(2026, 3, 2, 11), 1800);
    addSession(logo, local(2026, 3, 3, 9), 7200);
    addSession(klip, local(2026, 3, 31, 23, 30), 5400); // runs into April, counts on 31 March
    addSession(klip, local(2026, 4, 1, 0, 0), 600);     // April's
    addSession(klip, local(2026, 2, 28, 12), 600);      // February's

    CalendarModel model(*context, calendar(), QDate(2026, 3, 2));
    auto cells = model.cells(QDate(2026, 3, 2));
    // A cell's hours sum that day's sessions: 3600 + 1800 s gives 1.5 on 2 March.
    EXPECT_DOUBLE_EQ(cellOf(cells, QDate(2026, 3, 2))->hours, 1.5);
    EXPECT_DOUBLE_EQ(cellOf(cells, QDate(2026, 3, 3))->hours, 2.0);
    EXPECT_DOUBLE_EQ(cellOf(cells, QDate(2026, 3, 31))->hours, 1.5);
    EXPECT_DOUBLE_EQ(cellOf(cells, QDate(2026, 3, 1))->hours, 0);
    // The selected day is 2 March, with both of its sessions.
    EXPECT_EQ(model.selectedDaySessions().size(), 2);

    // Spaces only are no search.
    model.setSearchText(QStringLiteral("   "));
    EXPECT_FALSE(model.isSearching());
    // A search of blanks dims nothing.
    EXPECT_FALSE(cellOf(model.cells({}), QDate(2026, 3, 3))->isDimmed);

    model.setSearchText(QStringLiteral("REKLAMA"));
    EXPECT_TRUE(model.isSearching());
    cells = model.cells(QDate(2026, 3, 2));
    EXPECT_DOUBLE_EQ(cellOf(cells, QDate(2026, 3, 2))->hours, 1.0); // only the matching session
    EXPECT_FALSE(cellOf(cells, QDate(2026, 3, 2))->isDimmed);
    // 3 March holds only the ungrouped Logo session. Under the search it is dimmed and shows 0
    // hours.
    EXPECT_TRUE(cellOf(cells, QDate(2026, 3, 3))->isDimmed);
    EXPECT_DOUBLE_EQ(cellOf(cells, QDate(2026, 3, 3))->hours, 0);
    // The count covers days of the displayed month only: 2 and 31 March match, while the April and
    // February Klip sessions lie outside the month.
    EXPECT_EQ(model.matchLine(), QStringLiteral("2 dni so zhodou"));
    EXPECT_EQ(model.selectedDaySessions().size(), 1);

    model.setSearchText(QStringLiteral("nič také"));
    EXPECT_EQ(model.matchLine(), QStringLiteral("Žiadne zhody"));
    // Other months hold matches, yet this one has none.
    model.setSearchText(QStringLiteral("klip"));
    model.changeMonth(2);
    // The search carries over to May, which has no Klip session, so the line reports no match even
    // though other months have some.
    EXPECT_EQ(model.matchLine(), QStringLiteral("Žiadne zhody"));
}

TEST_F(CalendarModelTest, SelectedDayOutsideTheMonthKeepsItsSessionsAndReloadSeesChanges)
{
    const auto klip = addProject(QStringLiteral("Klip"), std::nullopt);
    addSession(klip, local(2026, 3, 29, 0, 30), 600); // the day the clocks go forward
    CalendarModel model(*context, calendar(), QDate(2026, 3, 29));
    model.changeMonth(1);
    // The selected day's sessions stay after moving to April, even though the grid no longer holds
    // that day.
    EXPECT_EQ(model.selectedDaySessions().size(), 1);

    addSession(klip, local(2026, 3, 29, 23, 0), 600);
    addSession(klip, local(2026, 4, 2, 9, 0), 600);
    // reload re-reads the store, after which the second session of the selected day and the new
    // April cell appear.
    model.reload();
    EXPECT_EQ(model.selectedDaySessions().size(), 2);
    // 600 s on 2 April gives one sixth of an hour.
    EXPECT_DOUBLE_EQ(cellOf(model.cells({}), QDate(2026, 4, 2))->hours, 600 / 3600.0);
}

} // namespace
