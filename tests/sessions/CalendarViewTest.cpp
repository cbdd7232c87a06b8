/*
 * Exercises CalendarView as a shown widget, under a Slovak default locale and a clock set to 10:00
 * on 14 December 2026. It covers the weekday header, stepping months, clicking a day into its
 * breakdown, the search that dims and fades cells, and the export of a day. The fixture holds a
 * ScopedTimeZone for each test and puts the default locale back to C afterwards, so later tests
 * see no Slovak formats. Clicks go through QTest at a widget's centre, and animations are awaited
 * for up to one second. The last test only saves a picture of a filled November.
 */
#include "CalendarFixture.h"

#include "ui/ContentUnavailableView.h"
#include "reports/ExportOptionsSheet.h"
#include "sessions/CalendarView.h"
#include "sessions/DayCellWidget.h"
#include "sessions/DayDetailView.h"
#include "sessions/DayEventGroupRow.h"
#include "sessions/DayProjectRow.h"
#include "sessions/DayRowHeaderWidget.h"
#include "shell/Translation.h"
#include "ui/UnfoldingWidget.h"
#include "support/CapitalMarks.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace tolm;
using namespace tolm::test;

namespace {

class CalendarScreen : public CalendarFixture {
protected:
    CalendarScreen() : timeZone("Europe/Bratislava")
    {
        // The expected texts below are Slovak, so the locale must be set before any view is built.
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
        clock.set(local(2026, 12, 14, 10));
    }
    ~CalendarScreen() override { QLocale::setDefault(QLocale::c()); }

    // The view is a top-level window owned by the test. It is shown so that visibility checks and
    // clicks work on it.
    std::unique_ptr<CalendarView> openCalendar()
    {
        auto view = std::make_unique<CalendarView>(*context, clock, calendar());
        view->resize(900, 620);
        view->show();
        return view;
    }

    static void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
    // Runs pending events once, so updates from a store change reach the widgets before they are
    // read.
    static void settle() { QCoreApplication::processEvents(); }

    // Reads each group's label through its object name "groupName", in the order the detail lists
    // the groups.
    static QStringList groupNames(const DayDetailView &detail)
    {
        QStringList names;
        for (const DayEventGroupRow *row : detail.groupRows())
            names << row->findChild<QLabel *>(QStringLiteral("groupName"))->text();
        return names;
    }

