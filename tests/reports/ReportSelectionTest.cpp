/*
 * Checks how report projects are grouped and selected. groupedProjects and activeGroups sort
 * projects into job groups. PeriodActivity decides which projects worked within a ReportPeriod,
 * and resetSelection, toggleGroupSelection and selectedProjects build and read back a set of
 * project IDs. Projects are made in memory with the shared fixtures and get their sessions before
 * a PeriodActivity is built over them. Selections are compared as sets through ids(), while order
 * is checked through names() and groupNames().
 */
#include "reports/ReportSelection.h"
#include "ReportFixtures.h"

#include <gtest/gtest.h>

using namespace tolm;
using namespace tolm::test;

namespace {

// Names in list order, so a failing comparison shows which project moved.
QStringList names(const QList<ProjectPtr> &projects)
{
    QStringList list;
    for (const ProjectPtr &project : projects)
        list.append(project->name());
    return list;
}

QStringList groupNames(const QList<ReportGroup> &groups)
{
    QStringList list;
    for (const ReportGroup &group : groups)
        list.append(group.name);
    return list;
}

// A set, so comparisons of selections ignore order.
QSet<QUuid> ids(const QList<ProjectPtr> &projects)
{
    QSet<QUuid> set;
    for (const ProjectPtr &project : projects)
        set.insert(project->id());
    return set;
}

// All of March, ending one second before April; both ends are inclusive, so sessions starting at
// either bound belong to it.
const ReportPeriod kMarch{at(2025, 3, 1), at(2025, 3, 31, 23, 59, 59)};

} // namespace

TEST(ReportSelection, NoProjectsGiveNothing)
{
    // An activity over no projects: every derived list and the reset selection come back empty.
    const PeriodActivity activity({}, kMarch, reportCalendar());
    EXPECT_TRUE(groupedProjects({}).isEmpty());
    EXPECT_FALSE(hasGroups(groupedProjects({})));
    EXPECT_TRUE(activeGroups(activity).isEmpty());
    EXPECT_TRUE(activity.activeProjectIDs().isEmpty());
    EXPECT_TRUE(resetSelection(activity).isEmpty());
}

TEST(ReportSelection, JobsInAlphabeticalOrderWithProjectsWithoutAJobLast)
{
    const ProjectPtr a = makeProject(QStringLiteral("A"), QStringLiteral("Beta"));
    const ProjectPtr b = makeProject(QStringLiteral("B"), std::nullopt);
    const ProjectPtr c = makeProject(QStringLiteral("C"), QStringLiteral("alfa"));
    const ProjectPtr d = makeProject(QStringLiteral("D"), QString());
    const ProjectPtr e = makeProject(QStringLiteral("E"), QStringLiteral("Beta"));
    const ProjectPtr f = makeProject(QStringLiteral("F"), QStringLiteral("Čaj"));
    // Groups sort by job name ignoring case, so alfa precedes Beta although lowercase letters have
    // higher codes than uppercase ones. Čaj follows Beta, and the group without a job comes last
    // under an empty name.
    const QList<ReportGroup> groups = groupedProjects({a, b, c, d, e, f});
    EXPECT_EQ(groupNames(groups), QStringList({"alfa", "Beta", "Čaj", ""}));
    EXPECT_EQ(names(groups[1].projects), QStringList({"A", "E"}));
    // An absent and an empty job name are one group, keeping the order given.
    EXPECT_EQ(names(groups[3].projects), QStringList({"B", "D"}));
    // Flattening follows the group order, then the given order within each group.
    EXPECT_EQ(names(projectsInGroupOrder(groups)), QStringList({"C", "A", "E", "F", "B", "D"}));
    EXPECT_TRUE(hasGroups(groups));

    // hasGroups needs at least one named job, so projects that all lack one give false.
    EXPECT_FALSE(hasGroups(groupedProjects({b, d})));
    EXPECT_TRUE(hasGroups(groupedProjects({c})));
}

TEST(ReportSelection, ASessionBelongsToThePeriodByItsStartOnly)
{
    const ProjectPtr atStart = makeProject(QStringLiteral("at start"));
    addSession(atStart, kMarch.start, 600);
    const ProjectPtr atEnd = makeProject(QStringLiteral("at end"));
    addSession(atEnd, kMarch.end, 600);
    const ProjectPtr before = makeProject(QStringLiteral("a second before"));
    addSession(before, kMarch.start.addSecs(-1), 8 * 3600); // runs deep into the period
    const ProjectPtr running = makeProject(QStringLiteral("running"));
    // A running session has no end and no active seconds yet, and it still makes its project
    // active.
    addRunningSession(running, at(2025, 3, 12, 9));

    const PeriodActivity activity({atStart, atEnd, before, running}, kMarch, reportCalendar());
    // The session starting one second before March is left out, although its eight hours run into
    // the period: only the start moment is compared.
    EXPECT_EQ(activity.activeProjectIDs(), ids({atStart, atEnd, running}));
    EXPECT_EQ(names(inactiveProjects(activity)), QStringList({"a second before"}));
}

