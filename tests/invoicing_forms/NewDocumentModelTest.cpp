/*
 * Tests the new-document form model against a FormsFixture that supplies the data context, the
 * settings and a controllable clock. Each test opens a model through open(), which prefills it
 * from a start made of an optional client id and an optional document type. The test then drives
 * the form the way the editor does: it picks a type, dates, a buyer, ticked projects and a linked
 * paid proforma, edits lines through lineItems(), and calls createDocument(). Between openings,
 * DocumentActions pays, derives or deletes stored documents, so reopening the form shows what a
 * fresh form would offer afterwards.
 */
#include "invoicing/forms/NewDocumentModel.h"
#include "invoicing/list/DocumentActions.h"
#include "model/BlankTrimming.h"
#include "model/InvoiceTotals.h"
#include "model/UuidText.h"
#include "support/FormsFixture.h"

#include <QSignalSpy>

using namespace tolm;
using namespace tolm::test;

namespace {

class NewDocument : public FormsFixture {
protected:
    // prefill runs straight after construction. Each call builds an independent model, so a test
    // can open the form again to see what it offers after the stored data has changed.
    std::unique_ptr<NewDocumentModel> open(const NewDocumentStart &start = {})
    {
        auto model = std::make_unique<NewDocumentModel>(*context, settings, clock);
        model->prefill(start);
        return model;
    }
    static QStringList descriptions(const NewDocumentModel &model)
    {
        QStringList texts;
        // The texts are gathered in editor order, so a test can check both which lines exist and
        // where they sit.
        for (const InvoiceLineItem &line : model.lineItems().items())
            texts << line.description;
        return texts;
    }
};

} // namespace

TEST_F(NewDocument, StartsWithTheSettingsDefaults)
{
    settings.invoiceFooterNotes.set(QStringLiteral("Ďakujem za spoluprácu."));
    settings.invoiceDueDays.set(21);
    settings.invoiceDeliveryMethod.set(QString());
    settings.invoiceConstSymbol.set(QStringLiteral("0308"));
    addDocument(InvoiceType::invoice, QStringLiteral("F2025004"), {line(QStringLiteral("Strih"), 1, 10)});

    // The issue date comes out as 14 March 2025 at noon, so the proposal F2025005 follows the
    // stored F2025004, and the 21-day term gives 4 April.
    const auto model = open();
    EXPECT_EQ(model->invType(), InvoiceType::invoice);
    EXPECT_EQ(model->title(), QStringLiteral("Nová faktúra"));
    EXPECT_EQ(model->invoiceNumber(), QStringLiteral("F2025005"));
    EXPECT_EQ(model->notes(), QStringLiteral("Ďakujem za spoluprácu."));
    EXPECT_EQ(model->selectedClientIdx(), -1);
    EXPECT_EQ(model->issueDate(), QDateTime(QDate(2025, 3, 14), QTime(12, 0)));
    EXPECT_EQ(model->deliveryDate(), model->issueDate());
    EXPECT_EQ(model->dueDays(), 21);
    EXPECT_EQ(model->dueDate(), QDateTime(QDate(2025, 4, 4), QTime(12, 0)));
    // The delivery-method setting was set to an empty string, yet the form shows a value rather
    // than a blank.
    EXPECT_EQ(model->deliveryMethod(), QStringLiteral("Elektronicky")) << "an empty setting gives the first preset";
    EXPECT_EQ(model->constantSymbol(), QStringLiteral("0308"));
    EXPECT_EQ(model->recurringFrequency(), RecurringFrequency::none);
    EXPECT_TRUE(model->paymentLink().isEmpty());
    // The form has no lines yet, so it cannot create a document.
    EXPECT_FALSE(model->canCreate());
}

TEST_F(NewDocument, TheTypeChoosesNumberTitleAndDepositBox)
{
    addDocument(InvoiceType::proforma, QStringLiteral("ZF2025002"), {line(QStringLiteral("Záloha"), 1, 100)}, nullptr,
                true);
    const auto model = open();
    // A new form is an invoice, and with a paid proforma stored, the deposit box is shown.
    EXPECT_TRUE(model->isDepositBoxShown());
    // A number is typed here, yet each type switch below replaces it with the proposal for the new
    // type.
    model->setInvoiceNumber(QStringLiteral("F-VLASTNE-1"));

    struct Row {
        InvoiceType type;
        const char *number;
        const char *title;
        bool depositBox;
    };
    // The proforma series continues after the stored ZF2025002. Quotes and invoices have nothing
    // stored, so they start at 001. Only the invoice shows the deposit box.
    const Row rows[] = {
        {InvoiceType::proforma, "ZF2025003", "Nová zálohová faktúra", false},
        {InvoiceType::quote, "CP2025001", "Nová cenová ponuka", false},
        {InvoiceType::invoice, "F2025001", "Nová faktúra", true},
    };
    for (const Row &row : rows) {
        model->setInvType(row.type);
        EXPECT_EQ(model->invoiceNumber(), QString::fromLatin1(row.number)) << row.title;
        EXPECT_EQ(model->title(), QString::fromUtf8(row.title));
        EXPECT_EQ(model->isDepositBoxShown(), row.depositBox) << row.title;
    }
    // The start can set the type, and the number is then proposed for that type from the first
    // moment.
    const auto quote = open({std::nullopt, InvoiceType::quote});
    EXPECT_EQ(quote->invoiceNumber(), QStringLiteral("CP2025001"));
}

