/*
 * Tests computeDocumentTotals. It takes the invoice lines, whether the seller pays VAT, the rate
 * for lines that name none and, optionally, whether a deposit settles the document. It returns
 * per-line amounts, a per-rate breakdown and document totals, all in integer cents. The cases pin
 * the order of rounding: each line to cents, tax once per rate on that rate's summed base, and
 * totals as sums of the rounded parts. Two helpers, roundToCents and vatRateText, are checked on
 * their own at the end.
 */
#include "model/DocumentTotals.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

using namespace tolm;

namespace {

// Builds a priced line. Without a rate, the line falls under the default rate passed to
// computeDocumentTotals, as the mixed-rates case shows by listing such lines under 20 %.
InvoiceLineItem item(double quantity, double unitPrice, std::optional<double> vatRate = std::nullopt)
{
    InvoiceLineItem line;
    line.quantity = quantity;
    line.unitPrice = unitPrice;
    line.vatRate = vatRate;
    return line;
}

// A heading with a non-zero quantity and price: if headings were counted, 100 × 100 would add 10
// 000.00 to the net total.
InvoiceLineItem heading()
{
    InvoiceLineItem line;
    line.description = QStringLiteral("Section");
    line.isHeader = true;
    line.quantity = 100;
    line.unitPrice = 100;
    return line;
}

} // namespace

