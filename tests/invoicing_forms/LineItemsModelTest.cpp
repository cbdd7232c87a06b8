/*
 * Tests the line-item editor model on its own: default lines, net and gross prices under the
 * document's pricing and per-line VAT rates, printed line totals, moves, drag and drop, and
 * deletion signals. A fixture owns one LineItemsModel and adds helpers that build four named lines
 * and read the current order back as a string, so each test can compare positions as text. Several
 * tests run a table of rows and clear the model with setItems({}) between rows, so each row starts
 * from an empty list.
 */
#include "invoicing/forms/LineItemsModel.h"

#include "model/UuidText.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tolm;

namespace {

struct LineItems : ::testing::Test {
    LineItemsModel model;

    // Items "A", "B", "C", "D" in that order; returns their ids.
    QList<QUuid> fourItems()
    {
        // Each line is added and then named, so its id and its one-letter description stay paired
        // in the returned list.
        QList<QUuid> ids;
        for (const char *name : {"A", "B", "C", "D"}) {
            ids << model.addLineItem(false);
            model.setDescription(ids.last(), QString::fromLatin1(name));
        }
        return ids;
    }
    QString order() const
    {
        // The names are joined in model order, so "BCAD" means the line named B is now first.
        QString names;
        for (const InvoiceLineItem &line : model.items())
            names += line.description;
        return names;
    }
};

} // namespace

TEST_F(LineItems, NewItemsAndHeadingsStartWithOneHourAtNoPrice)
{
    const QUuid item = model.addLineItem(false);
    const QUuid heading = model.addLineItem(true);
    ASSERT_EQ(model.items().size(), 2);
    for (const QUuid &id : {item, heading}) {
        const InvoiceLineItem line = *model.item(id);
        EXPECT_TRUE(line.description.isEmpty());
        // Headings start with the same quantity, unit, zero price and no own rate as ordinary
        // lines; only isHeader tells them apart.
        EXPECT_EQ(line.quantity, 1);
        EXPECT_EQ(line.unit, QStringLiteral("hod."));
        EXPECT_EQ(line.unitPrice, 0);
        EXPECT_FALSE(line.vatRate.has_value());
    }
    EXPECT_FALSE(model.item(item)->isHeader);
    EXPECT_TRUE(model.item(heading)->isHeader);
    EXPECT_NE(item, heading);
    EXPECT_EQ(model.grossPrice(item), 0);
    EXPECT_EQ(model.lineTotalText(item), QStringLiteral("€0.00"));
}

TEST_F(LineItems, GrossAndNetPricesAndOwnRates)
{
    // The pricing is the currency symbol, the document rate, whether the seller charges VAT, and
    // where the symbol goes; 100 net at 20% is 120 gross.
    model.setPricing({QStringLiteral("€"), 20, true, CurrencySymbolPosition::before});
    const QUuid a = model.addLineItem(false);
    const QUuid b = model.addLineItem(false);
    model.setUnitPrice(a, 100);
    model.setUnitPrice(b, 100);
    EXPECT_DOUBLE_EQ(model.grossPrice(a), 120);
    EXPECT_EQ(model.lineTotalText(a), QStringLiteral("€120.00"));

    // The gross entry is turned back into net: 60 / 1.2 = 50.
    model.setGrossPrice(a, 60);
    EXPECT_DOUBLE_EQ(model.item(a)->unitPrice, 50);

    model.setVatRate(b, 10);
    EXPECT_EQ(model.item(b)->vatRate, 10);
    // A line's own rate takes the place of the document rate: 100 × 1.10 = 110.
    EXPECT_DOUBLE_EQ(model.effectiveVatRate(b), 10);
    EXPECT_DOUBLE_EQ(model.grossPrice(b), 110);
    EXPECT_DOUBLE_EQ(model.effectiveVatRate(a), 20);

    // A new document rate reaches only the lines without a rate of their own.
    model.setPricing({QStringLiteral("€"), 23, true, CurrencySymbolPosition::before});
    EXPECT_DOUBLE_EQ(model.effectiveVatRate(a), 23);
    EXPECT_DOUBLE_EQ(model.effectiveVatRate(b), 10);

    // An own rate can be cleared: the line follows the document again.
    model.setVatRate(b, std::nullopt);
    EXPECT_FALSE(model.item(b)->vatRate.has_value());
    EXPECT_DOUBLE_EQ(model.effectiveVatRate(b), 23);
}

TEST_F(LineItems, LineTotals)
{
    struct Row {
        const char *name;
        LineItemsModel::Pricing pricing;
        double quantity;
        double price;
        const char *total;
    };
    // The third row is rounded per line: 1.5 × 33.33 = 49.995, shown as 50.00 net, then 10.00 VAT,
    // which gives 60.00. The fourth row has a rate of 21 but no VAT payer, so 2 × 45 stays 90.00.
    const Row rows[] = {
        {"VAT payer, symbol first", {QStringLiteral("€"), 20, true, CurrencySymbolPosition::before}, 1, 100, "€120.00"},
        {"VAT payer, symbol after", {QStringLiteral("€"), 20, true, CurrencySymbolPosition::after}, 1, 100, "120.00 €"},
        {"rounded per line as printed",
         {QStringLiteral("€"), 20, true, CurrencySymbolPosition::before},
         1.5,
         33.33,
         "€60.00"}, // 49.995 → 50.00 net, 10.00 VAT
        {"seller outside VAT: net, nothing added",
         {QStringLiteral("Kč"), 21, false, CurrencySymbolPosition::after},
         2,
         45,
         "90.00 Kč"},
        {"no rate at all", {QStringLiteral("€"), 0, true, CurrencySymbolPosition::before}, 3, 10, "€30.00"},
    };
    for (const Row &row : rows) {
        // The list is emptied so that each row measures a single fresh line under its own pricing.
        model.setItems({});
        model.setPricing(row.pricing);
        const QUuid id = model.addLineItem(false);
        model.setQuantity(id, row.quantity);
        model.setUnitPrice(id, row.price);
        EXPECT_EQ(model.lineTotalText(id), QString::fromUtf8(row.total)) << row.name;
    }
}

