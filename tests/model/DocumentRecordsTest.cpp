/*
 * Tests the Client and Invoice records on the StoreFixture store: defaults of new records, their
 * totals, the typed views over raw text, and a save and reopen. It also tests the JSON lists the
 * records keep: group names, line items, linked project ids and the email log. The setters of
 * these lists share one rule. Stored text that cannot be read shows as an empty list, and writing
 * an empty list over it is refused as StoredTextUnreadable. A new list with entries replaces it
 * and a warning is logged. Values that are not finite are refused or ignored.
 */
#include "StoreFixture.h"

#include "model/Client.h"
#include "model/Invoice.h"
#include "platform/fake/FakeClock.h"
#include "support/TestSupport.h"

#include <limits>

namespace tolm::test {

namespace {

class DocumentRecordsTest : public StoreFixture {
protected:
    // Makes an unsaved document of the given raw type with fixed dates, seller, buyer and
    // currency. Its creation time comes from m_clock.
    InvoicePtr document(const QString &typeRaw = QStringLiteral("invoice"), double vatRate = 20,
                        bool vatPayer = true)
    {
        Invoice::Fields given;
        given.typeRaw = typeRaw;
        given.number = QStringLiteral("F2026001");
        given.issueDate = at(10, 0);
        given.dueDate = at(24, 0);
        given.deliveryDate = at(10, 0);
        given.sellerName = QStringLiteral("Predajca");
        given.buyerName = QStringLiteral("Kupujúci");
        given.isVatPayer = vatPayer;
        given.vatRate = vatRate;
        given.currency = QStringLiteral("EUR");
        return Invoice::create(given, m_clock);
    }
    // Makes one line. rate is the line's own VAT rate; header makes it a heading, which the totals
    // skip.
    static InvoiceLineItem line(double quantity, double price, std::optional<double> rate = std::nullopt,
                                bool header = false)
    {
        return {QUuid::createUuid(), QStringLiteral("práca"), quantity, QStringLiteral("h"), price, header, rate};
    }