TEST_F(NewDocument, TheNumberFollowsTheIssueDateUntilTyped)
{
    addDocument(InvoiceType::invoice, QStringLiteral("F2024017"), {line(QStringLiteral("Strih"), 1, 10)});
    const auto model = open();
    // The only stored number is from 2024, so a 2025 issue date starts a new series at 001.
    EXPECT_EQ(model->invoiceNumber(), QStringLiteral("F2025001"));
    // A document stored elsewhere meanwhile takes the number; the proposal moves on.
    addDocument(InvoiceType::invoice, QStringLiteral("F2025001"), {line(QStringLiteral("Strih"), 1, 10)});
    // The model notices the document stored elsewhere only after queued events are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(model->invoiceNumber(), QStringLiteral("F2025002"));
    model->setIssueDate(QDate(2024, 12, 30));
    // Moving the issue date into 2024 continues that year's series after F2024017.
    EXPECT_EQ(model->invoiceNumber(), QStringLiteral("F2024018"));
    model->setInvoiceNumber(QStringLiteral("F2024100"));
    model->setIssueDate(QDate(2025, 1, 2));
    EXPECT_EQ(model->invoiceNumber(), QStringLiteral("F2024100")) << "a typed number stays";
}

TEST_F(NewDocument, DueDateFollowsTheIssueDateAndTheTerm)
{
    const auto model = open();
    model->setIssueDate(QDate(2025, 3, 1));
    // The due date is 14 days after 1 March.
    EXPECT_EQ(model->dueDate(), QDateTime(QDate(2025, 3, 15), QTime(12, 0)));
    EXPECT_TRUE(model->setDueDays(30));
    EXPECT_EQ(model->dueDate(), QDateTime(QDate(2025, 3, 31), QTime(12, 0)));
    // Typing a due date leaves the term at 30. The issue-date change that follows recomputes the
    // due date from the term: 2 March + 30 days = 1 April.
    model->setDueDate(QDate(2025, 3, 20));
    EXPECT_EQ(model->dueDays(), 30);
    model->setIssueDate(QDate(2025, 3, 2));
    EXPECT_EQ(model->dueDate(), QDateTime(QDate(2025, 4, 1), QTime(12, 0)));
    // A term of zero makes the document due on its issue day.
    EXPECT_TRUE(model->setDueDays(0));
    EXPECT_EQ(model->dueDate(), model->issueDate());

    // The refused term leaves both the term and the due date as they were.
    EXPECT_FALSE(model->setDueDays(-3)) << "a negative term is refused";
    EXPECT_EQ(model->dueDays(), 0);
    EXPECT_EQ(model->dueDate(), model->issueDate());
}

TEST_F(NewDocument, TickedProjectsAndTheirLinesAreTiedByIdNotByName)
{
    const ClientPtr client = addClient(QStringLiteral("Eva Malá"), QStringLiteral("Reklama s.r.o."), {"Jar 2025"});
    // Sessions are given in seconds: 5400 s is 1.5 hours, which becomes the line's quantity at the
    // project's rate of 40.
    const ProjectPtr spot = addProject(QStringLiteral("Spot"), QStringLiteral("Jar 2025"), 40, {5400});
    const ProjectPtr logo = addProject(QStringLiteral("Logo"), QStringLiteral("Jar 2025"), 50, {3660});
    const QString spotId = uuidText(spot->id());
    const QString logoId = uuidText(logo->id());

    const auto model = open({client->id()});
    ASSERT_EQ(model->unpaidProjects().size(), 2);
    // The user's own line that happens to carry the project's name.
    const QUuid own = model->lineItems().addLineItem(false);
    model->lineItems().setDescription(own, QStringLiteral("Spot"));

    model->toggleProjectInclusion(spotId, true);
    model->toggleProjectInclusion(logoId, true);
    // Ticked projects add their lines after the existing line, in the order they were ticked.
    EXPECT_EQ(descriptions(*model), (QStringList{"Spot", "Spot", "Logo"}));
    EXPECT_EQ(model->includedProjectIds(), (QStringList{spotId, logoId}));
    const InvoiceLineItem spotLine = model->lineItems().items().at(1);
    EXPECT_EQ(spotLine.quantity, 1.5);
    EXPECT_EQ(spotLine.unitPrice, 40);
    // 1.5 h × 40 = €60.00, read from the project's own line.
    EXPECT_EQ(model->projectAmountText(spotId), QStringLiteral("€60.00"));

    // The project's line follows edits, whatever the user calls it now; a renamed project stays tied.
    model->lineItems().setDescription(spotLine.id, QStringLiteral("Reklamný spot 30 s"));
    // Only the line's id ties it to the project, so renaming the line or the project changes
    // nothing: 2 × 40 = €80.00.
    model->lineItems().setQuantity(spotLine.id, 2);
    spot->setName(QStringLiteral("Spot (finál)"));
    EXPECT_EQ(model->projectAmountText(spotId), QStringLiteral("€80.00"));

    // Unticking removes only the line ticking added, never the user's own.
    model->toggleProjectInclusion(spotId, false);
    // Only the line at index 1 is removed; the user's own "Spot" stays first.
    EXPECT_EQ(descriptions(*model), (QStringList{"Spot", "Logo"}));
    // An unticked project reports no amount at all, not zero.
    EXPECT_EQ(model->projectAmountText(spotId), std::nullopt);

    // Ticking again appends one fresh line at the end.
    model->toggleProjectInclusion(spotId, true);
    // A second tick of a project that is already ticked adds nothing. The new line takes the
    // project's current name.
    model->toggleProjectInclusion(spotId, true);
    EXPECT_EQ(descriptions(*model), (QStringList{"Spot", "Logo", "Spot (finál)"}));

    // Deleting a project's line in the editor unticks that project and no other; deleting the user's
    // own line of the same name unticks nothing.
    model->lineItems().removeLineItem(own);
    EXPECT_TRUE(model->isProjectIncluded(spotId));
    // After the user's own line was removed, Logo's line is first.
    model->lineItems().removeLineItem(model->lineItems().items().at(0).id); // Logo's line
    EXPECT_FALSE(model->isProjectIncluded(logoId));
    EXPECT_TRUE(model->isProjectIncluded(spotId));
    EXPECT_EQ(model->includedProjectIds(), QStringList{spotId});
}

