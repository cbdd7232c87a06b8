// Which projects the list shows, how it groups and orders them, and what the search leaves.
#include "ProjectsFixture.h"

#include "projects/ProjectGrouping.h"

#include <QLocale>

using namespace tolm;
using namespace tolm::test;

namespace {

// Group names in the order the grouping returned them.
QStringList groupNames(const QList<EventGroup> &groups)
{
    QStringList result;
    for (const EventGroup &group : groups)
        result << group.event;
    return result;
}

// Creates a project directly through FCPProject::create with a fixed colour and source. These
// tests use no fixture.
ProjectPtr detached(const QString &name, const std::optional<QString> &group, const QDateTime &created)
{
    return FCPProject::create(name, group, QStringLiteral("#336699"), QStringLiteral("FCP"), 0, created);
}

// Adds one finished session starting at start, with an active duration equal to its length. The
// start counts as activity, and the seconds count towards earnings.
void addWork(const ProjectPtr &project, const QDateTime &start, double seconds = 600)
{
    auto session = WorkSession::create(project, start);
    session->setEndedAt(start.addSecs(qint64(seconds)));
    session->setActiveDuration(seconds);
}

// Day d of January 2026 at h:00 UTC, so a larger d always means later activity or creation.
QDateTime day(int d, int h = 9) { return QDateTime(QDate(2026, 1, d), QTime(h, 0), Qt::UTC); }

} // namespace

TEST(ProjectListing, FlagsAndTogglesDecideWhatIsListed)
{
    struct Case {
        const char *name;
        bool archived, ignored, hidden, paid;
        bool showHidden, showPaid;
        bool listed;
    } cases[] = {
        {"plain project, default toggles", false, false, false, false, false, true, true},
        {"paid, paid ones hidden", false, false, false, true, false, false, false},
        {"paid, paid ones shown", false, false, false, true, false, true, true},
        {"hidden and paid, hidden shown, paid not", false, false, true, true, true, false, true},
        {"hidden and paid, hidden not shown, paid shown", false, false, true, true, false, true, false},
        {"hidden, hidden not shown", false, false, true, false, false, true, false},
        {"archived, everything shown", true, false, false, false, true, true, false},
        {"archived and hidden, everything shown", true, false, true, false, true, true, false},
        {"ignored, hidden not shown", false, true, false, false, false, true, false},
        {"ignored, hidden shown: listed so it can be taken back", false, true, false, false, true, true, true},
        {"ignored and paid, hidden shown, paid not", false, true, false, true, true, false, true},
        {"archived and ignored, hidden shown", true, true, false, false, true, true, false},
    };
    // Archived projects are never listed. Hidden or ignored ones are listed exactly when
    // showHidden is on, whatever their paid flag. Any other paid project needs showPaid.
    for (const Case &c : cases) {
        auto project = detached(QStringLiteral("P"), std::nullopt, day(1));
        project->setIsArchived(c.archived);
        project->setIsIgnored(c.ignored);
        project->setIsHidden(c.hidden);
        project->setIsPaid(c.paid);
        EXPECT_EQ(isProjectListed(*project, c.showHidden, c.showPaid), c.listed) << c.name;
    }
}

