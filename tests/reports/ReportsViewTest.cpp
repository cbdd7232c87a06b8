/*
 * Drives the report screen as a user would, on data each test builds in the fixture's store. The
 * clock stays at Wednesday 5 March 2025, 16:00, unless a test moves it. Tests click range and mode
 * segments, selection rows and the header button, then read figures back from the cards, summary
 * bar, selection rows and mode views, all in the screen's Slovak texts. Export tests put in an
 * opener that only catches the request, and put the previous opener back right after the click, so
 * no later test gets the catching one.
 */
#include "ReportsScreenFixture.h"
#include "reports/ReportsView.h"
#include "ReportFixtures.h"
#include "model/Invoice.h"
#include "model/ModelContext.h"
#include "model/ScopedSharedAppSettings.h"
#include "platform/fake/FakeClock.h"
#include "reports/BreakdownView.h"
#include "reports/ExportOptionsSheet.h"
#include "reports/ExportSheetModel.h"
#include "reports/FinanceModeView.h"
#include "reports/GlowingLineChartView.h"
#include "reports/ReportGroupHeaderRow.h"
#include "reports/ReportStatCard.h"
#include "reports/ReportSummaryBar.h"
#include "ui/SegmentedControlWidget.h"
#include "reports/SelectionListModel.h"
#include "reports/UnpaidInvoiceRow.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace tolm;
using namespace tolm::test;

namespace {

// An empty subclass, so these tests get their own suite name over the shared fixture.
class ReportsViewTest : public ReportsScreenFixture {};

} // namespace

TEST_F(ReportsViewTest, EmptyStoreShowsZeroAndDashes)
{
    auto view = show();
    // With no work, only the time card shows a value; the other three read a dash instead of a
    // zero.
    EXPECT_EQ(cardValues(*view), QStringList({"0m", "—", "—", "—"}));
    EXPECT_EQ(view->cards()[3]->label(), QStringLiteral("Najlepší deň"));
    EXPECT_EQ(view->selectionButton()->text(), QStringLiteral("Zrušiť výber"));
    EXPECT_EQ(view->summaryBar()->countText(), QStringLiteral("Vybrané projekty: 0"));
    EXPECT_FALSE(view->summaryBar()->exportButton()->isEnabled());
    EXPECT_TRUE(view->selectionRows()->rows().isEmpty());
}

