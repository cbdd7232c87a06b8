/*
 * Exercises EditDocumentModel, the form that edits one stored document. Each test builds documents
 * through FormsFixture and opens a model over one with edit(). It then changes values through the
 * model's setters and calls save(), checking both the document and the SaveDocumentResult. Until a
 * save succeeds the document and the context stay untouched. A refused save leaves them as they
 * were and keeps the typed values in the form. cancelRecurrence() differs: it writes its change to
 * the store file at once, apart from the pending edits.
 */
#include "invoicing/forms/EditDocumentModel.h"

#include "support/FormsFixture.h"
#include "model/UuidText.h"

#include <QSignalSpy>

using namespace tolm;
using namespace tolm::test;

namespace {

// Adds two helpers to the fixture: one stores a known invoice, the other opens an edit form over a
// document.
class EditDocument : public FormsFixture {
protected:
    // Gives an invoice numbered F2025007 whose variable symbol is the number's digits. It has two
    // lines: 2 × 50 at the document's rate and 1 × 100 at its own 10 %. Other tests rely on these
    // exact values.
    InvoicePtr stored()
    {
        const InvoicePtr document =
            addDocument(InvoiceType::invoice, QStringLiteral("F2025007"),
                        {line(QStringLiteral("Strih"), 2, 50), line(QStringLiteral("Hudba"), 1, 100, 10)});
        document->setVariableSymbol(QStringLiteral("2025007"));
        document->setDeliveryMethod(QStringLiteral("Poštou"));
        document->setBuyerCompany(QStringLiteral("Pôvodná s.r.o."));
        // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(context->save());
        return document;
    }
    std::unique_ptr<EditDocumentModel> edit(const InvoicePtr &document)
    {
        // The model is given the shared context, the fixture's settings and the document it edits.
        return std::make_unique<EditDocumentModel>(*context, settings, document);
    }
};

} // namespace

TEST_F(EditDocument, OpensWithTheDocumentsValuesAndTheNearestTerm)
{
    const InvoicePtr document = stored();
    // The issue date is 1 March at noon, so 13 March is 12 days later. That is 2 days from both 10
    // and 14, and the tie goes to the shorter term.
    document->setDueDate(QDateTime(QDate(2025, 3, 13), QTime(12, 0))); // 12 days: a tie of 10 and 14
    const auto model = edit(document);
    EXPECT_EQ(model->title(), QStringLiteral("Upraviť: Faktúra F2025007"));
    EXPECT_EQ(model->number(), QStringLiteral("F2025007"));
    EXPECT_EQ(model->dueDays(), 10);
    // Recomputed from 10 days, the date would be 11 March; the form keeps 13 March.
    EXPECT_EQ(model->dueDate(), document->dueDate()) << "the stored due date is shown, not recomputed";
    EXPECT_EQ(model->deliveryMethod(), QStringLiteral("Poštou"));
    EXPECT_EQ(model->buyer().company, QStringLiteral("Pôvodná s.r.o."));
    EXPECT_EQ(model->lineItems().items(), document->lineItems());
    EXPECT_TRUE(model->canSave());

    // The title follows the document's type, read when a new model is opened.
    document->setType(InvoiceType::quote);
    EXPECT_EQ(edit(document)->title(), QStringLiteral("Upraviť: Cenová ponuka F2025007"));
}

TEST_F(EditDocument, ClosingWithoutSavingChangesNothing)
{
    const InvoicePtr document = stored();
    // A snapshot of every stored field, compared after the form is gone.
    const Invoice::Fields before = document->fields();
    {
        // The model lives only inside this block, so its destructor runs before the checks below.
        const auto model = edit(document);
        model->setNumber(QStringLiteral("F2025099"));
        model->setBuyerField(BuyerFields::Field::company, QStringLiteral("Nová firma"));
        model->setDeliveryMethod(QStringLiteral("Osobne"));
        model->setConstantSymbol(QStringLiteral("0308"));
        model->setInvoiceLanguage(QStringLiteral("de"));
        model->setPaymentLink(QStringLiteral("https://pay.example.com"));
        model->setDueDays(30);
        model->setNotes(QStringLiteral("Iné"));
        model->lineItems().addLineItem(false);
    }
    // No pending change in the context shows that the setters only touched the form's own copies.
    EXPECT_FALSE(context->hasChanges());
    EXPECT_EQ(document->number(), before.number);
    EXPECT_EQ(document->buyerCompany(), before.buyerCompany);
    EXPECT_EQ(document->deliveryMethod(), before.deliveryMethod);
    EXPECT_EQ(document->invoiceLanguage(), before.invoiceLanguage);
    EXPECT_EQ(document->lineItemsJSON(), before.lineItemsJSON);
    EXPECT_EQ(document->dueDate(), before.dueDate);
}

