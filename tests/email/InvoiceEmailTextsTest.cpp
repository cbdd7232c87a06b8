// What the e-mail sheet starts with: recipient, subject and body of a document or a reminder, the
// amount asked for and the days overdue.
#include "EmailFixtures.h"
#include "invoicing/list/InvoiceEmailTexts.h"
#include "mail/EmailPrinters.h"
#include "model/UuidText.h"
#include "support/InterfaceLanguage.h"

#include <gtest/gtest.h>

using namespace tolm;
using test::line;
using test::sampleInvoice;

TEST(InvoiceEmailTexts, AmountIsWhatIsDueWithVatAndTheCurrencyCode)
{
    // 2 × 500 is 1000; adding 20 % VAT gives 1200.00, followed by the currency code.
    InvoicePtr invoice = sampleInvoice(); // 2 × 500 at 20 %
    EXPECT_EQ(emailAmountText(*invoice), QStringLiteral("1200.00 EUR"));

    // A document that is not from a VAT payer gets no VAT added.
    invoice->setIsVatPayer(false);
    invoice->setCurrency(QStringLiteral("CZK"));
    (void)invoice->setLineItems({line(QStringLiteral("Sekcia"), 3, 999, std::nullopt, true),
                                 line(QStringLiteral("Strih"), 1.5, 1000), line(QStringLiteral("Zľava"), 1, -0.5)});
    // The heading's 3 × 999 is skipped. The other lines give 1.5 × 1000 − 0.5 = 1499.50.
    EXPECT_EQ(emailAmountText(*invoice), QStringLiteral("1499.50 CZK")) << "a heading carries no amount";
}

TEST(InvoiceEmailTexts, AmountLessADeductedDeposit)
{
    InvoicePtr invoice = sampleInvoice();
    (void)invoice->setLineItems(
        {line(QStringLiteral("Strih"), 2, 500), line(QStringLiteral("Odpočet zálohy ZF2025003"), 1, -300)});
    // (1000 − 300) × 1.2 = 840.00, so the deduction is taken before VAT is added.
    EXPECT_EQ(emailAmountText(*invoice), QStringLiteral("840.00 EUR"));

    // Paid, the final invoice was paid by its own payment: its deduction already took the deposit off.
    invoice->setRelatedInvoiceNumber(QStringLiteral("ZF2025003"));
    invoice->setIsPaid(true);
    EXPECT_EQ(emailAmountText(*invoice), QStringLiteral("840.00 EUR"));

    // The tax document for the paid deposit asks for nothing.
    (void)invoice->setLineItems({line(QStringLiteral("Záloha na strih"), 1, 300)});
    // With the related number and paid flag still set, a single line of 300 asks for 0.00.
    EXPECT_EQ(emailAmountText(*invoice), QStringLiteral("0.00 EUR"));
}

TEST(InvoiceEmailTexts, DaysOverdueCountCalendarDays)
{
    struct Row {
        const char *name;
        QDateTime now;
        int days;
    };
    // Due 17 March 2025 (stored at midday).
    const QList<Row> rows{
        {"before the due day", QDateTime(QDate(2025, 3, 10), QTime(9, 0)), 0},
        {"on the due day, late", QDateTime(QDate(2025, 3, 17), QTime(23, 59)), 0},
        {"the next morning", QDateTime(QDate(2025, 3, 18), QTime(8, 0)), 1},
        {"thirty days on", QDateTime(QDate(2025, 4, 16), QTime(12, 0)), 30},
    };
    // The 23:59 row shows that days are counted by calendar day. Later on the due day is still 0,
    // while the next morning, less than 24 hours after the midday due time, is already 1.
    const InvoicePtr invoice = sampleInvoice();
    for (const Row &row : rows)
        EXPECT_EQ(daysOverdue(*invoice, row.now), row.days) << row.name;
    // An empty due date is never overdue.
    invoice->setDueDate(QDateTime());
    EXPECT_EQ(daysOverdue(*invoice, rows.last().now), 0);
}

TEST(InvoiceEmailTexts, ClientEmailComesFromTheLinkedClient)
{
    const InvoicePtr invoice = sampleInvoice();
    const ClientPtr withEmail = test::sampleClient(QStringLiteral("Žltý kôň"), QStringLiteral("uctaren@zk.example"));
    const ClientPtr without = test::sampleClient(QStringLiteral("Bez adresy"), std::nullopt);
    // The client without an address comes first, so the lookup must match by id rather than take
    // the first client.
    const QList<ClientPtr> clients{without, withEmail};

    // An invoice with no client id gives no address.
    EXPECT_EQ(clientEmailFor(*invoice, clients), std::nullopt) << "no client link";
    invoice->setClientIdString(uuidText(withEmail->id()));
    EXPECT_EQ(clientEmailFor(*invoice, clients), QStringLiteral("uctaren@zk.example"));
    invoice->setClientIdString(uuidText(without->id()));
    // A linked client that has no address also gives none.
    EXPECT_EQ(clientEmailFor(*invoice, clients), std::nullopt);
    invoice->setClientIdString(uuidText(QUuid::createUuid()));
    EXPECT_EQ(clientEmailFor(*invoice, clients), std::nullopt) << "a deleted client";
}

