/*
 * Tests the report arithmetic over a PeriodActivity built from fixture projects and sessions. It
 * covers totals of seconds and earnings for a selection of project ids, one hour point per
 * calendar day along with the best day, and per-job and per-application points. It also covers the
 * display names and colours used for applications and jobs. Each test builds projects with
 * makeProject and addSession, wraps them in a PeriodActivity with a period and reportCalendar(),
 * and queries the free functions. Selections are passed as a QSet of project ids built by ids().
 */
#include "reports/TimeStatistics.h"
#include "ReportFixtures.h"
#include "reports/AppDisplayName.h"
#include "reports/ReportColors.h"

#include <gtest/gtest.h>

using namespace tolm;
using namespace tolm::test;

namespace {

// Turns projects into the id set that totalSeconds, totalEarnings and dayPoints take as their
// selection; an empty list gives an empty set, which selects nothing.
QSet<QUuid> ids(const QList<ProjectPtr> &projects)
{
    QSet<QUuid> set;
    for (const ProjectPtr &project : projects)
        set.insert(project->id());
    return set;
}

// Seven calendar days, 10 to 16 March 2025; the end is 23:59:59 so the whole of the 16th is
// inside.
const ReportPeriod kWeek{at(2025, 3, 10), at(2025, 3, 16, 23, 59, 59)};

} // namespace

TEST(TimeStatistics, TotalsCountTheSelectedProjectsInThePeriod)
{
    const ProjectPtr rated = makeProject(QStringLiteral("rated"), QStringLiteral("Klip"), 40);
    addSession(rated, at(2025, 3, 10, 9), 5400);
    addSession(rated, at(2025, 3, 12, 9), 1800);
    addSession(rated, at(2025, 3, 9, 23, 59), 7200); // before the period
    const ProjectPtr unrated = makeProject(QStringLiteral("unrated"), QStringLiteral("Klip"));
    addSession(unrated, at(2025, 3, 11, 9), 3600);
    const ProjectPtr unselected = makeProject(QStringLiteral("unselected"), std::nullopt, 100);
    addSession(unselected, at(2025, 3, 11, 9), 3600);
    const ProjectPtr running = makeProject(QStringLiteral("running"), std::nullopt, 100);
    // A running session has no length yet, so it adds nothing although its project is selected.
    addRunningSession(running, at(2025, 3, 13, 9));

    const PeriodActivity activity({rated, unrated, unselected, running}, kWeek, reportCalendar());
    const QSet<QUuid> selected = ids({rated, unrated, running});
    // 10800 s: the 7200 s of rated inside the week plus the 3600 s of unrated; unselected is in
    // the activity but not in the set.
    EXPECT_DOUBLE_EQ(totalSeconds(activity, selected), 5400 + 1800 + 3600);
    EXPECT_DOUBLE_EQ(totalEarnings(activity, selected), 80); // 2 h × 40; no rate adds nothing
    // An empty selection gives zero rather than falling back to every project.
    EXPECT_EQ(totalSeconds(activity, {}), 0);
    EXPECT_EQ(totalEarnings(activity, {}), 0);
}

TEST(TimeStatistics, DayPointsCoverEveryDayAndTheBestDayIsTheEarliestOfEqualOnes)
{
    const ProjectPtr project = makeProject(QStringLiteral("p"));
    addSession(project, at(2025, 3, 11, 9), 7200);
    // A session is put on the day it starts: 7200 + 1800 = 9000 s, 2.5 h on the 11th.
    addSession(project, at(2025, 3, 11, 23, 59, 59), 1800); // still the 11th
    // 9000 s starting at midnight is another 2.5 h, on the 13th, tying with the 11th.
    addSession(project, at(2025, 3, 13, 0, 0), 9000);
    addSession(project, at(2025, 3, 15, 10), 3600);
    const PeriodActivity activity({project}, kWeek, reportCalendar());

    const QList<DayPoint> points = dayPoints(activity, ids({project}));
    // One point per day of kWeek, empty days included, so the chart has no gaps.
    ASSERT_EQ(points.size(), 7);
    const double hours[] = {0, 2.5, 0, 2.5, 0, 1, 0};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(points[i].date, QDate(2025, 3, 10).addDays(i));
        EXPECT_DOUBLE_EQ(points[i].hours, hours[i]) << i;
    }
    // Of the two 2.5 h days, bestDay returns the 11th because it comes first.
    ASSERT_TRUE(bestDay(points));
    EXPECT_EQ(bestDay(points)->date, QDate(2025, 3, 11));

    const QList<DayPoint> none = dayPoints(activity, {});
    EXPECT_EQ(none.size(), 7);
    EXPECT_TRUE(std::all_of(none.cbegin(), none.cend(), [](const DayPoint &p) { return p.hours == 0; }));
    // With every day at zero there is no best day.
    EXPECT_FALSE(bestDay(none));
}