TEST_F(NewDocument, HoursOnAnIssuedInvoiceAreNotOfferedAgainOnlyWhatWasTrackedSince)
{
    const ClientPtr eva = addClient(QStringLiteral("Eva"), std::nullopt, {"Jar"});
    // 3600 + 1800 seconds is 1.5 hours in total.
    const ProjectPtr spot = addProject(QStringLiteral("Spot"), QStringLiteral("Jar"), 40, {3600, 1800}); // 1–2 March
    const QString spotId = uuidText(spot->id());

    // The first invoice bills the hour and a half tracked so far.
    auto first = open({eva->id()});
    first->toggleProjectInclusion(spotId, true);
    ASSERT_EQ(first->lineItems().items().first().quantity, 1.5);
    // Creating the invoice stores it, and it bills the hours tracked so far.
    const InvoicePtr invoice = first->createDocument().document;
    ASSERT_TRUE(invoice);

    // Opened again, the invoiced hours are not offered a second time.
    EXPECT_TRUE(open({eva->id()})->unpaidProjects().isEmpty());

    // Work tracked after the invoice is offered, and only that work.
    clock.advance(24 * 3600);
    addSession(spot, clock.now(), 2700);
    auto second = open({eva->id()});
    ASSERT_EQ(second->unpaidProjects(), QList<ProjectPtr>{spot});
    // The caption names the invoice that holds the earlier part of the project.
    EXPECT_TRUE(second->projectCaption(*spot).endsWith(QStringLiteral(" · časť na doklade ") + invoice->number()))
        << second->projectCaption(*spot).toStdString();
    second->toggleProjectInclusion(spotId, true);
    // Only the new 2700 s, 0.75 h, is offered.
    EXPECT_EQ(second->lineItems().items().first().quantity, 0.75);
    second.reset();

    // The client pays the first invoice later: that settles what it billed, not the newer work.
    clock.advance(3 * 24 * 3600);
    DocumentActions actions(*context, settings, clock);
    // Success here is an empty result from markPaid.
    ASSERT_TRUE(actions.markPaid(*invoice, clock.now().toLocalTime().date()).isEmpty());
    ASSERT_TRUE(spot->isPaid());
    auto third = open({eva->id()});
    // Paying marks the project as paid, yet the hours tracked after the invoice are still offered.
    ASSERT_EQ(third->unpaidProjects(), QList<ProjectPtr>{spot});
    third->toggleProjectInclusion(spotId, true);
    EXPECT_EQ(third->lineItems().items().first().quantity, 0.75);

    // A deleted invoice bills nothing any more.
    third.reset();
    // The paid mark that markPaid put on the project is cleared before the invoice is deleted.
    spot->setIsPaid(false);
    spot->setPaidAt(std::nullopt);
    ASSERT_TRUE(actions.deleteDocuments({invoice}).isEmpty());
    auto fourth = open({eva->id()});
    fourth->toggleProjectInclusion(spotId, true);
    // With the invoice gone, all 5400 + 2700 = 8100 s, 2.25 h, are offered again.
    EXPECT_EQ(fourth->lineItems().items().first().quantity, 2.25);
}

