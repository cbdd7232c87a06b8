// The operations behind the document detail: the next number of a series, the derived documents,
// paying and unpaying with the billed projects, and the entries of the "Akcie" menu.
#include "invoicing/list/DocumentActions.h"
#include "model/DocumentDate.h"
#include "model/StoreQueries.h"
#include "model/UuidText.h"
#include "support/FormsFixture.h"
#include "support/InterfaceLanguage.h"

#include <array>

namespace tolm::test {
namespace {

// Adds a DocumentActions over the fixture's store, settings and clock.
class DocumentActionsTest : public FormsFixture {
protected:
    // The base FormsFixture is constructed first, so context, settings and clock exist when this
    // member is built.
    DocumentActions actions{*context, settings, clock};
};

// One numbering case: the format name, the counter in the settings, the invoice numbers stored
// beforehand, and the number expected next.
struct NumberCase {
    const char *name;
    QString format;
    qint64 counter;
    QStringList storedInvoices;
    QString expected;
};

// The next number is the highest stored sequence of this year under the format, plus one; the
// counter neither raises nor lowers it. Counter 20 with 3 and 7 stored still gives 8, and counter
// 7 with nothing stored gives F001. Numbers from last year and numbers with trailing text are
// ignored. The sequence widens past three digits, 1000 giving 1001, and an unknown format falls
// back to the prefix-year-sequence shape.
TEST_F(DocumentActionsTest, NextInvoiceNumberFollowsStoredDocuments)
{
    // The clock stands in March 2025; prefix "F".
    const QList<NumberCase> cases = {
        {"nothing stored", "PREFIX_YEAR_NUM", 1, {}, "F2025001"},
        {"above the highest", "PREFIX_YEAR_NUM", 5, {"F2025003", "F2025007"}, "F2025008"},
        {"a counter left above by earlier versions", "PREFIX_YEAR_NUM", 20, {"F2025003", "F2025007"}, "F2025008"},
        {"last year does not count", "PREFIX_YEAR_NUM", 1, {"F2024099"}, "F2025001"},
        {"not a whole number", "PREFIX_YEAR_NUM", 1, {"F2025007a"}, "F2025001"},
        {"four digits", "PREFIX_YEAR_NUM", 1, {"F20251000"}, "F20251001"},
        {"prefix only", "PREFIX_NUM", 7, {}, "F001"},
        {"with month", "PREFIX_YEAR_MONTH_NUM", 1, {"F202503004"}, "F202503005"},
        {"year only", "YEAR_NUM", 1, {"2025041"}, "2025042"},
        {"slashes", "PREFIX_SLASH_YEAR_SLASH_NUM", 1, {"F/2025/009"}, "F/2025/010"},
        {"unknown format", "NO_SUCH", 1, {}, "F2025001"},
    };
    for (const NumberCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty store, so earlier cases' numbers do not count.
        for (const InvoicePtr &document : storedDocuments())
            context->remove(document);
        ASSERT_TRUE(context->save());
        settings.invNumberFormatRaw.set(c.format);
        settings.invFCounter.set(c.counter);
        for (const QString &number : c.storedInvoices)
            addDocument(InvoiceType::invoice, number, {});
        EXPECT_EQ(actions.nextDocumentNumber(InvoiceType::invoice), c.expected);
        // Reading the next number is a pure query: the counter in the settings stays as set.
        EXPECT_EQ(settings.invFCounter(), c.counter) << "reading the next number advances no counter";
    }
}

// Both series are given the prefix "F", so only the document type keeps them apart. The stored
// invoice F2025004 does not move the credit-note series.
TEST_F(DocumentActionsTest, EachTypeCountsOnlyItsOwnDocuments)
{
    settings.invDBPrefix.set(QStringLiteral("F"));
    addDocument(InvoiceType::invoice, QStringLiteral("F2025004"), {});
    EXPECT_EQ(actions.nextDocumentNumber(InvoiceType::creditNote), QStringLiteral("F2025001"));
    EXPECT_EQ(actions.nextDocumentNumber(InvoiceType::invoice), QStringLiteral("F2025005"));
}

TEST_F(DocumentActionsTest, TheNoteOfADerivedDocumentIsInTheDocumentsLanguageNotTheInterfaces)
{
    // The interface runs in German while the expected notes follow each document's own language.
    ScopedInterfaceLanguage german(QStringLiteral("de"));
    ASSERT_TRUE(german.isLoaded()) << "the build has no translations for this language";
    const struct {
        const char *language;
        const char *taxNote;
        const char *creditNote;
    } cases[] = {
        {"sk", "Daňový doklad k zálohovej faktúre ZF2025002", "Dobropis k faktúre ZF2025002"},
        {"de", "Steuerbeleg zur Anzahlungsrechnung ZF2025002", "Gutschrift zur Rechnung ZF2025002"},
        {"en_US", "Tax document for proforma invoice ZF2025002", "Credit memo for invoice ZF2025002"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        // Both the proforma and the invoice take ZF2025002, which is allowed because each type is
        // numbered on its own.
        for (const InvoicePtr &document : storedDocuments())
            context->remove(document);
        const InvoicePtr proforma =
            addDocument(InvoiceType::proforma, QStringLiteral("ZF2025002"), {line(QStringLiteral("Práca"), 1, 100)});
        proforma->setInvoiceLanguage(QLatin1String(c.language));
        ASSERT_TRUE(context->save());
        const DerivedDocument tax = actions.issueTaxDocument(*proforma);
        ASSERT_TRUE(tax.document) << tax.error.toStdString();
        EXPECT_EQ(tax.document->notes(), QString::fromUtf8(c.taxNote));
        const InvoicePtr invoice =
            addDocument(InvoiceType::invoice, QStringLiteral("ZF2025002"), {line(QStringLiteral("Práca"), 1, 100)});
        invoice->setInvoiceLanguage(QLatin1String(c.language));
        ASSERT_TRUE(context->save());
        const DerivedDocument credit = actions.issueCreditNote(*invoice);
        ASSERT_TRUE(credit.document) << credit.error.toStdString();
        EXPECT_EQ(credit.document->notes(), QString::fromUtf8(c.creditNote));
    }
}

TEST_F(DocumentActionsTest, TaxDocumentOfAPaidProformaIsPaidOnTheProformasDay)
{
    // A heading plus one line, to show that headings are copied too.
    const InvoicePtr proforma = addDocument(InvoiceType::proforma, QStringLiteral("ZF2025002"),
                                            {heading(QStringLiteral("Strih")), line(QStringLiteral("Práca"), 2, 100)});
    const QDateTime paidOn(QDate(2025, 3, 3), QTime(9, 15));
    proforma->setIsPaid(true);
    proforma->setPaidAt(paidOn);
    ASSERT_TRUE(context->save());

    const DerivedDocument result = actions.issueTaxDocument(*proforma);
    ASSERT_TRUE(result.document) << result.error.toStdString();
    const Invoice &tax = *result.document;
    EXPECT_EQ(tax.type(), InvoiceType::invoice);
    // The tax document is an invoice, so it takes the next number of the invoice series.
    EXPECT_EQ(tax.number(), QStringLiteral("F2025001"));
    EXPECT_EQ(tax.variableSymbol(), QStringLiteral("12025001"));
    EXPECT_EQ(tax.relatedInvoiceNumber(), QStringLiteral("ZF2025002"));
    EXPECT_EQ(tax.notes(), QStringLiteral("Daňový doklad k zálohovej faktúre ZF2025002"));
    EXPECT_EQ(tax.lineItems(), proforma->lineItems());
    EXPECT_TRUE(tax.isPaid());
    EXPECT_EQ(tax.paidAt(), paidOn);
    // The delivery day is the proforma's payment day, while the issue day is the clock's day, 14
    // March.
    EXPECT_EQ(tax.deliveryDate().date(), QDate(2025, 3, 3));
    EXPECT_EQ(tax.issueDate().date(), QDate(2025, 3, 14));
    EXPECT_EQ(tax.dueDate().date(), QDate(2025, 3, 28)) << "issue day plus the 14 days of the settings";
    EXPECT_FALSE(proforma->relatedInvoiceNumber().size()) << "the proforma is not changed";
    EXPECT_EQ(storedDocuments().size(), 2);
}

TEST_F(DocumentActionsTest, TaxDocumentOfAnUnpaidProformaIsUnpaidAndDeliveredToday)
{
    const InvoicePtr proforma =
        addDocument(InvoiceType::proforma, QStringLiteral("ZF2025002"), {line(QStringLiteral("Práca"), 1, 50)});
    // The proforma is unpaid, so the tax document is unpaid too.
    const DerivedDocument result = actions.issueTaxDocument(*proforma);
    ASSERT_TRUE(result.document);
    EXPECT_FALSE(result.document->isPaid());
    EXPECT_FALSE(result.document->paidAt());
    // With no payment day to use, delivery falls on the clock's day.
    EXPECT_EQ(result.document->deliveryDate().date(), QDate(2025, 3, 14));
}

// A proforma's payment has one tax document: asking again opens the one made, so that the sales, the
// VAT and the client's invoiced total count the payment once. A proforma made later under the number of
// a deleted one gets a tax document of its own.
TEST_F(DocumentActionsTest, ASecondRequestForTheTaxDocumentOfAProformaGivesTheOneMade)
{
    // Paid at the clock's current moment, so the tax document below is made paid.
    const InvoicePtr proforma =
        addDocument(InvoiceType::proforma, QStringLiteral("ZF2025001"), {line(QStringLiteral("Záloha"), 1, 500)});
    proforma->setIsPaid(true);
    proforma->setPaidAt(clock.now());
    ASSERT_TRUE(context->save());
    const DerivedDocument first = actions.issueTaxDocument(*proforma);
    ASSERT_TRUE(first.document) << first.error.toStdString();
    EXPECT_EQ(first.document->number(), QStringLiteral("F2025001"));

    // Time moves on before each later request, so a second request is not made at the same moment
    // as the first.
    clock.advance(60);
    const DerivedDocument second = actions.issueTaxDocument(*proforma);
    EXPECT_EQ(second.document, first.document);
    EXPECT_TRUE(second.error.isEmpty());
    EXPECT_EQ(storedDocuments().size(), 2);
    // DocumentMoney decides which stored documents count toward sales. A document it does not
    // count adds zero through value_or.
    const DocumentMoney money(storedDocuments());
    qint64 sales = 0;
    for (const InvoicePtr &document : storedDocuments())
        sales += money.counted(*document).value_or(MoneyCents{}).gross();
    // 500 plus 20 % VAT is 600.00, that is 60000 cents, so only one of the two documents is
    // counted.
    EXPECT_EQ(sales, 60000) << "the payment counted once: 500 and 20 % VAT";

    // A final invoice that deducts the deposit names the proforma too, but is not its tax document.
    context->remove(first.document);
    ASSERT_TRUE(context->save());
    // The deduction line carries a negative price and names the proforma only in its text.
    InvoiceLineItem deduction = line(QStringLiteral("Odpočet zálohy (ZF2025001)"), 1, -500);
    const InvoicePtr final = addDocument(InvoiceType::invoice, QStringLiteral("F2025002"),
                                         {line(QStringLiteral("Strih"), 1, 1000), deduction});
    final->setRelatedInvoiceNumber(proforma->number());
    ASSERT_TRUE(context->save());
    clock.advance(60);
    // The final invoice names the proforma through its related number, yet a new tax document is
    // made beside it.
    const DerivedDocument made = actions.issueTaxDocument(*proforma);
    ASSERT_TRUE(made.document);
    EXPECT_NE(made.document, final);
    EXPECT_EQ(storedDocuments().size(), 3);

    // The number given again to a proforma made later: the old tax document is not the new one's.
    context->remove(proforma);
    ASSERT_TRUE(context->save());
    clock.advance(60);
    // A new proforma under the deleted one's number, created after the earlier tax document.
    const InvoicePtr again =
        addDocument(InvoiceType::proforma, QStringLiteral("ZF2025001"), {line(QStringLiteral("Záloha"), 1, 200)});
    const DerivedDocument own = actions.issueTaxDocument(*again);
    ASSERT_TRUE(own.document);
    EXPECT_NE(own.document, made.document);
    // The new tax document copies the new proforma's 200 line, not the old 500 one.
    EXPECT_EQ(own.document->lineItems(), again->lineItems());
}

TEST_F(DocumentActionsTest, CreditNoteNegatesPricesAndKeepsHeadings)
{
    const InvoiceLineItem title = heading(QStringLiteral("Zostrih"));
    const InvoiceLineItem work = line(QStringLiteral("Práca"), 2, 100, 10.0);
    for (int i = 0; i < 3; ++i) {
        // Every pass credits a fresh source with the same number, yet each credit note takes a new
        // number.
        const InvoicePtr source = addDocument(InvoiceType::invoice, QStringLiteral("X2025001"), {title, work});
        const DerivedDocument result = actions.issueCreditNote(*source);
        ASSERT_TRUE(result.document) << result.error.toStdString();
        const Invoice &note = *result.document;
        EXPECT_EQ(note.type(), InvoiceType::creditNote);
        EXPECT_EQ(note.relatedInvoiceNumber(), QStringLiteral("X2025001"));
        EXPECT_EQ(note.notes(), QStringLiteral("Dobropis k faktúre X2025001"));
        EXPECT_FALSE(note.isPaid());
        const QList<InvoiceLineItem> items = note.lineItems();
        ASSERT_EQ(items.size(), 2);
        EXPECT_EQ(items[0], title);
        EXPECT_EQ(items[1].id, work.id);
        EXPECT_EQ(items[1].quantity, 2);
        // Only the unit price changes sign; quantity, VAT rate and line id are kept.
        EXPECT_EQ(items[1].unitPrice, -100);
        EXPECT_EQ(items[1].vatRate, 10.0);
    }
    // Three credit notes in a row: consecutive numbers, and the counter stays.
    QStringList numbers;
    for (const InvoicePtr &document : storedDocuments()) {
        if (document->type() == InvoiceType::creditNote)
            numbers.append(document->number());
    }
    EXPECT_EQ(numbers, (QStringList{"DB2025001", "DB2025002", "DB2025003"}));
    // The counter in the settings stays at 1 even though three credit notes were stored.
    EXPECT_EQ(settings.invDBCounter(), 1);

    // A quote was never billed and a proforma is cancelled, not credited: nothing is stored for them.
    for (InvoiceType sourceType : {InvoiceType::quote, InvoiceType::proforma, InvoiceType::creditNote}) {
        // A quote, a proforma and a credit note as sources are each refused with an error, and
        // nothing is stored.
        SCOPED_TRACE(rawValue(sourceType).toStdString());
        const InvoicePtr source = addDocument(sourceType, QStringLiteral("Y2025001"), {work});
        const qsizetype stored = storedDocuments().size();
        const DerivedDocument refused = actions.issueCreditNote(*source);
        EXPECT_FALSE(refused.document);
        EXPECT_FALSE(refused.error.isEmpty());
        EXPECT_EQ(storedDocuments().size(), stored);
    }
}

TEST_F(DocumentActionsTest, AnAcceptedQuoteBecomesAnInvoiceWithTheDefaultTerms)
{
    // The footer text from the settings becomes the new invoice's note.
    settings.invoiceFooterNotes.set(QStringLiteral("Ďakujem za spoluprácu"));
    const InvoicePtr quote = addDocument(InvoiceType::quote, QStringLiteral("CP2025004"),
                                         {heading(QStringLiteral("Strih")), line(QStringLiteral("Návrh"), 2, 300)});
    quote->setNotes(QStringLiteral("Ponuka platí 30 dní"));
    ASSERT_TRUE(context->save());

    // Items are copied as they are, headings included. The quote's validity note is dropped and
    // its number is not kept as a related number.
    const DerivedDocument result = actions.issueInvoice(*quote);
    ASSERT_TRUE(result.document) << result.error.toStdString();
    const Invoice &invoice = *result.document;
    EXPECT_EQ(invoice.type(), InvoiceType::invoice);
    EXPECT_EQ(invoice.number(), QStringLiteral("F2025001"));
    EXPECT_EQ(invoice.lineItems(), quote->lineItems());
    EXPECT_EQ(invoice.notes(), QStringLiteral("Ďakujem za spoluprácu")) << "the quote's validity is no invoice note";
    EXPECT_TRUE(invoice.relatedInvoiceNumber().isEmpty()) << "a related number would read as a settled deposit";
    EXPECT_FALSE(invoice.isPaid());
    // Due 14 days after the clock's day, 14 March.
    EXPECT_EQ(invoice.dueDate().date(), QDate(2025, 3, 28));

    const InvoicePtr notAQuote = addDocument(InvoiceType::invoice, QStringLiteral("F2025009"), {line("a", 1, 1)});
    // Only a quote can become an invoice this way.
    EXPECT_FALSE(actions.issueInvoice(*notAQuote).document);
}

TEST_F(DocumentActionsTest, DuplicateIsAnOrdinaryUnpaidDocumentDeliveredOnTheSourcesPaymentDay)
{
    // The source quote is given a paid state, a recurrence, a related number, links, a mail log
    // and many fields, so the duplicate can show what it keeps and what it clears.
    const InvoicePtr source =
        addDocument(InvoiceType::quote, QStringLiteral("CP2025004"), {line(QStringLiteral("Návrh"), 1, 300)});
    source->setNotes(QStringLiteral("Platí 30 dní"));
    source->setIsPaid(true);
    source->setPaidAt(QDateTime(QDate(2025, 3, 10), QTime(16, 0)));
    source->setRecurringFrequency(RecurringFrequency::monthly);
    source->setRecurringNextDate(QDateTime(QDate(2025, 4, 10), QTime(12, 0)));
    source->setIsRecurringTemplate(true);
    source->setRelatedInvoiceNumber(QStringLiteral("ZF1"));
    source->setInvoiceLanguage(QStringLiteral("en"));
    source->setBuyerCountry(QStringLiteral("DE"));
    source->setDeliveryMethod(QStringLiteral("Kuriér"));
    source->setSellerSWIFT(QStringLiteral("TATRSKBX"));
    source->setConstantSymbol(QStringLiteral("0308"));
    source->setPaymentLink(QStringLiteral("https://platby.example.com/x"));
    source->setSpecificSymbol(QStringLiteral("77"));
    ASSERT_EQ(source->setLinkedProjectIds({QStringLiteral("AAAAAAAA-0000-0000-0000-000000000001")}),
              ListWrite::Written);
    ASSERT_EQ(source->setEmailLog({{QUuid::createUuid(), QStringLiteral("a@example.com"), clock.now(), false}}),
              ListWrite::Written);
    ASSERT_TRUE(context->save());

    const DerivedDocument result = actions.duplicateDocument(*source);
    ASSERT_TRUE(result.document);
    const Invoice &copy = *result.document;
    EXPECT_EQ(copy.type(), InvoiceType::quote);
    // The same type as the source, numbered after CP2025004 in that type's series.
    EXPECT_EQ(copy.number(), QStringLiteral("CP2025005"));
    EXPECT_EQ(copy.notes(), QStringLiteral("Platí 30 dní"));
    EXPECT_EQ(copy.lineItems(), source->lineItems());
    EXPECT_FALSE(copy.isPaid());
    // The delivery day is the source's payment day, 10 March, while the copy itself is unpaid.
    EXPECT_EQ(copy.deliveryDate().date(), QDate(2025, 3, 10));
    // The related number, recurrence, linked projects, mail log and specific symbol are all
    // cleared.
    EXPECT_TRUE(copy.relatedInvoiceNumber().isEmpty());
    EXPECT_FALSE(copy.isRecurringTemplate());
    EXPECT_TRUE(copy.recurringFrequencyRaw().isEmpty());
    EXPECT_FALSE(copy.recurringNextDate());
    EXPECT_TRUE(copy.linkedProjectIds().isEmpty());
    EXPECT_TRUE(copy.emailLog().isEmpty());
    EXPECT_TRUE(copy.specificSymbol().isEmpty());
    // Language, countries, delivery method, bank and payment details are kept. The seller country
    // reads SK although it was never set on the source.
    EXPECT_EQ(copy.invoiceLanguage(), QStringLiteral("en"));
    EXPECT_EQ(copy.buyerCountry(), QStringLiteral("DE"));
    EXPECT_EQ(copy.sellerCountry(), QStringLiteral("SK"));
    EXPECT_EQ(copy.deliveryMethod(), QStringLiteral("Kuriér"));
    EXPECT_EQ(copy.sellerSWIFT(), QStringLiteral("TATRSKBX"));
    EXPECT_EQ(copy.constantSymbol(), QStringLiteral("0308"));
    EXPECT_EQ(copy.paymentLink(), QStringLiteral("https://platby.example.com/x"));
    EXPECT_NE(copy.id(), source->id());
}

TEST_F(DocumentActionsTest, ADerivedDocumentTakesNoSymbolAnotherDocumentHas)
{
    const InvoicePtr source =
        addDocument(InvoiceType::invoice, QStringLiteral("F2025001"), {line(QStringLiteral("Strih"), 1, 100)});
    source->setVariableSymbol(QStringLiteral("12025001"));
    ASSERT_TRUE(context->save());
    // The invoice prefix changes, so the duplicate's number differs from the source's number.
    settings.invFPrefix.set(QStringLiteral("FA"));

    const DerivedDocument result = actions.duplicateDocument(*source);
    ASSERT_TRUE(result.document) << result.error.toStdString();
    EXPECT_EQ(result.document->number(), QStringLiteral("FA2025001"));
    // The symbol is expected to differ from the 12025001 the source already holds.
    EXPECT_EQ(result.document->variableSymbol(), QStringLiteral("112025001"));
}

TEST_F(DocumentActionsTest, ANumberWithoutSuccessorIsRefusedWithAdviceTheSettingsCanFollow)
{
    // The highest sequence there is: the next number would be the same one.
    const InvoicePtr last = addDocument(InvoiceType::invoice, QStringLiteral("F20259223372036854775807"),
                                        {line(QStringLiteral("Strih"), 1, 100)});
    const DerivedDocument refused = actions.duplicateDocument(*last);
    EXPECT_FALSE(refused.document);
    // The Slovak advice points to the prefix, the number format, or renumbering the existing
    // document.
    EXPECT_EQ(refused.error, QStringLiteral("Číslo F20259223372036854775807 už má iný doklad tohto typu. Zmeň "
                                            "predponu alebo formát čísla v nastaveniach faktúr, alebo daj dokladu "
                                            "s týmto číslom iné číslo."));
    // In German the advice names the prefix but not a counter, matching what the settings show.
    ScopedInterfaceLanguage german(QStringLiteral("de"));
    ASSERT_TRUE(german.isLoaded());
    const QString advice = actions.duplicateDocument(*last).error;
    EXPECT_TRUE(advice.contains(QStringLiteral("Präfix"))) << advice.toStdString();
    EXPECT_FALSE(advice.contains(QStringLiteral("Zähler"))) << "the settings show no counter";
}

TEST_F(DocumentActionsTest, ADuplicateKeepsTheSourcesPaymentTerm)
{
    // The settings' term is 14 days; the source was due 30 days after its issue.
    const struct {
        const char *name;
        QDate issued, due, expectedDue;
    } cases[] = {
        {"30 days", QDate(2025, 1, 10), QDate(2025, 2, 9), QDate(2025, 4, 13)},
        {"due on issue", QDate(2025, 2, 1), QDate(2025, 2, 1), QDate(2025, 3, 14)},
        {"90 days", QDate(2024, 12, 1), QDate(2025, 3, 1), QDate(2025, 6, 12)},
    };
    // Each case gets a fresh source with its own issue and due days. The duplicate is issued on 14
    // March and keeps the source's gap: 30 days gives 13 April, 0 days gives 14 March, and 90 days
    // (1 December to 1 March) gives 12 June.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const InvoicePtr source = addDocument(InvoiceType::invoice, QStringLiteral("F2024100"), {line("a", 1, 1)});
        source->setIssueDate(documentDateAtMidday(c.issued));
        source->setDueDate(documentDateAtMidday(c.due));
        ASSERT_TRUE(context->save());
        const DerivedDocument result = actions.duplicateDocument(*source);
        ASSERT_TRUE(result.document) << result.error.toStdString();
        EXPECT_EQ(documentDay(result.document->issueDate()), QDate(2025, 3, 14));
        EXPECT_EQ(documentDay(result.document->dueDate()), c.expectedDue);
    }
}

TEST_F(DocumentActionsTest, AFailedSaveStoresNoDerivedDocumentAndSaysSo)
{
    const InvoicePtr source = addDocument(InvoiceType::invoice, QStringLiteral("F2025001"), {line("a", 1, 1)});
    // From here on the store rejects new documents, so the duplicate's save fails.
    refuseNewDocuments();
    const DerivedDocument result = actions.duplicateDocument(*source);
    EXPECT_FALSE(result.document);
    EXPECT_FALSE(result.error.isEmpty());
    // Only the source stays stored, and the failure is reported through the error text.
    EXPECT_EQ(storedDocuments().size(), 1);
}

TEST_F(DocumentActionsTest, MarkPaidPaysTheBilledProjectsThatStillExist)
{
    const ProjectPtr kept = addProject(QStringLiteral("Reklama"), QStringLiteral("Klient"), 40, {3600});
    const ProjectPtr gone = addProject(QStringLiteral("Spot"), QStringLiteral("Klient"), 40, {3600});
    const ProjectPtr other = addProject(QStringLiteral("Iné"), QStringLiteral("Klient"), 40, {3600});
    const InvoicePtr document = addDocument(InvoiceType::invoice, QStringLiteral("F2025001"), {line("a", 1, 1)});
    // The document links a kept project and a project that is deleted before the payment. The
    // third project is not linked.
    ASSERT_EQ(document->setLinkedProjectIds({uuidText(kept->id()), uuidText(gone->id())}), ListWrite::Written);
    kept->setIsPaid(true);
    kept->setPaidAt(QDateTime(QDate(2025, 1, 1), QTime(8, 0)));
    context->remove(gone);
    ASSERT_TRUE(context->save());

    // The clock stands two days after the payment day passed to markPaid.
    clock.set(QDateTime(QDate(2025, 3, 20), QTime(15, 45)));
    // The payment came two days before the user records it.
    EXPECT_TRUE(actions.markPaid(*document, QDate(2025, 3, 18)).isEmpty());
    EXPECT_TRUE(document->isPaid());
    ASSERT_TRUE(document->paidAt());
    EXPECT_EQ(documentDay(*document->paidAt()), QDate(2025, 3, 18));
    EXPECT_TRUE(kept->isPaid());
    // The kept project had its own paid moment on 1 January, and it is overwritten with the
    // document's. The deleted project causes no error.
    EXPECT_EQ(kept->paidAt(), document->paidAt()) << "an earlier payment day of the project is replaced";
    EXPECT_FALSE(other->isPaid());

    // A wrong day is corrected; the projects the document paid move with it, others keep theirs.
    other->setIsPaid(true);
    // The other project now has a paid moment of its own, on 2 February, before it is linked.
    other->setPaidAt(documentDateAtMidday(QDate(2025, 2, 2)));
    ASSERT_EQ(document->setLinkedProjectIds({uuidText(kept->id()), uuidText(other->id())}), ListWrite::Written);
    ASSERT_TRUE(context->save());
    // Only linked projects whose paid moment matched the document's old one follow the new day, so
    // kept moves and other stays on 2 February.
    EXPECT_TRUE(actions.changePaymentDate(*document, QDate(2025, 3, 17)).isEmpty());
    EXPECT_EQ(documentDay(*document->paidAt()), QDate(2025, 3, 17));
    EXPECT_EQ(kept->paidAt(), document->paidAt());
    EXPECT_EQ(documentDay(*other->paidAt()), QDate(2025, 2, 2));

    // Unpaying clears only the document's payment; the projects stay paid.
    EXPECT_TRUE(actions.markUnpaid(*document).isEmpty());
    EXPECT_FALSE(document->isPaid());
    EXPECT_FALSE(document->paidAt());
    EXPECT_TRUE(kept->isPaid()) << "the project keeps its paid state";
}

TEST_F(DocumentActionsTest, AFailedMarkPaidPutsEverythingBack)
{
    const ProjectPtr project = addProject(QStringLiteral("Reklama"), QStringLiteral("Klient"), 40, {3600});
    const InvoicePtr document = addDocument(InvoiceType::invoice, QStringLiteral("F2025001"), {line("a", 1, 1)});
    ASSERT_EQ(document->setLinkedProjectIds({uuidText(project->id())}), ListWrite::Written);
    ASSERT_TRUE(context->save());
    // The store now rejects changes to documents, so the payment cannot be saved.
    refuseDocumentChanges();
    EXPECT_FALSE(actions.markPaid(*document, QDate(2025, 3, 14)).isEmpty());
    EXPECT_FALSE(document->isPaid());
    EXPECT_FALSE(document->paidAt());
    // The document and its linked project are both back to unpaid after the failure.
    EXPECT_FALSE(project->isPaid());
}

TEST_F(DocumentActionsTest, DeletingTouchesNothingElse)
{
    const InvoicePtr proforma = addDocument(InvoiceType::proforma, QStringLiteral("ZF2025001"), {line("a", 1, 1)});
    // The proforma is unpaid, so this gives an unpaid tax document that names it.
    const InvoicePtr tax = actions.issueTaxDocument(*proforma).document;
    ASSERT_TRUE(tax);
    EXPECT_TRUE(actions.deleteDocuments({proforma}).isEmpty());
    ASSERT_EQ(storedDocuments().size(), 1);
    // The tax document survives the deletion and still names the deleted proforma.
    EXPECT_EQ(storedDocuments().first()->relatedInvoiceNumber(), QStringLiteral("ZF2025001"));
}

TEST(DocumentMenu, EachTypeOffersTheActionsThatFitIt)
{
    using A = DocumentAction;
    // invoice, proforma, quote, credit note
    const struct {
        A action;
        // Columns follow the order of the types array below.
        std::array<bool, 4> offered;
    } table[] = {
        {A::markPaid, {true, true, false, true}},
        {A::issueTaxDocument, {false, true, false, false}},
        {A::issueInvoice, {false, false, true, false}},
        {A::issueCreditNote, {true, false, false, false}},
        {A::duplicate, {true, true, true, true}},
        {A::sendReminder, {true, true, false, false}},
        {A::changePaymentDate, {true, true, false, true}},
        {A::markUnpaid, {true, true, false, true}},
    };
    const InvoiceType types[] = {InvoiceType::invoice, InvoiceType::proforma, InvoiceType::quote,
                                 InvoiceType::creditNote};
    for (const auto &row : table) {
        for (std::size_t t = 0; t < 4; ++t) {
            // The action shows as its enum number in the failure trace.
            SCOPED_TRACE(rawValue(types[t]).toStdString() + " action " + std::to_string(int(row.action)));
            EXPECT_EQ(typeOffersAction(types[t], row.action), row.offered[t]);
        }
    }
}

// The menu depends on type and payment. A payment reminder appears only while unpaid; date change
// and unpaid appear only once paid. A raw type no case knows gets the invoice's items.
TEST(DocumentMenu, ItemsFollowTypeAndPayment)
{
    using Item = DocumentAction;
    struct Case {
        const char *typeRaw;
        bool paid;
        QList<Item> expected;
        // Whether the separate mark-paid action is offered: only for unpaid documents of a type
        // that takes payment, never for a quote.
        bool markPaidButton;
    };
    const QList<Case> cases = {
        {"invoice", false, {Item::issueCreditNote, Item::duplicate, Item::sendReminder}, true},
        {"invoice", true, {Item::issueCreditNote, Item::duplicate, Item::changePaymentDate, Item::markUnpaid}, false},
        {"proforma", false, {Item::issueTaxDocument, Item::duplicate, Item::sendReminder}, true},
        {"proforma", true, {Item::issueTaxDocument, Item::duplicate, Item::changePaymentDate, Item::markUnpaid},
         false},
        {"quote", false, {Item::issueInvoice, Item::duplicate}, false},
        {"quote", true, {Item::issueInvoice, Item::duplicate}, false},
        {"creditNote", false, {Item::duplicate}, true},
        {"creditNote", true, {Item::duplicate, Item::changePaymentDate, Item::markUnpaid}, false},
        {"somethingElse", true, {Item::issueCreditNote, Item::duplicate, Item::changePaymentDate, Item::markUnpaid},
         false},
    };
    FakeClock clock;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typeRaw) + (c.paid ? " paid" : " unpaid"));
        Invoice::Fields fields;
        // The raw type is set directly, so a value outside the known types is possible.
        fields.typeRaw = QString::fromLatin1(c.typeRaw);
        // The document is created in memory only and never inserted into a store.
        const InvoicePtr document = Invoice::create(fields, clock);
        InvoiceLineItem work;
        work.description = QStringLiteral("Práca");
        work.quantity = 1;
        work.unitPrice = 100;
        (void)document->setLineItems({work});
        document->setIsPaid(c.paid);
        // The money view is built over this one document alone.
        EXPECT_EQ(documentMenuItems(*document, DocumentMoney({document})), c.expected);
        EXPECT_EQ(documentOffersAction(*document, Item::markPaid), c.markPaidButton);
    }
}

} // namespace
} // namespace tolm::test