TEST_F(EditDocument, SavingWritesEveryChangeAndTheVariableSymbolFollowsTheNumber)
{
    const InvoicePtr document = stored();
    const auto model = edit(document);
    // Counts emissions of documentSaved; exactly one is expected for one successful save.
    QSignalSpy saved(model.get(), &EditDocumentModel::documentSaved);
    model->setNumber(QStringLiteral("F2025107"));
    // 30 days from the 1 March issue date gives 31 March, kept at noon as the stored dates are.
    model->setDueDays(30);
    // A plain date from the form is stored with a noon time of day.
    model->setDeliveryDate(QDate(2025, 2, 27));
    model->setBuyerField(BuyerFields::Field::company, QStringLiteral("Nová firma"));
    model->setDeliveryMethod(QStringLiteral("Osobne"));
    model->setInvoiceLanguage(QStringLiteral("de"));
    model->setNotes(QStringLiteral("Iné"));
    // Removes the first line ("Strih"), so only the 1 × 100 line remains after saving.
    model->lineItems().removeLineItem(model->lineItems().items().first().id);
    const SaveDocumentResult result = model->save();
    ASSERT_TRUE(result.saved) << result.error.toStdString();
    EXPECT_EQ(saved.size(), 1);
    EXPECT_FALSE(context->hasChanges());
    EXPECT_EQ(document->number(), QStringLiteral("F2025107"));
    // The stored symbol equalled the old number's digits, so it is replaced with a symbol built
    // from the new number (2025107 led by 1).
    EXPECT_EQ(document->variableSymbol(), QStringLiteral("12025107"));
    EXPECT_EQ(document->dueDate(), QDateTime(QDate(2025, 3, 31), QTime(12, 0)));
    EXPECT_EQ(document->deliveryDate(), QDateTime(QDate(2025, 2, 27), QTime(12, 0)));
    EXPECT_EQ(document->buyerCompany(), QStringLiteral("Nová firma"));
    EXPECT_EQ(document->deliveryMethod(), QStringLiteral("Osobne"));
    EXPECT_EQ(document->invoiceLanguage(), QStringLiteral("de"));
    EXPECT_EQ(document->notes(), QStringLiteral("Iné"));
    ASSERT_EQ(document->lineItems().size(), 1);
    EXPECT_EQ(document->lineItems().first().description, QStringLiteral("Hudba"));
    // Saving leaves the issue date alone; the due date above counts from it.
    EXPECT_EQ(document->issueDate(), QDateTime(QDate(2025, 3, 1), QTime(12, 0)));
}

