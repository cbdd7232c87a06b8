// What a project row and a group header show, and the row actions' changes.
#include "ProjectsFixture.h"

#include "projects/ProjectActions.h"
#include "projects/ProjectGrouping.h"
#include "projects/ProjectRowRules.h"
#include "support/InterfaceLanguage.h"

using namespace tolm;
using namespace tolm::test;

class ProjectRows : public ProjectsFixture {
protected:
    // Built over the base fixture's store and clock, which are constructed before this member.
    ProjectActions actions{*context, clock};
};

TEST_F(ProjectRows, SubtitleCountsSessionsAndShowsEarnings)
{
    // Two money styles, one with the symbol before the amount and one after it.
    const MoneyStyle euro{QStringLiteral("€"), CurrencySymbolPosition::before};
    const MoneyStyle crowns{QStringLiteral("Kč"), CurrencySymbolPosition::after};
    // One case per row: sessions to add, seconds in each, optional hourly rate, money style and
    // the expected subtitle.
    struct Case {
        const char *name;
        int sessions;
        double secondsEach;
        std::optional<double> rate;
        MoneyStyle money;
        const char *expected;
    } cases[] = {
        {"no sessions", 0, 0, std::nullopt, euro, "0 sessions"},
        {"one session", 1, 600, std::nullopt, euro, "1 session"},
        {"a rate but no time yet", 2, 0, 50.0, euro, "2 sessions"},
        {"three sessions, 2 h 30 m at 50", 3, 3000, 50.0, euro, "3 sessions · €125"},
        {"symbol after the amount", 1, 3600, 30.0, crowns, "1 session · 30 Kč"},
        {"rounded to a whole amount", 1, 1000, 10.0, euro, "1 session · €3"},
    };
    // Each case gets a fresh standalone project. Worked: 3 × 3000 s = 9000 s = 2.5 h, × 50 = €125;
    // 3600 s at 30 gives "30 Kč" with the symbol after; 1000 s at 10 is 2.78, shown as €3; a rate
    // with 0 s of work earns nothing and shows no amount at all.
    for (const Case &c : cases) {
        auto project = addProject(QStringLiteral("P"), std::nullopt);
        project->setHourlyRate(c.rate);
        for (int i = 0; i < c.sessions; ++i)
            addSession(project, at(3 + i), c.secondsEach);
        // The plain subtitle and the full row data must give the same text; the case name labels a
        // failure.
        EXPECT_EQ(projectRowSubtitle(*project, c.money), QString::fromUtf8(c.expected)) << c.name;
        EXPECT_EQ(projectRowData(*project, readProjectFacts(*project), std::nullopt, std::nullopt, c.money).subtitle,
                  QString::fromUtf8(c.expected))
            << c.name;
    }
    // The count speaks the interface language, as the rest of the screen does.
    ScopedInterfaceLanguage german(QStringLiteral("de"));
    // Fatal so the German texts are not compared against an untranslated fallback.
    ASSERT_TRUE(german.isLoaded());
    // This overload takes the count and an optional amount directly; with no amount only the count
    // shows.
    EXPECT_EQ(projectRowSubtitle(1, std::nullopt, euro), QStringLiteral("1 Sitzung"));
    EXPECT_EQ(projectRowSubtitle(2, 125.0, euro), QStringLiteral("2 Sitzungen · €125"));
}

TEST_F(ProjectRows, OnlyTheTrackedProjectIsLiveEvenBesideItsNamesake)
{
    // Two projects share name and group; only the id decides which one is live.
    auto tracked = addProject(QStringLiteral("Svadba"), QStringLiteral("A"));
    auto namesake = addProject(QStringLiteral("Svadba"), QStringLiteral("A"));
    EXPECT_TRUE(isProjectActive(*tracked, tracked->id()));
    EXPECT_FALSE(isProjectActive(*namesake, tracked->id()));
    // With no tracked id nothing is live.
    EXPECT_FALSE(isProjectActive(*tracked, std::nullopt));
}

TEST_F(ProjectRows, DotTakesTheGroupColourElseTheProjectsOwn)
{
    auto project = addProject(QStringLiteral("P"), std::nullopt);
    project->setColor(QStringLiteral("#1A936F"));
    // A group colour, when given, wins over the project's own colour.
    EXPECT_EQ(projectDotColor(*project, QColor(0xEF, 0x23, 0x3C)), QColor(0xEF, 0x23, 0x3C));
    EXPECT_EQ(projectDotColor(*project, std::nullopt), QColor(0x1A, 0x93, 0x6F));
    project->setColor(QStringLiteral("zelená"));
    // A colour string that does not parse falls back to grey; compared as packed rgb values.
    EXPECT_EQ(projectDotColor(*project, std::nullopt).rgb(), QColor(0x88, 0x88, 0x88).rgb());
}

TEST_F(ProjectRows, RowShowsBadgesFlagsAndTime)
{
    // The fourth argument becomes the app badge; setting a URL pattern adds the "Web" badge.
    auto project = addProject(QStringLiteral("Katalóg"), QStringLiteral("Tlač"), 1, QStringLiteral("Id"));
    project->setUrlPattern(QStringLiteral("invoices"));
    project->setIsHidden(true);
    project->setIsPaid(true);
    addSession(project, at(4), 5400);
    const ProjectRowData row =
        projectRowData(*project, readProjectFacts(*project), std::nullopt, project->id(), MoneyStyle());
    EXPECT_EQ(row.name, QStringLiteral("Katalóg"));
    EXPECT_EQ(row.appBadge, QStringLiteral("Id"));
    EXPECT_EQ(row.webBadge, QStringLiteral("Web"));
    EXPECT_TRUE(row.live);
    EXPECT_TRUE(row.hidden);
    EXPECT_TRUE(row.paid);
    EXPECT_FALSE(row.ignored);
    // 5400 s reads as "1h 30m".
    EXPECT_EQ(row.duration, QStringLiteral("1h 30m"));
}