TEST(ProjectListing, GroupOrderFollowsPinsActivityAndTheManualOrder)
{
    // Groups A, B, C with sessions; B the most recent, then A, C the oldest. D is a custom group
    // without projects; E has a project without sessions.
    auto a = detached("a1", QStringLiteral("A"), day(1));
    auto b = detached("b1", QStringLiteral("B"), day(1));
    auto c = detached("c1", QStringLiteral("C"), day(1));
    auto e = detached("e1", QStringLiteral("E"), day(20)); // created late: creation does not count
    addWork(a, day(5));
    addWork(b, day(7));
    addWork(c, day(3));
    // The input order is deliberately not the expected one, so the result cannot come from it.
    const QList<ProjectPtr> all = {e, c, b, a};

    struct Case {
        const char *name;
        bool automatic;
        QStringList order, pins, custom;
        QStringList expected;
    } cases[] = {
        {"manual order with two pins", false, {"A", "B", "C"}, {"C", "B"}, {}, {"B", "C", "A", "E"}},
        {"automatic order with the same pins", true, {"A", "B", "C"}, {"C", "B"}, {}, {"C", "B", "A", "E"}},
        {"automatic: later activity first", true, {"A", "B", "C", "E"}, {}, {}, {"B", "A", "C", "E"}},
        {"automatic: custom group without activity after the active ones", true, {"D", "E"}, {}, {"D"},
         {"B", "A", "C", "D", "E"}},
        {"automatic: without activity the stored order decides, then the name", true, {"E"}, {}, {"D", "Ca"},
         {"B", "A", "C", "E", "Ca", "D"}},
        {"automatic: a pinned group leads without activity", true, {}, {"D"}, {"D"}, {"D", "B", "A", "C", "E"}},
        {"a pin of a name that is no group is skipped", true, {}, {"Gone", "C"}, {}, {"C", "B", "A", "E"}},
        {"manual: names the order lacks follow in plain text order", false, {"C"}, {}, {"alpha", "Ábel", "Zeta"},
         {"C", "A", "B", "E", "Zeta", "alpha", "Ábel"}},
        {"repeats in the stored lists list a group once", false, {"B", "A", "B", "C", "A"}, {"C", "C"}, {},
         {"C", "B", "A", "E"}},
        {"automatic: a repeated pin lists the group once", true, {}, {"A", "A"}, {}, {"A", "B", "C", "E"}},
    };
    // In manual mode, pinned groups lead in the stored order, followed by the rest of the stored
    // order and then the remaining names by character code. In automatic mode, pins lead in pin
    // order, active groups follow by latest session start, and inactive groups by stored order and
    // then name. A repeated name or a pin with no group adds nothing.
    for (const Case &c : cases) {
        GroupingOptions options;
        options.groupSortAuto = c.automatic;
        options.groupOrder = c.order;
        options.pinnedGroups = c.pins;
        options.customGroups = QSet<QString>(c.custom.cbegin(), c.custom.cend());
        // Each case passes groupedProjects a fresh cache of its own.
        ProjectFactsCache facts;
        EXPECT_EQ(groupNames(groupedProjects(all, options, facts)), c.expected) << c.name;
    }
}

TEST(ProjectListing, StandaloneProjectsComeLastAsTheirOwnGroup)
{
    auto grouped = detached("g", QStringLiteral("Job"), day(1));
    auto loose = detached("loose", std::nullopt, day(2));
    auto emptyName = detached("empty name", QString(), day(3));
    auto hiddenLoose = detached("hidden loose", std::nullopt, day(4));
    hiddenLoose->setIsHidden(true);
    GroupingOptions options;
    options.customGroups = {QString()}; // a custom entry of the empty name changes nothing
    ProjectFactsCache facts;
    // Projects with no group and with an empty group name share one trailing group named "", after
    // the named groups. The hidden one is dropped under default options.
    const auto groups = groupedProjects({hiddenLoose, emptyName, loose, grouped}, options, facts);
    ASSERT_EQ(groupNames(groups), QStringList({"Job", ""}));
    EXPECT_EQ(names(groups.last().projects), QStringList({"empty name", "loose"}));
    // standaloneProjects returns that trailing group's projects, allListedProjects flattens every
    // group in order, and namedGroups drops the "" group.
    EXPECT_EQ(names(standaloneProjects(groups)), QStringList({"empty name", "loose"}));
    EXPECT_EQ(names(allListedProjects(groups)), QStringList({"g", "empty name", "loose"}));
    EXPECT_EQ(groupNames(namedGroups(groups)), QStringList({"Job"}));

    ProjectFactsCache none;
    // Without an ungrouped project there is no "" group, so there are no standalone projects
    // either.
    EXPECT_TRUE(standaloneProjects(groupedProjects({grouped}, GroupingOptions(), none)).isEmpty());
}