    ScopedTimeZone timeZone;
};

TEST_F(CalendarScreen, TheWeekdayLettersKeepTheirMarks)
{
    const auto view = openCalendar();
    settle();
    QStringList letters;
    for (QLabel *label : view->weekdayLabels())
        letters << label->text();
    // Asserted so that index 3, the Thursday letter "Š", exists before its marks are checked.
    ASSERT_EQ(letters, (QStringList{"P", "U", "S", "Š", "P", "S", "N"}));
    // The Thursday letter carries a caron, which the label must still draw.
    EXPECT_TRUE(drawsCapitalMarks(view->weekdayLabels()[3]));
}

TEST_F(CalendarScreen, StepsMonthsAcrossTheYearBoundary)
{
    const auto view = openCalendar();
    EXPECT_EQ(view->titleLabel()->text(), QStringLiteral("December 2026"));
    // December 2026 has 1 blank and 31 days, giving 35 cells.
    EXPECT_EQ(view->dayCells().size(), 35);
    EXPECT_TRUE(view->cellOf(QDate(2026, 12, 14))->cell().isToday);
    EXPECT_TRUE(view->cellOf(QDate(2026, 12, 14))->cell().isSelected);

    click(view->nextButton());
    EXPECT_EQ(view->titleLabel()->text(), QStringLiteral("Január 2027"));
    EXPECT_EQ(view->dayCells().size(), 35); // 1 January 2027 is a Friday: 4 blanks and 31 days
    // Cells 0 to 3 are the blanks, so cell 3 holds no date.
    EXPECT_FALSE(view->dayCells()[3]->cell().date);
    EXPECT_EQ(view->dayCells()[4]->cell().date, QDate(2027, 1, 1));
    // The selected day stays, shown beside a month that does not hold it.
    EXPECT_EQ(view->dayDetail()->day(), QDate(2026, 12, 14));

    click(view->previousButton());
    click(view->previousButton());
    EXPECT_EQ(view->titleLabel()->text(), QStringLiteral("November 2026"));
    EXPECT_EQ(view->dayCells().size(), 42); // begins on a Sunday: 6 blanks and 30 days, six weeks
    // The header stays Monday-first in every month.
    EXPECT_EQ(view->weekdayLabels().first()->text(), QStringLiteral("P"));
}

TEST_F(CalendarScreen, ClickingADayShowsItsBreakdown)
{
    const auto klip = addProject(QStringLiteral("Klip"), QStringLiteral("Reklama"), 40, QStringLiteral("#e74c3c"));
    const auto logo = addProject(QStringLiteral("Logo"), std::nullopt, 30, QStringLiteral("#3498db"));
    addSession(klip, local(2026, 12, 10, 9, 0), 5400);
    addSession(klip, local(2026, 12, 10, 13, 15), 1800);
    addSession(logo, local(2026, 12, 10, 11, 0), 2700);
    addSession(logo, local(2026, 12, 11, 0, 0), 600); // the next day's

    const auto view = openCalendar();
    // 10 December holds 5400 + 1800 + 2700 = 9900 s, or 2.75 h, shown rounded as "2.8h". The
    // session at midnight on the 11th is not counted here.
    EXPECT_EQ(view->cellOf(QDate(2026, 12, 10))->hoursText(), QStringLiteral("2.8h"));
    // Before any click the detail shows today, 14 December, which has no sessions: a zero total
    // and the empty state, while the export button stays visible.
    EXPECT_EQ(view->dayDetail()->totalLabel()->text(), QStringLiteral("0m aktívnych"));
    EXPECT_TRUE(view->dayDetail()->emptyState()->isVisible());
    EXPECT_EQ(view->dayDetail()->emptyState()->title(), QStringLiteral("Žiadne sessions"));
    EXPECT_TRUE(view->dayDetail()->exportButton()->isVisible());

    click(view->cellOf(QDate(2026, 12, 10)));
    DayDetailView &detail = *view->dayDetail();
    EXPECT_TRUE(view->cellOf(QDate(2026, 12, 10))->cell().isSelected);
    EXPECT_FALSE(view->cellOf(QDate(2026, 12, 14))->cell().isSelected);
    EXPECT_EQ(detail.titleLabel()->text(), QStringLiteral("štvrtok 10. decembra 2026"));
    EXPECT_EQ(detail.totalLabel()->text(), QStringLiteral("2h 45m aktívnych"));
    EXPECT_FALSE(detail.emptyState()->isVisible());
    // The ungrouped Logo group comes first, ahead of Reklama.
    ASSERT_EQ(groupNames(detail), (QStringList{"Bez eventu", "Reklama"}));

    // Group rows start open with their projects closed; a project opens to its session lines.
    DayEventGroupRow *reklama = detail.groupRows()[1];
    ASSERT_EQ(reklama->projectRows().size(), 1);
    DayProjectRow *klipRow = reklama->projectRows()[0];
    EXPECT_FALSE(klipRow->isExpanded());
    click(klipRow->header());
    // Each line gives the start and end in local time, joined by an en dash, with the duration
    // beside them.
    EXPECT_EQ(klipRow->sessionLines(),
              (QList<QPair<QString, QString>>{{QStringLiteral("9:00 \u2013 10:30"), QStringLiteral("1h 30m")},
                                              {QStringLiteral("13:15 \u2013 13:45"), QStringLiteral("30m")}}));

    // A change of the store keeps what is open and shows the new session at once.
    addSession(klip, local(2026, 12, 10, 16, 0), 900);
    // Lets the view take in the new session before the rows are read again.
    settle();
    // The group row is fetched again instead of reusing the pointer taken before the store change.
    reklama = detail.groupRows()[1];
    EXPECT_TRUE(reklama->projectRows()[0]->isExpanded());
    EXPECT_EQ(reklama->projectRows()[0]->sessionLines().size(), 3);
    // The cell total rises by 900 s to 10800 s, which is 3.0 h.
    EXPECT_EQ(view->cellOf(QDate(2026, 12, 10))->hoursText(), QStringLiteral("3.0h"));

    // Opened by a click, the lines unfold over a moment and then take the height they need.
    click(reklama->projectRows()[0]->header());
    // The first click closed the row left open above; this second one opens it again and starts
    // the unfolding.
    click(reklama->projectRows()[0]->header());
    // QPointer turns null if the section is deleted while the test waits, which both the wait and
    // the ASSERT check.
    const QPointer<QWidget> lines = reklama->projectRows()[0]->sessionsSection();
    EXPECT_TRUE(isUnfolding(lines));
    // While it unfolds, the section's height is capped below what its lines need.
    EXPECT_LT(lines->maximumHeight(), lines->sizeHint().height());
    EXPECT_TRUE(QTest::qWaitFor([&] { return lines && !isUnfolding(lines); }, 1000));
    ASSERT_TRUE(lines);
    // Once the unfolding ends, the cap is lifted entirely rather than fixed at the final height.
    EXPECT_EQ(lines->maximumHeight(), QWIDGETSIZE_MAX);

    // Closing a group hides its projects; opening it again shows them closed.
    click(reklama->header());
    // A closed group holds no project rows at all, not hidden ones.
    EXPECT_TRUE(reklama->projectRows().isEmpty());
    click(reklama->header());
    ASSERT_EQ(reklama->projectRows().size(), 1);
    EXPECT_FALSE(reklama->projectRows()[0]->isExpanded());

    // A blank cell does nothing.
    click(view->dayCells()[0]);
    // Cell 0 is the blank before Tuesday 1 December, and clicking it keeps 10 December as the
    // detail's day.
    EXPECT_EQ(detail.day(), QDate(2026, 12, 10));
}

TEST_F(CalendarScreen, SearchDimsDaysWithoutMatches)
{
    const auto klip = addProject(QStringLiteral("Klip"), QStringLiteral("Reklama"));
    const auto logo = addProject(QStringLiteral("Logo"), std::nullopt);
    addSession(klip, local(2026, 12, 14, 9), 3600);
    addSession(logo, local(2026, 12, 14, 11), 1800);
    addSession(logo, local(2026, 12, 15, 9), 3600);
    addSession(klip, local(2026, 12, 16, 9), 600);
    const auto view = openCalendar();
    // Without a search, both the clear button and the match line stay hidden.
    EXPECT_FALSE(view->clearSearchButton()->isVisible());
    EXPECT_FALSE(view->matchLabel()->isVisible());

    QTest::keyClicks(view->searchField(), QStringLiteral("   "));
    EXPECT_FALSE(view->clearSearchButton()->isVisible()); // blanks are no search
    // Cleared so the next typing starts from an empty field.
    view->searchField()->clear();

    QTest::keyClicks(view->searchField(), QStringLiteral("REKLAMA"));
    EXPECT_TRUE(view->clearSearchButton()->isVisible());
    EXPECT_TRUE(view->matchLabel()->isVisible());
    // 14 and 16 December hold Klip sessions of the Reklama group, while 15 December has only Logo.
    EXPECT_EQ(view->matchLabel()->text(), QStringLiteral("2 dni so zhodou"));
    EXPECT_EQ(view->cellOf(QDate(2026, 12, 14))->hoursText(), QStringLiteral("1.0h"));
    EXPECT_TRUE(view->cellOf(QDate(2026, 12, 15))->cell().isDimmed);
    EXPECT_TRUE(view->cellOf(QDate(2026, 12, 15))->hoursText().isEmpty());
    // The selected day, 14 December, totals only its one matching hour.
    EXPECT_EQ(view->dayDetail()->totalLabel()->text(), QStringLiteral("1h 0m aktívnych"));
    // The day without a match fades to faint; the matching one stays.
    const DayCellWidget *faded = view->cellOf(QDate(2026, 12, 15));
    // Dimming fades the cell's painted opacity to 0.22 over time, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return qFuzzyCompare(faded->paintedOpacity(), 0.22); }, 1000));
    EXPECT_EQ(view->cellOf(QDate(2026, 12, 14))->paintedOpacity(), 1.0);

    click(view->nextButton());
    EXPECT_EQ(view->searchField()->text(), QStringLiteral("REKLAMA"));
    // The search text survives the step to January, where nothing matches.
    EXPECT_EQ(view->matchLabel()->text(), QStringLiteral("Žiadne zhody"));

    click(view->previousButton());
    const DayCellWidget *lit = view->cellOf(QDate(2026, 12, 15));
    // Back in December, the cell without a match is awaited at 0.22 again before the search is
    // cleared.
    EXPECT_TRUE(QTest::qWaitFor([&] { return qFuzzyCompare(lit->paintedOpacity(), 0.22); }, 1000));
    click(view->clearSearchButton());
    EXPECT_TRUE(view->searchField()->text().isEmpty());
    EXPECT_FALSE(view->matchLabel()->isVisible());
    // With no search, the day's total is back to 1 h plus 30 min.
    EXPECT_EQ(view->dayDetail()->totalLabel()->text(), QStringLiteral("1h 30m aktívnych"));
    // Lit again over a moment, not at once.
    EXPECT_LT(lit->paintedOpacity(), 1.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return qFuzzyCompare(lit->paintedOpacity(), 1.0); }, 1000));
}

