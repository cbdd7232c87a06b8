// What documents count as sales and still ask for, read together: deposits, final invoices and
// credit notes.
#include "model/DocumentMoney.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tolm {

void PrintTo(const MoneyCents &amount, std::ostream *out)
{
    *out << "{net " << amount.net << ", VAT " << amount.vat << '}';
}
namespace {

InvoiceLineItem item(const QString &description, double price, std::optional<double> rate = std::nullopt)
{
    return {QUuid::createUuid(), description, 1, QStringLiteral("ks"), price, false, rate};
}

// A VAT payer's document at 23 %, unpaid unless said.
InvoicePtr document(InvoiceType type, const QString &number, const QList<InvoiceLineItem> &items,
                    const QString &related = {}, bool paid = false)
{
    Invoice::Fields fields;
    fields.typeRaw = rawValue(type);
    fields.number = number;
    fields.isVatPayer = true;
    fields.vatRate = 23;
    fields.currency = QStringLiteral("EUR");
    fields.relatedInvoiceNumber = related;
    InvoicePtr made = Invoice::create(fields); // a new document is unpaid
    made->setIsPaid(paid);
    EXPECT_EQ(made->setLineItems(items), ListWrite::Written);
    return made;
}

// The lines of a credit note as it is derived from its invoice: every price negated.
QList<InvoiceLineItem> negated(const Invoice &invoice)
{
    QList<InvoiceLineItem> items = invoice.lineItems();
    for (InvoiceLineItem &line : items)
        line.unitPrice = -line.unitPrice;
    return items;
}

std::optional<qint64> askedGross(const DocumentMoney &money, const InvoicePtr &document)
{
    const std::optional<MoneyCents> asked = money.stillAsked(*document);
    return asked ? std::optional(asked->gross()) : std::nullopt;
}

std::optional<qint64> countedGross(const DocumentMoney &money, const InvoicePtr &document)
{
    const std::optional<MoneyCents> counted = money.counted(*document);
    return counted ? std::optional(counted->gross()) : std::nullopt;
}

// An unpaid invoice asks for its total less what its credit notes take back; those credit notes ask
// for nothing themselves.
TEST(DocumentMoney, CreditNotesLowerWhatTheirInvoiceAsks)
{
    const InvoicePtr invoice = document(InvoiceType::invoice, "F1", {item("strih", 976.02)}); // 1200.50 gross
    const InvoicePtr other = document(InvoiceType::invoice, "F2", {item("farby", 900)});        // 1107.00
    const InvoicePtr partial = document(InvoiceType::creditNote, "D1", {item("zľava", -100)}, "F2");
    EXPECT_EQ(askedGross(DocumentMoney({invoice, other}), invoice), 120050);

    const InvoicePtr full = document(InvoiceType::creditNote, "D2", negated(*invoice), "F1");
    const DocumentMoney money({invoice, other, partial, full});
    EXPECT_EQ(askedGross(money, invoice), std::nullopt) << "credited in full";
    EXPECT_EQ(askedGross(money, other), 110700 - 12300);
    EXPECT_EQ(askedGross(money, full), std::nullopt);
    EXPECT_EQ(askedGross(money, partial), std::nullopt);
    // A credit note of a paid invoice, or of one not stored, owes its refund until it is paid.
    other->setIsPaid(true);
    EXPECT_EQ(askedGross(money, partial), -12300);
    const InvoicePtr loose = document(InvoiceType::creditNote, "D3", {item("zľava", -10)}, "F404");
    EXPECT_EQ(askedGross(DocumentMoney({loose}), loose), -1230);
    // The sales: both invoices, less both credits.
    EXPECT_EQ(countedGross(money, invoice), 120050);
    EXPECT_EQ(countedGross(money, full), -120050);
}

// A proforma of 400 paid without a tax document; the final invoice of 1000 deducts it. The final
// invoice counts the whole sale (the deposit was never counted) and asks for 738; its credit note
// takes back what it counted, and then nothing is asked.
TEST(DocumentMoney, AFinalInvoiceAndItsCreditNoteAcrossAnUntaxedDeposit)
{
    const InvoicePtr proforma = document(InvoiceType::proforma, "ZF1", {item("záloha", 400)}, {}, true);
    const InvoicePtr final = document(InvoiceType::invoice, "F1",
                                      {item("strih", 1000), item("Odpočet zálohy (ZF1)", -400, 23)}, "ZF1");
    const DocumentMoney before({proforma, final});
    EXPECT_EQ(askedGross(before, proforma), std::nullopt) << "paid";
    EXPECT_EQ(countedGross(before, proforma), std::nullopt) << "a proforma only asks";
    EXPECT_EQ(countedGross(before, final), 123000);
    EXPECT_EQ(askedGross(before, final), 73800);
    const std::optional<DocumentMoney::Split> split = before.countedSplit(*final, false);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->unpaidCents, 73800);
    EXPECT_EQ(split->paidCents, 49200) << "the deposit";