TEST_F(ReportsViewTest, CardsListAndSelectionFollowTheUser)
{
    const ProjectPtr clip = project(QStringLiteral("Klip"), QStringLiteral("Kaviareň"), 40, QStringLiteral("FCP"),
                                    at(2025, 1, 2));
    const ProjectPtr logo = project(QStringLiteral("Logo"), QStringLiteral("Kaviareň"), std::nullopt,
                                    QStringLiteral("Ai"), at(2025, 1, 3));
    const ProjectPtr solo = project(QStringLiteral("Sólo"), std::nullopt, 30, QStringLiteral("Ps"), at(2025, 1, 4));
    const ProjectPtr old = project(QStringLiteral("Starý"), QStringLiteral("Svadba"), 50, QStringLiteral("Pr"),
                                   at(2024, 12, 1));
    session(clip, at(2025, 3, 3, 9), 3 * 3600);   // Monday 3 h
    session(clip, at(2025, 3, 4, 9), 3600);       // Tuesday 1 h
    session(logo, at(2025, 3, 4, 14), 1800);      // Tuesday 0.5 h
    session(solo, at(2025, 3, 1, 10), 1800);      // Saturday 0.5 h
    session(old, at(2025, 2, 20, 10), 7200);      // last month
    m_store->save();

    // The default period is the month: 1 March up to the clock's 16:00 on the 5th.
    auto view = show();
    // March 1 to now: 5 days, 5 hours, 40 × 4 + 30 × 0.5 = 175.
    EXPECT_EQ(cardValues(*view), QStringList({"5h 0m", "€175", "1.0h", "3.0h"}));
    // The best day was Monday 3 March with 3 h, and its label follows the app's locale, not a
    // fixed format.
    EXPECT_EQ(view->cards()[3]->label(), QLocale().toString(QDate(2025, 3, 3), QStringLiteral("ddd d.M.")));
    // Job headers come before their projects, and projects without a job go under "Ostatné". Starý
    // has no time in March, so it sits in the folded inactive section, whose title counts it.
    EXPECT_EQ(titles(*view), QStringList({"Kaviareň", "Klip", "Logo", "Ostatné", "Sólo", "Bez aktivity v období (1)"}));
    EXPECT_EQ(view->selectedCount()->text(), QStringLiteral("3 vybrané"));
    EXPECT_EQ(view->summaryBar()->moneyText(), QStringLiteral("€175"));
    EXPECT_TRUE(view->summaryBar()->exportButton()->isEnabled());

    // Unselecting a project changes every figure of the selection.
    clickRow(*view, QStringLiteral("Klip"));
    // Logo 0.5 h plus Sólo 0.5 h makes 1 h. Logo has no rate, so the money is 30 × 0.5 = 15. The
    // average is 1 h over 5 days, which is 0.2 h, and the best day is 0.5 h.
    EXPECT_EQ(cardValues(*view), QStringList({"1h 0m", "€15", "0.2h", "0.5h"}));
    EXPECT_EQ(view->selectionButton()->text(), QStringLiteral("Vybrať aktívne"));
    // Only Logo of the job's two projects is selected now, so the header mark shows Partly.
    EXPECT_EQ(view->selectionRows()->row(rowOf(*view, QStringLiteral("Kaviareň"))).mark, SelectionMark::Partly);

    // The job's mark selects all of its listed projects again, and a second click none.
    clickRow(*view, QStringLiteral("Kaviareň"), Spot::Mark);
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("5h 0m"));
    clickRow(*view, QStringLiteral("Kaviareň"), Spot::Mark);
    // Kaviareň's projects are all off now, leaving only Sólo's 30 minutes.
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("30m"));
    EXPECT_EQ(view->selectionRows()->row(rowOf(*view, QStringLiteral("Kaviareň"))).mark, SelectionMark::None);

    // The header button: all active projects, then none.
    QTest::mouseClick(view->selectionButton(), Qt::LeftButton);
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("5h 0m"));
    EXPECT_EQ(view->selectionButton()->text(), QStringLiteral("Zrušiť výber"));
    QTest::mouseClick(view->selectionButton(), Qt::LeftButton);
    // With nothing selected, the figures fall back to the empty-store texts, and export is
    // disabled.
    EXPECT_EQ(cardValues(*view), QStringList({"0m", "—", "—", "—"}));
    EXPECT_FALSE(view->summaryBar()->exportButton()->isEnabled());

    // An inactive project can be selected; it adds nothing but counts.
    // The section slides open: its rows are there at once and grow to their full height.
    clickRow(*view, QStringLiteral("Bez aktivity v období (1)"));
    EXPECT_TRUE(titles(*view).contains(QStringLiteral("Starý")));
    const auto rowHeight = [&] {
        return view->selectionList()->visualRect(view->selectionRows()->index(rowOf(*view, QStringLiteral("Starý")))).height();
    };
    EXPECT_TRUE(view->isMovingInactiveSection());
    // Right after the click the section is still growing, so the new row is only a few pixels
    // high.
    EXPECT_LT(rowHeight(), 10);
    QTRY_VERIFY(!view->isMovingInactiveSection());
    // Once the slide has ended, an inactive row is as tall as an ordinary one.
    EXPECT_EQ(rowHeight(), view->selectionList()->visualRect(view->selectionRows()->index(rowOf(*view, QStringLiteral("Klip")))).height());
    clickRow(*view, QStringLiteral("Starý"));
    EXPECT_EQ(view->summaryBar()->countText(), QStringLiteral("Vybrané projekty: 1"));
    // Starý has no time in March, so it raises the count to 1 while the time stays 0m.
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("0m"));

    // Closing keeps the rows until they have folded away; a click while it closes opens it again.
    clickRow(*view, QStringLiteral("Bez aktivity v období (1)"));
    EXPECT_TRUE(titles(*view).contains(QStringLiteral("Starý")));
    QTRY_VERIFY(!view->isMovingInactiveSection());
    EXPECT_FALSE(titles(*view).contains(QStringLiteral("Starý")));
    EXPECT_FALSE(view->model().showInactive());
    clickRow(*view, QStringLiteral("Bez aktivity v období (1)"));
    QTRY_VERIFY(!view->isMovingInactiveSection());
    // The second of these two quick clicks comes while the section is still closing, so the
    // section ends up open.
    clickRow(*view, QStringLiteral("Bez aktivity v období (1)"));
    clickRow(*view, QStringLiteral("Bez aktivity v období (1)"));
    QTRY_VERIFY(!view->isMovingInactiveSection());
    EXPECT_TRUE(view->model().showInactive());
    EXPECT_EQ(view->summaryBar()->countText(), QStringLiteral("Vybrané projekty: 1")) << "folding keeps the selection";

    // Folding a job hides its projects and survives a change of period, which selects anew.
    clickRow(*view, QStringLiteral("Kaviareň"), Spot::Name);
    EXPECT_FALSE(titles(*view).contains(QStringLiteral("Klip")));
    // The year includes Starý's February session, so a change of period selects all four projects
    // again: 5 h + 2 h makes 7 h.
    choose(view->rangePicker(), 2); // "Rok"
    EXPECT_FALSE(titles(*view).contains(QStringLiteral("Klip")));
    EXPECT_FALSE(view->model().showInactive()) << "the period change folds the inactive list";
    EXPECT_EQ(view->summaryBar()->countText(), QStringLiteral("Vybrané projekty: 4"));
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("7h 0m"));
    // Clicking the name a second time unfolds the job, even after the change of period.
    clickRow(*view, QStringLiteral("Kaviareň"), Spot::Name);
    EXPECT_TRUE(titles(*view).contains(QStringLiteral("Klip")));
}