TEST_F(EditDocument, NumberRules)
{
    // Occupies one invoice number and one proforma number, so the table can test a clash within a
    // type and a free number across types.
    addDocument(InvoiceType::invoice, QStringLiteral("F2025001"), {line(QStringLiteral("A"), 1, 1)});
    addDocument(InvoiceType::proforma, QStringLiteral("ZF2025001"), {line(QStringLiteral("A"), 1, 1)});
    struct Row {
        const char *variableSymbol; // stored with F2025007
        const char *typed;
        bool saved;
        const char *number;
        const char *symbolAfter;
    };
    // Each row gives the stored symbol, the typed number, whether the save succeeds, and the
    // number and symbol expected afterwards.
    const Row rows[] = {
        {"2025007", "", true, "F2025007", "2025007"},            // empty keeps the number
        {"2025007", "  ", true, "F2025007", "2025007"},          // so does a blank one
        {"2025007", "F2025001", false, "F2025007", "2025007"},   // another invoice has it
        {"2025007", "ZF2025001", true, "ZF2025001", "12025001"}, // a proforma's number is free for an invoice
        {"777", "F2025008", true, "F2025008", "777"},            // a symbol typed by hand stays
        {"2025007", " F2025009 ", true, "F2025009", "12025009"}, // digits alone, as earlier versions gave them, follow too
        {"12025007", "F2025010", true, "F2025010", "12025010"},
    };
    // Each row adds its own F2025007 and removes it at the end, so rows do not clash with each
    // other's numbers.
    for (const Row &row : rows) {
        const InvoicePtr document =
            addDocument(InvoiceType::invoice, QStringLiteral("F2025007"), {line(QStringLiteral("Strih"), 1, 10)});
        // The symbol is set per row: a hand-typed "777" must survive, while one derived from the
        // number follows it.
        document->setVariableSymbol(QString::fromLatin1(row.variableSymbol));
        ASSERT_TRUE(context->save());
        const auto model = edit(document);
        model->setNumber(QString::fromLatin1(row.typed));
        const SaveDocumentResult result = model->save();
        EXPECT_EQ(result.saved, row.saved) << row.typed;
        // A refusal names the number that clashed, so the message can be shown as it is.
        if (!row.saved) {
            EXPECT_TRUE(result.error.contains(QString::fromLatin1(row.typed))) << result.error.toStdString();
        }
        EXPECT_EQ(document->number(), QString::fromLatin1(row.number)) << row.typed;
        EXPECT_EQ(document->variableSymbol(), QString::fromLatin1(row.symbolAfter)) << row.typed;
        context->remove(document);
        ASSERT_TRUE(context->save());
    }
}

// A document that other stored documents name by its number keeps it: renumbered, an invoice would
// ask its full amount again while its credit note stood as a refund, and a proforma's deposit would be
// asked again or drop out of its final invoice. With the stored number back the form saves; a document
// that no other names is renumbered.
TEST_F(EditDocument, ADocumentThatOthersNameKeepsItsNumber)
{
    // Describes one case: this document, another stored one that may name it, and the expected
    // refusal text.
    struct Row {
        const char *name;
        InvoiceType type;
        const char *number;
        InvoiceType otherType; // another stored document
        const char *otherNumber;
        const char *otherNames; // the number it names
        bool deducts;           // it deducts the deposit: a final invoice
        bool madeBefore;        // it was made before this document
        const char *refusal;    // a part of the message, "" when the document is renumbered
    };
    // The rows cover a credit note, a tax document and a final invoice naming a number. Two cases
    // name nobody (another number, or none). In the last, a credit note names the number but was
    // created before this document.
    const Row rows[] = {
        {"credited invoice", InvoiceType::invoice, "F2025001", InvoiceType::creditNote, "DB2025001", "F2025001",
         false, false, "Dobropis DB2025001"},
        {"proforma with its tax document", InvoiceType::proforma, "ZF2025001", InvoiceType::invoice, "F2025002",
         "ZF2025001", false, false, "Faktúra F2025002"},
        {"proforma deducted by a final invoice", InvoiceType::proforma, "ZF2025001", InvoiceType::invoice,
         "F2025003", "ZF2025001", true, false, "Faktúra F2025003"},
        {"invoice no one names", InvoiceType::invoice, "F2025001", InvoiceType::creditNote, "DB2025002", "F2025000",
         false, false, ""},
        {"proforma no one names", InvoiceType::proforma, "ZF2025001", InvoiceType::invoice, "F2025004", "", false,
         false, ""},
        {"invoice given the number of a deleted one whose credit note names it", InvoiceType::invoice, "F2025001",
         InvoiceType::creditNote, "DB2025003", "F2025001", false, true, ""},
    };
    // Every row starts from an empty store, so only the two documents of that row exist.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        for (const InvoicePtr &document : storedDocuments())
            context->remove(document);
        ASSERT_TRUE(context->save());
        const QString number = QString::fromLatin1(row.number);
        // A row expects a refusal exactly when it gives a refusal text.
        const bool named = QLatin1String(row.refusal).size() > 0;
        const auto addThis = [&] { return addDocument(row.type, number, {line(QStringLiteral("Strih"), 1, 600)}); };

        // With madeBefore, this document is only created after the other one, below.
        InvoicePtr document = row.madeBefore ? nullptr : addThis();
        // Moves the fixture clock so the two documents get different times and their order of
        // creation can be told apart.
        clock.advance(60);
        // A credit note carries a negative amount, so its line price becomes −600.
        const double sign = row.otherType == InvoiceType::creditNote ? -1 : 1;
        QList<InvoiceLineItem> lines{line(QStringLiteral("Strih"), 1, sign * 600)};
        // Gives a final invoice its deduction line of −600, which names the proforma in its
        // description.
        if (row.deducts)
            lines.append(line(QStringLiteral("Odpočet zálohy (ZF2025001)"), 1, -600));
        const InvoicePtr other = addDocument(row.otherType, QString::fromLatin1(row.otherNumber), lines);
        // The link that the check follows; an empty or different number means nothing names this
        // document.
        other->setRelatedInvoiceNumber(QString::fromLatin1(row.otherNames));
        ASSERT_TRUE(context->save());
        clock.advance(60);
        if (row.madeBefore)
            document = addThis();

        const auto model = edit(document);
        // X2025009 is held by no stored document, so only the naming rule can refuse it.
        model->setNumber(QStringLiteral("X2025009"));
        const SaveDocumentResult result = model->save();
        EXPECT_EQ(result.saved, !named) << result.error.toStdString();
        if (named) {
            // aboutNumber marks the refusal as caused by the number, not by the other fields.
            EXPECT_TRUE(result.aboutNumber);
            EXPECT_TRUE(result.error.contains(QString::fromUtf8(row.refusal))) << result.error.toStdString();
            EXPECT_TRUE(result.error.contains(number)) << "the number to keep";
            EXPECT_EQ(document->number(), number);
            // A refused save writes nothing, not even the fields that were valid.
            EXPECT_FALSE(context->hasChanges());

            // With the stored number back, the other edits are saved.
            model->setNumber(number);
            model->setNotes(QStringLiteral("Opravená poznámka"));
            const SaveDocumentResult kept = model->save();
            EXPECT_TRUE(kept.saved) << kept.error.toStdString();
            EXPECT_EQ(document->notes(), QStringLiteral("Opravená poznámka"));
        }
        // A named document still carries its number; otherwise the new one was stored.
        EXPECT_EQ(document->number(), named ? number : QStringLiteral("X2025009"));
    }
}