TEST_F(NewDocument, HoursOfAQuoteTurnedIntoAnInvoiceAreNotOfferedAgainOnlyWhatWasTrackedSince)
{
    const ClientPtr eva = addClient(QStringLiteral("Eva"), std::nullopt, {"Jar"});
    const ProjectPtr spot = addProject(QStringLiteral("Spot"), QStringLiteral("Jar"), 40, {3600, 1800}); // 1–2 March
    const QString spotId = uuidText(spot->id());

    // The quote offers the hour and a half tracked so far; an offer alone bills nothing.
    auto form = open({eva->id(), InvoiceType::quote});
    form->toggleProjectInclusion(spotId, true);
    const InvoicePtr quote = form->createDocument().document;
    ASSERT_TRUE(quote);
    form.reset();
    // The quote bills nothing, so the same project is still offered in full.
    ASSERT_EQ(open({eva->id()})->unpaidProjects(), QList<ProjectPtr>{spot});

    // More work is tracked before the client accepts, then the quote becomes an invoice.
    clock.advance(24 * 3600);
    // The new session is a day after the quote, and the invoice is issued a day after that.
    addSession(spot, clock.now(), 2700);
    clock.advance(24 * 3600);
    DocumentActions actions(*context, settings, clock);
    const DerivedDocument issued = actions.issueInvoice(*quote);
    ASSERT_TRUE(issued.document) << issued.error.toStdString();
    const InvoicePtr invoice = issued.document;
    // The invoice made from the quote carries the quote's linked project.
    EXPECT_EQ(invoice->linkedProjectIds(), QStringList{spotId});

    // The quoted hours are on the invoice now; only the work tracked after the quote is offered.
    const auto offered = [&] {
        auto model = open({eva->id()});
        if (model->unpaidProjects() != QList<ProjectPtr>{spot})
            return -1.0;
        model->toggleProjectInclusion(spotId, true);
        return model->lineItems().items().first().quantity;
    };
    // The quoted 1.5 h are now billed; only the 2700 s (0.75 h) tracked later is offered.
    EXPECT_EQ(offered(), 0.75);

    // Paying the invoice settles the quoted hours and marks the project, not the newer work.
    ASSERT_TRUE(actions.markPaid(*invoice, clock.now().toLocalTime().date()).isEmpty());
    ASSERT_TRUE(spot->isPaid());
    // Paying the invoice settles what it billed, and the later 0.75 h is still offered.
    EXPECT_EQ(offered(), 0.75);
}

TEST_F(NewDocument, AChangeOfBuyerUnticksEveryProjectAndRemovesItsLines)
{
    // Eva was created two days ago and Ivan one day ago, so Ivan is listed first at index 0.
    const ClientPtr eva = addClient(QStringLiteral("Eva"), std::nullopt, {"Jar"}, clock.now().addDays(-2));
    const ClientPtr ivan = addClient(QStringLiteral("Ivan"), std::nullopt, {"Leto"}, clock.now().addDays(-1));
    const ProjectPtr spot = addProject(QStringLiteral("Spot"), QStringLiteral("Jar"), 40, {3600});
    addProject(QStringLiteral("Klip"), QStringLiteral("Leto"), 40, {3600});

    const auto model = open({eva->id()});
    ASSERT_EQ(model->clients().size(), 2);
    EXPECT_EQ(model->clients().first(), ivan) << "newest client first";
    EXPECT_EQ(model->selectedClient(), eva);
    const QUuid own = model->lineItems().addLineItem(false);
    model->lineItems().setDescription(own, QStringLiteral("Konzultácia"));
    model->toggleProjectInclusion(uuidText(spot->id()), true);
    ASSERT_EQ(model->lineItems().items().size(), 2);

    // Switching the buyer removes the ticked project's line but keeps the user's own
    // "Konzultácia".
    model->setSelectedClientIdx(0);
    EXPECT_EQ(model->selectedClient(), ivan);
    EXPECT_TRUE(model->includedProjectIds().isEmpty());
    EXPECT_EQ(descriptions(*model), QStringList{"Konzultácia"});
    ASSERT_EQ(model->unpaidProjects().size(), 1);
    EXPECT_EQ(model->unpaidProjects().first()->name(), QStringLiteral("Klip"));

    // With no client chosen, no projects are offered.
    model->setSelectedClientIdx(-1);
    EXPECT_TRUE(model->unpaidProjects().isEmpty());
    // An index beyond the two clients falls back to -1.
    model->setSelectedClientIdx(7);
    EXPECT_EQ(model->selectedClientIdx(), -1) << "an index outside the list is the typed buyer";
}

TEST_F(NewDocument, AnUnknownStartingClientLeavesTheBuyerTypedByHand)
{
    addClient(QStringLiteral("Eva"), std::nullopt, {});
    // A random id matches no client, so the buyer is left to be typed.
    const auto model = open({QUuid::createUuid()});
    EXPECT_EQ(model->selectedClientIdx(), -1);
}