TEST_F(ReportsViewTest, PeriodsAndCustomRange)
{
    const ProjectPtr clip = project(QStringLiteral("Klip"), std::nullopt, 40);
    session(clip, at(2025, 2, 26, 9), 3600);
    session(clip, at(2025, 3, 5, 9), 7200);
    m_store->save();
    auto view = show();
    // The custom row is only shown in the custom period.
    EXPECT_FALSE(view->customRangeRow()->isVisible());
    // In the month, only the 5 March session of 2 h counts; the one on 26 February falls outside.
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("2h 0m")); // "Mesiac"

    choose(view->rangePicker(), 0); // "7 dní": 27 February to today
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("2h 0m"));
    EXPECT_EQ(view->activityChart()->markerCount(), 1); // one day with work

    // The custom period starts a month back, so 26 February is in range: 1 h + 2 h makes 3 h.
    choose(view->rangePicker(), 3); // "Vlastný": a month back to now
    EXPECT_TRUE(view->customRangeRow()->isVisible());
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("3h 0m"));
    EXPECT_EQ(view->activityChart()->markerCount(), 0); // 29 days: no markers
    // An end on 1 March leaves only the 26 February hour.
    view->endPicker()->setDate(QDate(2025, 3, 1));
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("1h 0m"));
    // "Do" offers no day before "Od".
    view->startPicker()->setDate(QDate(2025, 2, 27));
    EXPECT_EQ(view->endPicker()->minimumDate(), QDate(2025, 2, 27));
    // The range is now 27 February to 1 March, which holds no session.
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("0m"));
}

TEST_F(ReportsViewTest, TheCustomPeriodCountsTheDaysItsPickersShow)
{
    const ProjectPtr clip = project(QStringLiteral("Klip"), std::nullopt, 40);
    session(clip, at(2025, 3, 3, 9), 3600);
    m_store->save();
    auto view = show();
    choose(view->rangePicker(), 3); // "Vlastný": "Do" shows today
    EXPECT_EQ(view->endPicker()->date(), QDate(2025, 3, 5));
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("1h 0m"));

    // Work started later today, after the screen was built, is work of the day "Do" shows.
    m_clock.advance(3600);
    session(clip, at(2025, 3, 5, 16, 30), 1800);
    m_store->save();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("1h 30m"));

    // "Od" moved past "Do" takes "Do" along: the picker and the figures name the same day.
    view->endPicker()->setDate(QDate(2025, 3, 1));
    // From 3 March to 1 March would be an empty range; moving "Od" below must pull "Do" along.
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("0m"));
    view->startPicker()->setDate(QDate(2025, 3, 3));
    EXPECT_EQ(view->endPicker()->date(), QDate(2025, 3, 3));
    EXPECT_EQ(view->model().customEndDate(), QDate(2025, 3, 3));
    // The range is now just 3 March, which brings that day's hour back.
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("1h 0m"));
}