// A number written in another layout with the same digits (F/2026/001 as F2026001) gives the same
// symbol: the document keeps the one it carries, so a payment on its way still matches it. Counting
// itself among the stored documents that carry the symbol, it was given a marked one (112026001), and
// a symbol of the earlier rule (the digits alone) was given the type digit.
TEST_F(EditDocument, ANumberWithTheSameDigitsInAnotherLayoutKeepsTheVariableSymbol)
{
    struct Row {
        const char *variableSymbol; // stored with F/2026/001
        const char *typed;
    };
    // Each row stores F/2026/001 with a symbol, then types a number with the same digits 2026001
    // in another layout.
    const Row rows[] = {
        {"12026001", "F2026001"},
        {"12026001", "FA-2026-001"},
        {"2026001", "F2026001"}, // as earlier versions gave it
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        SCOPED_TRACE(row.variableSymbol);
        const InvoicePtr document =
            addDocument(InvoiceType::invoice, QStringLiteral("F/2026/001"), {line(QStringLiteral("Strih"), 1, 10)});
        document->setVariableSymbol(QString::fromLatin1(row.variableSymbol));
        ASSERT_TRUE(context->save());
        const auto model = edit(document);
        model->setNumber(QString::fromLatin1(row.typed));
        const SaveDocumentResult result = model->save();
        ASSERT_TRUE(result.saved) << result.error.toStdString();
        EXPECT_EQ(document->number(), QString::fromLatin1(row.typed));
        // The number is replaced as typed, but the symbol stays as stored in every row, the older
        // digits-only form included.
        EXPECT_EQ(document->variableSymbol(), QString::fromLatin1(row.variableSymbol));
        context->remove(document);
        ASSERT_TRUE(context->save());
    }
}

TEST_F(EditDocument, ADocumentWithoutLinesCannotBeSaved)
{
    const InvoicePtr document = stored();
    const auto model = edit(document);
    // Iterates the document's own list, which is unchanged, and removes each of those ids from the
    // form's copy.
    for (const InvoiceLineItem &each : document->lineItems())
        model->lineItems().removeLineItem(each.id);
    EXPECT_FALSE(model->canSave());
    EXPECT_FALSE(model->save().saved);
    // The refused save leaves both stored lines in place.
    EXPECT_EQ(document->lineItems().size(), 2);
}