TEST(InvoiceEmailTexts, DocumentModeNamesTypeNumberAmountDueDateAndSeller)
{
    const InvoicePtr invoice = sampleInvoice();
    // false selects the document mail rather than the reminder; the time given is one day after
    // issue.
    const InvoiceEmailDraft draft =
        prefillEmail(*invoice, false, QStringLiteral("uctaren@zk.example"), QDateTime(QDate(2025, 3, 4), QTime(9, 0)), DocumentMoney());
    EXPECT_EQ(draft.to, QStringLiteral("uctaren@zk.example"));
    EXPECT_EQ(draft.subject, QStringLiteral("Faktúra: F2025001"));
    for (const QString &part : {QStringLiteral("faktúra"), QStringLiteral("F2025001"), QStringLiteral("1200.00 EUR"),
                                dueDateText(*invoice), QStringLiteral("Jana Nováková – strih")})
        EXPECT_TRUE(draft.body.contains(part)) << part.toStdString() << " in " << draft.body.toStdString();
    // No percent sign is left in the body, so no placeholder stayed unfilled.
    EXPECT_FALSE(draft.body.contains(u'%')) << draft.body.toStdString();

    // An unknown type still gets the invoice subject. Without an address, draft.to is empty.
    invoice->setTypeRaw(QStringLiteral("somethingElse"));
    EXPECT_EQ(prefillEmail(*invoice, false, std::nullopt, QDateTime::currentDateTime(), DocumentMoney()).subject,
              QStringLiteral("Faktúra: F2025001"));
    EXPECT_EQ(prefillEmail(*invoice, false, std::nullopt, QDateTime::currentDateTime(), DocumentMoney()).to, QString());
}

TEST(InvoiceEmailTexts, GermanKeepsTheCapitalOfTheTypeInsideTheSentence)
{
    test::ScopedInterfaceLanguage german(QStringLiteral("de"));
    ASSERT_TRUE(german.isLoaded()) << "the build has no translations for this language";
    const InvoicePtr invoice = sampleInvoice();
    const QDateTime now(QDate(2025, 3, 4), QTime(9, 0));
    // German nouns keep their capital inside the sentence: "Rechnung", and "Anzahlungsrechnung"
    // for a proforma.
    EXPECT_TRUE(prefillEmail(*invoice, false, std::nullopt, now, DocumentMoney()).body.contains(QStringLiteral("Rechnung Nr. F2025001")));
    invoice->setTypeRaw(QStringLiteral("proforma"));
    EXPECT_TRUE(prefillEmail(*invoice, false, std::nullopt, now, DocumentMoney()).body.contains(QStringLiteral("Anzahlungsrechnung Nr.")));
}

TEST(InvoiceEmailTexts, ReminderCountsTheDaysWithTheRightWord)
{
    const InvoicePtr invoice = sampleInvoice();
    struct Row {
        QDate today;
        QString expected;
    };
    // Due on the 17th: the 17th itself gives 0 days, the next day gives 1 with the singular form,
    // and 30 days later gives the plural.
    const QList<Row> rows{{QDate(2025, 3, 17), QStringLiteral("0 dní")},
                          {QDate(2025, 3, 18), QStringLiteral("1 deň")},
                          {QDate(2025, 4, 16), QStringLiteral("30 dní")}};
    for (const Row &row : rows) {
        // true selects the reminder, which still names the number, the amount and the seller.
        const InvoiceEmailDraft draft = prefillEmail(*invoice, true, std::nullopt, QDateTime(row.today, QTime(10, 0)), DocumentMoney());
        EXPECT_TRUE(draft.subject.contains(QStringLiteral("F2025001"))) << draft.subject.toStdString();
        EXPECT_TRUE(draft.body.contains(row.expected)) << draft.body.toStdString();
        EXPECT_TRUE(draft.body.contains(QStringLiteral("1200.00 EUR")));
        EXPECT_TRUE(draft.body.contains(QStringLiteral("Jana Nováková – strih")));
    }
}

TEST(InvoiceEmailTexts, UserTextWithPercentSignsIsNotTakenForPlaceholders)
{
    const InvoicePtr invoice = sampleInvoice();
    // "%1" and "%2" inside user text could be taken as arguments by QString::arg; they must come
    // out literally.
    invoice->setNumber(QStringLiteral("F%12025"));
    invoice->setSellerName(QStringLiteral("Studio 100%2"));
    const InvoiceEmailDraft draft = prefillEmail(*invoice, true, std::nullopt, QDateTime(QDate(2025, 3, 20), QTime()), DocumentMoney());
    EXPECT_TRUE(draft.subject.contains(QStringLiteral("F%12025")));
    EXPECT_TRUE(draft.body.contains(QStringLiteral("F%12025")));
    EXPECT_TRUE(draft.body.contains(QStringLiteral("Studio 100%2")));
}

TEST(InvoiceEmailTexts, TheAttachmentIsNamedByTheNumber)
{
    const InvoicePtr invoice = sampleInvoice();
    // The file name is the document number followed by ".pdf".
    EXPECT_EQ(documentPdfFileName(*invoice), QStringLiteral("F2025001.pdf"));
}