TEST(DocumentTotals, RoundedPartsAddUpToTheTotal)
{
    // Every line amount is rounded to cents, each rate's tax is rounded on that rate's base, and the
    // totals are sums of those rounded parts. Expected amounts worked out by hand, in cents.
    struct Rate {
        double rate;
        qint64 base;
        qint64 vat;
    };
    // Expected line amounts follow the non-heading items in order, and breakdown rows come in
    // ascending rate order. The rate field is the default rate for items that name none.
    const struct {
        const char *name;
        QList<InvoiceLineItem> items;
        double rate;
        QList<qint64> lines;
        QList<Rate> rates;
        qint64 net, vat, gross;
    } cases[] = {
        // 0.333 h × 10 = 3.33 three times; 9.99 × 20 % = 1.998 → 2.00
        {"thirds", {item(0.333, 10), item(0.333, 10), item(0.333, 10)}, 20, {333, 333, 333}, {{20, 999, 200}}, 999, 200, 1199},
        // 3.66 × 21 % = 0.7686 → 0.77
        {"odd cents at 21 %", {item(1, 0.05), item(1, 0.05), item(1, 0.05), item(3, 1.17)}, 21, {5, 5, 5, 351},
         {{21, 366, 77}}, 366, 77, 443},
        // 10 %: 10.01 → 1.001 → 1.00; 10.5 %: 7.77 → 0.81585 → 0.82; 20 %: 6.67 + 14.99 = 21.66 → 4.332 → 4.33
        {"mixed rates", {item(1, 10.01, 10), item(2, 3.335), heading(), item(1, 7.77, 10.5), item(1.5, 9.99)}, 20,
         {1001, 667, 777, 1499}, {{10, 1001, 100}, {10.5, 777, 82}, {20, 2166, 433}}, 3944, 615, 4559},
        // 455.00 − 123.45 = 331.55; × 23 % = 76.2565 → 76.26
        {"deposit deduction", {item(10, 45.5), item(1, -123.45)}, 23, {45500, -12345}, {{23, 33155, 7626}}, 33155,
         7626, 40781},
        // −99.98 − 0.01 = −99.99; × 20 % = −19.998 → −20.00
        {"credit note", {item(-2, 49.99), item(-1, 0.01)}, 20, {-9998, -1}, {{20, -9999, -2000}}, -9999, -2000, -11999},
        // 0.333 × 6.5015 = 2.1649995 exactly: 2.16, however close to the half cent; 1.005 × 1 = 1.005 is
        // a half cent and goes up (its binary value lies below it); −1.005 goes down.
        // 2.16 + 1.01 − 1.01 = 2.16; × 23 % = 0.4968 → 0.50
        {"products beyond four decimals", {item(0.333, 6.5015), item(1, 1.005), item(-1, 1.005)}, 23, {216, 101, -101},
         {{23, 216, 50}}, 216, 50, 266},
        // 33.333 × 3 = 99.999 → 100.00; 0.1 × 0.3 = 0.03 (binary 0.030000000000000002)
        {"typed decimals", {item(3, 33.333), item(0.1, 0.3)}, 20, {10000, 3}, {{20, 10003, 2001}}, 10003, 2001, 12004},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // true: the seller pays VAT, so each rate in use gets a breakdown row.
        const DocumentTotals totals = computeDocumentTotals(c.items, true, c.rate);
        ASSERT_EQ(totals.lines.size(), c.lines.size());
        for (qsizetype i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(totals.lines[i].netCents, c.lines[i]) << "line " << i;
        ASSERT_EQ(totals.vatRates.size(), c.rates.size());
        for (qsizetype i = 0; i < c.rates.size(); ++i) {
            EXPECT_EQ(totals.vatRates[i].rate, c.rates[i].rate);
            EXPECT_EQ(totals.vatRates[i].baseCents, c.rates[i].base) << "rate " << c.rates[i].rate;
            EXPECT_EQ(totals.vatRates[i].vatCents, c.rates[i].vat) << "rate " << c.rates[i].rate;
        }
        EXPECT_EQ(totals.netCents, c.net);
        EXPECT_EQ(totals.vatCents, c.vat);
        EXPECT_EQ(totals.grossCents, c.gross);
        // Without a deposit settlement, the amount due is the whole gross.
        EXPECT_EQ(totals.amountDueCents, c.gross);
    }
}

TEST(DocumentTotals, TaxIsRoundedPerRateNotPerLine)
{
    // Ten lines of 0.05 at 21 %: the rate's base 0.50 gives 0.105 → 0.11 of tax, where ten rounded
    // line taxes of 0.0105 would give 0.10. Each line shows its own rounded amount, all equal.
    QList<InvoiceLineItem> items(10, item(1, 0.05));
    const DocumentTotals totals = computeDocumentTotals(items, true, 21);
    ASSERT_EQ(totals.vatRates.size(), 1);
    EXPECT_EQ(totals.vatRates[0].baseCents, 50);
    EXPECT_EQ(totals.vatRates[0].vatCents, 11);
    EXPECT_EQ(totals.grossCents, 61);
    for (const LineAmounts &line : totals.lines) {
        EXPECT_EQ(line.netCents, 5);
        // Each line's gross is its net plus its own rounded tax: 5 + 1.05 rounds to 6. So the ten
        // line grosses add up to 60, while the document gross is 61.
        EXPECT_EQ(line.grossCents(), 6);
    }
}

TEST(DocumentTotals, RatesAscendingAndHeadingsIgnored)
{
    // The fourth item names no rate, falls under the default 20 %, and joins the first item's row.
    const QList<InvoiceLineItem> items = {item(1, 100, 20), heading(), item(1, 100, 10), item(1, 50),
                                          item(2, 10, 10.5)};
    const DocumentTotals totals = computeDocumentTotals(items, true, 20);
    ASSERT_EQ(totals.vatRates.size(), 3);
    // Rows ascend 10, 10.5, 20. At 10.5 %, 2 × 10.00 = 20.00 gives 2.10 of tax. The 20 % base is
    // 100.00 + 50.00 = 150.00.
    EXPECT_EQ(totals.vatRates[0].rate, 10);
    EXPECT_EQ(totals.vatRates[0].vatCents, 1000);
    EXPECT_EQ(totals.vatRates[1].rate, 10.5);
    EXPECT_EQ(totals.vatRates[1].vatCents, 210);
    EXPECT_EQ(totals.vatRates[2].rate, 20);
    EXPECT_EQ(totals.vatRates[2].baseCents, 15000);
    EXPECT_EQ(totals.vatRates[2].vatCents, 3000);
    ASSERT_EQ(totals.lines.size(), 4);
    // The line entries skip the heading, and itemIndex points back into the item list: the second
    // entry is item 2, because the heading is item 1.
    EXPECT_EQ(totals.lines[1].itemIndex, 2);
    // 100.00 + 100.00 + 50.00 + 20.00 = 270.00 net.
    EXPECT_EQ(totals.netCents, 27000);
}

TEST(DocumentTotals, SellerWithoutVat)
{
    // 2.5 × 40.004 = 100.01. A seller without VAT gets no breakdown rows, and the line's rate
    // reads 0 although the item names 20.
    const DocumentTotals totals = computeDocumentTotals({item(2.5, 40.004, 20)}, false, 20);
    EXPECT_TRUE(totals.vatRates.isEmpty());
    EXPECT_EQ(totals.netCents, 10001);
    EXPECT_EQ(totals.vatCents, 0);
    EXPECT_EQ(totals.grossCents, 10001);
    EXPECT_EQ(totals.lines[0].vatRate, 0);
}

TEST(DocumentTotals, DepositSettlementLeavesNothingDue)
{
    // Fourth argument true: the deposit settles the document, so 500.00 + 20 % = 600.00 is charged
    // and nothing is due.
    const DocumentTotals totals = computeDocumentTotals({item(1, 500)}, true, 20, true);
    EXPECT_EQ(totals.grossCents, 60000);
    EXPECT_EQ(totals.amountDueCents, 0);
    // An empty item list gives no line entries.
    EXPECT_TRUE(computeDocumentTotals({}, true, 20).lines.isEmpty());
}

TEST(DocumentTotals, RoundingAndRateText)
{
    // Half cents go away from zero (1.005, 2.675, −1.005, 0.125), and 0.1 + 0.2 reads 0.30. An
    // amount under half a cent in magnitude gives 0, and so do 1e300 and NaN.
    const struct {
        double amount;
        qint64 cents;
    } roundings[] = {{1.005, 101},    {2.675, 268}, {-1.005, -101}, {0.125, 13},
                     {0.1 + 0.2, 30}, {-0.004, 0},  {1e300, 0},     {std::nan(""), 0}};
    for (const auto &r : roundings)
        EXPECT_EQ(roundToCents(r.amount), r.cents) << r.amount;
    // Rate text drops trailing zeros, keeps as many decimals as the rate has (8.125 keeps three),
    // and writes negative zero as "0".
    const struct {
        double rate;
        const char *text;
    } rates[] = {{20, "20"}, {10.5, "10.5"}, {7.25, "7.25"}, {0, "0"}, {-0.0, "0"}, {8.125, "8.125"}};
    for (const auto &r : rates)
        EXPECT_EQ(vatRateText(r.rate), QString::fromLatin1(r.text)) << r.rate;
}