    const InvoicePtr credit = document(InvoiceType::creditNote, "D1", negated(*final), "F1");
    const DocumentMoney after({proforma, final, credit});
    EXPECT_EQ(countedGross(after, credit), -123000);
    EXPECT_EQ(askedGross(after, final), std::nullopt);
    EXPECT_EQ(askedGross(after, credit), std::nullopt);

    // With the deposit's tax document the deposit counted there: the final invoice and its credit
    // note count only what the final invoice added.
    const InvoicePtr taxDocument = document(InvoiceType::invoice, "F0", {item("záloha", 400)}, "ZF1", true);
    const DocumentMoney taxed({proforma, taxDocument, final, credit});
    EXPECT_EQ(countedGross(taxed, final), 73800);
    EXPECT_EQ(countedGross(taxed, credit), -73800);
}

// A proforma waits for its money until a tax document for the payment asks for it instead.
TEST(DocumentMoney, AnUnpaidDepositIsAskedOnce)
{
    const InvoicePtr proforma = document(InvoiceType::proforma, "ZF1", {item("záloha", 400)});
    EXPECT_EQ(askedGross(DocumentMoney({proforma}), proforma), 49200);
    const InvoicePtr taxDocument = document(InvoiceType::invoice, "F0", {item("záloha", 400)}, "ZF1");
    const DocumentMoney money({proforma, taxDocument});
    EXPECT_EQ(askedGross(money, proforma), std::nullopt);
    EXPECT_EQ(askedGross(money, taxDocument), 49200);
    const InvoicePtr quote = document(InvoiceType::quote, "CP1", {item("ponuka", 400)});
    EXPECT_EQ(askedGross(money, quote), std::nullopt);
}

