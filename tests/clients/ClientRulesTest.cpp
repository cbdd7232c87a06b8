/*
 * Checks the client-list rules as plain functions: searching and sorting a client list, reading
 * the stored sort order, joining job names into one list, and one client's money, time and per-job
 * sections. The fixture writes clients and projects into the shared context with set creation
 * days, so each test knows the expected order. Each test then compares the names, ids or numbers
 * that the rule functions return.
 */
#include "clients/ClientRules.h"

#include "../projects/ProjectsFixture.h"

namespace tolm::test {
namespace {

class ClientRulesTest : public ProjectsFixture {
protected:
    // The creation day goes through at(), so a higher createdDay is a later time and drives the
    // Oldest and Newest orders. The group write must succeed, and the client is saved before it is
    // returned.
    ClientPtr addClient(const QString &name, const std::optional<QString> &company, int createdDay,
                        const QStringList &groups = {}, const std::optional<QString> &email = std::nullopt)
    {
        auto client = Client::create(name, clock);
        client->setCompanyName(company);
        client->setEmail(email);
        client->setCreatedAt(at(createdDay));
        EXPECT_EQ(client->setAssignedGroupNames(groups), ListWrite::Written);
        context->insert(client);
        context->save();
        return client;
    }
    // A project of the job with `hours` of tracked time, a rate and a paid flag.
    ProjectPtr addRated(const QString &name, const std::optional<QString> &group, double hours,
                        std::optional<double> rate, bool paid = false, int createdDay = 1)
    {
        auto project = addProject(name, group, createdDay);
        project->setHourlyRate(rate);
        project->setIsPaid(paid);
        // Hours become seconds, so 1.5 h is one 5400 s session on the creation day. Zero hours
        // leaves the project without sessions.
        if (hours > 0)
            addSession(project, at(createdDay, 9), hours * 3600);
        context->save();
        return project;
    }
    // Keeps the input order, so comparing these lists checks the sorting as well as which clients
    // are in them.
    static QStringList namesOf(const QList<ClientPtr> &clients)
    {
        QStringList result;
        for (const auto &client : clients)
            result << client->name();
        return result;
    }
};

TEST_F(ClientRulesTest, SearchLooksAtNameCompanyAndEmailIgnoringCaseButNotDiacritics)
{
    auto acme = addClient(QStringLiteral("Peter"), QStringLiteral("ACME s.r.o."), 1);
    auto mail = addClient(QStringLiteral("Eva"), std::nullopt, 2, {}, QStringLiteral("eva@gmail.com"));
    auto jan = addClient(QStringLiteral("Ján Novák"), std::nullopt, 3);
    auto phone = addClient(QStringLiteral("Zuzana"), std::nullopt, 4);
    phone->setPhone(QStringLiteral("0903 123"));
    const QList<ClientPtr> newestFirst = {phone, jan, mail, acme};
    struct Case {
        QString search;
        QStringList expected;
    };
    // The search is not trimmed: a single space matches the name Ján Novák and the company ACME
    // s.r.o. The search jan misses Ján because accents count, and the phone is not searched. An
    // empty search keeps all four, sorted by name.
    const Case cases[] = {
        {QStringLiteral("acme"), {QStringLiteral("Peter")}},
        {QStringLiteral("GMAIL"), {QStringLiteral("Eva")}},
        {QStringLiteral("jan"), {}},
        {QStringLiteral("ján"), {QStringLiteral("Ján Novák")}},
        {QStringLiteral(" "), {QStringLiteral("Ján Novák"), QStringLiteral("Peter")}},
        {QStringLiteral("0903"), {}},
        {QString(), {QStringLiteral("Eva"), QStringLiteral("Ján Novák"), QStringLiteral("Peter"), QStringLiteral("Zuzana")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(namesOf(filteredClients(newestFirst, false, c.search, ClientSortOrder::NameAscending)), c.expected)
            << c.search.toStdString();
}

TEST_F(ClientRulesTest, SortOrdersAreStableAndHiddenClientsStayOutUnlessAsked)
{
    auto adam = addClient(QStringLiteral("Adam"), QStringLiteral("Zeta s.r.o."), 1);
    auto boris = addClient(QStringLiteral("Boris"), QStringLiteral("Alfa"), 2);
    auto adamNewer = addClient(QStringLiteral("Adam"), std::nullopt, 3);
    auto hidden = addClient(QStringLiteral("Cyril"), std::nullopt, 4);
    hidden->setIsHidden(true);
    const QList<ClientPtr> newestFirst = {hidden, adamNewer, boris, adam};
    const auto ids = [](const QList<ClientPtr> &clients) {
        QList<QUuid> result;
        for (const auto &client : clients)
            result << client->id();
        return result;
    };
    // The two Adams compare equal, so both name orders keep their input order, adamNewer before
    // adam, and only Boris moves. The hidden Cyril is left out because showHidden is false.
    EXPECT_EQ(ids(filteredClients(newestFirst, false, {}, ClientSortOrder::NameAscending)),
              (QList<QUuid>{adamNewer->id(), adam->id(), boris->id()}));
    EXPECT_EQ(ids(filteredClients(newestFirst, false, {}, ClientSortOrder::NameDescending)),
              (QList<QUuid>{boris->id(), adamNewer->id(), adam->id()}));
    // With hidden clients shown, Oldest orders by creation day 1 to 4, the reverse of the input.
    EXPECT_EQ(ids(filteredClients(newestFirst, true, {}, ClientSortOrder::Oldest)),
              (QList<QUuid>{adam->id(), boris->id(), adamNewer->id(), hidden->id()}));
    EXPECT_EQ(ids(filteredClients(newestFirst, false, QStringLiteral("Cyril"), ClientSortOrder::Newest)),
              QList<QUuid>{});

    // An unknown stored order sorts by name.
    preferences.setValue(QString::fromLatin1(ClientListPreferences::kSortOrder), 7);
    EXPECT_EQ(ClientListPreferences::sortOrder(preferences), ClientSortOrder::NameAscending);
    EXPECT_TRUE(ClientListPreferences::showUnpaid(preferences));
    EXPECT_FALSE(ClientListPreferences::showHidden(preferences));
}

// Project groups Alfa (twice), zeta, an empty one and none are joined with a JSON array of custom
// names. Each name appears once, blanks are dropped, and the sort is by code point, so capitals
// come first and č follows zeta. Text that is not JSON, or an array without strings, adds nothing.
TEST_F(ClientRulesTest, AllGroupNamesUniteProjectsAndCustomJobsInCodePointOrder)
{
    addProject(QStringLiteral("a"), QStringLiteral("zeta"));
    addProject(QStringLiteral("b"), QStringLiteral("Alfa"));
    addProject(QStringLiteral("c"), QStringLiteral("Alfa"));
    addProject(QStringLiteral("d"), QStringLiteral(""));
    addProject(QStringLiteral("e"), std::nullopt);
    const auto projects = context->fetch(Query<FCPProject>());
    struct Case {
        QString custom;
        QStringList expected;
    };
    const Case cases[] = {
        {QStringLiteral("[\"Alfa\",\"čaj\",\"beta\"]"),
         {QStringLiteral("Alfa"), QStringLiteral("beta"), QStringLiteral("zeta"), QStringLiteral("čaj")}},
        {QStringLiteral("not json"), {QStringLiteral("Alfa"), QStringLiteral("zeta")}},
        {QStringLiteral("[1,2]"), {QStringLiteral("Alfa"), QStringLiteral("zeta")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(allGroupNames(projects, c.custom), c.expected) << c.custom.toStdString();
}

TEST_F(ClientRulesTest, FiguresComeFromRatesAndTimeOfTheAssignedJobsOnly)
{
    addRated(QStringLiteral("paid"), QStringLiteral("Web"), 2, 30, true, 1);        // 60 paid
    addRated(QStringLiteral("open"), QStringLiteral("Web"), 1.5, 40, false, 2);     // 60 unpaid
    addRated(QStringLiteral("zero"), QStringLiteral("Web"), 1, 0, false, 3);        // 0
    addRated(QStringLiteral("norate"), QStringLiteral("Logo"), 0.5, std::nullopt);  // time only
    addRated(QStringLiteral("case"), QStringLiteral("web"), 10, 100, false, 4);     // another job
    auto client = addClient(QStringLiteral("K"), std::nullopt, 1,
                            {QStringLiteral("Web"), QStringLiteral("Logo"), QStringLiteral("Gone"), QString()});
    // Fetched newest first. The sections keep this order, so Web lists zero (day 3), open (day 2),
    // then paid (day 1).
    const auto projects = context->fetch(Query<FCPProject>().orderBy(FCPProject::Column::createdAt,
                                                                     SortOrder::Descending));

    // Trace: paid 2 h × 30 = 60, open 1.5 h × 40 = 60, zero 1 h × 0 = 0, and norate 0.5 h with no
    // fee. case sits in web, which differs from Web by case and is not assigned. Time is 5 h, and
    // the fee is 120, split 60 paid and 60 unpaid.
    const ClientFigures figures = clientFigures(clientProjects(*client, projects));
    EXPECT_DOUBLE_EQ(figures.totalDuration, 5 * 3600);
    EXPECT_DOUBLE_EQ(figures.totalFee, 120);
    EXPECT_DOUBLE_EQ(figures.paidAmount, 60);
    EXPECT_DOUBLE_EQ(figures.unpaidAmount, 60);

    // Sections follow the client's assignment order: Web, Logo, Gone. Gone has no projects but
    // still gets an empty section.
    const auto sections = clientGroupSections(*client, projects);
    ASSERT_EQ(sections.size(), 3); // the blank job name is never listed
    EXPECT_EQ(sections[0].groupName, QStringLiteral("Web"));
    EXPECT_EQ(names(sections[0].projects),
              (QStringList{QStringLiteral("zero"), QStringLiteral("open"), QStringLiteral("paid")}));
    EXPECT_EQ(names(sections[1].projects), QStringList{QStringLiteral("norate")});
    EXPECT_EQ(sections[2].groupName, QStringLiteral("Gone"));
    EXPECT_TRUE(sections[2].projects.isEmpty());

    // Every exact match is removed and the rest keeps its order. The lowercase a stays because
    // matching is case-sensitive.
    EXPECT_EQ(withoutGroup({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("a")},
                           QStringLiteral("A")),
              (QStringList{QStringLiteral("B"), QStringLiteral("a")}));
}

} // namespace
} // namespace tolm::test
