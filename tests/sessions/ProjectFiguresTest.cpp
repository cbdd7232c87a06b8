#include "SessionsFixture.h"

#include "model/StoreQuery.h"
#include "sessions/ProjectFigures.h"

using namespace tolm;
using namespace tolm::test;

namespace {

class ProjectFigures : public SessionsFixture {
protected:
    QList<ProjectPtr> all() { return context->fetch(Query<FCPProject>()); }
};

TEST_F(ProjectFigures, GroupMembershipTimeAndFee)
{
    const auto a = addProject(QStringLiteral("A"), QStringLiteral("Reklama"), 40);
    const auto b = addProject(QStringLiteral("B"), QStringLiteral("Reklama"), 0);
    const auto hidden = addProject(QStringLiteral("Skrytý"), QStringLiteral("Reklama"));
    const auto archived = addProject(QStringLiteral("Archív"), QStringLiteral("Reklama"), 100);
    const auto otherCase = addProject(QStringLiteral("C"), QStringLiteral("reklama"), 100);
    const auto alone = addProject(QStringLiteral("Sám"), std::nullopt, 30);
    const auto empty = addProject(QStringLiteral("Prázdny"), QString(), 30);
    hidden->setIsHidden(true);
    archived->setIsArchived(true);
    addSession(a, at(5), 3600);        // 40
    addSession(b, at(6), 1800);        // rate 0 → 0
    addSession(hidden, at(6), 900);    // no rate
    addSession(archived, at(7), 3600); // left out
    addSession(otherCase, at(7), 3600);
    addSession(alone, at(8), 7200);

    const QList<ProjectPtr> group = groupProjectsOf(a, all());
    EXPECT_EQ(group.size(), 3);
    EXPECT_FALSE(group.contains(archived));
    EXPECT_FALSE(group.contains(otherCase));
    EXPECT_DOUBLE_EQ(totalSeconds(group), 3600 + 1800 + 900);
    EXPECT_DOUBLE_EQ(*groupEarnings(group), 40);

    // The archived project is not in its own group.
    EXPECT_FALSE(groupProjectsOf(archived, all()).contains(archived));
    // Without a group name, or with an empty one, a project forms its group alone.
    EXPECT_EQ(groupProjectsOf(alone, all()), QList<ProjectPtr>{alone});
    EXPECT_EQ(groupProjectsOf(empty, all()), QList<ProjectPtr>{empty});
    EXPECT_DOUBLE_EQ(*groupEarnings({alone}), 60);
    // Nobody with both a rate and time: no fee; a zero rate with time: a fee of zero.
    EXPECT_FALSE(groupEarnings({hidden, empty}).has_value());
    EXPECT_EQ(groupEarnings({b}), 0.0);
}

TEST_F(ProjectFigures, AProjectsFeeIsRoundedOnceAndTheGroupAddsTheFees)
{
    // 673 s at 40 make 7.4777…, 5942 s at 38.50 make 63.5463…: fees of 7.48 and 63.55, and 71.03 for the
    // group, though their unrounded sum 71.024… would read 71.02.
    const auto logo = addProject(QStringLiteral("Logo"), QStringLiteral("Kaviareň"), 40);
    const auto poster = addProject(QStringLiteral("Plagát"), QStringLiteral("Kaviareň"), 38.5);
    addSession(logo, at(5), 673);
    addSession(poster, at(6), 5942);
    EXPECT_DOUBLE_EQ(*projectFee(*logo), 7.48);
    EXPECT_DOUBLE_EQ(*projectFee(*poster), 63.55);
    EXPECT_DOUBLE_EQ(*groupEarnings(groupProjectsOf(logo, all())), 71.03);

    // No fee without a rate or without time; a rate of 0 earns 0.
    const auto unrated = addProject(QStringLiteral("Bez sadzby"), std::nullopt);
    addSession(unrated, at(7), 3600);
    EXPECT_FALSE(projectFee(*unrated).has_value());
    EXPECT_FALSE(projectFee(*addProject(QStringLiteral("Nový"), std::nullopt, 40)).has_value());
    const auto gratis = addProject(QStringLiteral("Zadarmo"), std::nullopt, 0);
    addSession(gratis, at(7), 3600);
    EXPECT_EQ(projectFee(*gratis), 0.0);
}

TEST_F(ProjectFigures, SessionsNewestFirstAndBudgetKeysAndFirstName)
{
    const auto p = addProject(QStringLiteral("Film"), std::nullopt);
    const auto older = addSession(p, at(3));
    const auto newer = addSession(p, at(9));
    auto running = WorkSession::create(p, at(10));
    context->insert(running);
    EXPECT_EQ(sessionsNewestFirst(*p), (QList<SessionPtr>{running, newer, older}));

    EXPECT_EQ(groupBudgetKey(std::nullopt), QStringLiteral("morvane.groupBudget._standalone"));
    EXPECT_EQ(groupBudgetKey(QString()), QStringLiteral("morvane.groupBudget."));
    EXPECT_EQ(groupBudgetKey(QStringLiteral("Reklama")), QStringLiteral("morvane.groupBudget.Reklama"));

    EXPECT_FALSE(showsFirstDetectedName(*p));
    p->setAutoDetectedName(QStringLiteral("FILM"));
    EXPECT_FALSE(showsFirstDetectedName(*p));
    p->setAutoDetectedName(QStringLiteral("Film_v2"));
    EXPECT_TRUE(showsFirstDetectedName(*p));
}

} // namespace