TEST_F(NewDocument, TheBuyerTakesWhatTheClientHasAndTheTypedRest)
{
    const ClientPtr client = addClient(QStringLiteral("Eva Malá"), std::nullopt, {});
    client->setAddress(QStringLiteral("Dlhá 5, Nitra, 949 01"));
    client->setIco(QString()); // stored, but empty
    const auto model = open();
    // These values are typed before a client is chosen, to show which fields the client overrides.
    model->setManualBuyerField(BuyerFields::Field::company, QStringLiteral("Typed s.r.o."));
    model->setManualBuyerField(BuyerFields::Field::address, QStringLiteral("Typed 1"));
    model->setManualBuyerField(BuyerFields::Field::ico, QStringLiteral("99999999"));
    model->setManualBuyerField(BuyerFields::Field::country, QStringLiteral("Česko"));
    model->setSelectedClientIdx(0);

    // The client's name and address win. Its stored but empty ICO also wins over the typed one.
    // The company and country, which the client lacks, come from what was typed.
    const BuyerFields buyer = model->buyer();
    EXPECT_EQ(buyer.name, QStringLiteral("Eva Malá"));
    EXPECT_EQ(buyer.company, QStringLiteral("Typed s.r.o.")) << "the client has no company";
    EXPECT_EQ(buyer.address, QStringLiteral("Dlhá 5, Nitra, 949 01"));
    EXPECT_EQ(buyer.ico, QString()) << "the client's empty number wins";
    EXPECT_EQ(buyer.country, QStringLiteral("Česko"));

    // Deselecting the client shows the typed values again, because choosing a client did not
    // overwrite them.
    model->setSelectedClientIdx(-1);
    EXPECT_EQ(model->buyer().company, QStringLiteral("Typed s.r.o."));
    EXPECT_EQ(model->buyer().ico, QStringLiteral("99999999"));
}

TEST_F(NewDocument, AFullyDeductedProformaLeavesNothingToPay)
{
    const ClientPtr client = addClient(QStringLiteral("Eva"), std::nullopt, {});
    // Here line takes a name, quantity and price; the second line also has its own rate of 10%.
    const QList<InvoiceLineItem> work{line(QStringLiteral("Strih"), 2, 50), line(QStringLiteral("Hudba"), 1, 100, 10)};
    const InvoicePtr proforma = addDocument(InvoiceType::proforma, QStringLiteral("ZF2025001"), work, client, true);

    const auto model = open({client->id()});
    ASSERT_EQ(model->paidProformas(), QList<InvoicePtr>{proforma});
    for (const InvoiceLineItem &each : work) {
        const QUuid id = model->lineItems().addLineItem(false);
        model->lineItems().setDescription(id, each.description);
        model->lineItems().setQuantity(id, each.quantity);
        model->lineItems().setUnitPrice(id, each.unitPrice);
        model->lineItems().setVatRate(id, each.vatRate);
    }
    // Linking the paid proforma adds deduction lines that cancel the whole amount.
    model->setLinkedAdvance(proforma);
    const DocumentTotals totals = model->lineItems().totals();
    EXPECT_EQ(totals.netCents, 0);
    EXPECT_EQ(totals.vatCents, 0);
    EXPECT_EQ(totals.grossCents, 0);
    const QList<TotalsRow> rows = model->totalsRows();
    EXPECT_EQ(rows.last().amount, QStringLiteral("€0.00"));

    // Choosing none removes the deduction again; choosing it twice adds it once.
    model->setLinkedAdvance(nullptr);
    // Without the deduction, the two lines give 120.00 + 110.00 = 230.00, or 23000 cents.
    EXPECT_EQ(model->lineItems().totals().grossCents, 23000);
    model->setLinkedAdvance(proforma);
    model->setLinkedAdvance(proforma);
    // Four lines are the two work lines plus the deduction's lines, added once even when linked
    // twice.
    EXPECT_EQ(model->lineItems().items().size(), 4);

    // The deduction travels with the document and the proforma is offered to no other document.
    const CreateDocumentResult created = model->createDocument();
    ASSERT_TRUE(created.document) << created.error.toStdString();
    EXPECT_EQ(created.document->relatedInvoiceNumber(), QStringLiteral("ZF2025001"));
    // The stored document's own totals are also zero, so the deduction is stored in its lines.
    EXPECT_EQ(documentTotals(*created.document).grossCents, 0);
    // A proforma that is used up is not offered to the next form.
    EXPECT_TRUE(open({client->id()})->paidProformas().isEmpty());
}

