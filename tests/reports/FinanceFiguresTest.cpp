#include "ReportFixtures.h"
#include "model/DocumentDate.h"
#include "model/Invoice.h"
#include "reports/FinanceFigures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace tolm;
using namespace tolm::test;

namespace {

const ReportPeriod kMarch{at(2025, 3, 1), at(2025, 3, 20, 12)};

// A document whose lines are written as JSON text, so that broken text can be stored too.
InvoicePtr document(const QString &number, const QString &type, const QDateTime &issued, bool paid,
                    const QString &linesJson, bool vatPayer = false, double vatRate = 20,
                    const QDateTime &due = at(2025, 4, 1))
{
    Invoice::Fields fields;
    fields.number = number;
    fields.typeRaw = type;
    fields.issueDate = issued;
    fields.dueDate = due;
    fields.isVatPayer = vatPayer;
    fields.vatRate = vatRate;
    fields.currency = QStringLiteral("EUR");
    InvoicePtr invoice = Invoice::create(fields); // a new document: unpaid, no lines
    invoice->setIsPaid(paid);
    invoice->setLineItemsJSON(linesJson);
    return invoice;
}

QString line(double quantity, double price, bool header = false, std::optional<double> rate = std::nullopt)
{
    QString json =
        QStringLiteral(R"({"id":"%1","description":"x","quantity":%2,"unit":"h","unitPrice":%3,"isHeader":%4)")
            .arg(QUuid::createUuid().toString(QUuid::WithoutBraces))
            .arg(quantity)
            .arg(price)
            .arg(header ? QStringLiteral("true") : QStringLiteral("false"));
    if (rate)
        json += QStringLiteral(R"(,"vatRate":%1)").arg(*rate);
    return json + u'}';
}

// A line that takes the deposit of a proforma off, at its own rate.
QString deduction(const QString &proforma, double price, double rate)
{
    return QString::fromUtf8(R"json({"id":"%1","description":"Odpočet zálohy (%2)","quantity":1,"unit":"—",)json"
                             R"json("unitPrice":%3,"isHeader":false,"vatRate":%4})json")
        .arg(QUuid::createUuid().toString(QUuid::WithoutBraces), proforma)
        .arg(price)
        .arg(rate);
}

QString lines(const QStringList &items)
{
    return u'[' + items.join(u',') + u']';
}

QStringList numbers(const QList<InvoicePtr> &documents)
{
    QStringList list;
    for (const InvoicePtr &d : documents)
        list.append(d->number());
    return list;
}

} // namespace

TEST(FinanceFigures, PeriodFiguresCountTheTaxDocuments)
{
    const QList<InvoicePtr> documents{
        // Newest created first, as the store gives them.
        document("F1", "invoice", at(2025, 3, 5), true, lines({line(10, 50)})),
        document("Q1", "quote", at(2025, 3, 6), true, lines({line(1, 999)})),
        document("Q2", "quote", at(2025, 3, 6), false, lines({line(1, 999)})),
        document("P1", "proforma", at(2025, 3, 7), false, lines({line(2, 100)}), true, 20),
        document("D1", "creditNote", at(2025, 3, 8), false, lines({line(-1, 100)})),
        document("S", "invoice", kMarch.start, false, lines({line(1, 10)})),
        document("E", "invoice", kMarch.end, true, lines({line(1, 1)})),
        document("late", "invoice", at(2025, 3, 21), false, lines({line(1, 5000)})),
        document("early", "invoice", kMarch.start.addSecs(-1), false, lines({line(1, 7000)})),
    };
    const FinanceFigures figures = financeFigures(documents, kMarch, reportCalendar());
    // A proforma asks for a deposit: it invoices nothing (its tax document will).
    EXPECT_EQ(numbers(figures.invoicesInRange), QStringList({"F1", "D1", "S", "E"}));
    EXPECT_DOUBLE_EQ(figures.invoiced.subtotal, 500 - 100 + 10 + 1);
    EXPECT_DOUBLE_EQ(figures.invoiced.vat, 0);
    EXPECT_DOUBLE_EQ(figures.invoiced.total(), 411);
    EXPECT_DOUBLE_EQ(figures.paidTotal, 501);
    EXPECT_DOUBLE_EQ(figures.unpaidTotal, -100 + 10);
    EXPECT_DOUBLE_EQ(figures.paidTotal + figures.unpaidTotal, figures.invoiced.total());
}