TEST_F(ReportsViewTest, RestoringTheWindowKeepsAHandMadeSelection)
{
    const ProjectPtr clip = project(QStringLiteral("Klip"), std::nullopt, 40);
    const ProjectPtr logo = project(QStringLiteral("Logo"), std::nullopt, 40);
    session(clip, at(2025, 3, 3, 9), 3600);
    session(logo, at(2025, 3, 4, 9), 1800);
    m_store->save();
    // The screen as the main window holds it: one page of the window.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *view = new ReportsView(ReportsScreenModel::Services{m_store.get(), &m_settings.settings(), &m_clock},
                                 reportCalendar(), &window);
    layout->addWidget(view);
    window.resize(820, 760);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Unselecting Klip leaves Logo's 30 minutes.
    clickRow(*view, QStringLiteral("Klip"));
    ASSERT_EQ(view->cards()[0]->value(), QStringLiteral("30m"));

    window.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    window.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    // Minimising and restoring the window must not count as coming back into view, so the
    // hand-made selection stays.
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("30m"));
    EXPECT_EQ(view->summaryBar()->countText(), QStringLiteral("Vybrané projekty: 1"));

    // Coming into view again (another tab, then this one) selects the active projects anew.
    view->hide();
    view->show();
    // Both projects are selected again: 1 h + 30 m.
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("1h 30m"));
}

TEST_F(ReportsViewTest, ModesKeepTheSelectionAndBreakdownsCoverAllProjects)
{
    // Klip has app code "Bnd", which the apps breakdown titles "Blender". Ručný has no job, no
    // rate and no app.
    const ProjectPtr clip = project(QStringLiteral("Klip"), QStringLiteral("Kaviareň"), 40, QStringLiteral("Bnd"));
    const ProjectPtr hand = project(QStringLiteral("Ručný"), std::nullopt, std::nullopt, QString());
    session(clip, at(2025, 3, 3, 9), 3 * 3600);
    session(hand, at(2025, 3, 4, 9), 3600);
    m_store->save();
    auto view = show();
    clickRow(*view, QStringLiteral("Klip"));
    // With Klip unselected, only Ručný's hour is left.
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("1h 0m"));

    choose(view->modePicker(), 2); // "Zákazky"
    EXPECT_EQ(view->currentContent(), view->jobsView());
    ASSERT_EQ(view->jobsView()->rows().size(), 2);
    EXPECT_EQ(view->jobsView()->rows()[0].title, QStringLiteral("Kaviareň"));
    // Breakdowns cover every active project, not just the selection. Kaviareň holds Klip's 3 h of
    // the 4 h total (75 %), and its fee is 3 × 40 = 120.
    EXPECT_EQ(view->jobsView()->rows()[0].percentText, QStringLiteral("75%"));
    EXPECT_EQ(view->jobsView()->rows()[0].feeText, QStringLiteral("€120"));

    choose(view->modePicker(), 3); // "Aplikácie": hand-made projects are not listed
    ASSERT_EQ(view->appsView()->rows().size(), 1);
    EXPECT_EQ(view->appsView()->rows()[0].title, QStringLiteral("Blender"));
    EXPECT_EQ(view->appsView()->rows()[0].percentText, QStringLiteral("100%"));

    choose(view->rangePicker(), 0);
    choose(view->rangePicker(), 1);
    choose(view->modePicker(), 0);
    // Going to 7 days and then back to the month changes the period, and that selects all active
    // projects again.
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("4h 0m")); // the period change selected anew
    clickRow(*view, QStringLiteral("Klip"));
    choose(view->modePicker(), 3);
    choose(view->modePicker(), 0);
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("1h 0m")); // a mode change keeps it

    // Empty states.
    m_clock.set(at(2025, 5, 5, 12));
    choose(view->rangePicker(), 0);
    choose(view->modePicker(), 2);
    EXPECT_TRUE(view->jobsView()->showsEmptyState());
    EXPECT_EQ(view->jobsView()->emptyTitle(), QStringLiteral("Žiadne zákazky v období"));
    choose(view->modePicker(), 3);
    EXPECT_TRUE(view->appsView()->showsEmptyState());
}