// The tax document issued for the paid deposit names the proforma too, yet the deposit stays to be
// deducted; the final invoice that deducts it uses it up.
TEST_F(NewDocument, ADepositWithItsTaxDocumentIsStillDeducted)
{
    settings.invoiceVatRate.set(23.0);
    const ClientPtr client = addClient(QStringLiteral("Eva"), std::nullopt, {});
    const InvoicePtr proforma = addDocument(InvoiceType::proforma, QStringLiteral("ZF2025001"),
                                            {line(QStringLiteral("Záloha na strih"), 1, 600)}, client, true);
    DocumentActions actions(*context, settings, clock);
    // A tax document is derived from the paid proforma before the final invoice is made.
    const DerivedDocument taxDocument = actions.issueTaxDocument(*proforma);
    ASSERT_TRUE(taxDocument.document) << taxDocument.error.toStdString();

    const auto model = open({client->id()});
    ASSERT_EQ(model->paidProformas(), QList<InvoicePtr>{proforma});
    const QUuid work = model->lineItems().addLineItem(false);
    model->lineItems().setDescription(work, QStringLiteral("Strih"));
    model->lineItems().setUnitPrice(work, 1200);
    model->setLinkedAdvance(proforma);
    // 1200 at 23% is 1476.00 gross. What is left, 738.00, equals the deposit of 600 at 23% taken
    // off.
    EXPECT_EQ(model->totalsRows().last().amount, QStringLiteral("€738.00"));

    const CreateDocumentResult created = model->createDocument();
    ASSERT_TRUE(created.document) << created.error.toStdString();
    EXPECT_EQ(documentTotals(*created.document).grossCents, 73800);
    // Only the final invoice that deducts it removes the proforma from the offer; the tax document
    // did not.
    EXPECT_TRUE(open({client->id()})->paidProformas().isEmpty());
}

TEST_F(NewDocument, DeletingTheDeductionLinesUnlinksTheProforma)
{
    // The proforma belongs to no client.
    const InvoicePtr proforma = addDocument(InvoiceType::proforma, QStringLiteral("ZF2025001"),
                                            {line(QStringLiteral("Záloha"), 1, 100)}, nullptr, true);
    const auto model = open();
    model->setLinkedAdvance(proforma);
    ASSERT_EQ(model->lineItems().items().size(), 1);
    // Removing its one deduction line also clears the link.
    model->lineItems().removeLineItem(model->lineItems().items().first().id);
    EXPECT_EQ(model->linkedAdvance(), nullptr);
}

TEST_F(NewDocument, ChoosingABuyerDropsADepositThatBuyerCannotDeduct)
{
    const ClientPtr eva = addClient(QStringLiteral("Eva"), std::nullopt, {});
    const InvoicePtr proforma = addDocument(InvoiceType::proforma, QStringLiteral("ZF2025001"),
                                            {line(QStringLiteral("Záloha"), 1, 100)}, nullptr, true);
    const auto model = open();
    model->setLinkedAdvance(proforma);
    // Choosing Eva drops the deposit of a proforma she cannot deduct, along with its lines.
    model->setSelectedClientIdx(0);
    EXPECT_EQ(model->selectedClient(), eva);
    EXPECT_EQ(model->linkedAdvance(), nullptr);
    EXPECT_TRUE(model->lineItems().isEmpty());
}