// Documents' dates are days, stored at midday of their local day: a period that ends this morning
// holds today's documents and today's payments.
TEST(FinanceFigures, APeriodEndingNowHoldsTodaysDocumentsAndPayments)
{
    ScopedTimeZone zone("Europe/Bratislava");
    const QDate today(2025, 3, 20);
    const ReportPeriod month = reportDateRange(1, {}, {}, at(2025, 3, 20, 8, 30), reportCalendar());
    const InvoicePtr paid = document("paid", "invoice", documentDateAtMidday(today), true, lines({line(1, 100)}));
    paid->setPaidAt(documentDateAtMidday(today));
    const InvoicePtr open = document("open", "invoice", documentDateAtMidday(today), false, lines({line(1, 30)}));
    const InvoicePtr tomorrow =
        document("tomorrow", "invoice", documentDateAtMidday(today.addDays(1)), false, lines({line(1, 7)}));
    const FinanceFigures figures = financeFigures({paid, open, tomorrow}, month, reportCalendar());
    EXPECT_EQ(numbers(figures.invoicesInRange), QStringList({"paid", "open"}));
    EXPECT_DOUBLE_EQ(figures.invoiced.total(), 130);
    EXPECT_DOUBLE_EQ(figures.paidTotal, 100);
    EXPECT_DOUBLE_EQ(figures.unpaidTotal, 30);
}

TEST(FinanceFigures, APaymentCountsFromTheDayItCame)
{
    // Issued in March; the payment came within March, after it, or on a day never recorded.
    const InvoicePtr inMarch = document("in", "invoice", at(2025, 3, 5), true, lines({line(1, 100)}));
    inMarch->setPaidAt(at(2025, 3, 20, 18));
    const InvoicePtr inApril = document("after", "invoice", at(2025, 3, 6), true, lines({line(1, 30)}));
    inApril->setPaidAt(at(2025, 4, 2, 12));
    const InvoicePtr noDay = document("noDay", "invoice", at(2025, 3, 7), true, lines({line(1, 5)}));
    const FinanceFigures march = financeFigures({inMarch, inApril, noDay}, kMarch, reportCalendar());
    EXPECT_DOUBLE_EQ(march.paidTotal, 105) << "paid on the period's last day (after its last moment) counts";
    EXPECT_DOUBLE_EQ(march.unpaidTotal, 30) << "paid only after the period";
    EXPECT_DOUBLE_EQ(march.paidTotal + march.unpaidTotal, march.invoiced.total());

    const FinanceFigures spring = financeFigures({inMarch, inApril, noDay}, {at(2025, 3, 1), at(2025, 4, 30)}, reportCalendar());
    EXPECT_DOUBLE_EQ(spring.paidTotal, 135);
    EXPECT_DOUBLE_EQ(spring.unpaidTotal, 0);
}