TEST_F(ReportsViewTest, LiveFromTheStore)
{
    const ProjectPtr clip = project(QStringLiteral("Klip"), std::nullopt, 40);
    session(clip, at(2025, 3, 3, 9), 3600);
    m_store->save();
    auto view = show();
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("1h 0m"));

    // The engine starts a session: the project is active (listed) but adds no time until it ends.
    const ProjectPtr fresh = project(QStringLiteral("Nový"), std::nullopt, std::nullopt);
    const SessionPtr running = addRunningSession(fresh, at(2025, 3, 5, 15));
    m_store->insert(running);
    m_store->save();
    // The screen picks up the saved change on its own, so the test waits rather than reading at
    // once.
    ASSERT_TRUE(waitUntil([&] { return titles(*view).contains(QStringLiteral("Nový")); }));
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("1h 0m"));
    // It ends with 30 minutes; the new project stays unselected until the next reset.
    running->setEndedAt(at(2025, 3, 5, 15, 30));
    running->setActiveDuration(1800);
    m_store->save();
    // The new project was not selected when it appeared, so the test selects it to see its 30
    // minutes added to Klip's hour.
    clickRow(*view, QStringLiteral("Nový"));
    ASSERT_TRUE(waitUntil([&] { return view->cards()[0]->value() == QStringLiteral("1h 30m"); }));

    // A change of the currency redraws the money texts.
    m_settings.settings().currency.set(QStringLiteral("CZK"));
    // Klip's 1 h at rate 40 shows as 40 with the new symbol; the amount itself is not converted.
    ASSERT_TRUE(waitUntil([&] { return view->cards()[1]->value() == QStringLiteral("Kč40"); }))
        << view->cards()[1]->value().toStdString();
}

TEST_F(ReportsViewTest, ExportButtonHandsOverTheSelectionAndPeriod)
{
    const ProjectPtr older = project(QStringLiteral("Starší"), std::nullopt, 40, QStringLiteral("FCP"), at(2025, 1, 2));
    const ProjectPtr newer = project(QStringLiteral("Novší"), std::nullopt, 40, QStringLiteral("FCP"), at(2025, 2, 2));
    session(older, at(2025, 3, 3, 9), 3600);
    session(newer, at(2025, 3, 4, 9), 3600);
    m_store->save();
    std::optional<ExportRequest> opened;
    // Catches the request instead of opening the sheet.
    const ExportSheetOpener previous =
        setExportSheetOpener([&opened](QWidget *, const ExportRequest &request) { opened = request; });
    auto view = show();
    QTest::mouseClick(view->summaryBar()->exportButton(), Qt::LeftButton);
    setExportSheetOpener(previous);
    ASSERT_TRUE(opened);
    // Newer first: projects created on 2 February come before those created on 2 January.
    EXPECT_EQ(opened->projects, QList<ProjectPtr>({newer, older}));
    EXPECT_EQ(opened->period.start, at(2025, 3, 1));
    // The period runs from the start of the month to the clock's now, not to the end of the day.
    EXPECT_EQ(opened->period.end, at(2025, 3, 5, 16));
}