TEST_F(NewDocument, CreatesTheDocumentFromFormAndSettings)
{
    settings.editorName.set(QStringLiteral("Eva Nová"));
    settings.invoicePhone.set(QStringLiteral("+421 900 123 456"));
    settings.invoiceSWIFT.set(QStringLiteral("TATRSKBX"));
    settings.invoicePaymentMethod.set(QStringLiteral("Hotovosť"));
    settings.invoiceSellerCountry.set(QStringLiteral("Slovensko"));
    settings.currency.set(QStringLiteral("CZK"));
    settings.setCompanyLogoData(QByteArray("logo bytes"));
    const ClientPtr client = addClient(QStringLiteral("Eva Malá"), QStringLiteral("Reklama s.r.o."), {"Jar"});
    client->setCountry(QStringLiteral("SK"));
    // 7290 s is 2.025 hours, stored below rounded to 2.03.
    const ProjectPtr spot = addProject(QStringLiteral("Spot"), QStringLiteral("Jar"), 40, {7290});

    const auto model = open({client->id()});
    QSignalSpy created(model.get(), &NewDocumentModel::documentCreated);
    model->toggleProjectInclusion(uuidText(spot->id()), true);
    // A heading is appended after the project's line and is stored last.
    model->lineItems().addLineItem(true);
    model->setInvoiceLanguage(QStringLiteral("en"));
    model->setNotes(QStringLiteral("Vďaka!"));
    model->setPaymentLink(QStringLiteral("https://pay.example.com/x"));
    model->setDeliveryMethod(QStringLiteral("Kuriér DPD"));
    model->setConstantSymbol(QStringLiteral("0308"));
    // 31 January is chosen so that the monthly repetition has to fit a shorter month.
    model->setIssueDate(QDate(2025, 1, 31));
    model->setRecurringFrequency(RecurringFrequency::monthly);

    const CreateDocumentResult result = model->createDocument();
    ASSERT_TRUE(result.document) << result.error.toStdString();
    ASSERT_EQ(created.size(), 1);
    const QList<InvoicePtr> stored = storedDocuments();
    ASSERT_EQ(stored.size(), 1);
    const Invoice &d = *stored.first();
    EXPECT_EQ(stored.first(), result.document);
    EXPECT_EQ(d.type(), InvoiceType::invoice);
    EXPECT_EQ(d.number(), QStringLiteral("F2025001"));
    // For an invoice, the variable symbol is 1 followed by the number's digits.
    EXPECT_EQ(d.variableSymbol(), QStringLiteral("12025001"));
    EXPECT_EQ(d.issueDate(), QDateTime(QDate(2025, 1, 31), QTime(12, 0)));
    // The due date is 14 days after the issue date.
    EXPECT_EQ(d.dueDate(), QDateTime(QDate(2025, 2, 14), QTime(12, 0)));
    // No delivery date was set, so the document is delivered on its issue day.
    EXPECT_EQ(d.deliveryDate(), QDateTime(QDate(2025, 1, 31), QTime(12, 0))) << "delivered on the issue day";
    EXPECT_EQ(d.sellerName(), QStringLiteral("Štúdio Nova s.r.o."));
    EXPECT_EQ(d.sellerPhone(), QStringLiteral("+421 900 123 456"));
    EXPECT_EQ(d.sellerSWIFT(), QStringLiteral("TATRSKBX"));
    EXPECT_EQ(d.sellerCountry(), QStringLiteral("Slovensko"));
    EXPECT_EQ(d.sellerLogoData(), QByteArray("logo bytes"));
    EXPECT_EQ(d.buyerName(), QStringLiteral("Eva Malá"));
    EXPECT_EQ(d.buyerCompany(), QStringLiteral("Reklama s.r.o."));
    // The buyer's country comes from the client record, not from the seller's country setting.
    EXPECT_EQ(d.buyerCountry(), QStringLiteral("SK"));
    EXPECT_EQ(d.clientIdString(), uuidText(client->id()));
    EXPECT_EQ(d.linkedProjectIds(), QStringList{uuidText(spot->id())});
    ASSERT_EQ(d.lineItems().size(), 2);
    EXPECT_EQ(d.lineItems().first().quantity, 2.03);
    EXPECT_TRUE(d.lineItems().last().isHeader);
    EXPECT_TRUE(d.isVatPayer());
    EXPECT_EQ(d.vatRate(), 20);
    EXPECT_EQ(d.currency(), QStringLiteral("CZK"));
    EXPECT_EQ(d.paymentMethod(), QStringLiteral("Hotovosť"));
    EXPECT_EQ(d.invoiceLanguage(), QStringLiteral("en"));
    EXPECT_EQ(d.notes(), QStringLiteral("Vďaka!"));
    EXPECT_EQ(d.deliveryMethod(), QStringLiteral("Kuriér DPD"));
    EXPECT_EQ(d.constantSymbol(), QStringLiteral("0308"));
    EXPECT_EQ(d.paymentLink(), QStringLiteral("https://pay.example.com/x"));
    EXPECT_FALSE(d.isPaid());
    EXPECT_TRUE(d.relatedInvoiceNumber().isEmpty());
    EXPECT_EQ(d.emailLogJSON(), QStringLiteral("[]"));
    EXPECT_EQ(d.createdAt(), clock.now());
    EXPECT_TRUE(d.isRecurringTemplate());
    EXPECT_EQ(d.recurringFrequencyRaw(), QStringLiteral("monthly"));
    // One month after 31 January lands on 28 February, the last day of that month.
    EXPECT_EQ(d.recurringNextDate(), QDateTime(QDate(2025, 2, 28), QTime(12, 0)));
    EXPECT_EQ(settings.invFCounter(), 1) << "creating advances no counter";

    // The next one gets the next number, and a document without a repetition is no template.
    const auto next = open();
    next->lineItems().addLineItem(false);
    const CreateDocumentResult second = next->createDocument();
    ASSERT_TRUE(second.document);
    EXPECT_EQ(second.document->number(), QStringLiteral("F2025002"));
    EXPECT_FALSE(second.document->isRecurringTemplate());
    EXPECT_EQ(second.document->recurringFrequencyRaw(), QString());
    EXPECT_EQ(second.document->recurringNextDate(), std::nullopt);
    EXPECT_EQ(second.document->clientIdString(), QString());
    EXPECT_EQ(second.document->sellerName(), QStringLiteral("Štúdio Nova s.r.o."));
}

TEST_F(NewDocument, SellerNameFallsBackToThePersonsName)
{
    const std::tuple<const char *, const char *, const char *> rows[] = {
        {"Štúdio", "Eva", "Štúdio"}, {"", "Eva", "Eva"}, {"", "", ""}};
    int number = 1;
    for (const auto &[company, person, seller] : rows) {
        settings.companyName.set(QString::fromUtf8(company));
        settings.editorName.set(QString::fromUtf8(person));
        const auto model = open();
        model->lineItems().addLineItem(false);
        // Each document gets its own number so that no creation is refused as a duplicate.
        model->setInvoiceNumber(QStringLiteral("S%1").arg(number++));
        const CreateDocumentResult result = model->createDocument();
        ASSERT_TRUE(result.document);
        EXPECT_EQ(result.document->sellerName(), QString::fromUtf8(seller)) << company << "/" << person;
    }
}

