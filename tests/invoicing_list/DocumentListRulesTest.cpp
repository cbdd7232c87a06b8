// What the document list decides: the type filter, the search, the summary cards, the row and
// status texts, the blocks of the detail and the file names made from document numbers.
#include "invoicing/documents/InvoiceL10n.h"
#include "invoicing/list/DocumentBlocks.h"
#include "invoicing/list/DocumentListFilter.h"
#include "invoicing/list/DocumentStatus.h"
#include "invoicing/list/DocumentSummary.h"
#include "model/DocumentFileName.h"
#include "reports/FinanceFigures.h"
#include "model/DocumentDate.h"
#include "support/FormsFixture.h"
#include "support/TestSupport.h"

#include <limits>

namespace tolm::test {
namespace {

// Fixture for the list rules. `document` creates and saves a document of any raw type, currency
// and paid state, and `numbers` turns a result list into its numbers for comparison.
class DocumentListRulesTest : public FormsFixture {
protected:
    // Defaults: euros, unpaid, no lines.
    InvoicePtr document(const char *typeRaw, const QString &number, const QList<InvoiceLineItem> &lines = {},
                        const QString &currency = QStringLiteral("EUR"), bool paid = false)
    {
        // Created as an invoice and then given the raw type string, so values the enum does not
        // name, such as "estimate", can be stored.
        InvoicePtr d = addDocument(InvoiceType::invoice, number, lines);
        d->setTypeRaw(QString::fromLatin1(typeRaw));
        d->setCurrency(currency);
        d->setIsPaid(paid);
        EXPECT_TRUE(context->save());
        return d;
    }
    // Keeps the input order, so the expected lists check order as well as membership.
    static QStringList numbers(const QList<InvoicePtr> &documents)
    {
        QStringList result;
        for (const InvoicePtr &d : documents)
            result.append(d->number());
        return result;
    }
};

// The type filter keeps input order. "invoices" includes credit notes, and "estimate" shows only
// under all. "abc" matches regardless of case in the number, the buyer's company, the buyer's name
// or a line's name.
TEST_F(DocumentListRulesTest, TypeFilterAndSearch)
{
    const InvoicePtr invoice = document("invoice", QStringLiteral("2024ABC001"));
    const InvoicePtr credit = document("creditNote", QStringLiteral("DB1"));
    const InvoicePtr proforma = document("proforma", QStringLiteral("ZF1"), {line(QStringLiteral("ABC služby"), 1, 1)});
    const InvoicePtr quote = document("quote", QStringLiteral("CP1"));
    const InvoicePtr odd = document("estimate", QStringLiteral("X1"));
    // CP1 is found by its buyer's name, DB1 by its buyer's company, ZF1 by its line and 2024ABC001
    // by its number. X1 has none of these.
    quote->setBuyerName(QStringLiteral("Pán Abc"));
    credit->setBuyerCompany(QStringLiteral("ABC s.r.o."));
    credit->setBuyerName(QStringLiteral("Eva"));
    const QList<InvoicePtr> all = {invoice, credit, proforma, quote, odd};

    struct Case {
        const char *name;
        DocumentListFilter filter;
        QString search;
        QStringList expected;
    };
    // A search of blanks only keeps every document, as no search does, and a search narrows
    // whatever the type filter left.
    const QList<Case> cases = {
        {"all", DocumentListFilter::all, {}, {"2024ABC001", "DB1", "ZF1", "CP1", "X1"}},
        {"invoices and credit notes", DocumentListFilter::invoices, {}, {"2024ABC001", "DB1"}},
        {"proformas", DocumentListFilter::proformas, {}, {"ZF1"}},
        {"quotes", DocumentListFilter::quotes, {}, {"CP1"}},
        {"number, buyer company and name, line", DocumentListFilter::all, "abc", {"2024ABC001", "DB1", "ZF1", "CP1"}},
        {"search narrows a type", DocumentListFilter::invoices, "abc", {"2024ABC001", "DB1"}},
        {"blanks are searched", DocumentListFilter::all, " ", {"2024ABC001", "DB1", "ZF1", "CP1", "X1"}},
        {"nothing found", DocumentListFilter::all, "zzz", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(numbers(filterDocuments(all, c.filter, c.search)), c.expected);
    }
}

// Amounts are matched as numbers, whatever grouping, decimal mark or currency sign the user types.
TEST_F(DocumentListRulesTest, SearchFindsAmountsAsTheUserWritesThem)
{
    // A VAT payer at 20 %: totals 1200.00, 1481.40 and -120.00.
    const QList<InvoicePtr> all = {
        document("invoice", QStringLiteral("A1"), {line(QStringLiteral("x"), 1, 1000)}),
        document("invoice", QStringLiteral("B1"), {line(QStringLiteral("y"), 1, 1234.5)}),
        document("creditNote", QStringLiteral("C1"), {line(QStringLiteral("z"), 1, -100)}),
    };
    // "12" finds nothing although 1200.00 and -120.00 start with it, so an amount is matched
    // whole, not as text. "120" finds C1, so the sign need not be typed. "1234.50" finds B1 by its
    // net price, so net amounts count as well as totals. "abc 1200" finds nothing here.
    const struct {
        const char *search;
        QStringList expected;
    } cases[] = {
        {"1200", {"A1"}},
        {"1 200,00", {"A1"}},
        {"1.200,00", {"A1"}},
        {"1,200.00", {"A1"}},
        {"1200 €", {"A1"}},
        {"1481,4", {"B1"}},
        {"1.481", {"B1"}},
        {"1234.50", {"B1"}},
        {"1234.51", {}},
        {"120", {"C1"}},
        {"12", {}},
        {"abc 1200", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.search);
        EXPECT_EQ(numbers(filterDocuments(all, DocumentListFilter::all, QString::fromUtf8(c.search))), c.expected);
    }
}

// The cards sum the shown documents per currency. Quotes never count, and a paid proforma counts
// in neither card.
TEST_F(DocumentListRulesTest, CardsTotalEachCurrencyApartAndLeaveQuotesOut)
{
    settings.currencySymbolPositionRaw.set(QStringLiteral("BEFORE"));
    const InvoicePtr euros = document("invoice", QStringLiteral("F1"), {line("a", 1, 100)});
    const InvoicePtr crowns = document("invoice", QStringLiteral("F2"), {line("b", 1, 1000)}, QStringLiteral("CZK"));
    // Outside VAT, the 1000 CZK is both gross and net, which is why both lines show Kč1000.00.
    crowns->setIsVatPayer(false);
    const InvoicePtr paid = document("proforma", QStringLiteral("ZF1"), {line("c", 10, 100)}, QStringLiteral("EUR"), true);
    const InvoicePtr credit = document("creditNote", QStringLiteral("DB1"), {line("d", 1, -50)});
    const InvoicePtr quote = document("quote", QStringLiteral("CP1"), {line("e", 1, 9999)});

    const QList<InvoicePtr> shown{euros, crowns, paid, credit, quote};
    // The first list is what the cards count; the second is the set the counted documents are
    // judged against, here the same.
    const DocumentSummary summary = summarizeDocuments(shown, shown, QStringLiteral("EUR"));
    // Unpaid are F1, F2 and DB1. F1 is 100 + 20 % = 120 and DB1 is -50 + 20 % = -60, giving €60.00
    // gross and €50.00 net beside F2's crowns. The paid proforma is left out as paid, and the
    // quote as a quote.
    EXPECT_EQ(summary.unpaid.count, 3);
    EXPECT_EQ(summary.unpaid.grossText(CurrencySymbolPosition::before), QStringLiteral("€60.00 · Kč1000.00"));
    EXPECT_EQ(summary.unpaid.netText(CurrencySymbolPosition::before), QStringLiteral("€50.00 · Kč1000.00"));
    // The paid proforma asked for a deposit: it invoiced nothing.
    EXPECT_EQ(summary.invoiced.count, 3);
    // The position argument alone decides where the symbol goes: the setting says before, yet
    // after is printed here.
    EXPECT_EQ(summary.invoiced.grossText(CurrencySymbolPosition::after), QStringLiteral("60.00 € · 1000.00 Kč"));
    // The Slovak count word is doklad for 1 and doklady for 3.
    EXPECT_EQ(DocumentSummaryTexts::countText(1), QStringLiteral("1 doklad"));
    EXPECT_EQ(DocumentSummaryTexts::countText(3), QStringLiteral("3 doklady"));

    // Only quotes shown: neither card.
    const DocumentSummary quotes = summarizeDocuments({quote}, shown, QStringLiteral("EUR"));
    // With only a quote shown, neither card is shown.
    EXPECT_FALSE(quotes.showsUnpaid());
    EXPECT_FALSE(quotes.showsInvoiced());

    // No VAT anywhere: no net line.
    crowns->setIsPaid(false);
    // Only F2, which is outside VAT, is shown, so netText gives an empty result and there is no
    // net line.
    EXPECT_FALSE(
        summarizeDocuments({crowns}, shown, QStringLiteral("EUR")).unpaid.netText(CurrencySymbolPosition::before));
}

// A deposit is asked by a proforma, invoiced by its tax document and deducted by the final invoice:
// "Vyfakturované spolu" counts each sale once, "Očakávané platby" each payment still to come once.
TEST_F(DocumentListRulesTest, CardsCountEachSaleOnceAcrossADeposit)
{
    // Proforma ZF1 and its tax document F1 are each 100 + 20 % = 120, and both are paid. The final
    // invoice F2 is 300 less the 100 deposit, 240 gross, and F3 is 50, 60 gross.
    settings.currencySymbolPositionRaw.set(QStringLiteral("BEFORE"));
    const InvoicePtr proforma = document("proforma", QStringLiteral("ZF1"), {line("záloha", 1, 100)}, "EUR", true);
    const InvoicePtr taxDocument = document("invoice", QStringLiteral("F1"), {line("záloha", 1, 100)}, "EUR", true);
    taxDocument->setRelatedInvoiceNumber(QStringLiteral("ZF1"));
    InvoiceLineItem deduction = line("Odpočet zálohy (ZF1)", 1, -100);
    // The deduction carries 20 % like the deposit, so it takes 120 gross and 100 net off F2.
    deduction.vatRate = 20;
    const InvoicePtr final = document("invoice", QStringLiteral("F2"), {line("strih", 1, 300), deduction});
    final->setRelatedInvoiceNumber(QStringLiteral("ZF1"));
    const InvoicePtr other = document("invoice", QStringLiteral("F3"), {line("farby", 1, 50)});

    // One paid proforma and its tax document: one sale of 120.
    const QList<InvoicePtr> pair{proforma, taxDocument};
    const DocumentSummary deposit = summarizeDocuments(pair, pair, QStringLiteral("EUR"));
    // Of the pair, only the tax document is invoiced. Both are paid, so nothing is awaited.
    EXPECT_EQ(deposit.invoiced.count, 1);
    EXPECT_EQ(deposit.invoiced.grossText(CurrencySymbolPosition::before), QStringLiteral("€120.00"));
    EXPECT_FALSE(deposit.showsUnpaid());

    // Work of 300 (100 of it paid in advance) and 50, at 20 %; the final invoice still asks 240, F3 60.
    const QList<InvoicePtr> all{proforma, taxDocument, final, other};
    const DocumentSummary summary = summarizeDocuments(all, all, QStringLiteral("EUR"));
    // Invoiced are F1 120 + F2 240 + F3 60 = €420.00 gross, and 100 + 200 + 50 = €350.00 net.
    // Unpaid are F2 and F3, 240 + 60 = €300.00.
    EXPECT_EQ(summary.invoiced.count, 3);
    EXPECT_EQ(summary.invoiced.grossText(CurrencySymbolPosition::before), QStringLiteral("€420.00"));
    EXPECT_EQ(summary.invoiced.netText(CurrencySymbolPosition::before), QStringLiteral("€350.00"));
    EXPECT_EQ(summary.unpaid.count, 2);
    EXPECT_EQ(summary.unpaid.grossText(CurrencySymbolPosition::before), QStringLiteral("€300.00"));

    // Without the tax document nothing counted the deposit: the final invoice counts it.
    const QList<InvoicePtr> untaxed{proforma, final, other};
    // Without F1 the deduction is not subtracted, so F2 counts as 360; with F3's 60 the total is
    // again €420.00.
    EXPECT_EQ(summarizeDocuments(untaxed, untaxed, QStringLiteral("EUR")).invoiced.grossText(CurrencySymbolPosition::before),
              QStringLiteral("€420.00"));

    // A tax document issued before the money came: the payment is awaited once.
    proforma->setIsPaid(false);
    // With both unpaid, the 120 is awaited once, as one document, not once for the proforma and
    // once for the tax document.
    taxDocument->setIsPaid(false);
    const DocumentSummary awaited = summarizeDocuments(pair, pair, QStringLiteral("EUR"));
    EXPECT_EQ(awaited.unpaid.count, 1);
    EXPECT_EQ(awaited.unpaid.grossText(CurrencySymbolPosition::before), QStringLiteral("€120.00"));
}

// "Očakávané platby" counts what the documents still ask for as the finance report does: an invoice
// credited in full asks for nothing, nor does its credit note.
TEST_F(DocumentListRulesTest, ExpectedPaymentsAreWhatTheFinanceReportAwaits)
{
    settings.currencySymbolPositionRaw.set(QStringLiteral("BEFORE"));
    // F1 is 1000.4166 net, or 1200.49992 gross before rounding. DB1 credits exactly the same, so
    // F1 is credited in full and neither document asks for money.
    const InvoicePtr credited = document("invoice", QStringLiteral("F1"), {line("strih", 1, 1000.4166)});
    const InvoicePtr credit = document("creditNote", QStringLiteral("DB1"), {line("strih", 1, -1000.4166)});
    credit->setRelatedInvoiceNumber(QStringLiteral("F1"));
    // F2 is 922.5 × 1.2 = 1107.00, the only amount still awaited.
    const InvoicePtr other = document("invoice", QStringLiteral("F2"), {line("farby", 1, 922.5)});
    const QList<InvoicePtr> all{credited, credit, other};

    const DocumentSummary summary = summarizeDocuments(all, all, QStringLiteral("EUR"));
    EXPECT_EQ(summary.unpaid.count, 1);
    EXPECT_EQ(summary.unpaid.grossText(CurrencySymbolPosition::before), QStringLiteral("€1107.00"));
    // The finance report over the same three documents agrees: F2 alone, 1107.
    const FinanceFigures figures = financeFigures(all, {QDateTime::currentDateTime(), QDateTime::currentDateTime()},
                                                  ReportCalendar::current());
    EXPECT_EQ(figures.allUnpaidInvoices, QList<InvoicePtr>({other}));
    EXPECT_DOUBLE_EQ(figures.allUnpaid.total(), 1107);
}

// Invoice F2026001 got a credit note and was deleted; a new invoice of 50 + 23 % VAT took the freed
// number. The new invoice is awaited in full; the credit note, of no stored invoice, is a refund.
TEST_F(DocumentListRulesTest, ExpectedPaymentsFollowTheInvoiceACreditNoteWasMadeFor)
{
    settings.currencySymbolPositionRaw.set(QStringLiteral("BEFORE"));
    const InvoicePtr credit = document("creditNote", QStringLiteral("DB2026001"), {line(QStringLiteral("strih"), 1, -100)});
    credit->setVatRate(23);
    credit->setRelatedInvoiceNumber(QStringLiteral("F2026001"));
    // The clock moves on before the invoice is made, so the credit note is older than the invoice
    // that now holds the number.
    clock.advance(3600);
    const InvoicePtr reused = document("invoice", QStringLiteral("F2026001"), {line(QStringLiteral("farby"), 1, 50)});
    reused->setVatRate(23);
    const QList<InvoicePtr> all{reused, credit};

    // DB2026001 is -100 at 23 %, -123.00, and the new invoice is 50 at 23 %, 61.50. Shown alone,
    // the invoice is awaited in full, since the older credit note does not reduce it.
    const DocumentSummary invoiceOnly = summarizeDocuments({reused}, all, QStringLiteral("EUR"));
    EXPECT_EQ(invoiceOnly.unpaid.count, 1);
    EXPECT_EQ(invoiceOnly.unpaid.grossText(CurrencySymbolPosition::before), QStringLiteral("€61.50"));
    // With both shown, the credit note counts as a refund of its own, beside the invoice.
    const DocumentSummary both = summarizeDocuments(all, all, QStringLiteral("EUR"));
    EXPECT_EQ(both.unpaid.count, 2);
    EXPECT_EQ(both.unpaid.grossText(CurrencySymbolPosition::before), QStringLiteral("-€61.50")) << "61.50 less 123.00";
}

// A stored due date is a day at midday; `daysAgo` days before the day of `now`.
InvoicePtr dueDocument(InvoiceType type, bool paid, const QDateTime &now, int daysAgo, double price = 100)
{
    // Builds the document from fields rather than through the fixture. Its number is "D" followed
    // by daysAgo (D-1 for tomorrow), and it has one line of `price`. The due day is counted back
    // from the day of `now`, so a negative daysAgo lies ahead.
    Invoice::Fields fields;
    fields.typeRaw = rawValue(type);
    fields.number = QStringLiteral("D%1").arg(daysAgo);
    fields.dueDate = documentDateAtMidday(documentDay(now).addDays(-daysAgo));
    fields.currency = QStringLiteral("EUR");
    const InvoicePtr document = Invoice::create(fields);
    document->setIsPaid(paid);
    // Setting the line items must report Written; the result is checked rather than assumed.
    EXPECT_EQ(document->setLineItems({{QUuid::createUuid(), QStringLiteral("strih"), 1, QStringLiteral("ks"), price,
                                       false, std::nullopt}}),
              ListWrite::Written);
    return document;
}

// A due date is a day: a document is payable through all of it, and overdue from the next day on,
// at any hour, whatever its type, as long as it asks for money.
TEST(DocumentStatus, OverdueFromTheDayAfterTheDueDayForEveryUnpaidType)
{
    // The time zone is fixed to UTC, so the day of both times is 14 March and each due day is
    // counted from it, whatever the machine's zone.
    const ScopedTimeZone zone("UTC");
    const QDateTime afternoon(QDate(2025, 3, 14), QTime(13, 0), Qt::UTC);
    const QDateTime morning(QDate(2025, 3, 14), QTime(11, 0), Qt::UTC);
    struct Case {
        const char *name;
        InvoiceType type;
        bool paid;
        QDateTime now;
        int dueDaysAgo;
        DocumentPaymentState expected;
    };
    // Due today at noon is still unpaid at 13:00. Due yesterday at noon is overdue at 11:00 today,
    // less than 24 hours later, because lateness counts in days. A paid document is paid however
    // late, and the type does not matter.
    const QList<Case> cases = {
        {"due at noon today, an hour ago", InvoiceType::invoice, false, afternoon, 0, DocumentPaymentState::unpaid},
        {"due yesterday, less than a day ago", InvoiceType::invoice, false, morning, 1, DocumentPaymentState::overdue},
        {"due tomorrow", InvoiceType::invoice, false, afternoon, -1, DocumentPaymentState::unpaid},
        {"proforma due yesterday", InvoiceType::proforma, false, morning, 1, DocumentPaymentState::overdue},
        {"paid long ago due", InvoiceType::invoice, true, afternoon, 30, DocumentPaymentState::paid},
        {"credit note paid", InvoiceType::creditNote, true, afternoon, 1, DocumentPaymentState::paid},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const InvoicePtr document = dueDocument(c.type, c.paid, c.now, c.dueDaysAgo);
        // DocumentMoney covers this one document only, so no other document can credit or settle
        // it.
        EXPECT_EQ(paymentState(*document, DocumentMoney({document}), c.now), c.expected);
    }
    EXPECT_EQ(DocumentStatusTexts::text(DocumentPaymentState::overdue), QStringLiteral("Po splatnosti"));
}

// A quote has a validity, not a due date. It is valid through its last day and expired from the
// next, and a paid flag changes nothing.
TEST(DocumentStatus, AQuoteIsValidThroughItsLastDayNeverUnpaid)
{
    const ScopedTimeZone zone("UTC");
    const QDateTime afternoon(QDate(2025, 3, 14), QTime(13, 0), Qt::UTC);
    const struct {
        const char *name;
        bool paid;
        int dueDaysAgo;
        DocumentPaymentState expected;
    } cases[] = {
        {"last day tomorrow", false, -1, DocumentPaymentState::quoteValid},
        {"last day today, past noon", false, 0, DocumentPaymentState::quoteValid},
        {"last day yesterday", false, 1, DocumentPaymentState::quoteExpired},
        {"marked paid before", true, -1, DocumentPaymentState::quoteValid},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const InvoicePtr quote = dueDocument(InvoiceType::quote, c.paid, afternoon, c.dueDaysAgo);
        EXPECT_EQ(paymentState(*quote, DocumentMoney({quote}), afternoon), c.expected);
    }
    EXPECT_EQ(DocumentStatusTexts::text(DocumentPaymentState::quoteValid), QStringLiteral("Platná"));
    EXPECT_EQ(DocumentStatusTexts::text(DocumentPaymentState::quoteExpired), QStringLiteral("Po platnosti"));
}

// "Po splatnosti" follows what is still owed: an invoice its credit note credits in full, that credit
// note, and a refund credit note of a paid invoice ask the buyer for nothing and are never overdue.
TEST(DocumentStatus, OverdueOnlyWhileTheDocumentStillAsksForMoney)
{
    // F1 was due 10 days ago and is fully credited by its credit note. F2 is paid, with a refund
    // credit note of -40 due 6 days ago. The open invoice was due 3 days ago, and it alone is
    // overdue; the others stay merely unpaid.
    const ScopedTimeZone zone("UTC");
    const QDateTime now(QDate(2025, 3, 14), QTime(11, 0), Qt::UTC);
    const InvoicePtr credited = dueDocument(InvoiceType::invoice, false, now, 10);
    credited->setNumber(QStringLiteral("F1"));
    const InvoicePtr creditNote = dueDocument(InvoiceType::creditNote, false, now, 10, -100);
    creditNote->setRelatedInvoiceNumber(QStringLiteral("F1"));
    const InvoicePtr paid = dueDocument(InvoiceType::invoice, true, now, 20);
    paid->setNumber(QStringLiteral("F2"));
    const InvoicePtr refund = dueDocument(InvoiceType::creditNote, false, now, 6, -40);
    refund->setRelatedInvoiceNumber(QStringLiteral("F2"));
    const InvoicePtr open = dueDocument(InvoiceType::invoice, false, now, 3);
    // All five are in one DocumentMoney, so the credit notes are matched to F1 and F2 by their
    // related numbers.
    const DocumentMoney money({credited, creditNote, paid, refund, open});
    EXPECT_EQ(paymentState(*credited, money, now), DocumentPaymentState::unpaid);
    EXPECT_EQ(paymentState(*creditNote, money, now), DocumentPaymentState::unpaid);
    EXPECT_EQ(paymentState(*refund, money, now), DocumentPaymentState::unpaid);
    EXPECT_EQ(paymentState(*open, money, now), DocumentPaymentState::overdue);
}

// Whole quantities print without decimals, even past the 64-bit integer range as with 1e20, -1e19
// and 9.3e18. Other values print with two decimals, so 0.333 rounds to 0.33.
TEST(DocumentBlocksTexts, QuantitiesPrintWholeNumbersInFull)
{
    struct Case {
        double quantity;
        QString expected;
    };
    const QList<Case> cases = {
        {2, "2"},
        {1.5, "1.50"},
        {0.333, "0.33"},
        {-3, "-3"},
        {1e20, "100000000000000000000"},
        {-1e19, "-10000000000000000000"},
        {9.3e18, "9300000000000000000"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(itemQuantityText(c.quantity), c.expected) << c.quantity;
}

// The seller's IBAN is shown in upper case and in groups of four, typed grouped or not, with a tab
// read as a blank. An account in another form, with a dash and a slash, is kept as typed.
TEST_F(DocumentListRulesTest, TheSellersAccountShowsAsOnThePdf)
{
    const struct {
        const char *typed;
        const char *shown;
    } cases[] = {
        {"sk31 1200 0000 1987 4263 7541", "SK31 1200 0000 1987 4263 7541"},
        {"SK3112000000198742637541", "SK31 1200 0000 1987 4263 7541"},
        {"de89\t3704 0044 0532 0130 00", "DE89 3704 0044 0532 0130 00"},
        {"19-2000145399/0800", "19-2000145399/0800"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const InvoicePtr d = document("invoice", QStringLiteral("F1"));
        d->setSellerIBAN(QString::fromUtf8(c.typed));
        const DocumentBlocks blocks = documentBlocks(*d, CurrencySymbolPosition::before);
        ASSERT_FALSE(blocks.seller.rows.isEmpty());
        // The IBAN is the seller block's last row.
        EXPECT_EQ(blocks.seller.rows.last().label, QStringLiteral("IBAN"));
        EXPECT_EQ(blocks.seller.rows.last().value, QString::fromUtf8(c.shown));
    }
}

// A VAT payer's invoice: a heading, 2 × 100 at the default 20 %, 10 at 20.5 % and 10 at 0 %. The
// seller's IČO is cleared.
TEST_F(DocumentListRulesTest, BlocksOfAVatPayersDocument)
{
    const InvoicePtr d = document("invoice", QStringLiteral("F1"),
                                  {heading(QStringLiteral("Strih")), line(QStringLiteral("Práca"), 2, 100),
                                   line(QStringLiteral("Hudba"), 1, 10, 20.5), line(QStringLiteral("Kniha"), 1, 10, 0)});
    d->setBuyerCompany(QStringLiteral("Kupec s.r.o."));
    d->setBuyerName(QStringLiteral("Ján Kupec"));
    d->setSellerICO(QString());
    const DocumentBlocks blocks = documentBlocks(*d, CurrencySymbolPosition::before);

    EXPECT_EQ(blocks.seller.caption, QStringLiteral("Dodávateľ"));
    EXPECT_EQ(blocks.seller.headline, QStringLiteral("Štúdio Nova s.r.o."));
    EXPECT_TRUE(blocks.seller.rows.isEmpty()) << "no label rows for fields that are not set";
    EXPECT_EQ(blocks.buyer.headline, QStringLiteral("Kupec s.r.o."));
    EXPECT_EQ(blocks.buyer.subheadline, QStringLiteral("Ján Kupec"));
    // Three dates, the first being the issue date, and two payment rows.
    ASSERT_EQ(blocks.dates.dates.size(), 3);
    EXPECT_EQ(blocks.dates.dates[0].label, QStringLiteral("Vystavenie"));
    EXPECT_EQ(blocks.dates.paymentRows.size(), 2);

    ASSERT_EQ(blocks.items.size(), 4);
    EXPECT_TRUE(blocks.items[0].isHeading);
    // Práca is 100 + 20 % = €120.00 a unit, or €240.00 for two. The 0 % line shows a dash for VAT
    // and its net price as gross.
    EXPECT_EQ(blocks.items[1].quantity, QStringLiteral("2"));
    EXPECT_EQ(blocks.items[1].vat, QStringLiteral("20 %"));
    EXPECT_EQ(blocks.items[1].grossUnitPrice, QStringLiteral("€120.00"));
    EXPECT_EQ(blocks.items[1].total, QStringLiteral("€240.00"));
    EXPECT_EQ(blocks.items[2].vat, QStringLiteral("20.5 %"));
    EXPECT_EQ(blocks.items[3].vat, QStringLiteral("—"));
    EXPECT_EQ(blocks.items[3].grossUnitPrice, QStringLiteral("€10.00"));

    const TotalsBlock &t = blocks.totals;
    // The base is 200 + 10 + 10 = 220. VAT rows follow the rate, with 0 % still listed at €0.00,
    // 20 % at €40.00, and 20.5 % of 10 at €2.05. The total is 220 + 42.05 = €262.05.
    EXPECT_EQ(t.taxBase.value, QStringLiteral("€220.00"));
    ASSERT_EQ(t.vatRows.size(), 3);
    EXPECT_EQ(t.vatRows[0].value, QStringLiteral("€0.00"));
    EXPECT_EQ(t.vatRows[1].value, QStringLiteral("€40.00"));
    EXPECT_EQ(t.vatRows[2].value, QStringLiteral("€2.05"));
    EXPECT_EQ(t.total.value, QStringLiteral("€262.05"));
    EXPECT_TRUE(t.vatNote.isEmpty());
    EXPECT_FALSE(t.deposit);
}

// The detail states the reverse charge as the PDF does: a buyer with another member state's VAT
// number and a line at 0 %.
TEST_F(DocumentListRulesTest, ReverseChargeIsStatedUnderTheTotals)
{
    // Here the seller has an IČ DPH, the buyer comes from another state with a VAT number, and the
    // line is at 0 %. The note is then the Slovak reverse-charge text.
    const InvoicePtr d = document("invoice", QStringLiteral("F4"), {line(QStringLiteral("Color grading"), 6, 55, 0)});
    d->setSellerICDPH(QStringLiteral("SK2120987654"));
    d->setBuyerCountry(QStringLiteral("DE"));
    d->setBuyerICDPH(QStringLiteral("DE123456789"));
    EXPECT_EQ(documentBlocks(*d, CurrencySymbolPosition::after).totals.vatNote,
              makeInvoiceL10n(QStringLiteral("sk")).reverseCharge);
    EXPECT_TRUE(makeInvoiceL10n(QStringLiteral("sk")).reverseCharge.startsWith(QStringLiteral("Prenesenie daňovej povinnosti")));
    // A Slovak buyer with a Slovak number brings no reverse charge, so there is no note.
    d->setBuyerICDPH(QStringLiteral("SK2023456789"));
    d->setBuyerCountry(QStringLiteral("SK"));
    EXPECT_TRUE(documentBlocks(*d, CurrencySymbolPosition::after).totals.vatNote.isEmpty());
}

TEST_F(DocumentListRulesTest, BlocksOutsideVatInAnotherLanguageAndTheDepositRow)
{
    // Outside VAT the line's 20 % is ignored. There is no rate, the price itself is the gross,
    // there are no VAT rows and the total is 100; a VAT note is still shown.
    const InvoicePtr d = document("invoice", QStringLiteral("F2"), {line(QStringLiteral("Práca"), 1, 100, 20)});
    d->setIsVatPayer(false);
    d->setInvoiceLanguage(QStringLiteral("de"));
    DocumentBlocks blocks = documentBlocks(*d, CurrencySymbolPosition::after);
    EXPECT_EQ(blocks.items[0].vat, QStringLiteral("—"));
    EXPECT_EQ(blocks.items[0].grossUnitPrice, QStringLiteral("100.00 €"));
    EXPECT_TRUE(blocks.totals.vatRows.isEmpty());
    EXPECT_EQ(blocks.totals.total.value, QStringLiteral("100.00 €"));
    EXPECT_FALSE(blocks.totals.vatNote.isEmpty());
    EXPECT_EQ(blocks.seller.caption, QStringLiteral("Dodávateľ")) << "captions follow the interface";
    EXPECT_EQ(blocks.dates.dates[0].value, QStringLiteral("01.03.2025")) << "dates follow the document language";

    // A paid tax document with its proforma: the amount due is 0, and there is no due date.
    d->setRelatedInvoiceNumber(QStringLiteral("ZF7"));
    // A related proforma number alone adds no deposit row, and the due date stays.
    EXPECT_FALSE(documentBlocks(*d, CurrencySymbolPosition::after).totals.deposit);
    EXPECT_EQ(documentBlocks(*d, CurrencySymbolPosition::after).dates.dates.size(), 3);
    // Once the tax document is paid, a deposit row of 0.00 € appears and one date goes. The second
    // date becomes the payment-received date.
    d->setIsPaid(true);
    blocks = documentBlocks(*d, CurrencySymbolPosition::after);
    ASSERT_TRUE(blocks.totals.deposit);
    ASSERT_EQ(blocks.dates.dates.size(), 2);
    EXPECT_NE(blocks.dates.dates.last().label, makeInvoiceL10n(QStringLiteral("de")).dueDateLabel);
    EXPECT_EQ(blocks.totals.deposit->value, QStringLiteral("0.00 €"));
    // The header names the proforma; the note, as on the PDF, only says how it was paid.
    EXPECT_EQ(blocks.totals.deposit->note, makeInvoiceL10n(QStringLiteral("de")).paidByDeposit);
    EXPECT_EQ(blocks.dates.dates[1].label, makeInvoiceL10n(QStringLiteral("de")).paymentReceivedLabel);
    EXPECT_EQ(blocks.totals.total.value, QStringLiteral("100.00 €")) << "the total keeps the whole amount";
    // A proforma never gets the deposit row, even when paid and related.
    d->setTypeRaw(QStringLiteral("proforma"));
    EXPECT_FALSE(documentBlocks(*d, CurrencySymbolPosition::after).totals.deposit);
}

// The detail asks for what the PDF asks for: a quote holds until its last date, a credit note states
// the amount credited, and neither shows a due date or a total to pay; the methods read in the
// document's language.
TEST_F(DocumentListRulesTest, QuotesAndCreditNotesAskForNoPayment)
{
    // An English quote outside VAT gets a "Valid until" date and the Slovak payment method shown
    // in English. It has a plain "Total" label and no credited row.
    const InvoicePtr quote = document("quote", QStringLiteral("CP1"), {line(QStringLiteral("Strih"), 2, 100)});
    quote->setIsVatPayer(false);
    quote->setInvoiceLanguage(QStringLiteral("en"));
    quote->setPaymentMethod(QStringLiteral("Bankový prevod"));
    DocumentBlocks blocks = documentBlocks(*quote, CurrencySymbolPosition::before);
    ASSERT_EQ(blocks.dates.dates.size(), 3);
    EXPECT_EQ(blocks.dates.dates[2].label, QStringLiteral("Valid until"));
    EXPECT_EQ(blocks.dates.dates[2].value, QStringLiteral("15 Mar 2025"));
    EXPECT_EQ(blocks.dates.paymentRows[0].value, QStringLiteral("Bank transfer"));
    EXPECT_EQ(blocks.totals.total.label, QStringLiteral("Total"));
    EXPECT_FALSE(blocks.totals.credited);

    const InvoicePtr credit = document("creditNote", QStringLiteral("DB1"), {line(QStringLiteral("Strih"), 2, -100)});
    // A credit note of 2 × -100 with VAT has two dates, the second being the delivery date, and a
    // total of -€240.00. The credited amount is shown as a positive €240.00, with no deposit row.
    blocks = documentBlocks(*credit, CurrencySymbolPosition::before);
    ASSERT_EQ(blocks.dates.dates.size(), 2);
    EXPECT_EQ(blocks.dates.dates[1].label, QStringLiteral("Dodanie"));
    EXPECT_EQ(blocks.totals.total.value, QStringLiteral("-€240.00"));
    ASSERT_TRUE(blocks.totals.credited);
    EXPECT_EQ(blocks.totals.credited->label, QStringLiteral("Dobropisovaná suma"));
    EXPECT_EQ(blocks.totals.credited->value, QStringLiteral("€240.00"));
    EXPECT_FALSE(blocks.totals.deposit);
    credit->setIsVatPayer(false);
    EXPECT_EQ(documentBlocks(*credit, CurrencySymbolPosition::before).totals.total.label, QStringLiteral("Celkom"));

    // An invoice still asks to be paid by its due date.
    const InvoicePtr invoice = document("invoice", QStringLiteral("F1"), {line(QStringLiteral("Strih"), 2, 100)});
    // An invoice keeps its due date as the third date and a total labelled as an amount to pay.
    invoice->setIsVatPayer(false);
    blocks = documentBlocks(*invoice, CurrencySymbolPosition::before);
    ASSERT_EQ(blocks.dates.dates.size(), 3);
    EXPECT_EQ(blocks.dates.dates[2].label, QStringLiteral("Splatnosť"));
    EXPECT_EQ(blocks.totals.total.label, QStringLiteral("Celkom na úhradu"));
    EXPECT_FALSE(blocks.totals.credited);
}

// The sending history lists each logged e-mail with its address, and each row's text is chosen by
// its reminder flag.
TEST_F(DocumentListRulesTest, SendingHistoryInOrder)
{
    const InvoicePtr d = document("invoice", QStringLiteral("F3"));
    // setEmailLog reports Written when the log is stored.
    ASSERT_EQ(d->setEmailLog({{QUuid::createUuid(), QStringLiteral("a@example.com"), clock.now(), false},
                              {QUuid::createUuid(), QStringLiteral("b@example.com"), clock.now().addDays(9), true}}),
              ListWrite::Written);
    const QList<SendingRow> rows = sendingHistory(*d);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].text, QStringLiteral("Faktúra odoslaná na"));
    EXPECT_EQ(rows[0].email, QStringLiteral("a@example.com"));
    EXPECT_TRUE(rows[1].isReminder);
    EXPECT_EQ(rows[1].text, QStringLiteral("Upomienka odoslaná na"));
}

// documentFileName turns a number into a single file name inside the folder. Slash, backslash,
// colon, double quote, newline and tab each become a dash, while spaces and letters such as ú
// stay. An empty number, "." and ".." give no name.
TEST(DocumentFileNameRules, OnePlainNameInsideTheChosenFolder)
{
    struct Case {
        QString number;
        std::optional<QString> expected;
    };
    const QList<Case> cases = {
        {"F2025007", "F2025007.pdf"},
        {"F/2025/007", "F-2025-007.pdf"},
        {"F\"7\"", "F-7-.pdf"},
        {"../../x", "..-..-x.pdf"},
        {"a\\b:c", "a-b-c.pdf"},
        {QStringLiteral("F\n1\t2"), "F-1-2.pdf"},
        {"Faktúra 1", "Faktúra 1.pdf"},
        {"", std::nullopt},
        {".", std::nullopt},
        {"..", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(documentFileName(c.number, QStringLiteral(".pdf")), c.expected) << c.number.toStdString();
}

} // namespace
} // namespace tolm::test
