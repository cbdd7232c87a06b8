/*
 * Tests for buildDayBreakdown, which turns a list of sessions into event groups, each holding
 * project lines with a name, colour, sessions and total duration, and for sessionTimeRangeText.
 * The groups follow the projects' group names, and a missing group or project falls under "Bez
 * eventu". The cases check the sort order of groups and lines, the merging of same-named projects,
 * the stable order of equal starts, Unicode-equal group keys and the totals of running sessions.
 * The two helpers reduce a result to name lists so that one EXPECT_EQ checks a whole order at
 * once.
 */
#include "CalendarFixture.h"

#include "sessions/DayBreakdown.h"

using namespace tolm;
using namespace tolm::test;

namespace {

class DayBreakdownTest : public CalendarFixture {
protected:
    // Collects group names in the returned order, so a comparison fails on any reordering as well
    // as on a wrong name.
    static QStringList groupNames(const QList<DayEventGroup> &groups)
    {
        QStringList names;
        for (const DayEventGroup &group : groups)
            names << group.name;
        return names;
    }
    static QStringList projectNames(const DayEventGroup &group)
    {
        QStringList names;
        for (const DayProjectGroup &project : group.projects)
            names << project.name;
        return names;
    }
};

// The expected list follows UTF-16 code units: "" comes first, then "B" and "Z", then "a" (0x61),
// then "Č" (0x10C), so the result is not case-folded or collated by locale.
TEST_F(DayBreakdownTest, GroupsAreOrderedByPlainTextOrder)
{
    const auto zeta = addProject(QStringLiteral("Z"), QStringLiteral("Zeta"));
    const auto alfa = addProject(QStringLiteral("A"), QStringLiteral("alfa"));
    // A project with no group lands in "Bez eventu", while the project with an empty group name
    // gets its own "" group.
    const auto none = addProject(QStringLiteral("N"), std::nullopt);
    const auto empty = addProject(QStringLiteral("E"), QStringLiteral(""));
    const auto accented = addProject(QStringLiteral("Č"), QStringLiteral("Čistenie"));
    // The input order differs from the expected group order, so the test proves the result is
    // sorted rather than kept in the order first met.
    const QList<SessionPtr> sessions{addSession(alfa, local(2026, 3, 2, 9)), addSession(zeta, local(2026, 3, 2, 10)),
                                     addSession(accented, local(2026, 3, 2, 11)),
                                     addSession(none, local(2026, 3, 2, 12)), addSession(empty, local(2026, 3, 2, 13))};
    // The empty group first, capitals before lower case, letters with diacritics after plain ones.
    EXPECT_EQ(groupNames(buildDayBreakdown(sessions)), (QStringList{"", "Bez eventu", "Zeta", "alfa", "Čistenie"}));
}

TEST_F(DayBreakdownTest, SessionWithoutProjectIsUnderBezEventuAndTheDash)
{
    // The third argument is the duration in seconds, which becomes the group total of 900.
    const auto orphan = addSession(nullptr, local(2026, 3, 2, 9), 900);
    const auto groups = buildDayBreakdown({orphan});
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].name, QStringLiteral("Bez eventu"));
    ASSERT_EQ(groups[0].projects.size(), 1);
    // An en dash stands for the missing project, shown in the neutral grey below.
    EXPECT_EQ(groups[0].projects[0].name, QStringLiteral("\u2013"));
    EXPECT_EQ(groups[0].projects[0].color, QStringLiteral("#888888"));
    EXPECT_DOUBLE_EQ(groups[0].totalDuration, 900);
}

