#include "shell/GoalFigures.h"

#include "model/DocumentDate.h"
#include "model/Invoice.h"
#include "model/ModelContext.h"
#include "model/ScopedSharedAppSettings.h"
#include "platform/fake/FakeClock.h"
#include "reports/FinanceFigures.h"
#include "reports/ReportPeriod.h"
#include "shell/GoalBarModel.h"
#include "support/InterfaceLanguage.h"

#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using namespace tolm;

namespace {
const QLocale kLocale(QLocale::Slovak, QLocale::Slovakia);
GoalDocument doc(const char *type, QDate issued, double net, double vat = 0)
{
    return GoalDocument{QString::fromLatin1(type), issued, net, vat};
}
} // namespace

TEST(GoalFigures, CountsThisYearsDocumentsButNotQuotes)
{
    const QList<GoalDocument> docs = {
        doc("invoice", QDate(2026, 3, 1), 100, 20),    doc("proforma", QDate(2026, 1, 1), 50, 10),
        doc("creditNote", QDate(2026, 5, 1), -30, -6), doc("quote", QDate(2026, 2, 1), 1000, 200),
        doc("invoice", QDate(2025, 12, 31), 500, 100), doc("unknownType", QDate(2026, 6, 1), 5, 1),
    };
    EXPECT_DOUBLE_EQ(goalYearRevenue(docs, 2026, true), 125);
    EXPECT_DOUBLE_EQ(goalYearRevenue(docs, 2026, false), 150);
}

TEST(GoalFigures, TextsAndColoursAcrossTheGoal)
{
    struct Row {
        const char *name;
        double net;
        double target;
        const char *progress;
        const char *percent;
        bool reached;
        double fill;
        const char *reachedText;
    };
    const Row rows[] = {
        {"nothing yet", 0, 50000, "0 EUR  z  50 000 EUR", "0%", false, 0, nullptr},
        {"a quarter", 250, 1000, "250 EUR  z  1 000 EUR", "25%", false, 0.25, nullptr},
        {"exactly", 1000, 1000, nullptr, nullptr, true, 1, "✓ Cieľ splnený  +0 EUR  ·  +0%"},
        {"beyond", 1234.56, 1000, nullptr, nullptr, true, 1, "✓ Cieľ splnený  +235 EUR  ·  +23%"},
        {"negative year", -200, 1000, "-200 EUR  z  1 000 EUR", "-20%", false, 0, nullptr},
    };
    for (const Row &row : rows) {
        const GoalFigures f = goalFigures({doc("invoice", QDate(2026, 4, 1), row.net)}, 2026, true, row.target,
                                          QStringLiteral("EUR"), kLocale);
        EXPECT_EQ(f.reached, row.reached) << row.name;
        EXPECT_DOUBLE_EQ(f.fillFraction, row.fill) << row.name;
        EXPECT_EQ(f.colour, row.reached ? goalBarGreen() : goalBarBlue()) << row.name;
        if (row.progress) {
            EXPECT_EQ(f.progressText, QString::fromUtf8(row.progress)) << row.name;
            EXPECT_EQ(f.percentText, QString::fromUtf8(row.percent)) << row.name;
        }
        if (row.reachedText) {
            EXPECT_EQ(f.reachedText, QString::fromUtf8(row.reachedText)) << row.name;
        }
    }
}

TEST(GoalFigures, TheProgressTextSpeaksTheInterfaceLanguage)
{
    test::ScopedInterfaceLanguage german(QStringLiteral("de"));
    ASSERT_TRUE(german.isLoaded());
    const GoalFigures f =
        goalFigures({doc("invoice", QDate(2026, 4, 1), 250)}, 2026, true, 1000, QStringLiteral("EUR"), kLocale);
    EXPECT_EQ(f.progressText, QStringLiteral("250 EUR  von  1 000 EUR"));
}