TEST_F(ReportsViewTest, AProjectHasOneFeeForThePeriodOnTheScreenInTheTimeReportAndInTheCsv)
{
    // 60 sessions of 1:01 at €40/h: 61 hours earn €2440, though each day's row reads €40.67.
    const ProjectPtr series =
        project(QStringLiteral("Seriál"), std::nullopt, 40, QStringLiteral("FCP"), at(2025, 1, 1));
    for (int day = 0; day < 60; ++day)
        session(series, at(2025, 1, 1, 10).addDays(day), 3660);
    // 673 s at €40/h and 5942 s at €38.50/h earn €7.48 and €63.55, €71.03 together, though their
    // unrounded sum, €71.024…, would read €71.02.
    const ProjectPtr logo =
        project(QStringLiteral("Logo"), QStringLiteral("Kaviareň"), 40, QStringLiteral("Ai"), at(2025, 1, 2));
    session(logo, at(2025, 3, 3, 9), 673);
    const ProjectPtr poster =
        project(QStringLiteral("Plagát"), QStringLiteral("Kaviareň"), 38.5, QStringLiteral("Ps"), at(2025, 1, 3));
    session(poster, at(2025, 3, 4, 9), 5942);
    m_store->save();

    auto view = show();
    choose(view->rangePicker(), 2); // "Rok": all three are active and selected
    // Reads the fee text that the selection list shows for a row, whether a project or a job
    // header.
    const auto rowMoney = [&view](const QString &title) {
        return view->selectionRows()->row(rowOf(*view, title)).moneyText;
    };
    EXPECT_EQ(rowMoney(QStringLiteral("Seriál")), QStringLiteral("€2440"));
    EXPECT_EQ(rowMoney(QStringLiteral("Logo")), QStringLiteral("€7.48"));
    EXPECT_EQ(rowMoney(QStringLiteral("Plagát")), QStringLiteral("€63.55"));
    // The job row adds its projects' rounded fees, 7.48 + 63.55.
    EXPECT_EQ(rowMoney(QStringLiteral("Kaviareň")), QStringLiteral("€71.03"));
    EXPECT_EQ(rowMoney(QStringLiteral("Ostatné")), QStringLiteral("€2440"));
    // 2440 + 71.03 is 2511.03, the same sum of rounded project fees in the card and in the summary
    // bar.
    EXPECT_EQ(view->cards()[1]->value(), QStringLiteral("€2511.03"));
    EXPECT_EQ(view->summaryBar()->moneyText(), QStringLiteral("€2511.03"));
    QStringList jobFees;
    for (const BreakdownRow &row : view->model().jobRows())
        jobFees.append(row.title + u' ' + row.feeText);
    EXPECT_EQ(jobFees, QStringList({QStringLiteral("Ostatné €2440"), QStringLiteral("Kaviareň €71.03")}));

    // The job's two projects alone: the total is their rows' sum.
    clickRow(*view, QStringLiteral("Seriál"));
    EXPECT_EQ(view->cards()[1]->value(), QStringLiteral("€71.03"));
    EXPECT_EQ(view->summaryBar()->moneyText(), QStringLiteral("€71.03"));

    // The time report and the CSV of all three show the same fees and totals to the cent.
    QTest::mouseClick(view->selectionButton(), Qt::LeftButton); // "Vybrať aktívne"
    std::optional<ExportRequest> opened;
    const ExportSheetOpener previous =
        setExportSheetOpener([&opened](QWidget *, const ExportRequest &request) { opened = request; });
    QTest::mouseClick(view->summaryBar()->exportButton(), Qt::LeftButton);
    setExportSheetOpener(previous);
    ASSERT_TRUE(opened);
    // The sheet's model is built straight from the caught request, without showing the sheet.
    ExportSheetModel sheet(*opened);
    sheet.setExportMode(1); // tables by day
    const ExportResult pdf = sheet.job(ExportFormat::Pdf, m_settings.settings(), m_clock.now()).render();
    ASSERT_TRUE(pdf.ok()) << pdf.error.toStdString();
    // The PDF is written into the test artifacts so it can be looked at, and pdfText reads the
    // text back from that file.
    const QString path = QDir(artifactsDir(QStringLiteral("reports"))).filePath(QStringLiteral("time-report-fees.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf.bytes);
    file.close();
    // The skip comes after the file is written, so the PDF is kept even without the PDF tools.
    if (!havePdfTools())
        GTEST_SKIP() << "poppler-utils are not installed";
    // Runs of spaces and tabs collapse to one space, so the matches below do not depend on column
    // widths.
    const auto flat = [&path](int page) {
        return pdfText(path, page).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    };
    const QString summary = flat(1);
    // Plagát 5942 s reads 1.7 h, Logo 673 s reads 0.2 h, and Seriál reads 61.0 h. The total, 226
    // 215 s, reads 62.8 h.
    for (const char *line : {"Kaviareň 1.8 h €71.03\n", "Plagát 1.7 h €38.50/h €63.55\n", "Logo 0.2 h €40/h €7.48\n",
                             "Ostatné 61.0 h €2440\n", "Seriál 61.0 h €40/h €2440\n", "Spolu 62.8 h €2511.03\n"})
        EXPECT_TRUE(summary.contains(QString::fromUtf8(line))) << line << "\n" << summary.toStdString();
    const QString pages = flat(0);
    // Day tables show h:mm and decimal hours: 5942 s is 1:39 and 1.65, and 673 s is 0:11 and 0.19.
    for (const char *line : {"1.7 hodín celkom · €63.55\n", "Spolu 1:39 1.65 €63.55\n", "0.2 hodín celkom · €7.48\n",
                             "Spolu 0:11 0.19 €7.48\n", "61.0 hodín celkom · €2440\n", "Spolu 61:00 61.00 €2440.00\n"})
        EXPECT_TRUE(pages.contains(QString::fromUtf8(line))) << line;
    // 61 minutes at 40 per hour is 40.666…, shown as 40.67 on each of the 60 days. The project's
    // total stays 2440.00, not 60 × 40.67.
    EXPECT_EQ(pages.count(QStringLiteral(" 1:01 1.02 €40.67\n")), 60) << "each day keeps its own fee";

    sheet.setExportMode(3); // one row per project and the grand total
    const QByteArray csv = sheet.job(ExportFormat::Csv, m_settings.settings(), m_clock.now()).render().bytes;
    // Columns are whole minutes, hours, rate and fee. The total's 3770 minutes is 3660 + 99 + 11,
    // which gives 62.83 hours, and its rate is left empty.
    EXPECT_TRUE(csv.endsWith("\"Plagát\",99,1.65,38.50,63.55\n"
                             "\"Logo\",11,0.19,40.00,7.48\n"
                             "\"Seriál\",3660,61.00,40.00,2440.00\n"
                             "\"--- TOTAL ---\",3770,62.83,,2511.03\n"))
        << csv.toStdString();
}

TEST_F(ReportsViewTest, FinanceMode)
{
    document(QStringLiteral("2025001"), at(2025, 3, 1), at(2025, 3, 15), true, 1000);            // 1200 paid
    document(QStringLiteral("2025002"), at(2025, 3, 2), at(2025, 3, 5, 9), false, 500);          // 600 due today
    // A proforma from a seller who is not a VAT payer: 100 with no VAT.
    document(QStringLiteral("2025003"), at(2025, 3, 3), at(2025, 3, 7), false, 100, false, QStringLiteral("proforma"));
    document(QStringLiteral("2024099"), at(2025, 1, 10), at(2025, 2, 20), false, 200);            // overdue 13 days
    // A quote offers work and is left out of every finance figure.
    document(QStringLiteral("Q1"), at(2025, 3, 3), at(2025, 3, 20), false, 9999, true, QStringLiteral("quote"));
    // CZK is kept out of the euro figures and only named in the currency note.
    document(QStringLiteral("CZ1"), at(2025, 3, 4), at(2025, 4, 20), true, 100, false, QStringLiteral("invoice"),
             QStringLiteral("CZK"));
    m_store->save();
    auto view = show();
    choose(view->modePicker(), 1);
    FinanceModeView *finance = view->financeView();
    EXPECT_EQ(view->currentContent(), finance);
    QStringList cards;
    for (const ReportStatCard *card : finance->cards())
        cards.append(card->value());
    // Invoiced in March (the proforma asks a deposit, the quote offers): 1200 + 600 + 100 = 1900;
    // paid 1300; unpaid 600; VAT 300.
    EXPECT_EQ(cards, QStringList({"€1.9k", "€1.3k", "€600.00", "€300.00"}));
    // The base is 1000 + 500 + 100 = 1600, and the VAT is 200 + 100 = 300.
    EXPECT_EQ(finance->vatLineText().simplified(), QStringLiteral("Základ: €1600.00 · DPH: €300.00 · Spolu: €1900.00"));
    EXPECT_TRUE(finance->showsChart());
    EXPECT_TRUE(finance->currencyNote().contains(QStringLiteral("EUR")));
    EXPECT_TRUE(finance->currencyNote().contains(QStringLiteral("CZK")));
    ASSERT_EQ(finance->overdueRows().size(), 1);
    EXPECT_EQ(finance->overdueRows()[0]->content().number, QStringLiteral("2024099"));
    // Due on 20 February and counted from 5 March: 13 days.
    EXPECT_EQ(finance->overdueRows()[0]->content().dueText, QStringLiteral("Po splatnosti 13 dní"));
    ASSERT_EQ(finance->upcomingRows().size(), 2);
    // Due at 09:00 today, so it is still upcoming rather than overdue.
    EXPECT_EQ(finance->upcomingRows()[0]->content().number, QStringLiteral("2025002"));
    EXPECT_EQ(finance->upcomingRows()[1]->content().number, QStringLiteral("2025003"));
    // 20 % of 500.
    EXPECT_EQ(finance->upcomingRows()[0]->content().vatText, QStringLiteral("+ €100.00 DPH"));
    // The proforma from a seller who is not a VAT payer has no VAT text.
    EXPECT_TRUE(finance->upcomingRows()[1]->content().vatText.isEmpty());

    // A period without documents: placeholder in place of the chart, the unpaid list stays.
    choose(view->rangePicker(), 3);
    view->startPicker()->setDate(QDate(2024, 6, 1));
    view->endPicker()->setDate(QDate(2024, 6, 30));
    EXPECT_FALSE(finance->showsChart());
    EXPECT_TRUE(finance->visibleTexts().contains(QStringLiteral("Žiadne faktúry v období")));
    // Overdue rows do not depend on the chosen period.
    EXPECT_EQ(finance->overdueRows().size(), 1);
}

// The expected payments follow what is still owed, and count days from the due day. An hour before
// noon: an invoice due yesterday (stored at midday) is overdue one day; an invoice its credit note
// credits in full asks nothing; a refund credit note of a paid invoice, six days past the due date it
// no longer prints, is owed to the buyer and never overdue.
TEST_F(ReportsViewTest, FinanceOverdueFollowsWhatIsStillOwed)
{
    // 11:00, an hour before the midday at which due dates are stored.
    m_clock.set(at(2025, 3, 5, 11));
    // F1 is 120, and DB1 credits −120 of it, so neither is listed.
    document(QStringLiteral("F1"), at(2025, 2, 1), at(2025, 2, 20, 12), false, 100);
    document(QStringLiteral("DB1"), at(2025, 2, 2), at(2025, 2, 20, 12), false, -100, true, QStringLiteral("creditNote"))
        ->setRelatedInvoiceNumber(QStringLiteral("F1"));
    // F2 is paid (60), and DB2 refunds 48 of it to the buyer.
    document(QStringLiteral("F2"), at(2025, 2, 3), at(2025, 2, 17, 12), true, 50);
    document(QStringLiteral("DB2"), at(2025, 2, 4), at(2025, 2, 27, 12), false, -40, true, QStringLiteral("creditNote"))
        ->setRelatedInvoiceNumber(QStringLiteral("F2"));
    // Due 4 March at noon, 23 hours ago, and still counted as one day overdue.
    document(QStringLiteral("F3"), at(2025, 2, 5), at(2025, 3, 4, 12), false, 10);
    m_store->save();
    auto view = show();
    choose(view->modePicker(), 1);
    FinanceModeView *finance = view->financeView();
    ASSERT_EQ(finance->overdueRows().size(), 1);
    EXPECT_EQ(finance->overdueRows()[0]->content().number, QStringLiteral("F3"));
    EXPECT_EQ(finance->overdueRows()[0]->content().dueText, QStringLiteral("Po splatnosti 1 deň"));
    ASSERT_EQ(finance->upcomingRows().size(), 1);
    // DB2's due date lies six days back, yet it is listed as upcoming with no due text.
    EXPECT_EQ(finance->upcomingRows()[0]->content().number, QStringLiteral("DB2"));
    EXPECT_TRUE(finance->upcomingRows()[0]->content().dueText.isEmpty());
    const QStringList texts = finance->visibleTexts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Po splatnosti (1)"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Nadchádzajúce (1)"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("-€36.00"))) << "12.00 asked less 48.00 to refund";
}