// Sales of 300 and 1000 at 23 %, 500 of it paid in advance: the VAT is that of 1300, whether the
// deposit's tax document counted the 500 (the final invoice then counts the rest) or was never issued
// (the final invoice then counts all of it). The proforma itself counts nothing.
TEST(FinanceFigures, VatCountsEachSaleOnceAcrossADeposit)
{
    const auto documents = [](bool withTaxDocument) {
        QList<InvoicePtr> list{
            document("F1", "invoice", at(2025, 3, 2), true, lines({line(1, 300)}), true, 23),
            document("ZF1", "proforma", at(2025, 3, 3), true, lines({line(1, 500)}), true, 23),
            document("F3", "invoice", at(2025, 3, 9), false,
                     lines({line(1, 1000), deduction(QStringLiteral("ZF1"), -500, 23)}), true, 23),
        };
        list.last()->setRelatedInvoiceNumber(QStringLiteral("ZF1"));
        if (withTaxDocument) {
            list.append(document("F2", "invoice", at(2025, 3, 4), true, lines({line(1, 500)}), true, 23));
            list.last()->setRelatedInvoiceNumber(QStringLiteral("ZF1"));
        }
        return list;
    };
    for (const bool withTaxDocument : {true, false}) {
        SCOPED_TRACE(withTaxDocument ? "with the tax document" : "without it");
        const FinanceFigures figures = financeFigures(documents(withTaxDocument), kMarch, reportCalendar());
        EXPECT_NEAR(figures.invoiced.subtotal, 1300, 1e-9);
        EXPECT_NEAR(figures.invoiced.vat, 299, 1e-9);
        // The final invoice still asks for what it prints: 500 + 23 %.
        EXPECT_EQ(numbers(figures.allUnpaidInvoices), QStringList({"F3"}));
        EXPECT_NEAR(figures.allUnpaid.total(), 615, 1e-9);
    }
}

// A proforma whose tax document was issued before the money came waits for it once, as that tax
// document.
TEST(FinanceFigures, AnUnpaidDepositIsAwaitedOnce)
{
    QList<InvoicePtr> documents{
        document("ZF1", "proforma", at(2025, 3, 3), false, lines({line(1, 500)}), true, 23),
        document("F2", "invoice", at(2025, 3, 4), false, lines({line(1, 500)}), true, 23),
    };
    documents.last()->setRelatedInvoiceNumber(QStringLiteral("ZF1"));
    const FinanceFigures figures = financeFigures(documents, kMarch, reportCalendar());
    EXPECT_EQ(numbers(figures.allUnpaidInvoices), QStringList({"F2"}));
    EXPECT_NEAR(figures.allUnpaid.total(), 615, 1e-9);
    EXPECT_NEAR(figures.unpaidTotal, 615, 1e-9);
}

// What is still owed: an invoice less its credit notes, a final invoice less the deposit it deducts.
// A proforma of 400 + 23 % was paid without a tax document; the final invoice of 1000 deducts it
// and asks for 738; of the 1230 it counts, the deposit's 492 are paid.
TEST(FinanceFigures, CreditNotesAndDepositsInWhatIsOwed)
{
    QList<InvoicePtr> documents{
        document("F9", "invoice", at(2025, 3, 2), false, lines({line(1, 1107)}), false, 20, at(2025, 3, 16)),
        document("F1", "invoice", at(2025, 3, 3), false, lines({line(1, 1200.5)}), false, 20, at(2025, 3, 17)),
        document("D1", "creditNote", at(2025, 3, 4), false, lines({line(1, -1200.5)})),
        document("ZF1", "proforma", at(2025, 3, 5), true, lines({line(1, 400)}), true, 23),
        document("F3", "invoice", at(2025, 3, 9), false,
                 lines({line(1, 1000), deduction(QStringLiteral("ZF1"), -400, 23)}), true, 23, at(2025, 3, 23)),
    };
    documents[2]->setRelatedInvoiceNumber(QStringLiteral("F1"));
    documents[4]->setRelatedInvoiceNumber(QStringLiteral("ZF1"));
    const FinanceFigures figures = financeFigures(documents, kMarch, reportCalendar());
    EXPECT_EQ(numbers(figures.allUnpaidInvoices), QStringList({"F9", "F3"})) << "F1 is credited in full";
    EXPECT_NEAR(figures.allUnpaid.total(), 1107 + 738, 1e-9);
    EXPECT_NEAR(figures.allUnpaid.vat, 138, 1e-9);
    EXPECT_NEAR(figures.invoiced.total(), 1107 + 1230, 1e-9);
    EXPECT_NEAR(figures.unpaidTotal, 1107 + 738, 1e-9);
    EXPECT_NEAR(figures.paidTotal, 492, 1e-9);

    // The final invoice credited in full: its credit note takes back all it counted, the deposit too.
    documents.append(document("D2", "creditNote", at(2025, 3, 10), false,
                              lines({line(1, -1000), deduction(QStringLiteral("ZF1"), 400, 23)}), true, 23));
    documents.last()->setRelatedInvoiceNumber(QStringLiteral("F3"));
    const FinanceFigures credited = financeFigures(documents, kMarch, reportCalendar());
    EXPECT_EQ(numbers(credited.allUnpaidInvoices), QStringList({"F9"}));
    EXPECT_NEAR(credited.allUnpaid.total(), 1107, 1e-9);
    EXPECT_NEAR(credited.invoiced.subtotal, 1107, 1e-9);
    EXPECT_NEAR(credited.invoiced.vat, 0, 1e-9);
    EXPECT_NEAR(credited.paidTotal + credited.unpaidTotal, credited.invoiced.total(), 1e-9);
}

