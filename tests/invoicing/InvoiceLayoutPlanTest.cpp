#include "invoicing/documents/InvoiceLayoutPlan.h"
#include "pdf/PdfTextMeasure.h"

#include <gtest/gtest.h>

using namespace tolm;

namespace {

// A document whose tallest information column is 120 points: nine labelled rows and a gap.
InvoicePdfContent contentWithRows(int itemRows)
{
    InvoicePdfContent content;
    content.isVatPayer = true;
    for (int i = 0; i < 9; ++i)
        content.sellerRows.append({QStringLiteral("L"), QStringLiteral("v"), false});
    content.sellerRows.append(InfoRow{});
    content.buyerRows = {{QString(), QStringLiteral("Buyer"), true}};
    content.vatRows = {{QStringLiteral("VAT 20 %"), QStringLiteral("1.00")}};
    for (int i = 0; i < itemRows; ++i)
        content.rows.append({false, QStringLiteral("Item"), {}, {}, {}, {}, {}});
    return content;
}

} // namespace

TEST(InvoiceLayoutPlan, InfoColumnHeightsByRowKind)
{
    EXPECT_EQ(infoColumnHeight({}), 16);
    EXPECT_EQ(infoColumnHeight({{QStringLiteral("IČO"), QString(), false},
                                {QString(), QStringLiteral("Name"), true},
                                {QString(), QStringLiteral("Street"), false},
                                InfoRow{}}),
              16 + 11 + 13 + 10 + 5);
    EXPECT_EQ(infoColumnHeight(contentWithRows(0).sellerRows), 120);
}

TEST(InvoiceLayoutPlan, TableStartsBelowTheTallestColumn)
{
    const InvoiceLayoutPlan plan = planInvoiceLayout(contentWithRows(1));
    ASSERT_EQ(plan.tableHeaders.size(), 1);
    EXPECT_EQ(plan.tableHeaders[0].top, 562); // the band is (44, 545, 507, 17)
    EXPECT_EQ(plan.rows[0].top, 544);
    EXPECT_FALSE(plan.registerTop.has_value());
    EXPECT_FALSE(plan.relatedTop.has_value());

    InvoicePdfContent withLines = contentWithRows(1);
    withLines.registerLine = QStringLiteral("Register");
    withLines.relatedDocumentLine = QStringLiteral("Credit note to invoice no. 1");
    const InvoiceLayoutPlan moved = planInvoiceLayout(withLines);
    EXPECT_EQ(*moved.registerTop, 578);
    EXPECT_EQ(moved.headerRuleY, 554);
    EXPECT_EQ(*moved.relatedTop, 538);
    EXPECT_EQ(moved.tableHeaders[0].top, 518);
}

TEST(InvoiceLayoutPlan, PagesByRowCount)
{
    const struct {
        int rows;
        int pages;
        int totalsPage;
    } cases[] = {
        {0, 1, 1},  {10, 1, 1},             // 360 left after the table: the totals fit
        {11, 2, 2},                         // 343 left: the totals open page 2 under no table header
        {20, 2, 2}, {21, 2, 2}, {52, 3, 3}, // page 2 holds 32 rows, leaving no room for the totals
        {53, 3, 3},
    };
    for (const auto &c : cases) {
        const InvoiceLayoutPlan plan = planInvoiceLayout(contentWithRows(c.rows));
        EXPECT_EQ(plan.pageCount, c.pages) << c.rows << " rows";
        EXPECT_EQ(plan.totals.page, c.totalsPage) << c.rows << " rows";
        ASSERT_EQ(plan.rows.size(), c.rows);
        // A table header on every page that has rows, and only there (and on page 1).
        int pagesWithRows = 1;
        for (qsizetype i = 1; i < plan.rows.size(); ++i)
            pagesWithRows += plan.rows[i].page != plan.rows[i - 1].page ? 1 : 0;
        EXPECT_EQ(plan.tableHeaders.size(), c.rows == 0 ? 1 : pagesWithRows) << c.rows << " rows";
    }
    const InvoiceLayoutPlan eleven = planInvoiceLayout(contentWithRows(11));
    EXPECT_EQ(eleven.totals.top, 758);
    EXPECT_EQ(eleven.tableHeaders.size(), 1);

    const InvoiceLayoutPlan plan = planInvoiceLayout(contentWithRows(53));
    EXPECT_EQ(plan.rows[19].page, 1);
    EXPECT_EQ(plan.rows[20].page, 2);
    EXPECT_EQ(plan.rows[20].top, 740);
    EXPECT_EQ(plan.rows[51].page, 2);
    EXPECT_EQ(plan.rows[51].top, 740 - 31 * 17);
    EXPECT_EQ(plan.rows[52].page, 3);
}