// Invoice F2026001 gets a credit note; the invoice is deleted and a new invoice of 50 + VAT takes the
// freed number. The credit note belongs to the invoice it was made for: the new one asks for its
// whole 61.50, and the credit note, correcting no stored invoice, stands as a refund.
TEST(DocumentMoney, ACreditNoteFollowsTheInvoiceItWasMadeForNotAReusedNumber)
{
    const QDateTime monday(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    const InvoicePtr deleted = document(InvoiceType::invoice, "F2026001", {item("strih", 100)});
    deleted->setCreatedAt(monday);
    const InvoicePtr credit = document(InvoiceType::creditNote, "DB2026001", negated(*deleted), "F2026001");
    credit->setCreatedAt(monday.addDays(1));
    const InvoicePtr reused = document(InvoiceType::invoice, "F2026001", {item("farby", 50)});
    reused->setCreatedAt(monday.addDays(2));

    const DocumentMoney money({reused, credit});
    EXPECT_EQ(money.creditedInvoice(*credit), nullptr);
    EXPECT_EQ(askedGross(money, reused), 6150);
    EXPECT_EQ(askedGross(money, credit), -12300) << "a refund of its own";

    // While the corrected invoice is stored, the credit note lowers it and nothing else.
    const DocumentMoney both({reused, credit, deleted});
    EXPECT_EQ(both.creditedInvoice(*credit), deleted);
    EXPECT_EQ(askedGross(both, deleted), std::nullopt);
    EXPECT_EQ(askedGross(both, reused), 6150);
    EXPECT_EQ(askedGross(both, credit), std::nullopt);
}

// The edit form takes a credit note's prices as typed, and its PDF states the amount credited as the
// size of its total whatever the sign: typed positive, it still counts as a credit, never as a sale
// the buyer owes.
TEST(DocumentMoney, ACreditNoteTypedWithPositivePricesIsACredit)
{
    const InvoicePtr paid = document(InvoiceType::invoice, "F1", {item("strih", 100)}, {}, true);
    const InvoicePtr credit = document(InvoiceType::creditNote, "DB1", {item("strih", 100)}, "F1");
    const DocumentMoney money({paid, credit});
    EXPECT_EQ(money.printed(*credit), (MoneyCents{-10000, -2300}));
    EXPECT_EQ(money.counted(*credit), (MoneyCents{-10000, -2300}));
    EXPECT_EQ(askedGross(money, credit), -12300) << "the refund owed to the buyer";

    // Of an unpaid invoice, it credits the invoice as a negated one would.
    paid->setIsPaid(false);
    EXPECT_EQ(askedGross(DocumentMoney({paid, credit}), paid), std::nullopt);
}

// Only what still asks the buyer for money by its due day is overdue: an invoice its credit notes
// credit in full asks nothing, and a credit note, a refund or not, is never overdue.
TEST(DocumentMoney, OverdueOnlyWhileTheDocumentStillAsksForMoney)
{
    const QDateTime now(QDate(2026, 3, 20), QTime(11, 0), Qt::UTC);
    const QTimeZone zone = QTimeZone::utc();
    const auto dueDaysAgo = [&](const InvoicePtr &document, int days) {
        document->setDueDate(QDateTime(now.date().addDays(-days), QTime(12, 0), Qt::UTC));
        return document;
    };
    const InvoicePtr credited = dueDaysAgo(document(InvoiceType::invoice, "F1", {item("strih", 100)}), 10);
    const InvoicePtr creditNote = dueDaysAgo(document(InvoiceType::creditNote, "DB1", negated(*credited), "F1"), 10);
    const InvoicePtr paid = document(InvoiceType::invoice, "F2", {item("farby", 100)}, {}, true);
    const InvoicePtr refund = dueDaysAgo(document(InvoiceType::creditNote, "DB2", {item("farby", -40)}, "F2"), 6);
    const InvoicePtr open = dueDaysAgo(document(InvoiceType::invoice, "F3", {item("zvuk", 100)}), 1);
    const InvoicePtr partial = dueDaysAgo(document(InvoiceType::creditNote, "DB3", {item("zľava", -10)}, "F3"), 1);
    const InvoicePtr dueToday = dueDaysAgo(document(InvoiceType::invoice, "F4", {item("mix", 100)}), 0);
    const DocumentMoney money({credited, creditNote, paid, refund, open, partial, dueToday});

    EXPECT_FALSE(money.isOverdue(*credited, now, zone)) << "credited in full";
    EXPECT_FALSE(money.isOverdue(*creditNote, now, zone));
    EXPECT_FALSE(money.isOverdue(*refund, now, zone)) << "a refund is owed to the buyer";
    EXPECT_FALSE(money.isOverdue(*partial, now, zone));
    EXPECT_TRUE(money.isOverdue(*open, now, zone)) << "still asks for 110.70";
    EXPECT_FALSE(money.isOverdue(*dueToday, now.addSecs(12 * 3600), zone)) << "payable all of its due day";
    EXPECT_FALSE(money.isOverdue(*paid, now, zone));
}

} // namespace
} // namespace tolm