TEST_F(EditDocument, AFailedSaveLeavesTheDocumentAsItWas)
{
    const InvoicePtr document = stored();
    const auto model = edit(document);
    model->setNumber(QStringLiteral("F2025300"));
    model->setBuyerField(BuyerFields::Field::name, QStringLiteral("Nové meno"));
    // Makes the store reject the save of the document, so the failure path runs after validation
    // passes.
    refuseDocumentChanges();
    const SaveDocumentResult result = model->save();
    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(document->number(), QStringLiteral("F2025007"));
    EXPECT_EQ(document->variableSymbol(), QStringLiteral("2025007"));
    EXPECT_EQ(document->buyerName(), QStringLiteral("Ján Kupec"));
    // The form keeps the typed values, so the user can try to save again.
    EXPECT_EQ(model->number(), QStringLiteral("F2025300")) << "the form keeps what was typed";
    EXPECT_EQ(model->buyer().name, QStringLiteral("Nové meno"));
}

TEST_F(EditDocument, ChoosingAClientFillsTheBuyer)
{
    // A client without a company or ICO; choosing it must clear those buyer fields.
    const ClientPtr plain = addClient(QStringLiteral("Ivan Holý"), std::nullopt, {});
    const ClientPtr hidden = addClient(QStringLiteral("Skrytý"), QStringLiteral("Skrytá s.r.o."), {});
    hidden->setIsHidden(true);
    const ClientPtr full = addClient(QStringLiteral("Anna"), QStringLiteral("Zlatá s.r.o."), {});
    full->setIco(QStringLiteral("11223344"));
    ASSERT_TRUE(context->save());
    const InvoicePtr document = stored();
    // Links the document to a client the picker will not offer, and gives it an ICO that no client
    // has.
    document->setClientIdString(uuidText(hidden->id()));
    document->setBuyerICO(QStringLiteral("55555555"));

    const auto model = edit(document);
    QStringList offered;
    for (const ClientPtr &client : model->pickerClients())
        offered << client->name();
    // Offered names come in alphabetical order, without the hidden client.
    EXPECT_EQ(offered, (QStringList{"Anna", "Ivan Holý"})) << "hidden clients are not offered, by name";
    // The stored link is still reported as selected, though that client is not in the picker.
    EXPECT_EQ(model->selectedClientId(), uuidText(hidden->id()));

    model->setSelectedClientId(uuidText(plain->id()));
    EXPECT_EQ(model->buyer().name, QStringLiteral("Ivan Holý"));
    // Choosing a client replaces every buyer field, so the stored company and ICO are cleared.
    EXPECT_EQ(model->buyer().company, QString());
    EXPECT_EQ(model->buyer().ico, QString());
    model->setSelectedClientId(QString()); // the manual entry changes nothing
    EXPECT_EQ(model->buyer().name, QStringLiteral("Ivan Holý"));
    model->setSelectedClientId(uuidText(QUuid::createUuid())); // no such client: nothing
    EXPECT_EQ(model->buyer().name, QStringLiteral("Ivan Holý"));
    model->setSelectedClientId(uuidText(full->id()));
    EXPECT_EQ(model->buyer().company, QStringLiteral("Zlatá s.r.o."));
    EXPECT_EQ(model->buyer().ico, QStringLiteral("11223344"));
    // Saving writes both the new client link and the buyer fields filled from that client.
    ASSERT_TRUE(model->save().saved);
    EXPECT_EQ(document->clientIdString(), uuidText(full->id()));
    EXPECT_EQ(document->buyerICO(), QStringLiteral("11223344"));

    // With the manual entry chosen, the stored client link stays.
    const auto again = edit(document);
    again->setSelectedClientId(QString());
    ASSERT_TRUE(again->save().saved);
    EXPECT_EQ(document->clientIdString(), uuidText(full->id()));
}