TEST_F(ProjectRows, GroupHeaderSumsTimeAndMoneyOfItsListedProjects)
{
    auto rated = addProject(QStringLiteral("a"), QStringLiteral("J"), 1, QStringLiteral("Ps"));
    rated->setHourlyRate(40);
    auto unrated = addProject(QStringLiteral("b"), QStringLiteral("J"), 1, QStringLiteral("FCP"));
    addSession(rated, at(3), 3600);
    addSession(unrated, at(4), 1800);
    const MoneyStyle euro{QStringLiteral("€"), CurrencySymbolPosition::before};

    // After the group come its index 0, no colour, pinned, a 5400 s total and the euro style. The
    // time comes from the total passed in; money only from rated projects: 1 h × 40 = €40, while
    // the unrated 30 minutes add nothing.
    const GroupHeaderData header = groupHeaderData({"J", {rated, unrated}}, 0, std::nullopt, true, 5400, euro);
    EXPECT_EQ(header.total, QStringLiteral("1h 30m"));
    EXPECT_EQ(header.money, QStringLiteral("€40"));
    // Badges come back sorted, not in project order.
    EXPECT_EQ(header.badges, QStringList({"FCP", "Ps"}));
    EXPECT_TRUE(header.pinned);
    // The group at index 0 has no separator above it; the one at index 3 below does.
    EXPECT_FALSE(header.separatorAbove);

    // An empty group: zero time reads "0m" and there is no amount at all rather than €0.
    const GroupHeaderData empty = groupHeaderData({"Prázdna", {}}, 3, QColor(Qt::red), false, 0, euro);
    EXPECT_EQ(empty.total, QStringLiteral("0m"));
    EXPECT_FALSE(empty.money.has_value());
    EXPECT_FALSE(empty.hasProjects);
    EXPECT_TRUE(empty.separatorAbove);
}

TEST_F(ProjectRows, MarkingPaidStampsTheTimeAndUnmarkingClearsIt)
{
    auto project = addProject(QStringLiteral("P"), std::nullopt);
    actions.toggleProjectPaid(project);
    EXPECT_TRUE(project->isPaid());
    // The payment time comes from the injected clock; no pending changes shows the toggle saved at
    // once.
    EXPECT_EQ(project->paidAt(), clock.now());
    EXPECT_FALSE(context->hasChanges());
    actions.toggleProjectPaid(project);
    EXPECT_FALSE(project->isPaid());
    EXPECT_FALSE(project->paidAt().has_value());
}

TEST_F(ProjectRows, MarkingAGroupPaidKeepsEarlierPaymentDates)
{
    auto paidBefore = addProject(QStringLiteral("a"), QStringLiteral("J"));
    paidBefore->setIsPaid(true);
    paidBefore->setPaidAt(at(10));
    auto unpaid = addProject(QStringLiteral("b"), QStringLiteral("J"));
    context->save();

    // allPaid is false while one project is unpaid, so this call marks the whole group paid.
    actions.setGroupPaid({paidBefore, unpaid}, ProjectActions::allPaid({paidBefore, unpaid}));
    EXPECT_TRUE(paidBefore->isPaid());
    // An existing payment date is kept; only the newly paid project gets the clock's time.
    EXPECT_EQ(paidBefore->paidAt(), at(10));
    EXPECT_TRUE(unpaid->isPaid());
    EXPECT_EQ(unpaid->paidAt(), clock.now());
    EXPECT_FALSE(context->hasChanges());

    // Now allPaid is true, so the same call unmarks both projects and clears both dates.
    actions.setGroupPaid({paidBefore, unpaid}, ProjectActions::allPaid({paidBefore, unpaid}));
    for (const auto &project : {paidBefore, unpaid}) {
        EXPECT_FALSE(project->isPaid());
        EXPECT_FALSE(project->paidAt().has_value());
    }
}

TEST_F(ProjectRows, HidingIgnoringAndMovingAreSavedAtOnce)
{
    auto project = addProject(QStringLiteral("P"), QStringLiteral("A"));
    auto other = addProject(QStringLiteral("Q"), QStringLiteral("A"));
    other->setIsHidden(true);
    context->save();

    // With mixed hidden states allHidden is false, so both are hidden; the next identical call
    // then shows both.
    actions.setGroupHidden({project, other}, ProjectActions::allHidden({project, other}));
    EXPECT_TRUE(project->isHidden());
    EXPECT_TRUE(other->isHidden());
    actions.setGroupHidden({project, other}, ProjectActions::allHidden({project, other}));
    EXPECT_FALSE(project->isHidden());
    EXPECT_FALSE(other->isHidden());

    actions.ignoreProject(project);
    EXPECT_TRUE(project->isIgnored());
    // Ignored: not listed with the first flag false, listed with it true.
    EXPECT_FALSE(isProjectListed(*project, false, true));
    EXPECT_TRUE(isProjectListed(*project, true, true));
    actions.stopIgnoringProject(project);
    EXPECT_FALSE(project->isIgnored());
    EXPECT_TRUE(isProjectListed(*project, false, true));

    actions.moveProjectToGroup(project, QStringLiteral("B"));
    EXPECT_EQ(project->eventName(), QStringLiteral("B"));
    actions.removeProjectFromGroup(project);
    EXPECT_FALSE(project->eventName().has_value());
    // Each action above saved itself; nothing is left pending in the store.
    EXPECT_FALSE(context->hasChanges());
}
