/*
 * Tests for the day-detail helpers: dayExportProjects picks the projects to export,
 * dayExportPeriod and dayExportRequest build the day's half-open local interval that
 * exportSnapshot filters by, and dayTotalLine and dayTitle format text. The fixture's calendar()
 * and zone() drive the local midnights, so clock-change days are computed in its zone.
 */
#include "CalendarFixture.h"

#include "reports/ExportSnapshot.h"
#include "sessions/DayDetail.h"

using namespace tolm;
using namespace tolm::test;

namespace {

class DayDetailTest : public CalendarFixture {};

TEST_F(DayDetailTest, ExportTakesEachProjectOnceByIdInSessionOrder)
{
    const auto adA = addProject(QStringLiteral("Klip"), QStringLiteral("Reklama A"));
    const auto adB = addProject(QStringLiteral("Klip"), QStringLiteral("Reklama B")); // same name, other group
    const auto logo = addProject(QStringLiteral("Logo"), std::nullopt);
    const QList<SessionPtr> sessions{
        addSession(logo, local(2026, 3, 2, 8)),     addSession(adB, local(2026, 3, 2, 9)),
        addSession(nullptr, local(2026, 3, 2, 10)), addSession(logo, local(2026, 3, 2, 11)),
        addSession(adA, local(2026, 3, 2, 12)),     addSession(logo, local(2026, 3, 2, 13)),
    };
    // Projects are deduplicated by identity, not name: adA and adB are both named "Klip" yet both
    // appear, each at its first session, and sessions with no project add nothing.
    EXPECT_EQ(dayExportProjects(sessions), (QList<ProjectPtr>{logo, adB, adA}));
    EXPECT_TRUE(dayExportProjects({}).isEmpty());
    EXPECT_TRUE(dayExportProjects({addSession(nullptr, local(2026, 3, 2, 14))}).isEmpty());
}

TEST_F(DayDetailTest, ExportPeriodIsTheHalfOpenLocalDay)
{
    struct Row {
        const char *name;
        QDate day;
        qint64 hours;
    };
    // The 23- and 25-hour rows show the period runs from one local midnight to the next rather
    // than for a fixed 24 hours.
    const Row rows[] = {
        {"an ordinary day", QDate(2026, 3, 2), 24},
        {"the spring change", QDate(2026, 3, 29), 23},
        {"the autumn change", QDate(2026, 10, 25), 25},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const ReportPeriod period = dayExportPeriod(row.day, calendar());
        const QDateTime start(row.day, QTime(0, 0), zone());
        const QDateTime next(row.day.addDays(1), QTime(0, 0), zone());
        EXPECT_EQ(period.start, start);
        // Confirms the fixture's zone really shifts on those days, so each row tests what its name
        // says.
        EXPECT_EQ(start.msecsTo(next), row.hours * 3600 * 1000);
        EXPECT_TRUE(period.contains(start));
        EXPECT_TRUE(period.contains(next.addMSecs(-1)));
        EXPECT_FALSE(period.contains(next)); // a session starting at midnight is the next day's
        EXPECT_FALSE(period.contains(start.addMSecs(-1)));
    }
}

TEST_F(DayDetailTest, DayExportReportsNoSessionOfTheNextMidnight)
{
    const auto p = addProject(QStringLiteral("Klip"), std::nullopt);
    addSession(p, local(2026, 3, 29, 0, 0), 600);
    addSession(p, local(2026, 3, 29, 23, 59), 900);
    addSession(p, local(2026, 3, 30, 0, 0), 1200);
    // Only the sessions at 00:00 (600 s) and 23:59 (900 s) count, 1500 s in all; the one at the
    // next midnight falls outside the half-open period.
    const ExportRequest request = dayExportRequest(QDate(2026, 3, 29), p->sessions(), calendar());
    const QList<ExportProject> exported = exportSnapshot(request.projects, request.period);
    ASSERT_EQ(exported.size(), 1);
    EXPECT_EQ(exported[0].sessions.size(), 2);
    EXPECT_DOUBLE_EQ(exported[0].totalSeconds(), 1500);
    EXPECT_FALSE(request.afterExport);
}

TEST_F(DayDetailTest, TotalLineAndTitle)
{
    const auto p = addProject(QStringLiteral("Klip"), std::nullopt);
    // An empty list still yields a zero line rather than an empty string.
    EXPECT_EQ(dayTotalLine({}), QStringLiteral("0m aktívnych"));
    // 5400 + 2700 + 59 = 8159 s, that is 2h 15m 59s; the seconds are dropped, and both the session
    // without a project and the running one are counted.
    EXPECT_EQ(dayTotalLine({addSession(p, local(2026, 3, 2, 9), 5400), addSession(nullptr, local(2026, 3, 2, 11), 2700),
                            addRunningSession(p, local(2026, 3, 2, 12), 59)}),
              QStringLiteral("2h 15m aktívnych"));
    EXPECT_EQ(dayTitle(QDate(2026, 12, 14), QLocale(QLocale::Slovak, QLocale::Slovakia)),
              QStringLiteral("pondelok 14. decembra 2026"));
}

} // namespace
