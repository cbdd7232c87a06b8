/*
 * Tests the client form rules: when a form may be saved and which name it stores, toggling
 * assigned job names, turning the three address fields into one stored text and back, and saving
 * new or edited clients through saveClient. The pure rules are checked through tables of cases
 * without a store. The save tests use the projects fixture's context and clock and check the
 * result with reread, which opens a second connection to the same store file, so it finds only
 * what was actually written. The connections reread opens are kept in m_rereadStores until the
 * fixture ends.
 */
#include "clients/ClientForm.h"
#include "clients/ClientRules.h"

#include "../projects/ProjectsFixture.h"

namespace tolm::test {
namespace {

class ClientFormTest : public ProjectsFixture {
protected:
    // The client as the store file holds it, read by a second connection.
    ClientPtr reread(const ClientPtr &client)
    {
        QString error;
        // A separate connection to the store file, so a value held only in the first context's
        // memory would not show up.
        auto other = ModelContext::open(dir.filePath(QStringLiteral("test.store")), &error);
        EXPECT_TRUE(other) << error.toStdString();
        // Looked up by id, so exactly one row must match.
        const auto found = other->fetch(Query<Client>().where(Client::Column::id, Compare::Equal, client->id()));
        EXPECT_EQ(found.size(), 1);
        m_rereadStores.push_back(std::move(other));
        // An empty result gives an empty value here, which is why callers check the result before
        // using it.
        return found.value(0);
    }
    std::vector<std::unique_ptr<ModelContext>> m_rereadStores;
};

TEST(ClientFormRulesTest, TheNameOrTheCompanyMustHoldMoreThanBlanks)
{
    // Name and company are tested after trimming blanks. A save is allowed when either one holds
    // something more, and finalName is the trimmed name, or the trimmed company when the name is
    // blank.
    struct Case {
        const char *name;
        const char *company;
        bool canSave;
        const char *finalName;
    } cases[] = {
        {"", "", false, ""},
        {"  ", "\t", false, ""},
        {"\u00A0", " ", false, ""}, // a no-break space is a blank too
        {"J", "", true, "J"},
        {"", " A ", true, "A"},
        {"  Ján Novák ", "ACME", true, "Ján Novák"},
        {" ", "  ACME s.r.o.  ", true, "ACME s.r.o."},
    };
    for (const Case &c : cases) {
        ClientFormFields fields;
        fields.name = QString::fromUtf8(c.name);
        fields.companyName = QString::fromUtf8(c.company);
        EXPECT_EQ(canSave(fields), c.canSave) << c.name << "|" << c.company;
        EXPECT_EQ(finalName(fields), QString::fromUtf8(c.finalName)) << c.name << "|" << c.company;
    }
}

TEST(ClientFormRulesTest, AJobIsAssignedByNameAndRemovedEverywhere)
{
    const QString a = QStringLiteral("Brand"), b = QStringLiteral("Web");
    // When wasAssigned is true, every exact match is removed. Otherwise the name is added at the
    // end. Case matters, and a blank name changes nothing.
    struct Case {
        QStringList names;
        QString name;
        bool wasAssigned;
        QStringList expected;
    } cases[] = {
        {{a, b}, a, true, {b}},
        {{a, b, a}, a, true, {b}},                                   // repeats go too
        {{a}, b, false, {a, b}},                                     // appended at the end
        {{a}, QStringLiteral("brand"), false, {a, QStringLiteral("brand")}}, // case counts
        {{b}, QString(), false, {b}},                                // a blank name is no job
        {{}, a, false, {a}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(toggleGroup(c.names, c.name, c.wasAssigned), c.expected) << c.name.toStdString();
}

TEST(ClientFormRulesTest, TheAddressIsThreeFieldsJoinedWithACommaAndSplitBackByPosition)
{
    // The stored text joins the fields with ", ", keeps empty fields before a filled one and drops
    // trailing empty ones, and all-blank fields store nothing. Reading back goes by the number of
    // parts: one part is the street, two are street and city, and with three or more the last two
    // are city and postal code and the rest is the street.
    struct Case {
        const char *street, *city, *postal;
        std::optional<QString> stored;
        const char *streetAgain, *cityAgain, *postalAgain;
    } cases[] = {
        {"Hlavná 1", "Bratislava", "811 01", QStringLiteral("Hlavná 1, Bratislava, 811 01"), "Hlavná 1", "Bratislava",
         "811 01"},
        // An empty field keeps its place, whatever is filled: nothing moves on the next save.
        {"", "Bratislava", "811 01", QStringLiteral(", Bratislava, 811 01"), "", "Bratislava", "811 01"},
        {"Hlavná 1", "", "811 01", QStringLiteral("Hlavná 1, , 811 01"), "Hlavná 1", "", "811 01"},
        {"", "", "811 01", QStringLiteral(", , 811 01"), "", "", "811 01"},
        {"", "Bratislava", "", QStringLiteral(", Bratislava"), "", "Bratislava", ""},
        {"Hlavná 1", "", "", QStringLiteral("Hlavná 1"), "Hlavná 1", "", ""},
        {"", "", "", std::nullopt, "", "", ""},
        {" ", "\t", "  ", std::nullopt, "", "", ""},
        // Kept as typed, read back trimmed.
        {" Hlavná 1", "Košice ", "", QStringLiteral(" Hlavná 1, Košice "), "Hlavná 1", "Košice", ""},
        // A comma typed in the street stays there: nothing is lost on the next save.
        {"Hlavná 1, byt 5", "Bratislava", "811 01", QStringLiteral("Hlavná 1, byt 5, Bratislava, 811 01"),
         "Hlavná 1, byt 5", "Bratislava", "811 01"},
    };
    for (const Case &c : cases) {
        ClientFormFields fields;
        fields.addrStreet = QString::fromUtf8(c.street);
        fields.addrCity = QString::fromUtf8(c.city);
        fields.addrPostal = QString::fromUtf8(c.postal);
        const std::optional<QString> stored = formAddress(fields);
        EXPECT_EQ(stored, c.stored) << c.street << "|" << c.city << "|" << c.postal;

        auto client = Client::create(QStringLiteral("X"));
        client->setAddress(stored);
        const ClientFormFields again = clientFormFields(*client);
        EXPECT_EQ(again.addrStreet, QString::fromUtf8(c.streetAgain)) << c.street;
        EXPECT_EQ(again.addrCity, QString::fromUtf8(c.cityAgain)) << c.street;
        EXPECT_EQ(again.addrPostal, QString::fromUtf8(c.postalAgain)) << c.street;
        // Writing the read-back fields gives the trimmed stored text, so a second round trip
        // changes nothing.
        EXPECT_EQ(formAddress(again), stored ? std::optional<QString>(stored->trimmed()) : std::nullopt) << c.street;
    }
}

TEST_F(ClientFormTest, AnAddressOfMoreThanThreePartsSurvivesAnEdit)
{
    auto client = Client::create(QStringLiteral("Eva"), clock);
    // Five parts: the last two are the city and postal code, and the first three together are the
    // street.
    client->setAddress(QStringLiteral("Hlavná 1, byt 5, vchod B, Bratislava, 811 01"));
    context->insert(client);
    context->save();

    ClientFormFields fields = clientFormFields(*client);
    EXPECT_EQ(fields.addrStreet, QStringLiteral("Hlavná 1, byt 5, vchod B"));
    fields.phone = QStringLiteral("+421 900 000 000");
    // Only the phone changes, yet the address is written again from the form and must come out the
    // same text.
    saveClient(*context, ClientFormMode::edit(client), fields, clock);
    EXPECT_EQ(reread(client)->address(), QStringLiteral("Hlavná 1, byt 5, vchod B, Bratislava, 811 01"));
}

TEST_F(ClientFormTest, ANewClientIsStoredWithItsTextsAsTyped)
{
    ClientFormFields fields;
    // The company is stored untrimmed while the client's name is the trimmed company. A blank
    // email is kept as typed, while fields left untouched, such as phone and country, stay unset.
    fields.companyName = QStringLiteral("  ACME s.r.o.  ");
    fields.email = QStringLiteral(" ");
    fields.addrCity = QStringLiteral("Bratislava");
    fields.addrPostal = QStringLiteral("811 01");
    fields.iban = QStringLiteral("SK31 1200 0000 1987 4263 7541");
    fields.notes = QStringLiteral("prvý riadok\ndruhý riadok");
    const ClientPtr client = saveClient(*context, ClientFormMode::newClient(), fields, clock);

    const ClientPtr stored = reread(client);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name(), QStringLiteral("ACME s.r.o."));
    EXPECT_EQ(stored->companyName(), QStringLiteral("  ACME s.r.o.  "));
    EXPECT_EQ(stored->email(), QStringLiteral(" "));
    EXPECT_EQ(stored->phone(), std::nullopt);
    EXPECT_EQ(stored->address(), QStringLiteral(", Bratislava, 811 01"));
    EXPECT_EQ(stored->country(), std::nullopt);
    EXPECT_EQ(stored->iban(), QStringLiteral("SK31 1200 0000 1987 4263 7541"));
    EXPECT_EQ(stored->notes(), QStringLiteral("prvý riadok\ndruhý riadok"));
    EXPECT_EQ(stored->createdAt(), clock.now());
    EXPECT_FALSE(stored->isHidden());
    EXPECT_TRUE(stored->assignedGroupNames().isEmpty());
}

TEST_F(ClientFormTest, AnEditChangesTheClientInPlaceAndKeepsItsJobsAndHiddenFlag)
{
    auto client = Client::create(QStringLiteral("Peter"), clock);
    client->setCompanyName(QStringLiteral("ACME"));
    client->setPhone(QStringLiteral("0900"));
    client->setIsHidden(true);
    // The assigned job list and the hidden flag are not form fields; the edit must leave both as
    // they are.
    ASSERT_EQ(client->setAssignedGroupNames({QStringLiteral("Brand")}), ListWrite::Written);
    context->insert(client);
    context->save();

    ClientFormFields fields = clientFormFields(*client);
    EXPECT_EQ(fields.name, QStringLiteral("Peter"));
    EXPECT_EQ(fields.phone, QStringLiteral("0900"));
    EXPECT_EQ(fields.email, QString());
    // With the name blank on an edit, the stored name becomes empty and clientDisplayName falls
    // back to the company.
    fields.name = QStringLiteral("  ");  // cleared: the company stays the client's display name
    fields.phone.clear();                // emptied: the stored value goes
    fields.ico = QStringLiteral("12345678");
    // An edit returns the same client object it was given, and the count below shows no second row
    // was inserted.
    EXPECT_EQ(saveClient(*context, ClientFormMode::edit(client), fields, clock), client);

    const ClientPtr stored = reread(client);
    EXPECT_EQ(stored->name(), QString());
    EXPECT_EQ(clientDisplayName(*stored), QStringLiteral("ACME"));
    EXPECT_EQ(stored->phone(), std::nullopt);
    EXPECT_EQ(stored->ico(), QStringLiteral("12345678"));
    EXPECT_TRUE(stored->isHidden());
    EXPECT_EQ(stored->assignedGroupNames(), QStringList{QStringLiteral("Brand")});
    EXPECT_EQ(context->fetch(Query<Client>()).size(), 1);
}

} // namespace
} // namespace tolm::test