TEST_F(CalendarScreen, ExportOffersTheDaysProjectsOverTheDay)
{
    // Two projects share the name Klip in different groups, so the request must hold both as
    // separate projects.
    const auto adA = addProject(QStringLiteral("Klip"), QStringLiteral("Reklama A"));
    const auto adB = addProject(QStringLiteral("Klip"), QStringLiteral("Reklama B"));
    addSession(adA, local(2026, 12, 14, 9), 3600);
    addSession(adB, local(2026, 12, 14, 11), 1800);
    addSession(adA, local(2026, 12, 14, 14), 1800);
    const auto view = openCalendar();

    QList<ExportRequest> requests;
    // The hook is swapped so the click records its request instead of opening a sheet. The
    // previous opener is restored straight after, so the loop below opens the real sheet.
    const ExportSheetOpener before =
        setExportSheetOpener([&requests](QWidget *, const ExportRequest &request) { requests << request; });
    click(view->dayDetail()->exportButton());
    setExportSheetOpener(before);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].projects, (QList<ProjectPtr>{adA, adB}));
    // The period covers the selected day in local time, from midnight to one millisecond before
    // the next midnight.
    EXPECT_EQ(requests[0].period.start, local(2026, 12, 14));
    EXPECT_EQ(requests[0].period.end, local(2026, 12, 15).addMSecs(-1));

    // The real sheet opens over the calendar; cancelling it leaves the day as it was, and the button
    // opens it again.
    for (int round = 0; round < 2; ++round) {
        click(view->dayDetail()->exportButton());
        ExportOptionsSheet *sheet = nullptr;
        // The sheet is found as a child of the view and may appear only after the click returns,
        // so the test waits until it is visible.
        ASSERT_TRUE(waitUntil([&] { return (sheet = view->findChild<ExportOptionsSheet *>()) && sheet->isVisible(); }));
        EXPECT_EQ(sheet->model().request().projects.size(), 2);
        click(sheet->cancelButton());
        // Waits until no sheet is left, so the second round finds a new sheet and not the
        // cancelled one.
        ASSERT_TRUE(waitUntil([&] { return !view->findChild<ExportOptionsSheet *>(); }));
        // Cancelling changes nothing: 3600 + 1800 + 1800 s still reads 2h 0m.
        EXPECT_EQ(view->dayDetail()->totalLabel()->text(), QStringLiteral("2h 0m aktívnych"));
    }
}