TEST_F(EditDocument, CancellingTheRepetitionIsStoredAtOnce)
{
    const InvoicePtr document = stored();
    document->setIsRecurringTemplate(true);
    document->setRecurringFrequency(RecurringFrequency::monthly);
    document->setRecurringNextDate(QDateTime(QDate(2025, 4, 1), QTime(12, 0)));
    ASSERT_TRUE(context->save());
    // The recurrence texts below are formatted in the default locale, so it is fixed here and put
    // back at the end.
    QLocale::setDefault(QLocale(QStringLiteral("sk_SK")));

    const auto model = edit(document);
    EXPECT_TRUE(model->showsRecurrence());
    EXPECT_EQ(model->recurrenceText(), QStringLiteral("Opakuje sa: Mesačne"));
    EXPECT_EQ(model->nextRecurrenceText(),
              QStringLiteral("· ďalšia: ") + QLocale().toString(QDate(2025, 4, 1), QLocale::ShortFormat));
    model->setNotes(QStringLiteral("Iná poznámka"));
    // Cancelling writes at once, while the notes edited before it still wait in the form.
    EXPECT_TRUE(model->cancelRecurrence().saved);
    EXPECT_FALSE(model->showsRecurrence());
    // In the file, before and without "Uložiť"; the other changes still wait for it.
    QString error;
    // Opens the store file a second time, so the checks read what is on disk rather than the
    // objects in memory.
    const auto reopened = ModelContext::open(dir.filePath(QStringLiteral("forms.store")), &error);
    ASSERT_TRUE(reopened) << error.toStdString();
    const InvoicePtr inFile = reopened->fetch(Query<Invoice>()).first();
    EXPECT_FALSE(inFile->isRecurringTemplate());
    EXPECT_EQ(inFile->recurringFrequencyRaw(), QString());
    EXPECT_EQ(inFile->recurringNextDate(), std::nullopt);
    // The pending note did not reach the file with the cancellation.
    EXPECT_NE(inFile->notes(), QStringLiteral("Iná poznámka"));
    QLocale::setDefault(QLocale::c());
}

TEST_F(EditDocument, ARepetitionThatCannotBeEndedStaysAndSaysWhy)
{
    const InvoicePtr document = stored();
    document->setIsRecurringTemplate(true);
    document->setRecurringFrequency(RecurringFrequency::monthly);
    document->setRecurringNextDate(QDateTime(QDate(2025, 4, 1), QTime(12, 0)));
    ASSERT_TRUE(context->save());
    const auto model = edit(document);
    // The store refuses the cancellation, so the form and the document must both keep the
    // repetition.
    refuseDocumentChanges();
    const SaveDocumentResult result = model->cancelRecurrence();
    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(model->showsRecurrence());
    EXPECT_TRUE(document->isRecurringTemplate());
    EXPECT_EQ(document->recurringFrequency(), RecurringFrequency::monthly);
    EXPECT_EQ(document->recurringNextDate(), QDateTime(QDate(2025, 4, 1), QTime(12, 0)));
}

TEST_F(EditDocument, NegativeTermsAreRefused)
{
    const InvoicePtr document = stored();
    const auto model = edit(document);
    // Zero days is allowed and puts the due date on the issue date.
    EXPECT_TRUE(model->setDueDays(0));
    EXPECT_EQ(model->dueDate(), document->issueDate());
    // A negative term returns false and leaves both the days and the date as they were.
    EXPECT_FALSE(model->setDueDays(-1));
    EXPECT_EQ(model->dueDays(), 0);
    EXPECT_EQ(model->dueDate(), document->issueDate());
}

TEST_F(EditDocument, TotalsUseTheDocumentsOwnVatData)
{
    const InvoicePtr document = stored();
    // The settings say not a VAT payer, yet VAT rows are expected, so the document's stored payer
    // flag and rate are what count.
    settings.invoiceIsVatPayer.set(false); // the settings do not matter here
    document->setCurrency(QStringLiteral("CZK"));
    const auto model = edit(document);
    QStringList shown;
    for (const TotalsRow &row : model->totalsRows())
        shown << row.label + u' ' + row.amount;
    // 2 × 50 = 100 at 20 % gives 20, and 100 at 10 % gives 10. The base is 200 and the total 230,
    // with a row per rate in ascending order.
    EXPECT_EQ(shown, (QStringList{"Základ Kč200.00", "DPH 10 % Kč10.00", "DPH 20 % Kč20.00", "Celkom Kč230.00"}));
}