TEST(TimeStatistics, TheLastDayOfACustomPeriodIsCountedWholeInTheChartOnly)
{
    const ProjectPtr project = makeProject(QStringLiteral("p"));
    addSession(project, at(2025, 3, 10, 8), 3600);
    addSession(project, at(2025, 3, 10, 15), 1800);
    const ReportPeriod period =
        reportDateRange(3, at(2025, 3, 9, 14), at(2025, 3, 10, 10), at(2025, 6, 1), reportCalendar());
    const PeriodActivity activity({project}, period, reportCalendar());
    // Only the 08:00 session counts in the total: the 15:00 session starts after the end.
    EXPECT_DOUBLE_EQ(totalSeconds(activity, ids({project})), 3600);
    const QList<DayPoint> points = dayPoints(activity, ids({project}));
    ASSERT_EQ(points.size(), 2);
    // The chart counts the 10th as a whole day: 3600 + 1800 = 5400 s, 1.5 h.
    EXPECT_DOUBLE_EQ(points[1].hours, 1.5);

    const ReportPeriod backwards =
        reportDateRange(3, at(2025, 3, 10), at(2025, 3, 9), at(2025, 6, 1), reportCalendar());
    EXPECT_TRUE(dayPoints(PeriodActivity({project}, backwards, reportCalendar()), ids({project})).isEmpty());
    EXPECT_EQ(daysInRange(backwards, reportCalendar()), 1);
}

TEST(TimeStatistics, DaysFollowTheLocalCalendarOverTheClockChanges)
{
    const ProjectPtr project = makeProject(QStringLiteral("p"));
    addSession(project, at(2025, 3, 29, 23, 30), 3600); // UTC 22:30 on the 29th
    addSession(project, at(2025, 3, 30, 0, 30), 1800);  // UTC 23:30 on the 29th
    addSession(project, at(2025, 3, 30, 23, 30), 900);  // summer time: UTC 21:30 on the 30th
    const ReportPeriod period = reportDateRange(0, {}, {}, at(2025, 3, 31, 12), reportCalendar()); // 25 March to now
    const QList<DayPoint> points = dayPoints(PeriodActivity({project}, period, reportCalendar()), ids({project}));
    // Seven points run from 25 to 31 March, so index 4 is the 29th and index 5 the 30th.
    ASSERT_EQ(points.size(), 7);
    EXPECT_EQ(points[4].date, QDate(2025, 3, 29));
    // The 23:30 session counts a whole hour on the local 29th, though it runs past midnight.
    EXPECT_DOUBLE_EQ(points[4].hours, 1);
    // 1800 + 900 = 2700 s, 0.75 h on the local 30th, although the UTC clock puts the 00:30 session
    // on the 29th.
    EXPECT_DOUBLE_EQ(points[5].hours, 0.75);
}

TEST(TimeStatistics, SevenDaysAlwaysGiveSevenPointsEndingToday)
{
    const QDateTime now = at(2025, 3, 30, 1, 15); // the night of the spring change
    const ReportPeriod period = reportDateRange(0, {}, {}, now, reportCalendar());
    const QList<DayPoint> points = dayPoints(PeriodActivity({}, period, reportCalendar()), {});
    // Even with the clock change in the last day, the range yields seven points and seven days.
    ASSERT_EQ(points.size(), 7);
    EXPECT_EQ(points.last().date, QDate(2025, 3, 30));
    EXPECT_EQ(daysInRange(period, reportCalendar()), 7);
}

TEST(TimeStatistics, JobPointsAddAllProjectsWhateverTheSelection)
{
    const ProjectPtr klip1 = makeProject(QStringLiteral("klip 1"), QStringLiteral("Klip"), 50);
    addSession(klip1, at(2025, 3, 10, 9), 3600);
    const ProjectPtr klip2 = makeProject(QStringLiteral("klip 2"), QStringLiteral("Klip"));
    addSession(klip2, at(2025, 3, 11, 9), 7200);
    const ProjectPtr none = makeProject(QStringLiteral("none"), std::nullopt, 20);
    addSession(none, at(2025, 3, 11, 9), 1800);
    const ProjectPtr empty = makeProject(QStringLiteral("empty"), QString(), 20);
    addSession(empty, at(2025, 3, 11, 9), 1800);
    const ProjectPtr named = makeProject(QStringLiteral("named"), QStringLiteral("Ostatné"));
    addSession(named, at(2025, 3, 11, 9), 1800);
    const ProjectPtr silent = makeProject(QStringLiteral("silent"), QStringLiteral("Ticho"));
    addRunningSession(silent, at(2025, 3, 12, 9));

    const PeriodActivity activity({klip1, klip2, none, empty, named, silent}, kWeek, reportCalendar());
    // groupPoints takes no selection, so every project in the activity is counted.
    const QList<GroupPoint> points = groupPoints(activity);
    // Klip holds klip1 and klip2. Ostatné holds the projects with no job, with an empty job, and
    // with the job named Ostatné. The job holding silent has only a running session and yields no
    // point.
    ASSERT_EQ(points.size(), 2);
    // 3600 + 7200 s = 3 h; earnings 50 come from klip1's hour at 50, since klip2 has no rate.
    EXPECT_EQ(points[0], (GroupPoint{QStringLiteral("Klip"), 3, 50}));
    // Three half hours give 1.5 h; earnings 20 come from 0.5 h × 20 for none and for empty.
    EXPECT_EQ(points[1], (GroupPoint{QStringLiteral("Ostatné"), 1.5, 20}));
}