TEST_F(CalendarScreen, Picture)
{
    const auto spot = addProject(QStringLiteral("Jarná kampaň – spot 30s"), QStringLiteral("Reklama Tatra"), 45,
                                 QStringLiteral("#8E44AD"));
    const auto banner =
        addProject(QStringLiteral("Bannery"), QStringLiteral("Reklama Tatra"), 30, QStringLiteral("#E67E22"));
    const auto logo = addProject(QStringLiteral("Logo Kaviareň"), std::nullopt, 35, QStringLiteral("#27AE60"));
    const auto clip =
        addProject(QStringLiteral("Svadba Nováková"), QStringLiteral("Svadby"), 40, QStringLiteral("#2980B9"));
    // Indexed by day, with index 0 unused. Each unit is half an hour of morning session, and days
    // above 2 units also get 20 minutes per unit in the afternoon.
    const int hours[] = {0, 3, 6, 1, 0, 0, 0, 2, 5, 8, 4, 1, 0, 0, 7, 3, 0, 2, 0, 0, 0, 1, 4, 6};
    for (int day = 1; day <= 23; ++day) {
        if (hours[day] > 0)
            addSession(day % 3 == 0 ? logo : spot, local(2026, 11, day, 9), hours[day] * 1800.0);
        if (hours[day] > 2)
            addSession(day % 2 ? clip : banner, local(2026, 11, day, 14), hours[day] * 1200.0);
    }
    addSession(spot, local(2026, 11, 24, 8, 30), 2 * 3600 + 600);
    addSession(banner, local(2026, 11, 24, 11, 0), 3600 + 900);
    addSession(spot, local(2026, 11, 24, 13, 0), 3600 + 1500);
    addSession(logo, local(2026, 11, 24, 15, 30), 2700);
    addSession(clip, local(2026, 11, 24, 17, 0), 1800);
    // A session without a project on the 24th.
    addSession(nullptr, local(2026, 11, 24, 19, 0), 600);
    // Set after the fixture's constructor, so the calendar opens on November with the 26th as
    // today.
    clock.set(local(2026, 11, 26, 10));

    const auto view = openCalendar();
    view->resize(960, 640);
    click(view->cellOf(QDate(2026, 11, 24)));
    // Opens the first project of the second group row, so the picture shows session lines.
    DayEventGroupRow *reklama = view->dayDetail()->groupRows()[1];
    click(reklama->projectRows()[0]->header());
    settle();
    const QImage picture = view->grab().toImage();
    // Saved under the sessions artifacts folder; a failed save fails the test.
    ASSERT_TRUE(picture.save(artifactsDir(QStringLiteral("sessions")) + QStringLiteral("/calendar.png")));
}

} // namespace