TEST(ProjectListing, ProjectsInsideAGroupFollowTheChosenOrder)
{
    // In the order of the store's query: newest created first.
    auto fresh = detached("Dom", QStringLiteral("J"), day(9));
    auto older = detached("Čaj", QStringLiteral("J"), day(6));
    auto idle = detached("apple", QStringLiteral("J"), day(4));
    auto oldest = detached("Cesta", QStringLiteral("J"), day(2));
    addWork(older, day(8));
    addWork(oldest, day(10));
    addWork(oldest, day(3)); // the latest start counts, not the last added
    const QList<ProjectPtr> all = {fresh, older, idle, oldest};

    // Name sorting is expected to follow the default locale. That setting is process-wide, so it
    // is saved here and restored below.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    struct Case {
        const char *name;
        ProjectSortOrder order;
        QStringList expected;
    } cases[] = {
        // Activity: Cesta 10th, Dom created 9th (no sessions), Čaj 8th, apple created 4th.
        {"last activity", ProjectSortOrder::LastActivity, {"Cesta", "Dom", "Čaj", "apple"}},
        {"creation", ProjectSortOrder::Created, {"Dom", "Čaj", "apple", "Cesta"}},
        // Slovak collation: Č is a letter of its own after C; case does not come first.
        {"name", ProjectSortOrder::Name, {"apple", "Cesta", "Čaj", "Dom"}},
    };
    for (const Case &c : cases) {
        ProjectFactsCache facts;
        EXPECT_EQ(names(sortProjects(all, c.order, facts)), c.expected) << c.name;
    }
    // Under Slovak collation Cesta comes before Čaj.
    EXPECT_TRUE(projectNameCompare(*oldest, *older));
    EXPECT_FALSE(projectNameCompare(*older, *oldest));
    // EXPECT failures do not return early, so the default locale is restored even when an
    // expectation above fails.
    QLocale::setDefault(previous);
    // Cesta's latest session on the 10th ranks before Dom, whose activity is its creation on the
    // 9th.
    EXPECT_TRUE(projectLastActivityCompare(*oldest, *fresh));
    // Newer creation ranks first: the 9th before the 6th.
    EXPECT_TRUE(projectCreatedCompare(*fresh, *older));
}

TEST(ProjectListing, EqualActivityKeepsNewestCreatedFirst)
{
    auto newer = detached("newer", QStringLiteral("J"), day(5));
    auto older = detached("older", QStringLiteral("J"), day(2));
    addWork(newer, day(12));
    addWork(older, day(12));
    ProjectFactsCache facts;
    // Both latest sessions start on the 12th, so the tie goes to the newer creation.
    EXPECT_EQ(names(sortProjects({newer, older}, ProjectSortOrder::LastActivity, facts)),
              QStringList({"newer", "older"}));
}

TEST(ProjectListing, AnUnknownStoredSortOrderActsAsLastActivity)
{
    MemoryPreferences preferences;
    ProjectListSettings settings(preferences);
    preferences.setValue(QString::fromLatin1(ProjectListSettings::kProjectSortOrder), 5);
    // A stored value outside the known orders falls back to LastActivity, while 2 reads as Name.
    EXPECT_EQ(settings.projectSortOrder(), ProjectSortOrder::LastActivity);
    preferences.setValue(QString::fromLatin1(ProjectListSettings::kProjectSortOrder), 2);
    EXPECT_EQ(settings.projectSortOrder(), ProjectSortOrder::Name);
}