TEST(FinanceFigures, NoDocumentsInThePeriodStillListUnpaidOnesOfOtherPeriods)
{
    const QList<InvoicePtr> documents{
        document("old", "invoice", at(2024, 11, 5), false, lines({line(1, 300)}), false, 20, at(2024, 11, 19)),
    };
    const FinanceFigures figures = financeFigures(documents, kMarch, reportCalendar());
    EXPECT_TRUE(figures.invoicesInRange.isEmpty());
    EXPECT_EQ(figures.invoiced.total(), 0);
    EXPECT_EQ(figures.paidTotal, 0);
    EXPECT_EQ(figures.unpaidTotal, 0);
    EXPECT_EQ(numbers(figures.allUnpaidInvoices), QStringList({"old"}));
    EXPECT_DOUBLE_EQ(figures.allUnpaid.total(), 300);
}

TEST(FinanceFigures, UnpaidListSortsByDueDateWithoutQuotesPaidDocumentsOrCreditNotesOfUnpaidInvoices)
{
    const QList<InvoicePtr> documents{
        document("newer", "invoice", at(2025, 1, 5), false, lines({line(1, 10)}), false, 20, at(2025, 2, 1)),
        document("later due", "proforma", at(2025, 1, 1), false, lines({line(1, 10)}), false, 20, at(2025, 3, 1)),
        document("older", "invoice", at(2025, 1, 2), false, lines({line(1, 10)}), false, 20, at(2025, 2, 1)),
        document("first due", "invoice", at(2025, 1, 3), false, lines({line(1, 10)}), false, 20, at(2025, 1, 10)),
        document("paid", "invoice", at(2025, 1, 3), true, lines({line(1, 10)}), false, 20, at(2025, 1, 1)),
        document("quote", "quote", at(2025, 1, 3), false, lines({line(1, 10)}), false, 20, at(2025, 1, 1)),
        // Its credit lowers what "newer" asks for.
        document("credit", "creditNote", at(2025, 1, 3), false, lines({line(1, -4)}), false, 20, at(2025, 1, 1)),
    };
    documents.last()->setRelatedInvoiceNumber(QStringLiteral("newer"));
    EXPECT_EQ(numbers(allUnpaidInvoices(documents)), QStringList({"first due", "newer", "older", "later due"}));
}