TEST(TimeStatistics, EarningsAddEachProjectsFeeToTheCent)
{
    // 673 s at 40 make 7.4777…, 5942 s at 38.50 make 63.5463…: the projects' rows read 7.48 and 63.55, so
    // the total and the job read 71.03, though the unrounded sum 71.024… would read 71.02.
    const ProjectPtr logo = makeProject(QStringLiteral("Logo"), QStringLiteral("Kaviareň"), 40);
    addSession(logo, at(2025, 3, 10, 9), 673);
    const ProjectPtr poster = makeProject(QStringLiteral("Plagát"), QStringLiteral("Kaviareň"), 38.5);
    addSession(poster, at(2025, 3, 11, 9), 5942);

    const PeriodActivity activity({logo, poster}, kWeek, reportCalendar());
    EXPECT_DOUBLE_EQ(totalEarnings(activity, ids({logo, poster})), 71.03);
    // The poster alone gives 63.5463… rounded to the cent.
    EXPECT_DOUBLE_EQ(totalEarnings(activity, ids({poster})), 63.55);
    const QList<GroupPoint> points = groupPoints(activity);
    ASSERT_EQ(points.size(), 1);
    EXPECT_DOUBLE_EQ(points[0].earnings, 71.03);
}

TEST(TimeStatistics, ApplicationPointsLeaveOutProjectsMadeByHand)
{
    const ProjectPtr blender = makeProject(QStringLiteral("b"), std::nullopt, std::nullopt, QStringLiteral("Bnd"));
    addSession(blender, at(2025, 3, 10, 9), 3600);
    const ProjectPtr word = makeProject(QStringLiteral("w"), std::nullopt, std::nullopt, QStringLiteral("Doc"));
    addSession(word, at(2025, 3, 10, 9), 7200);
    const ProjectPtr blender2 = makeProject(QStringLiteral("b2"), std::nullopt, std::nullopt, QStringLiteral("Bnd"));
    addSession(blender2, at(2025, 3, 11, 9), 5400);
    const ProjectPtr byHand = makeProject(QStringLiteral("h"), std::nullopt, std::nullopt, QString());
    addSession(byHand, at(2025, 3, 11, 9), 9000);
    const ProjectPtr odd = makeProject(QStringLiteral("o"), std::nullopt, std::nullopt, QStringLiteral("Zzz"));
    addSession(odd, at(2025, 3, 11, 9), 360);

    const QList<AppPoint> points =
        appPoints(PeriodActivity({blender, word, blender2, byHand, odd}, kWeek, reportCalendar()));
    // The project without an application code is left out, though its 9000 s are the most time.
    ASSERT_EQ(points.size(), 3);
    // Both Bnd projects add up: 3600 + 5400 s = 9000 s, 2.5 h.
    EXPECT_EQ(points[0], (AppPoint{QStringLiteral("Bnd"), QStringLiteral("Blender"), 2.5}));
    EXPECT_EQ(points[1], (AppPoint{QStringLiteral("Doc"), QStringLiteral("Word"), 2}));
    // An unknown code is shown as the code itself; 360 s is 0.1 h.
    EXPECT_EQ(points[2], (AppPoint{QStringLiteral("Zzz"), QStringLiteral("Zzz"), 0.1}));
}

TEST(TimeStatistics, NamesAndColoursOfApplicationsAndJobs)
{
    EXPECT_EQ(appDisplayName(QStringLiteral("Bnd")), QStringLiteral("Blender"));
    EXPECT_EQ(appDisplayName(QStringLiteral("DVR")), QStringLiteral("DaVinci Resolve"));
    EXPECT_EQ(appDisplayName(QStringLiteral("Web")), QStringLiteral("Web / Browser"));
    EXPECT_EQ(appDisplayName(QStringLiteral("bnd")), QStringLiteral("bnd")); // codes match with their case

    EXPECT_EQ(appColor(QStringLiteral("Bnd")), QColor::fromRgbF(0.9f, 0.5f, 0.1f));
    EXPECT_EQ(appColor(QStringLiteral("Doc")), reportColors::blue()); // a name but no colour of its own
    // An empty code falls back to the same default blue.
    EXPECT_EQ(appColor(QString()), reportColors::blue());

    EXPECT_EQ(groupColor(0), reportColors::blue());
    EXPECT_EQ(groupColor(3), reportColors::purple());
    EXPECT_EQ(groupColor(9), reportColors::teal());
    // Index 10 comes back to the colour of index 0.
    EXPECT_EQ(groupColor(10), groupColor(0)); // the eleventh job
}