TEST_F(LineItems, WithoutVatTheGrossFieldStoresWhatIsTyped)
{
    // A rate of 0, and later a seller outside VAT, both make the gross field store exactly the
    // typed amount as the net price.
    model.setPricing({QStringLiteral("€"), 0, true, CurrencySymbolPosition::before});
    const QUuid id = model.addLineItem(false);
    model.setGrossPrice(id, 42.5);
    EXPECT_DOUBLE_EQ(model.item(id)->unitPrice, 42.5);
    model.setPricing({QStringLiteral("€"), 20, false, CurrencySymbolPosition::before});
    model.setGrossPrice(id, 70);
    EXPECT_DOUBLE_EQ(model.item(id)->unitPrice, 70);
}

TEST_F(LineItems, NumbersThatAreNotFiniteAreRefused)
{
    const QUuid id = model.addLineItem(false);
    model.setUnitPrice(id, 12);
    // NaN and infinite values are ignored, so the earlier price 12, the default quantity 1 and the
    // absent own rate all remain.
    model.setUnitPrice(id, std::numeric_limits<double>::quiet_NaN());
    model.setQuantity(id, std::numeric_limits<double>::infinity());
    model.setVatRate(id, std::numeric_limits<double>::infinity());
    EXPECT_EQ(model.item(id)->unitPrice, 12);
    EXPECT_EQ(model.item(id)->quantity, 1);
    EXPECT_FALSE(model.item(id)->vatRate.has_value());
}

TEST_F(LineItems, MovesEndAtTheTargetPosition)
{
    struct Row {
        int from;
        int to;
        const char *order;
    };
    // Each moved line ends at the target index; for example, A moving from 0 to 2 gives BCAD.
    // Moving a line onto itself, or using a from of -1 or a to of 4 with four lines, leaves ABCD
    // unchanged.
    const Row rows[] = {{0, 2, "BCAD"}, {3, 1, "ADBC"},  {3, 0, "DABC"}, {0, 3, "BCDA"},
                        {1, 1, "ABCD"}, {-1, 2, "ABCD"}, {0, 4, "ABCD"}};
    for (const Row &row : rows) {
        model.setItems({});
        fourItems();
        model.moveLineItem(row.from, row.to);
        EXPECT_EQ(order(), QString::fromLatin1(row.order)) << row.from << " -> " << row.to;
    }
}

TEST_F(LineItems, DragAndDropMovesTheDraggedLineOntoTheTarget)
{
    const QList<QUuid> ids = fourItems();
    EXPECT_FALSE(model.dropLineItem(ids[1])) << "no drag has started";

    // Starting a drag returns the dragged line's id as text.
    EXPECT_EQ(model.startLineItemDrag(ids[0]), uuidText(ids[0]));
    EXPECT_FALSE(model.dropLineItem(ids[0])) << "dropped on itself";
    EXPECT_EQ(order(), QStringLiteral("ABCD"));
    // Dropping A onto C puts A where C was, the same result as moveLineItem(0, 2).
    EXPECT_TRUE(model.dropLineItem(ids[2]));
    EXPECT_EQ(order(), QStringLiteral("BCAD"));
    model.endLineItemDrag();

    // A finished or cancelled drag leaves nothing behind: a later drop moves nothing.
    EXPECT_FALSE(model.draggedItemId().has_value());
    EXPECT_FALSE(model.dropLineItem(ids[3]));
    EXPECT_EQ(order(), QStringLiteral("BCAD"));

    // A drag that ends without a drop is cancelled, and a later drop moves nothing.
    model.startLineItemDrag(ids[3]);
    model.endLineItemDrag(); // cancelled
    EXPECT_FALSE(model.dropLineItem(ids[1]));

    model.startLineItemDrag(ids[1]);
    // The dragged line's id no longer exists, so the drop is refused.
    model.removeLineItem(ids[1]); // the dragged line went away meanwhile
    EXPECT_FALSE(model.dropLineItem(ids[0]));
}

TEST_F(LineItems, DeletingReportsTheLineAndOnlyThatLine)
{
    const QList<QUuid> ids = fourItems();
    // The spy records each lineDeleted emission with the removed line as its first argument.
    QSignalSpy deleted(&model, &LineItemsModel::lineDeleted);
    EXPECT_TRUE(model.removeLineItem(ids[1]));
    EXPECT_EQ(order(), QStringLiteral("ACD"));
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted.at(0).at(0).value<InvoiceLineItem>().description, QStringLiteral("B"));
    // Removing an id that is already gone returns false and does not emit the signal again.
    EXPECT_FALSE(model.removeLineItem(ids[1]));

    // removeLines removes several lines at once without emitting lineDeleted.
    model.removeLines({ids[0], ids[3]});
    EXPECT_EQ(order(), QStringLiteral("C"));
    EXPECT_EQ(deleted.size(), 1) << "lines the form removes itself are not the user's deletions";
}