TEST(ProjectListing, SearchNarrowsGroupsToMatchingProjects)
{
    auto cut = detached("Svadba Cut", QStringLiteral("Svadby"), day(3));
    auto grade = detached("Svadba grade", QStringLiteral("Svadby"), day(2));
    auto spot = detached("Reklama spot", QStringLiteral("Reklamy"), day(1));
    auto spaced = detached("Logo návrh", QStringLiteral("Logá"), day(1));
    GroupingOptions options;
    options.groupOrder = {"Svadby", "Reklamy", "Logá", "Prázdna"};
    options.customGroups = {"Prázdna"};
    options.groupSortAuto = false;
    ProjectFactsCache facts;
    const QList<EventGroup> named = namedGroups(groupedProjects({cut, grade, spot, spaced}, options, facts));
    // Prázdna has no projects yet is listed, because it is a custom group and the order is manual.
    ASSERT_EQ(groupNames(named), QStringList({"Svadby", "Reklamy", "Logá", "Prázdna"}));

    struct Case {
        const char *name;
        QString text;
        bool searching;
        QStringList groups;
        QStringList projects;
    } cases[] = {
        {"no text", "", false, {"Svadby", "Reklamy", "Logá", "Prázdna"},
         {"Svadba Cut", "Svadba grade", "Reklama spot", "Logo návrh"}},
        {"blanks and tabs only are no search", " \t ", false, {"Svadby", "Reklamy", "Logá", "Prázdna"},
         {"Svadba Cut", "Svadba grade", "Reklama spot", "Logo návrh"}},
        {"case does not matter", "CUT", true, {"Svadby"}, {"Svadba Cut"}},
        {"a trailing space must be in the name", "logo ", true, {"Logá"}, {"Logo návrh"}},
        {"a trailing space no name has", "spot ", true, {}, {}},
        {"group names are not searched", "reklamy", true, {}, {}},
        {"diacritics count", "navrh", true, {}, {}},
        {"several groups", "a", true, {"Svadby", "Reklamy"}, {"Svadba Cut", "Svadba grade", "Reklama spot"}},
    };
    // Matching is a case-insensitive substring of the project name. Group names are not searched
    // and diacritics are not folded, and blanks count only as part of other text. Text of blanks
    // alone is no search and keeps every group. Any real search drops Prázdna, because none of its
    // projects can match.
    for (const Case &c : cases) {
        EXPECT_EQ(isSearching(c.text), c.searching) << c.name;
        const QList<EventGroup> filtered = filterGroups(named, c.text);
        EXPECT_EQ(groupNames(filtered), c.groups) << c.name;
        EXPECT_EQ(names(allListedProjects(filtered)), c.projects) << c.name;
    }
    // The same matching applied to a plain list of projects.
    EXPECT_EQ(names(filterProjects({cut, spot}, QStringLiteral("spot"))),
              QStringList({"Reklama spot"}));
}

TEST(ProjectListing, EarningsCountOnlyProjectsWithARateAndTime)
{
    auto make = [](std::optional<double> rate, double seconds) {
        auto project = detached("p", std::nullopt, day(1));
        project->setHourlyRate(rate);
        // Only a positive length adds a session, so the "no time" case has none.
        if (seconds > 0)
            addWork(project, day(2), seconds);
        return project;
    };
    struct Case {
        const char *name;
        QList<ProjectPtr> projects;
        std::optional<double> expected;
    } cases[] = {
        {"no projects", {}, std::nullopt},
        {"no rate", {make(std::nullopt, 3600)}, std::nullopt},
        {"a rate but no time", {make(40, 0)}, std::nullopt},
        {"a rate of 0 counts as 0", {make(0, 3600)}, 0.0},
        {"two projects", {make(50, 9000), make(20, 3600), make(std::nullopt, 7200)}, 145.0},
    };
    // Each project with a rate and time adds rate times hours. For example, 50 * 2.5 + 20 * 1 =
    // 145, and the project without a rate adds nothing. With no such project the result is
    // nullopt, while a rate of 0 with time gives 0.
    for (const Case &c : cases)
        EXPECT_EQ(projectsEarnings(c.projects), c.expected) << c.name;
}

TEST(ProjectListing, KnownGroupNamesListEveryNameOnce)
{
    auto inJob = detached("a", QStringLiteral("Job"), day(1));
    auto alsoJob = detached("b", QStringLiteral("Job"), day(1));
    auto emptyName = detached("c", QString(), day(1));
    auto none = detached("d", std::nullopt, day(1));
    auto archived = detached("e", QStringLiteral("Archív"), day(1));
    archived->setIsArchived(true);
    // Names come from every project, archived ones and the empty name included, plus the custom
    // names, each once. The expected order puts "" first, and a project without a group adds
    // nothing.
    EXPECT_EQ(knownGroupNames({inJob, alsoJob, emptyName, none, archived}, {"Job", "Nová"}),
              QStringList({"", "Archív", "Job", "Nová"}));
    EXPECT_TRUE(knownGroupNames({none}, {}).isEmpty());
}