    // Every record made here takes its createdAt from this fixed clock, so tests compare against
    // m_clock.now().
    FakeClock m_clock{at(10, 9, 41)};
};

TEST_F(DocumentRecordsTest, NewClientHasOnlyItsNameAndNoGroups)
{
    auto client = Client::create(QStringLiteral("Ateliér"), m_clock);
    EXPECT_FALSE(client->id().isNull());
    EXPECT_EQ(client->name(), QStringLiteral("Ateliér"));
    EXPECT_EQ(client->createdAt(), m_clock.now());
    // All ten optional contact and tax fields of a new client are unset.
    for (const auto &field : {client->companyName(), client->email(), client->phone(), client->address(),
                              client->country(), client->ico(), client->dic(), client->icDph(), client->iban(),
                              client->notes()})
        EXPECT_FALSE(field);
    EXPECT_FALSE(client->isHidden());
    // No groups is stored as the JSON text [] rather than as an empty string.
    EXPECT_EQ(client->assignedGroupNamesJSON(), QStringLiteral("[]"));
    EXPECT_TRUE(client->assignedGroupNames().isEmpty());
}

TEST_F(DocumentRecordsTest, AssignedGroupNamesAreACompactJsonArray)
{
    auto client = Client::create(QStringLiteral("c"), m_clock);
    // Duplicates and quote characters are kept. The list is written in order as compact JSON with
    // the inner quotes escaped.
    const QStringList names{QStringLiteral("Svadby/2026"), QStringLiteral("\"Reklama\""), QStringLiteral("Svadby/2026")};
    EXPECT_EQ(client->setAssignedGroupNames(names), ListWrite::Written);
    EXPECT_EQ(client->assignedGroupNamesJSON(), QStringLiteral(R"(["Svadby/2026","\"Reklama\"","Svadby/2026"])"));
    EXPECT_EQ(client->assignedGroupNames(), names);
    EXPECT_EQ(client->setAssignedGroupNames({}), ListWrite::Written);
    EXPECT_EQ(client->assignedGroupNamesJSON(), QStringLiteral("[]"));
    // Names are stored in composed Unicode form: e followed by a combining acute reads back as the
    // single é code point.
    EXPECT_EQ(client->setAssignedGroupNames({QStringLiteral("Cafe\u0301")}), ListWrite::Written);
    EXPECT_EQ(client->assignedGroupNames(), QStringList{QStringLiteral("Caf\u00e9")});
}

// An unreadable list reads as empty. Writing an empty list over it is refused (a screen that showed it
// as empty would wipe it unasked); a new list with names replaces it, once the old text is logged.
TEST_F(DocumentRecordsTest, UnreadableGroupNamesReadEmptyAndAreReplacedOnlyByANewList)
{
    // An object, a bare number, an array of numbers and truncated JSON: each reads as an empty
    // list of names.
    const char *texts[] = {R"({"a":1})", "42", "[1]", "[\"a\","};
    for (const char *text : texts) {
        auto client = Client::create(QStringLiteral("c"), m_clock);
        // The raw JSON setter stores the text as given, without reading it.
        client->setAssignedGroupNamesJSON(QString::fromUtf8(text));
        EXPECT_TRUE(client->assignedGroupNames().isEmpty()) << text;
        const QStringList logged = test::capturedWarnings([&] {
            // The refused write leaves the old text exactly as it was.
            EXPECT_EQ(client->setAssignedGroupNames({}), ListWrite::StoredTextUnreadable) << text;
            EXPECT_EQ(client->assignedGroupNamesJSON(), QString::fromUtf8(text)) << text;
            EXPECT_EQ(client->setAssignedGroupNames({QStringLiteral("g")}), ListWrite::Written) << text;
        });
        EXPECT_EQ(client->assignedGroupNamesJSON(), QStringLiteral("[\"g\"]")) << text;
        // The replaced text must appear in a logged warning.
        EXPECT_TRUE(logged.join(QLatin1Char('\n')).contains(QString::fromUtf8(text))) << text;
    }
    // An empty text holds nothing to lose.
    auto client = Client::create(QStringLiteral("c"), m_clock);
    // A null text holds nothing, so an empty write is allowed and stores [].
    client->setAssignedGroupNamesJSON(QString());
    EXPECT_EQ(client->setAssignedGroupNames({}), ListWrite::Written);
    EXPECT_EQ(client->assignedGroupNamesJSON(), QStringLiteral("[]"));
}

TEST_F(DocumentRecordsTest, NewDocumentStartsEmptyAndUnpaid)
{
    auto doc = document(QStringLiteral("proforma"));
    EXPECT_FALSE(doc->id().isNull());
    // Two documents made one after the other get different ids.
    EXPECT_NE(doc->id(), document()->id());
    EXPECT_EQ(doc->type(), InvoiceType::proforma);
    EXPECT_TRUE(doc->lineItems().isEmpty());
    EXPECT_TRUE(doc->linkedProjectIds().isEmpty());
    EXPECT_TRUE(doc->emailLog().isEmpty());
    EXPECT_EQ(doc->subtotal(), 0);
    EXPECT_EQ(doc->vatAmount(), 0);
    // A new document defaults to language sk and seller country SK, and has no buyer country.
    EXPECT_EQ(doc->invoiceLanguage(), QStringLiteral("sk"));
    EXPECT_EQ(doc->sellerCountry(), QStringLiteral("SK"));
    EXPECT_EQ(doc->buyerCountry(), QString());
    EXPECT_EQ(doc->relatedInvoiceNumber(), QString());
    EXPECT_EQ(doc->recurringFrequency(), RecurringFrequency::none);
    EXPECT_FALSE(doc->isRecurringTemplate());
    EXPECT_FALSE(doc->isPaid());
    EXPECT_FALSE(doc->paidAt());
    EXPECT_FALSE(doc->sellerLogoData());
    EXPECT_EQ(doc->createdAt(), m_clock.now());
    EXPECT_EQ(doc->lineItemsJSON(), QStringLiteral("[]"));
    EXPECT_EQ(doc->emailLogJSON(), QStringLiteral("[]"));
}

TEST_F(DocumentRecordsTest, Totals)
{
    // Subtotal sums quantity times price over non-heading lines. VAT uses the document's 20 %
    // unless a line has its own rate, and is zero for a non-payer. In the first case 2 × 50 at 20
    // % plus 100 at 10 % gives 200, with VAT 20 + 10 = 30.
    const struct {
        const char *row;
        bool vatPayer;
        QList<InvoiceLineItem> lines;
        double subtotal;
        double vat;
    } cases[] = {
        {"VAT payer", true, {line(2, 50), line(1, 100, 10.0)}, 200, 30},
        {"not a VAT payer", false, {line(2, 50), line(1, 100, 10.0)}, 200, 0},
        {"a heading counts nothing", true, {line(2, 50), line(5, 10, std::nullopt, true)}, 100, 20},
        {"own rate zero", true, {line(1, 100, 0.0)}, 100, 0},
        {"no lines", true, {}, 0, 0},
    };
    for (const auto &c : cases) {
        auto doc = document(QStringLiteral("invoice"), 20, c.vatPayer);
        ASSERT_EQ(doc->setLineItems(c.lines), ListWrite::Written) << c.row;
        EXPECT_DOUBLE_EQ(doc->subtotal(), c.subtotal) << c.row;
        EXPECT_DOUBLE_EQ(doc->vatAmount(), c.vat) << c.row;
        // The lines read back equal to those written.
        EXPECT_EQ(doc->lineItems(), c.lines) << c.row;
    }
}

TEST_F(DocumentRecordsTest, UnreadableListsOfADocumentAreReplacedOnlyByANewList)
{
    // The second text is valid JSON, yet neither a readable list of lines nor of strings, so the
    // guard does not depend on a JSON syntax error.
    const char *texts[] = {"not json",
                           R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","description":"a","quantity":1,"unit":"h"}])"};
    for (const char *text : texts) {
        auto doc = document();
        doc->setLineItemsJSON(QString::fromUtf8(text));
        doc->setLinkedProjectIdsJSON(QString::fromUtf8(text));
        EXPECT_TRUE(doc->lineItems().isEmpty()) << text;
        // Unreadable lines add up to a subtotal of 0.
        EXPECT_EQ(doc->subtotal(), 0) << text;
        EXPECT_EQ(doc->setLineItems({}), ListWrite::StoredTextUnreadable) << text;
        EXPECT_EQ(doc->setLinkedProjectIds({}), ListWrite::StoredTextUnreadable) << text;
        EXPECT_EQ(doc->lineItemsJSON(), QString::fromUtf8(text)) << text;
        EXPECT_EQ(doc->linkedProjectIdsJSON(), QString::fromUtf8(text)) << text;

        // The user's new lines are written (before this, the document could never be changed again).
        const InvoiceLineItem newLine = line(1, 10);
        const QStringList logged = test::capturedWarnings([&] {
            EXPECT_EQ(doc->setLineItems({newLine}), ListWrite::Written) << text;
            EXPECT_EQ(doc->setLinkedProjectIds({QStringLiteral("p")}), ListWrite::Written) << text;
        });
        EXPECT_EQ(doc->lineItems(), QList<InvoiceLineItem>{newLine}) << text;
        EXPECT_EQ(doc->linkedProjectIds(), QStringList{QStringLiteral("p")}) << text;
        // One warning per replaced list; the first is for the lines and quotes their old text.
        ASSERT_EQ(logged.size(), 2) << text;
        EXPECT_TRUE(logged.first().contains(QString::fromUtf8(text))) << logged.first().toStdString();
    }
    // The raw text can still be replaced on purpose.
    auto doc = document();
    // setLineItemsJSON overwrites without the guard. After [] is written, the text is readable
    // again and an empty list can be written.
    doc->setLineItemsJSON(QStringLiteral("garbage"));
    doc->setLineItemsJSON(QStringLiteral("[]"));
    EXPECT_EQ(doc->setLineItems({line(1, 10)}), ListWrite::Written);
    EXPECT_EQ(doc->setLineItems({}), ListWrite::Written);
    EXPECT_EQ(doc->lineItemsJSON(), QStringLiteral("[]"));
}

TEST_F(DocumentRecordsTest, NumbersThatAreNotFiniteAreRefused)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto doc = document();
    ASSERT_EQ(doc->setLineItems({line(2, 50)}), ListWrite::Written);
    // stored is the last good text; each refused write below must leave it unchanged.
    const QString stored = doc->lineItemsJSON();
    // A NaN quantity, an infinite price and a NaN own rate. One such line makes the whole list
    // NotEncodable even beside a good line, and nothing is written.
    for (const auto &bad : {line(nan, 1), line(1, inf), line(1, 1, nan)}) {
        EXPECT_EQ(doc->setLineItems({line(1, 1), bad}), ListWrite::NotEncodable);
        EXPECT_EQ(doc->lineItemsJSON(), stored);
    }
    // A non-finite VAT rate is ignored and the earlier 20 stays.
    doc->setVatRate(nan);
    EXPECT_EQ(doc->vatRate(), 20);
    auto p = project(QStringLiteral("p"));
    p->setHourlyRate(inf);
    // An infinite hourly rate leaves the project with no rate.
    EXPECT_FALSE(p->hourlyRate());
    auto s = WorkSession::create(p, at(1, 1));
    s->setActiveDuration(nan);
    // A NaN duration reads back as 0.
    EXPECT_EQ(s->activeDuration(), 0);
}

TEST_F(DocumentRecordsTest, AppendingToAnUnreadableEmailLogKeepsIt)
{
    auto doc = document();
    const EmailLogEntry sent{QUuid::createUuid(), QStringLiteral("a@b.sk"), at(11, 10), false};
    EXPECT_EQ(doc->appendToEmailLog(sent), ListWrite::Written);
    EXPECT_EQ(doc->appendToEmailLog({QUuid::createUuid(), QStringLiteral("a@b.sk"), at(20, 10), true}),
              ListWrite::Written);
    ASSERT_EQ(doc->emailLog().size(), 2);
    EXPECT_EQ(doc->emailLog().first(), sent);
    EXPECT_TRUE(doc->emailLog().last().isReminder);

    // Renaming one key makes the second entry unreadable, and with it the whole log.
    const QString damaged = QString(doc->emailLogJSON()).replace(QStringLiteral("\"isReminder\":true"), QStringLiteral("\"x\":1"));
    doc->setEmailLogJSON(damaged);
    EXPECT_TRUE(doc->emailLog().isEmpty());
    // Appending to an unreadable log is refused for any entry, so the damaged text stays as it was
    // rather than becoming a one-entry log.
    EXPECT_EQ(doc->appendToEmailLog(sent), ListWrite::StoredTextUnreadable);
    EXPECT_EQ(doc->emailLogJSON(), damaged);
    EXPECT_EQ(doc->appendToEmailLog({QUuid::createUuid(), QStringLiteral("x"), QDateTime(), false}),
              ListWrite::StoredTextUnreadable);
}

TEST_F(DocumentRecordsTest, TypedViewsFallBack)
{
    // Invoice is not an exact raw value, yet type() still reads it as invoice.
    auto doc = document(QStringLiteral("Invoice"));
    EXPECT_EQ(doc->type(), InvoiceType::invoice);
    doc->setTypeRaw(QStringLiteral("creditNote"));
    EXPECT_EQ(doc->type(), InvoiceType::creditNote);
    doc->setType(InvoiceType::quote);
    EXPECT_EQ(doc->typeRaw(), QStringLiteral("quote"));
    // An unknown frequency such as daily reads as none.
    doc->setRecurringFrequencyRaw(QStringLiteral("daily"));
    EXPECT_EQ(doc->recurringFrequency(), RecurringFrequency::none);
    doc->setRecurringFrequency(RecurringFrequency::monthly);
    EXPECT_EQ(doc->recurringFrequencyRaw(), QStringLiteral("monthly"));
    doc->setRecurringFrequency(RecurringFrequency::none);
    // Setting none stores an empty raw frequency.
    EXPECT_EQ(doc->recurringFrequencyRaw(), QString());
    EXPECT_EQ(doc->setLinkedProjectIds({QStringLiteral("A"), QStringLiteral("B")}), ListWrite::Written);
    EXPECT_EQ(doc->linkedProjectIdsJSON(), QStringLiteral(R"(["A","B"])"));
    EXPECT_EQ(doc->linkedProjectIds(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // Known codes map to their symbols. Others, including the lower-case usd, show the code
    // itself.
    for (const auto &[code, symbol] : {std::pair{"USD", "$"}, {"usd", "usd"}, {"HRK", "HRK"}, {"CZK", "Kč"}}) {
        doc->setCurrency(QString::fromUtf8(code));
        EXPECT_EQ(doc->currencySymbol(), QString::fromUtf8(symbol)) << code;
    }
}

TEST_F(DocumentRecordsTest, ClientsAndDocumentsSurviveAReopen)
{
    QUuid clientId, docId;
    {
        // This store goes out of scope at the end of the block. The checks below read through a
        // second openStore, so they see only what save wrote.
        auto store = openStore();
        auto client = Client::create(QStringLiteral("Klient"), m_clock);
        client->setCompanyName(QStringLiteral("Firma s.r.o."));
        client->setIban(QStringLiteral("SK31 1200 0000 1987 4263 7541"));
        client->setIsHidden(true);
        (void)client->setAssignedGroupNames({QStringLiteral("Svadby")});
        auto doc = document(QStringLiteral("creditNote"));
        // The logo bytes include a zero byte, so binary data must survive the round trip whole.
        doc->setSellerLogoData(QByteArray("\x89PNG\0\1", 6));
        // The client id is stored as upper-case text without braces and must read back the same.
        doc->setClientIdString(client->id().toString(QUuid::WithoutBraces).toUpper());
        ASSERT_EQ(doc->setLineItems({line(2, 50), line(1, 100, 10.0)}), ListWrite::Written);
        doc->setIsPaid(true);
        doc->setPaidAt(at(12, 8));
        doc->setRecurringFrequency(RecurringFrequency::quarterly);
        doc->setRecurringNextDate(at(28, 0));
        doc->setIsRecurringTemplate(true);
        doc->setBuyerCountry(QStringLiteral("CZ"));
        store->insert(client);
        store->insert(doc);
        ASSERT_TRUE(store->save());
        clientId = client->id();
        docId = doc->id();
    }
    auto store = openStore();
    const auto client = store->fetchFirst(Query<Client>().where(Client::Column::id, Compare::Equal, clientId));
    ASSERT_TRUE(client);
    EXPECT_EQ(client->name(), QStringLiteral("Klient"));
    EXPECT_EQ(client->companyName(), QStringLiteral("Firma s.r.o."));
    EXPECT_EQ(client->iban(), QStringLiteral("SK31 1200 0000 1987 4263 7541"));
    EXPECT_FALSE(client->email());
    EXPECT_TRUE(client->isHidden());
    EXPECT_EQ(client->createdAt(), m_clock.now());
    EXPECT_EQ(client->assignedGroupNames(), QStringList{QStringLiteral("Svadby")});

    // The document is found by filtering on its stored type and issue date, not by id, so these
    // columns are checked as stored.
    const auto credits = store->fetch(Query<Invoice>()
                                          .where(Invoice::Column::typeRaw, Compare::Equal, QStringLiteral("creditNote"))
                                          .where(Invoice::Column::issueDate, Compare::GreaterOrEqual, at(1, 0))
                                          .orderBy(Invoice::Column::issueDate, SortOrder::Descending));
    ASSERT_EQ(credits.size(), 1);
    const auto &doc = credits.first();
    EXPECT_EQ(doc->id(), docId);
    EXPECT_EQ(doc->number(), QStringLiteral("F2026001"));
    EXPECT_EQ(doc->dueDate(), at(24, 0));
    EXPECT_EQ(doc->buyerName(), QStringLiteral("Kupujúci"));
    EXPECT_EQ(doc->sellerLogoData(), QByteArray("\x89PNG\0\1", 6));
    EXPECT_EQ(doc->clientIdString(), clientId.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_DOUBLE_EQ(doc->subtotal(), 200);
    EXPECT_DOUBLE_EQ(doc->vatAmount(), 30);
    EXPECT_TRUE(doc->isPaid());
    EXPECT_EQ(doc->paidAt(), at(12, 8));
    EXPECT_EQ(doc->recurringFrequency(), RecurringFrequency::quarterly);
    EXPECT_EQ(doc->recurringNextDate(), at(28, 0));
    EXPECT_TRUE(doc->isRecurringTemplate());
    EXPECT_EQ(doc->invoiceLanguage(), QStringLiteral("sk"));
    EXPECT_EQ(doc->buyerCountry(), QStringLiteral("CZ"));
    EXPECT_EQ(doc->createdAt(), m_clock.now());
    // Deleting a document removes only its own row.
    store->remove(doc);
    ASSERT_TRUE(store->save());
    EXPECT_EQ(store->count(Query<Invoice>()), 0);
    EXPECT_EQ(store->count(Query<Client>()), 1);
}

} // namespace
} // namespace tolm::test