TEST_F(ReportsViewTest, PicturesOfAYear)
{
    m_clock.set(at(2025, 11, 20, 17));
    fillYear(*m_store, m_clock);
    // Grabbed at 900 × 820, larger than the fixture's default size.
    auto view = show(QSize(900, 820));
    choose(view->rangePicker(), 2);
    const QString dir = artifactsDir(QStringLiteral("reports"));
    // The short wait lets the screen settle and repaint before each grab.
    const auto save = [&](const QString &name) {
        QTest::qWait(50);
        const QImage image = view->grab().toImage();
        EXPECT_TRUE(image.save(dir + u'/' + name)) << name.toStdString();
    };
    save(QStringLiteral("reports-time-year.png"));
    choose(view->rangePicker(), 1);
    save(QStringLiteral("reports-time-month.png"));
    choose(view->modePicker(), 1);
    save(QStringLiteral("reports-finance-month.png"));
    choose(view->rangePicker(), 2);
    save(QStringLiteral("reports-finance-year.png"));
    choose(view->rangePicker(), 0);
    save(QStringLiteral("reports-finance-week.png"));
    choose(view->modePicker(), 2);
    choose(view->rangePicker(), 2);
    // The range is set after the mode, so this picture shows the jobs over the year, not the week
    // chosen before.
    save(QStringLiteral("reports-jobs-year.png"));
    choose(view->modePicker(), 3);
    save(QStringLiteral("reports-apps-year.png"));
    choose(view->modePicker(), 0);
    choose(view->rangePicker(), 0);
    save(QStringLiteral("reports-time-week.png"));
}