TEST_F(NewDocument, NumbersAreTakenAsTypedUnlessBlankOrAlreadyUsed)
{
    addDocument(InvoiceType::invoice, QStringLiteral("F2025007"), {line(QStringLiteral("Strih"), 1, 10)});
    addDocument(InvoiceType::proforma, QStringLiteral("ZF-0042"), {line(QStringLiteral("Záloha"), 1, 10)});
    struct Row {
        const char *typed;
        InvoiceType type;
        const char *stored; // nullptr: refused
        const char *variableSymbol;
    };
    // Numbers are trimmed before the check, so " F2025007 " counts as the used F2025007. A
    // proforma's number is free for an invoice; for an invoice it gives the symbol 10042. Blank
    // entries take the proposal, here F2025008 after F2025007. The type digit is 1 for invoices
    // and 3 for quotes.
    const Row rows[] = {
        {"F2025007", InvoiceType::invoice, nullptr, nullptr},
        {" F2025007 ", InvoiceType::invoice, nullptr, nullptr},
        {"ZF-0042", InvoiceType::invoice, "ZF-0042", "10042"}, // another type's number
        {"   ", InvoiceType::invoice, "F2025008", "12025008"},
        {"", InvoiceType::quote, "CP2025001", "32025001"},
        {"2025/007", InvoiceType::quote, "2025/007", "32025007"},
        {"ZF-0042", InvoiceType::proforma, nullptr, nullptr},
    };
    for (const Row &row : rows) {
        const auto model = open({std::nullopt, row.type});
        model->lineItems().addLineItem(false);
        model->setInvoiceNumber(QString::fromLatin1(row.typed));
        // The count before creation shows that a refusal stores nothing.
        const qsizetype before = storedDocuments().size();
        const CreateDocumentResult result = model->createDocument();
        if (!row.stored) {
            EXPECT_FALSE(result.document) << row.typed;
            // The error message names the trimmed number.
            EXPECT_TRUE(result.error.contains(trimBlanks(QString::fromLatin1(row.typed))))
                << result.error.toStdString();
            EXPECT_EQ(storedDocuments().size(), before);
            continue;
        }
        ASSERT_TRUE(result.document) << row.typed << ": " << result.error.toStdString();
        EXPECT_EQ(result.document->number(), QString::fromLatin1(row.stored));
        EXPECT_EQ(result.document->variableSymbol(), QString::fromLatin1(row.variableSymbol));
    }
}

TEST_F(NewDocument, AfterALayoutChangeTheNewSymbolIsStillOneOfItsOwn)
{
    const InvoicePtr earlier =
        addDocument(InvoiceType::invoice, QStringLiteral("F2025001"), {line(QStringLiteral("Strih"), 1, 10)});
    // The earlier symbol is stored before the number layout changes to prefix/year/number.
    earlier->setVariableSymbol(QStringLiteral("12025001"));
    ASSERT_TRUE(context->save());
    settings.setInvNumberFormat(InvoiceNumberFormat::prefixSlashYearSlashNum);

    const auto model = open();
    model->lineItems().addLineItem(false);
    const CreateDocumentResult result = model->createDocument();
    ASSERT_TRUE(result.document) << result.error.toStdString();
    // The new layout gives F/2025/001, whose digits would repeat the stored 12025001, so a
    // different symbol is expected.
    EXPECT_EQ(result.document->number(), QStringLiteral("F/2025/001"));
    EXPECT_EQ(result.document->variableSymbol(), QStringLiteral("112025001"))
        << "the same digits as F2025001: a payment must not match both";
    EXPECT_EQ(earlier->variableSymbol(), QStringLiteral("12025001")) << "an issued document keeps its symbol";
}

TEST_F(NewDocument, AFailedSaveStoresNothingAndKeepsTheForm)
{
    const auto model = open();
    const QUuid id = model->lineItems().addLineItem(false);
    model->lineItems().setDescription(id, QStringLiteral("Strih videa"));
    model->setNotes(QStringLiteral("Poznámka"));
    QSignalSpy created(model.get(), &NewDocumentModel::documentCreated);
    // From here on, the fixture refuses to store new documents.
    refuseNewDocuments();

    const CreateDocumentResult result = model->createDocument();
    EXPECT_FALSE(result.document);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(created.size(), 0);
    EXPECT_EQ(model->lineItems().items().size(), 1);
    EXPECT_EQ(model->notes(), QStringLiteral("Poznámka"));
    // The refused document is also removed from the context, so it is not left as a pending
    // change.
    EXPECT_FALSE(context->hasChanges()) << "the refused document is not left waiting for the next save";
    EXPECT_TRUE(storedDocuments().isEmpty());
}

TEST_F(NewDocument, NothingIsCreatedWithoutLines)
{
    const auto model = open();
    EXPECT_FALSE(model->canCreate());
    EXPECT_FALSE(model->createDocument().document);
    model->lineItems().addLineItem(true);
    // A heading alone is enough for a document to be created.
    EXPECT_TRUE(model->canCreate()) << "a heading alone is a line";
}