TEST(ReportSelection, CustomEndCutsTheLastDayAndAnEndBeforeTheStartSelectsNothing)
{
    const ProjectPtr morning = makeProject(QStringLiteral("morning"));
    addSession(morning, at(2025, 3, 10, 9), 600);
    const ProjectPtr afternoon = makeProject(QStringLiteral("afternoon"));
    addSession(afternoon, at(2025, 3, 10, 15), 600);

    const QDateTime now = at(2025, 6, 1);
    // The custom start snaps to 1 March midnight while the end stays at noon on 10 March, so the
    // 09:00 session counts and the 15:00 one does not.
    const ReportPeriod noon = reportDateRange(3, at(2025, 3, 1, 8), at(2025, 3, 10, 12), now, reportCalendar());
    EXPECT_EQ(resetSelection(PeriodActivity({morning, afternoon}, noon, reportCalendar())), ids({morning}));

    const ReportPeriod backwards = reportDateRange(3, at(2025, 3, 10), at(2025, 3, 1), now, reportCalendar());
    // With the end before the start no session start can lie in the period, so the reset selection
    // is empty.
    EXPECT_TRUE(resetSelection(PeriodActivity({morning, afternoon}, backwards, reportCalendar())).isEmpty());
}

TEST(ReportSelection, ActiveGroupsOrderProjectsByTimeWithTiesNewestFirst)
{
    // The store's order: newest created first.
    const ProjectPtr newest = makeProject(QStringLiteral("newest"), QStringLiteral("Klip"));
    const ProjectPtr middle = makeProject(QStringLiteral("middle"), QStringLiteral("Klip"));
    const ProjectPtr oldest = makeProject(QStringLiteral("oldest"), QStringLiteral("Klip"));
    const ProjectPtr zero = makeProject(QStringLiteral("zero"), QStringLiteral("Klip"));
    const ProjectPtr idle = makeProject(QStringLiteral("idle"), QStringLiteral("Klip"));
    const ProjectPtr other = makeProject(QStringLiteral("other"), QStringLiteral("Archív"));
    // March totals: middle 3600 s, newest and oldest 1800 s each (oldest's 1200 plus 600), zero
    // nothing, other 60. Idle's 9000 s lie in February.
    addSession(newest, at(2025, 3, 3, 9), 1800);
    addSession(middle, at(2025, 3, 4, 9), 3600);
    addSession(oldest, at(2025, 3, 5, 9), 1200);
    addSession(oldest, at(2025, 3, 6, 9), 600);
    addRunningSession(zero, at(2025, 3, 7, 9));
    addSession(idle, at(2025, 2, 7, 9), 9000);
    addSession(other, at(2025, 3, 2, 9), 60);

    const PeriodActivity activity({newest, middle, oldest, zero, idle, other}, kMarch, reportCalendar());
    const QList<ReportGroup> groups = activeGroups(activity);
    // Only groups holding an active project appear, sorted by name as in groupedProjects.
    ASSERT_EQ(groupNames(groups), QStringList({"Archív", "Klip"}));
    // Projects order by March time, most first. Newest and oldest tie at 1800 s, and newest leads
    // because it comes first in the given order; zero's running session puts it last with no time.
    EXPECT_EQ(names(groups[1].projects), QStringList({"middle", "newest", "oldest", "zero"}));
    EXPECT_EQ(names(inactiveProjects(activity)), QStringList({"idle"}));
}

TEST(ReportSelection, GroupToggleSelectsAllOrDeselectsAll)
{
    const ProjectPtr a = makeProject(QStringLiteral("a"));
    const ProjectPtr b = makeProject(QStringLiteral("b"));
    const ProjectPtr outside = makeProject(QStringLiteral("outside"));

    // When a and b are both selected the toggle removes them and leaves other IDs alone; with only
    // a selected it adds both.
    EXPECT_EQ(toggleGroupSelection(ids({a, b, outside}), {a, b}), ids({outside}));
    EXPECT_EQ(toggleGroupSelection(ids({a, outside}), {a, b}), ids({a, b, outside}));
    EXPECT_EQ(toggleGroupSelection({}, {a, b}), ids({a, b}));
    // No projects count as all selected: nothing changes.
    EXPECT_EQ(toggleGroupSelection(ids({outside}), {}), ids({outside}));
}

TEST(ReportSelection, SelectedProjectsKeepTheirOrderAndIgnoreUnknownIds)
{
    const ProjectPtr a = makeProject(QStringLiteral("a"));
    const ProjectPtr b = makeProject(QStringLiteral("b"));
    const ProjectPtr c = makeProject(QStringLiteral("c"));
    QSet<QUuid> selected = ids({c, a});
    // A random ID matches no project and is simply dropped.
    selected.insert(QUuid::createUuid());
    // The result follows the project list's order, not the set's.
    EXPECT_EQ(names(selectedProjects({a, b, c}, selected)), QStringList({"a", "c"}));
}

TEST(ReportSelection, ChangingTheRangeReplacesAHandMadeSelection)
{
    const ProjectPtr thisWeek = makeProject(QStringLiteral("this week"));
    addSession(thisWeek, at(2025, 3, 11, 9), 600);
    const ProjectPtr earlier = makeProject(QStringLiteral("earlier this month"));
    addSession(earlier, at(2025, 3, 2, 9), 600);
    const QDateTime now = at(2025, 3, 12, 18);

    // A hand-made selection of the earlier project, which resetSelection replaces instead of
    // merging into.
    QSet<QUuid> selection = ids({earlier});
    selection = resetSelection(
        PeriodActivity({thisWeek, earlier}, reportDateRange(0, {}, {}, now, reportCalendar()), reportCalendar()));
    EXPECT_EQ(selection, ids({thisWeek}));
    // The month from 1 March also holds the session of 2 March.
    selection = resetSelection(
        PeriodActivity({thisWeek, earlier}, reportDateRange(1, {}, {}, now, reportCalendar()), reportCalendar()));
    EXPECT_EQ(selection, ids({thisWeek, earlier}));
}