TEST(InvoiceLayoutPlan, EmptyTableClosesBelowItsBand)
{
    const InvoiceLayoutPlan plan = planInvoiceLayout(contentWithRows(0));
    EXPECT_EQ(plan.closingRule.top, plan.tableHeaders[0].top - 18);
    EXPECT_EQ(plan.totals.top, plan.closingRule.top - 14);
    EXPECT_EQ(plan.pageCount, 1);
}

TEST(InvoiceLayoutPlan, ColumnsTooTallForAnyRow)
{
    InvoicePdfContent content = contentWithRows(2);
    for (int i = 0; i < 46; ++i)
        content.buyerRows.append({QString(), QStringLiteral("line"), false});
    const InvoiceLayoutPlan plan = planInvoiceLayout(content);
    ASSERT_EQ(plan.tableHeaders.size(), 2);
    EXPECT_EQ(plan.tableHeaders[0].page, 1);
    EXPECT_EQ(plan.rows[0].page, 2);
    EXPECT_EQ(plan.rows[0].top, 740);
    EXPECT_EQ(plan.pageCount, 2);
}

TEST(InvoiceLayoutPlan, ClosingBlocksKeepClearOfTheSignatureArea)
{
    // Ten rows leave 360 points: room for the totals with one VAT rate and notes.
    InvoicePdfContent content = contentWithRows(10);
    content.notes = QStringLiteral("Thank you.");
    EXPECT_EQ(planInvoiceLayout(content).pageCount, 1);

    // Four VAT rates and a deposit settlement would run down into the stamp above the signature
    // line: the whole closing part goes to the next page instead.
    content.vatRows = QList<InvoiceTotalsRow>(4, {QStringLiteral("VAT"), QStringLiteral("1.00")});
    content.settlementRow = InvoiceTotalsRow{QStringLiteral("Amount due"), QStringLiteral("0.00")};
    content.settlementNote = QStringLiteral("Paid by deposit");
    EXPECT_EQ(totalsBlockHeight(content), 16 + 4 * 16 + 6 + 22 + 42 + 20);
    const InvoiceLayoutPlan plan = planInvoiceLayout(content);
    EXPECT_EQ(plan.pageCount, 2);
    EXPECT_EQ(plan.totals.page, 2);
    EXPECT_GE(plan.totals.top - totalsBlockHeight(content), invoicePage::kLowestTotalsEnd);
}

// A totals caption longer than its 120 points takes the room its amount leaves; one too long even
// for that wraps, and its row, the block and the plan grow by a line.
TEST(InvoiceLayoutPlan, ALongTotalsCaptionTakesTheRoomItsAmountLeavesThenWraps)
{
    const PdfTextMeasure measure;
    InvoicePdfContent content = contentWithRows(1);
    content.settlementRow = InvoiceTotalsRow{QStringLiteral("Gutgeschriebener Betrag"), QStringLiteral("€3114,34")};
    const double oneLine = totalsBlockHeight(content, measure);
    const TotalsLayout::Row beside = *layOutTotals(content, 500, measure).settlement;
    EXPECT_GT(beside.label.place.box.width, 120);
    EXPECT_EQ(beside.label.place.box.height, beside.value.place.box.height);
    EXPECT_TRUE(textFits(beside.label.text, beside.label.place, measure));
    const double amountLeft = beside.value.place.box.x + beside.value.place.box.width -
                              measure.width(beside.value.text, beside.value.place.font);
    EXPECT_LT(beside.label.place.box.x + beside.label.place.box.width, amountLeft);

    content.settlementRow->value = QStringLiteral("-1000000,00 Kč");
    const TotalsLayout wrapped = layOutTotals(content, 500, measure);
    EXPECT_EQ(wrapped.settlement->label.place.box.height, 2 * beside.label.place.box.height);
    EXPECT_TRUE(textFits(wrapped.settlement->label.text, wrapped.settlement->label.place, measure));
    EXPECT_EQ(totalsBlockHeight(content, measure), oneLine + beside.label.place.box.height);
    EXPECT_EQ(500 - wrapped.bottom, oneLine + beside.label.place.box.height);
}