// Invoice F2026001 got a credit note and was deleted; a new invoice of 50 + 23 % VAT took the freed
// number. The figures follow the invoice the credit note was made for: the new invoice waits for its
// 61.50, and the credit note, of no stored invoice, is a refund.
TEST(FinanceFigures, ACreditNoteDoesNotCancelANewInvoiceOfAReusedNumber)
{
    const InvoicePtr credit =
        document("DB2026001", "creditNote", at(2025, 3, 3), false, lines({line(1, -100)}), true, 23, at(2025, 3, 17));
    credit->setRelatedInvoiceNumber(QStringLiteral("F2026001"));
    credit->setCreatedAt(at(2025, 3, 3, 9));
    const InvoicePtr reused =
        document("F2026001", "invoice", at(2025, 3, 5), false, lines({line(1, 50)}), true, 23, at(2025, 3, 19));
    reused->setCreatedAt(at(2025, 3, 5, 9));
    const FinanceFigures figures = financeFigures({reused, credit}, kMarch, reportCalendar());
    EXPECT_EQ(numbers(figures.allUnpaidInvoices), QStringList({"DB2026001", "F2026001"}));
    EXPECT_NEAR(figures.allUnpaid.total(), 61.5 - 123, 1e-9);
    EXPECT_NEAR(figures.invoiced.total(), 61.5 - 123, 1e-9);
}

// The edit form takes a credit note's prices as typed; its PDF states the amount credited whatever
// their sign. Typed positive, a credit note of a paid invoice is a credit of 123.00 in the figures
// too: it takes its sale and VAT back and is a refund owed to the buyer, not 123.00 the buyer owes.
TEST(FinanceFigures, ACreditNoteTypedWithPositivePricesCountsAsTheCreditItStates)
{
    const InvoicePtr paid = document("F1", "invoice", at(2025, 3, 3), true, lines({line(1, 100)}), true, 23);
    const InvoicePtr credit = document("DB1", "creditNote", at(2025, 3, 6), false, lines({line(1, 100)}), true, 23);
    credit->setRelatedInvoiceNumber(QStringLiteral("F1"));
    const FinanceFigures figures = financeFigures({credit, paid}, kMarch, reportCalendar());
    EXPECT_NEAR(figures.invoiced.subtotal, 0, 1e-9);
    EXPECT_NEAR(figures.invoiced.vat, 0, 1e-9);
    EXPECT_NEAR(figures.unpaidTotal, -123, 1e-9);
    EXPECT_EQ(numbers(figures.allUnpaidInvoices), QStringList({"DB1"}));
    EXPECT_NEAR(figures.allUnpaid.total(), -123, 1e-9);
}

TEST(FinanceFigures, AmountsOfOneDocument)
{
    struct Row {
        const char *name;
        QString lines;
        bool vatPayer;
        double net;
        double vat;
    };
    const Row rows[] = {
        {"a line's own rate of 0 adds no VAT", lines({line(1, 100, false, 0.0), line(1, 100)}), true, 200, 20},
        {"own rates and the document's", lines({line(2, 50, false, 10.0), line(1, 100)}), true, 200, 30},
        {"not a VAT payer: no VAT whatever the lines carry", lines({line(1, 100, false, 10.0)}), false, 100, 0},
        {"heading lines add nothing", lines({line(5, 100, true), line(1, 10)}), true, 10, 2},
        {"text that is not JSON adds nothing", QStringLiteral("[{broken"), true, 0, 0},
    };
    for (const Row &row : rows) {
        const DocumentSums sums =
            documentSums({document("x", "invoice", at(2025, 3, 2), false, row.lines, row.vatPayer, 20)});
        EXPECT_DOUBLE_EQ(sums.subtotal, row.net) << row.name;
        EXPECT_DOUBLE_EQ(sums.vat, row.vat) << row.name;
    }
}

TEST(FinanceFigures, DocumentsInDifferentCurrenciesAddAsPlainNumbers)
{
    InvoicePtr euro = document("E", "invoice", at(2025, 3, 2), false, lines({line(1, 100)}));
    InvoicePtr koruna = document("K", "invoice", at(2025, 3, 3), false, lines({line(1, 2500)}));
    koruna->setCurrency(QStringLiteral("CZK"));
    EXPECT_DOUBLE_EQ(financeFigures({euro, koruna}, kMarch, reportCalendar()).invoiced.total(), 2600);
}