TEST(GoalFigures, NumberTextRoundsHalfToEvenAndGroupsWithASpace)
{
    EXPECT_EQ(goalNumberText(12345.4, kLocale), QStringLiteral("12 345"));
    EXPECT_EQ(goalNumberText(2.5, kLocale), QStringLiteral("2"));
    EXPECT_EQ(goalNumberText(3.5, kLocale), QStringLiteral("4"));
    EXPECT_EQ(goalNumberText(1234567, QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("1 234 567"));
}

TEST(GoalFigures, BarOnlyWithATargetAndWhenAskedFor)
{
    EXPECT_FALSE(goalBarVisible(true, 0));
    EXPECT_FALSE(goalBarVisible(false, 1000));
    EXPECT_TRUE(goalBarVisible(true, 1000));
}

namespace {

// A store of documents and the goal bar over it on 1 June 2026.
class GoalBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        context = ModelContext::open(dir.filePath(QStringLiteral("goal.store")), &error);
        ASSERT_TRUE(context) << error.toStdString();
    }

    static InvoiceLineItem line(const QString &description, double price)
    {
        return {QUuid::createUuid(), description, 1, QStringLiteral("ks"), price, false, std::nullopt};
    }

    // A euro document issued on `issued`, naming `related`; a paid one paid three days later.
    void add(const char *type, const char *number, const QList<InvoiceLineItem> &lines, const char *related = "",
             QDate issued = QDate(2026, 3, 2), bool paid = false)
    {
        Invoice::Fields fields;
        fields.typeRaw = QString::fromLatin1(type);
        fields.number = QString::fromLatin1(number);
        fields.issueDate = documentDateAtMidday(issued);
        fields.currency = QStringLiteral("EUR");
        fields.relatedInvoiceNumber = QString::fromLatin1(related);
        const InvoicePtr document = Invoice::create(fields);
        document->setIsPaid(paid);
        if (paid)
            document->setPaidAt(documentDateAtMidday(issued.addDays(3)));
        ASSERT_EQ(document->setLineItems(lines), ListWrite::Written);
        context->insert(document);
    }

    // The year's revenue the bar shows.
    double goalRevenue()
    {
        EXPECT_TRUE(context->save());
        FakeClock clock(now);
        ScopedSharedAppSettings shared(clock);
        GoalBarModel goal(shared.settings(), clock);
        goal.setStore(*context);
        return goal.figures().revenue;
    }

    const QDateTime now{QDate(2026, 6, 1), QTime(9, 0)};
    QTemporaryDir dir;
    std::unique_ptr<ModelContext> context;
};

} // namespace

// The bar counts each sale once, as the documents' cards and the reports do: a paid proforma is counted
// by its tax document, not as well by itself.
TEST_F(GoalBar, CountsADepositOnceThroughItsTaxDocument)
{
    add("invoice", "F2026001", {line(QStringLiteral("Strih"), 100)});
    add("proforma", "ZF2026001", {line(QStringLiteral("Strih"), 120)});
    // The tax document for the received payment.
    add("invoice", "F2026002", {line(QStringLiteral("Strih"), 120)}, "ZF2026001");
    add("quote", "CP2026001", {line(QStringLiteral("Strih"), 1000)});
    EXPECT_DOUBLE_EQ(goalRevenue(), 220);
}

// The edit form takes a credit note's prices as typed; typed positive, the credit note still takes its
// amount off the year's revenue, as its PDF states a credit, and never adds to it.
TEST_F(GoalBar, CountsACreditNoteAsTheCreditItStates)
{
    add("invoice", "F2026001", {line(QStringLiteral("Strih"), 100)});
    add("creditNote", "DB2026001", {line(QStringLiteral("Strih"), 40)}, "F2026001");
    EXPECT_DOUBLE_EQ(goalRevenue(), 60);
}

// The deposit was asked for and paid in December and no tax document was issued for it: January's final
// invoice counts the whole sale, its deduction line left out, even though the proforma lies in the year
// before. The bar shows the year's revenue as the reports' finance figures count it.
TEST_F(GoalBar, CountsAFinalInvoiceWhoseDepositWasAskedForTheYearBefore)
{
    add("proforma", "ZF2025012", {line(QStringLiteral("Strih"), 500)}, "", QDate(2025, 12, 15), true);
    add("invoice", "F2026001",
        {line(QStringLiteral("Strih"), 1000), line(QStringLiteral("Odpočet zálohy (ZF2025012)"), -500)}, "ZF2025012",
        QDate(2026, 1, 12));
    const double revenue = goalRevenue();
    EXPECT_DOUBLE_EQ(revenue, 1000);

    // The reports' year, over the documents as the reports screen reads them.
    const ReportCalendar calendar = ReportCalendar::current();
    const FinanceFigures reports =
        financeFigures(context->fetch(Query<Invoice>().orderBy(Invoice::Column::createdAt, SortOrder::Descending)),
                       reportDateRange(int(ReportRange::Year), {}, {}, now, calendar), calendar);
    EXPECT_DOUBLE_EQ(reports.invoiced.subtotal, 1000);
    EXPECT_DOUBLE_EQ(revenue, reports.invoiced.subtotal) << "the bar and the reports count the year alike";
}