// Two projects named "Klip" in "Reklama" become one line: 1800 + 1200 = 3000 s, and with "alfa" at
// 600 s the group reaches 3600 s; the orphan session goes to "Bez eventu".
TEST_F(DayBreakdownTest, ProjectsSharingANameFormOneLineColouredByTheFirstSession)
{
    const auto fromPremiere =
        addProject(QStringLiteral("Klip"), QStringLiteral("Reklama"), std::nullopt, QStringLiteral("#ff0000"));
    const auto fromResolve =
        addProject(QStringLiteral("Klip"), QStringLiteral("Reklama"), std::nullopt, QStringLiteral("#00ff00"));
    const auto other = addProject(QStringLiteral("alfa"), QStringLiteral("Reklama"));
    const auto orphan = addSession(nullptr, local(2026, 3, 2, 8), 60);
    const auto late = addSession(fromResolve, local(2026, 3, 2, 14), 1200);
    const auto early = addSession(fromPremiere, local(2026, 3, 2, 9), 1800);
    const auto alfa = addSession(other, local(2026, 3, 2, 10), 600);

    // The later session is passed first, which is why its colour wins while the line's sessions
    // are still re-sorted by start.
    const auto groups = buildDayBreakdown({late, early, alfa, orphan});
    ASSERT_EQ(groupNames(groups), (QStringList{"Bez eventu", "Reklama"}));
    const DayEventGroup &reklama = groups[1];
    EXPECT_DOUBLE_EQ(reklama.totalDuration, 3600);
    ASSERT_EQ(projectNames(reklama), (QStringList{"Klip", "alfa"}));
    const DayProjectGroup &klip = reklama.projects[0];
    EXPECT_EQ(klip.color, QStringLiteral("#00ff00")); // the first session in the input order
    EXPECT_DOUBLE_EQ(klip.totalDuration, 3000);
    EXPECT_EQ(klip.sessions, (QList<SessionPtr>{early, late})); // earliest start first
}

// The en dash (U+2013) has a higher code point than any Latin letter, so the orphan's line sorts
// after "zzz" in the shared "Bez eventu" group.
TEST_F(DayBreakdownTest, DashSortsAfterLatinNames)
{
    const auto zeta = addProject(QStringLiteral("zzz"), std::nullopt);
    const auto groups =
        buildDayBreakdown({addSession(nullptr, local(2026, 3, 2, 8)), addSession(zeta, local(2026, 3, 2, 9))});
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(projectNames(groups[0]), (QStringList{"zzz", "\u2013"}));
}

TEST_F(DayBreakdownTest, EqualStartsKeepTheirOrderAndGroupKeysComposeAlike)
{
    // The same name is written once precomposed and once with combining marks, so the group key
    // must be normalized to match.
    const auto composed = addProject(QStringLiteral("A"), QStringLiteral("Kôň"));
    const auto decomposed = addProject(QStringLiteral("B"), QStringLiteral("Ko\u0302n\u030c"));
    const auto first = addSession(composed, local(2026, 3, 2, 9), 60);
    const auto second = addSession(composed, local(2026, 3, 2, 9), 120);
    const auto third = addSession(decomposed, local(2026, 3, 2, 9), 180);
    // The input puts second before first and all three start at nine, so a stable sort must keep
    // second ahead; the total is 60 + 120 + 180 = 360.
    const auto groups = buildDayBreakdown({second, first, third});
    // One group for the two spellings of one name, named as first met.
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].name, QStringLiteral("Kôň"));
    EXPECT_EQ(groups[0].projects[0].sessions, (QList<SessionPtr>{second, first}));
    EXPECT_DOUBLE_EQ(groups[0].totalDuration, 360);
}

TEST_F(DayBreakdownTest, TimeRangeOfFinishedAndRunningSessions)
{
    const auto p = addProject(QStringLiteral("Klip"), std::nullopt);
    // With an hour skipped at the change, a 3600 s session from 01:30 ends at 03:30 on the wall
    // clock.
    const auto done = addSession(p, local(2026, 3, 29, 1, 30), 3600); // over the spring change: 01:30 → 03:30
    const auto running = addRunningSession(p, local(2026, 3, 29, 16, 5), 1200);
    const QLocale sk(QLocale::Slovak, QLocale::Slovakia);
    // The Slovak format prints hours without a leading zero.
    EXPECT_EQ(sessionTimeRangeText(*done, sk, zone()), QStringLiteral("1:30 \u2013 3:30"));
    // A running session has no end, so the range ends with "beží".
    EXPECT_EQ(sessionTimeRangeText(*running, sk, zone()), QStringLiteral("16:05 \u2013 beží"));
    // A running session counts with what is stored for it so far.
    EXPECT_DOUBLE_EQ(buildDayBreakdown({done, running})[0].totalDuration, 4800);
}

} // namespace
