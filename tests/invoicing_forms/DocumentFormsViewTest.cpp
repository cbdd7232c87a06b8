// Drives the document forms as a user would: a new invoice from a client's tracked hours with own
// lines, three VAT rates and a deposit, stored, reopened in the edit form, corrected and saved; the
// store and the rendered PDF then agree with what the forms showed. Pictures of both forms are left
// in <build>/test-artifacts/forms/.
#include "invoicing/documents/InvoicePdf.h"
#include "invoicing/forms/BuyerSectionWidget.h"
#include "invoicing/forms/DateRow.h"
#include "invoicing/forms/DepositSectionWidget.h"
#include "invoicing/forms/DocumentDatesWidget.h"
#include "invoicing/forms/DocumentTotalsWidget.h"
#include "invoicing/forms/EditInvoiceView.h"
#include "invoicing/forms/EditRow.h"
#include "invoicing/forms/InvoiceLineItemRow.h"
#include "invoicing/forms/LineItemsEditorWidget.h"
#include "invoicing/forms/MethodPickerWidget.h"
#include "invoicing/forms/NewInvoiceView.h"
#include "invoicing/forms/PaymentRecurrenceWidget.h"
#include "invoicing/forms/ProjectChecklistWidget.h"
#include "model/DocumentDate.h"
#include "model/InvoiceTotals.h"
#include "model/ScopedSharedAppSettings.h"
#include "model/UuidText.h"
#include "shell/Translation.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"
#include "ui/FormPartsWidget.h"
#include "ui/NumberFieldWidget.h"
#include "ui/SegmentedControlWidget.h"

#include "support/CapitalMarks.h"
#include "support/FormsFixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <functional>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace tolm;
using namespace tolm::test;

namespace {

// Runs the forms in the Slovak locale with the Slovak translation tables, so the assertions
// compare Slovak captions and amounts with a decimal comma such as "22,00".
class DocumentForms : public FormsFixture {
protected:
    // The process-wide default locale is captured before the constructor body changes it, so the
    // destructor can restore it and later tests do not inherit Slovak.
    DocumentForms() : m_previousLocale(QLocale())
    {
        // The default locale decides how the fields parse and show numbers, which is why the tests
        // type "2,5" and expect "€142,50".
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
        loadSlovakTexts();
        // Copies the fixture's currency symbol position into the shared settings, so both settings
        // objects place the "€" the same way.
        m_shared.settings().currencySymbolPositionRaw.set(settings.currencySymbolPositionRaw());
    }
    ~DocumentForms() override { QLocale::setDefault(m_previousLocale); }

    // Replaces a field's text the way a user selects it and types over it.
    static void typeInto(QLineEdit *field, const QString &text)
    {
        // Focus comes first so that the typed keys reach this field.
        field->setFocus();
        // Selecting all makes the typed text replace the old contents instead of adding to them.
        field->selectAll();
        typeText(field, text);
        // Dropping the focus ends the edit the way tabbing away would; the price test relies on
        // this to see a non-number reverted.
        field->clearFocus();
        // Delivers queued updates, so totals and labels reflect the typed text before the caller
        // checks them.
        QCoreApplication::processEvents();
    }
    // A new item line typed into the editor.
    static InvoiceLineItemRow *typeLine(LineItemsEditorWidget *editor, const QString &description,
                                        const QString &quantity, const QString &price, const QString &vat = {})
    {
        // The new row is taken to be the last one in the editor after the add button is clicked.
        QTest::mouseClick(editor->addItemButton(), Qt::LeftButton);
        InvoiceLineItemRow *row = editor->rows().last();
        typeInto(row->descriptionField(), description);
        typeInto(row->quantityField(), quantity);
        typeInto(row->unitPriceField(), price);
        // With an empty rate, the line's own rate field is left blank, so the line uses the
        // document's rate.
        if (!vat.isEmpty())
            typeInto(row->vatField(), vat);
        return row;
    }
    // Returns the first row whose description matches exactly, or null when no row does.
    static InvoiceLineItemRow *rowNamed(LineItemsEditorWidget *editor, const QString &description)
    {
        for (InvoiceLineItemRow *row : editor->rows()) {
            if (row->descriptionField()->text() == description)
                return row;
        }
        return nullptr;
    }
    static QString picturePath(const QString &name)
    {
        // On high-density screens, the picture name carries the pixel ratio, for example "@2x" for
        // 2 or "@1.5x" for 1.5; at a ratio of 1.0 there is no suffix.
        const qreal ratio = qApp->devicePixelRatio();
        const QString suffix = ratio == 1.0 ? QString() : QStringLiteral("@%1x").arg(ratio);
        return artifactsDir(QStringLiteral("forms")) + u'/' + name + suffix + QStringLiteral(".png");
    }
    // A picture of the form as it opens, and one as tall as its content so that every section shows.
    static void keepPictures(QDialog *form, QScrollArea *scroll, const QString &name)
    {
        // Lets layout settle before the first grab, so the picture matches what a user sees on
        // opening.
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(picturePath(name)));
        const QSize size = form->size();
        // The content's preferred height minus the visible viewport height, which is negative when
        // everything already fits.
        const int hidden = scroll->widget()->sizeHint().height() - scroll->viewport()->height();
        // The extra 4 px go beyond the hidden height; the width stays as it was.
        form->resize(size.width(), size.height() + qMax(0, hidden) + 4);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(picturePath(name + QStringLiteral("-whole"))));
        // Restores the original size, so the steps that follow in the test see the form as the
        // user had it.
        form->resize(size);
        QCoreApplication::processEvents();
    }
    // The text of the document's PDF, which is left beside the pictures.
    static QString printedText(const Invoice &document, const QString &name)
    {
        const InvoicePdfResult pdf = renderInvoicePDF(document, InvoicePdfOptions{});
        // Records a failed render with its error text but goes on, so the file write and the text
        // check below still run.
        EXPECT_TRUE(pdf.isOk()) << pdf.error().toStdString();
        const QString file = artifactsDir(QStringLiteral("forms")) + u'/' + name + QStringLiteral(".pdf");
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(pdf.bytes());
        out.close();
        // Reads back the text of the written PDF file, which needs the poppler tools the main test
        // checks for.
        return pdfText(file);
    }

    // Answers a form's question by the button of that text.
    static void answer(QMessageBox *question, const QString &buttonText)
    {
        // An ASSERT in a void helper returns only from this helper; the calling test goes on after
        // the recorded failure.
        ASSERT_TRUE(question) << "the form did not ask";
        for (QAbstractButton *button : question->buttons()) {
            if (button->text() == buttonText) {
                // Clicking the button closes the question, and the events that follow let the form
                // act on the answer before the helper returns.
                button->click();
                QCoreApplication::processEvents();
                return;
            }
        }
        // Reached only when no button carries the text, so a renamed button shows up as a failure
        // here.
        ADD_FAILURE() << "no button " << buttonText.toStdString();
    }

    ScopedSharedAppSettings m_shared{clock};

private:
    // The Slovak tables, so that keys (repetition names) read as the user sees them.
    void loadSlovakTexts()
    {
        // The tables are compiled only where this lrelease exists; without it the constructor
        // installs nothing, and the captions stay as they are written in the source.
        const QString lrelease = QStringLiteral("/usr/lib/qt6/bin/lrelease");
        if (!QFileInfo::exists(lrelease))
            return;
        // Each .ts source from the source tree is compiled into a .qm file of the same name inside
        // the temporary directory.
        for (const char *name : {"invoicing_forms_sk", "model_sk"}) {
            const QString ts = sourceDir() + QStringLiteral("/translations/") + QLatin1String(name) + ".ts";
            runProgram(lrelease, {"-silent", ts, "-qm", m_translations.filePath(QLatin1String(name) + ".qm")});
        }
        // Installs the compiled tables for "sk" from the temporary directory; m_translators is
        // handed over as the object they are installed with.
        installTranslations(&m_translators, {QStringLiteral("sk")}, m_translations.path());
    }

    // Holds the compiled .qm files and is removed together with the fixture.
    QTemporaryDir m_translations;
    QObject m_translators;
    QLocale m_previousLocale;
};

} // namespace

// Each of the three buyer identifier captions must be found as a label, and each must pass
// drawsCapitalMarks.
TEST_F(DocumentForms, TheBuyersIdentifierCaptionsKeepTheMarksOfTheirCapitals)
{
    const ClientPtr client = addClient(QStringLiteral("Eva Malá"), QStringLiteral("Reklama Jar s.r.o."), {});
    client->setIco(QStringLiteral("45678901"));
    client->setDic(QStringLiteral("2023456789"));
    client->setIcDph(QStringLiteral("SK2023456789"));
    ASSERT_TRUE(context->save());
    NewInvoiceView form(*context, settings, {client->id(), InvoiceType::invoice}, nullptr, clock);
    form.show();
    QCoreApplication::processEvents();
    // The captions are UTF-8 literals, so they are converted with fromUtf8 to keep the marked
    // capitals intact.
    for (const char *caption : {"IČO", "DIČ", "IČ DPH"}) {
        QLabel *label = labelShowing(&form, QString::fromUtf8(caption));
        ASSERT_TRUE(label) << caption;
        EXPECT_TRUE(drawsCapitalMarks(label)) << caption;
    }
}

TEST_F(DocumentForms, AnInvoiceFromTrackedHoursIsCreatedReopenedCorrectedAndSaved)
{
    // The test reads back the text of the rendered PDFs, which needs poppler-utils.
    if (!havePdfTools())
        GTEST_SKIP() << "poppler-utils is not installed";
    const ClientPtr client = addClient(QStringLiteral("Eva Malá"), QStringLiteral("Reklama Jar s.r.o."), {"Jar 2025"});
    client->setAddress(QStringLiteral("Dlhá 5, Nitra, 949 01"));
    client->setIco(QStringLiteral("45678901"));
    ASSERT_TRUE(context->save());
    // The two time entries, 7200 s and 4200 s, make 11400 s, which is 3 h 10 m; at a rate of 45
    // that is the €142,50 in the checklist caption.
    const ProjectPtr spot = addProject(QStringLiteral("Reklamný spot"), QStringLiteral("Jar 2025"), 45, {7200, 4200});
    addProject(QStringLiteral("Logo kaviarne"), QStringLiteral("Jar 2025"), 40, {5400});
    // This project carries another label, so it is expected to stay out of the checklist, which
    // shows two rows.
    addProject(QStringLiteral("Web iného klienta"), QStringLiteral("Leto"), 40, {5400});
    // A proforma with one line of 1 × 100; the deposit picker shows it as €120,00, which is 100
    // plus 20 % VAT.
    addDocument(InvoiceType::proforma, QStringLiteral("ZF2025001"), {line(QStringLiteral("Záloha"), 1, 100)}, client,
                true);

    // Only the client is given, and the form opens as an invoice, as the title check confirms.
    NewInvoiceView form(*context, settings, {client->id()}, nullptr, clock);
    QSignalSpy created(&form, &NewInvoiceView::documentCreated);
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.titleLabel()->text(), QStringLiteral("Nová faktúra"));
    // The proposed number is the first one of the fixture clock's year.
    EXPECT_EQ(form.numberField()->text(), QStringLiteral("F2025001"));
    EXPECT_EQ(form.buyerSection()->clientPicker()->currentText(), QStringLiteral("Reklama Jar s.r.o."));
    EXPECT_EQ(form.buyerSection()->clientRowTexts(), (QStringList{"Firma: Reklama Jar s.r.o.", "Meno: Eva Malá",
                                                                  "Adresa: Dlhá 5, Nitra, 949 01", "IČO: 45678901"}));
    // Creating stays disabled while the document has no lines.
    EXPECT_FALSE(form.createButton()->isEnabled());

    // The client's two projects, ticked.
    ProjectChecklistWidget *projects = form.projectChecklist();
    ASSERT_TRUE(form.projectsBox()->isVisible());
    ASSERT_EQ(projects->rowCount(), 2);
    EXPECT_EQ(projects->projectName(0), QStringLiteral("Logo kaviarne"));
    EXPECT_EQ(projects->captionText(1), QStringLiteral("3h 10m · €142,50"));
    QTest::mouseClick(projects->checkBox(0), Qt::LeftButton);
    QTest::mouseClick(projects->checkBox(1), Qt::LeftButton);
    // 5400 s is 1.5 h, and 1.5 h × 40 = €60,00.
    EXPECT_EQ(projects->amountText(0), QStringLiteral("€60,00"));
    EXPECT_EQ(projects->amountText(1), QStringLiteral("€142,65")); // 3.17 h × 45
    EXPECT_TRUE(form.createButton()->isEnabled());

    // Own lines at 10 % and 5 %, and a heading; a quantity with a decimal comma.
    LineItemsEditorWidget *editor = form.lineEditor();
    // 2.5 × 20 = 50 net; at 10 % that is 22,00 gross per unit and €55,00 for the line.
    typeLine(editor, QStringLiteral("Licencia hudby"), QStringLiteral("2,5"), QStringLiteral("20"),
             QStringLiteral("10"));
    typeLine(editor, QStringLiteral("Tlač plagátov"), QStringLiteral("1"), QStringLiteral("80"), QStringLiteral("5"));
    // The heading is typed into the row the heading button appends, found as the last row.
    QTest::mouseClick(editor->addHeadingButton(), Qt::LeftButton);
    typeInto(editor->rows().last()->descriptionField(), QStringLiteral("Tlačoviny"));
    InvoiceLineItemRow *music = rowNamed(editor, QStringLiteral("Licencia hudby"));
    ASSERT_TRUE(music);
    EXPECT_EQ(music->grossField()->text(), QStringLiteral("22,00"));
    EXPECT_EQ(music->totalLabel()->text(), QStringLiteral("€55,00"));

    // The paid proforma deducted.
    ASSERT_TRUE(form.depositBox()->isVisible());
    // The picker holds two entries, and the paid proforma is at index 1.
    QComboBox *deposit = form.deposit()->picker();
    ASSERT_EQ(deposit->count(), 2);
    EXPECT_EQ(deposit->itemText(1), QStringLiteral("ZF2025001  (€120,00)"));
    deposit->setFocus();
    // Down from the first entry picks the proforma the way keyboard use would; the model then
    // links it as the advance.
    QTest::keyClick(deposit, Qt::Key_Down);
    EXPECT_EQ(form.model().linkedAdvance()->number(), QStringLiteral("ZF2025001"));

    // Net 142.65 + 60 + 50 + 80 − 100 = 232.65; VAT 20 % of 102.65 = 20.53, 10 % of 50 = 5.00,
    // 5 % of 80 = 4.00.
    EXPECT_EQ(form.totals()->shownTexts(), (QStringList{"Základ €232,65", "DPH (mix) €29,53", "Celkom €262,18"}));

    // A due term of 30 days from the clock's issue day of 14 March 2025 lands on 13 April.
    form.dates()->dueDaysField()->setValue(30);
    EXPECT_EQ(form.dates()->dueRow()->date(), QDate(2025, 4, 13));
    // On the delivery picker, segment 2 is "Poštou"; the picker test below shows segment 1 as
    // "Osobne" and segment 3 as the custom text.
    QTest::mouseClick(form.dates()->deliveryPicker()->segments()->segment(2), Qt::LeftButton);
    EXPECT_EQ(form.model().deliveryMethod(), QStringLiteral("Poštou"));
    keepPictures(&form, form.scrollArea(), QStringLiteral("new-invoice"));

    QTest::mouseClick(form.createButton(), Qt::LeftButton);
    // On failure, the form's error text is printed to explain why nothing was created.
    ASSERT_EQ(created.size(), 1) << form.errorLabel()->text().toStdString();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    const QList<InvoicePtr> documents = storedDocuments();
    // The stored documents are the proforma and the new invoice, which is taken as the last one.
    ASSERT_EQ(documents.size(), 2);
    const InvoicePtr invoice = documents.last();
    EXPECT_EQ(invoice->number(), QStringLiteral("F2025001"));
    EXPECT_EQ(invoice->buyerCompany(), QStringLiteral("Reklama Jar s.r.o."));
    EXPECT_EQ(invoice->relatedInvoiceNumber(), QStringLiteral("ZF2025001"));
    EXPECT_EQ(invoice->deliveryMethod(), QStringLiteral("Poštou"));
    // The due day is stored at 12:00 of that day.
    EXPECT_EQ(invoice->dueDate(), QDateTime(QDate(2025, 4, 13), QTime(12, 0)));
    EXPECT_EQ(invoice->linkedProjectIds().size(), 2);
    EXPECT_TRUE(invoice->linkedProjectIds().contains(uuidText(spot->id())));
    // The six lines are the two project lines, the two own lines, the heading and the deducted
    // deposit.
    ASSERT_EQ(invoice->lineItems().size(), 6);
    // 26218 cents is the €262,18 shown in the form's totals.
    EXPECT_EQ(documentTotals(*invoice).grossCents, 26218);
    const QString printed = printedText(*invoice, QStringLiteral("new-invoice"));
    EXPECT_TRUE(printed.contains(QStringLiteral("262,18"))) << printed.toStdString();
    // The 20 % VAT amount has to appear in the printed document as well as in the form.
    EXPECT_TRUE(printed.contains(QStringLiteral("20,53"))) << printed.toStdString();

    // Reopened: a new number, a dearer print run, saved.
    EditInvoiceView edit(*context, settings, invoice);
    QSignalSpy saved(&edit, &EditInvoiceView::documentSaved);
    edit.show();
    QCoreApplication::processEvents();
    // The title names the stored number of the document being edited.
    EXPECT_EQ(edit.titleLabel()->text(), QStringLiteral("Upraviť: Faktúra F2025001"));
    EXPECT_EQ(edit.numberField()->text(), QStringLiteral("F2025001"));
    EXPECT_EQ(edit.dates()->dueDaysField()->value(), 30);
    EXPECT_EQ(edit.dates()->deliveryPicker()->segments()->currentIndex(), 2);
    EXPECT_EQ(edit.buyerRow(BuyerFields::Field::company)->text(), QStringLiteral("Reklama Jar s.r.o."));
    EXPECT_EQ(edit.clientPicker()->currentText(), QStringLiteral("Reklama Jar s.r.o."));
    EXPECT_FALSE(edit.recurrenceRow()->isVisible());
    typeInto(edit.numberField(), QStringLiteral("F2025100"));
    // Typing a new number leaves the title on the stored number until the document is saved.
    EXPECT_EQ(edit.titleLabel()->text(), QStringLiteral("Upraviť: Faktúra F2025001")) << "the stored number";
    InvoiceLineItemRow *print = rowNamed(edit.lineEditor(), QStringLiteral("Tlač plagátov"));
    ASSERT_TRUE(print);
    // The new price is 90 net at 5 %, which gives 90 × 1.05 = €94,50.
    typeInto(print->unitPriceField(), QStringLiteral("90"));
    EXPECT_EQ(print->totalLabel()->text(), QStringLiteral("€94,50"));
    // The base grows by 10 to 242,65, and the 5 % VAT becomes 4,50; 242,65 + 4,50 + 5,00 + 20,53 =
    // 272,68. The rates are now listed one by one.
    EXPECT_EQ(edit.totals()->shownTexts(),
              (QStringList{"Základ €242,65", "DPH 5 % €4,50", "DPH 10 % €5,00", "DPH 20 % €20,53", "Celkom €272,68"}));
    keepPictures(&edit, edit.scrollArea(), QStringLiteral("edit-invoice"));
    EXPECT_EQ(invoice->number(), QStringLiteral("F2025001")) << "nothing is written before Uložiť";

    QTest::mouseClick(edit.saveButton(), Qt::LeftButton);
    ASSERT_EQ(saved.size(), 1) << edit.errorLabel()->text().toStdString();
    // Saving writes the edits through, so the context has no pending changes.
    EXPECT_FALSE(context->hasChanges());
    EXPECT_EQ(invoice->number(), QStringLiteral("F2025100"));
    // The variable symbol is expected to change together with the number on saving.
    EXPECT_EQ(invoice->variableSymbol(), QStringLiteral("12025100"));
    // 27268 cents is the €272,68 shown in the form's totals.
    EXPECT_EQ(documentTotals(*invoice).grossCents, 27268);
    const QString corrected = printedText(*invoice, QStringLiteral("edited-invoice"));
    EXPECT_TRUE(corrected.contains(QStringLiteral("272,68"))) << corrected.toStdString();
    EXPECT_TRUE(corrected.contains(QStringLiteral("F2025100")));
}

TEST_F(DocumentForms, ClosingTheEditFormDropsEveryChangeButAnEndedRepetition)
{
    const InvoicePtr document =
        addDocument(InvoiceType::quote, QStringLiteral("CP2025003"), {line(QStringLiteral("Návrh"), 3, 40)});
    // A quarterly repeating template, so the edit form shows the recurrence row.
    document->setIsRecurringTemplate(true);
    document->setRecurringFrequency(RecurringFrequency::quarterly);
    ASSERT_TRUE(context->save());
    // A copy of the stored fields, taken before any edit, to compare against after the discard.
    const Invoice::Fields before = document->fields();

    EditInvoiceView edit(*context, settings, document);
    edit.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(edit.titleLabel()->text(), QStringLiteral("Upraviť: Cenová ponuka CP2025003"));
    ASSERT_TRUE(edit.recurrenceRow()->isVisible());
    typeInto(edit.buyerRow(BuyerFields::Field::company)->field(), QStringLiteral("Iná firma"));
    typeInto(edit.paymentLinkField(), QStringLiteral("https://pay.example.com/1"));
    // The constant symbol is set directly rather than typed.
    edit.dates()->constantSymbolField()->setText(QStringLiteral("0308"));
    // Ending the repetition is expected to take effect at once; the assertions at the end show it
    // outlasts the discard.
    QTest::mouseClick(edit.cancelRecurrenceButton(), Qt::LeftButton);
    EXPECT_FALSE(edit.recurrenceRow()->isVisible());
    QTest::mouseClick(edit.lineEditor()->rows().first()->deleteButton(), Qt::LeftButton);
    // Runs pending deferred deletions, so a row removed with deleteLater is gone before the save
    // button's state is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(edit.saveButton()->isEnabled()) << "a document without lines cannot be saved";

    QTest::mouseClick(edit.closeButton(), Qt::LeftButton);
    // "Zahodiť" throws away the unsaved edits.
    answer(edit.question(), QStringLiteral("Zahodiť"));
    EXPECT_EQ(edit.result(), QDialog::Rejected);
    // After the discard the context holds no changes, including the one made by ending the
    // repetition.
    EXPECT_FALSE(context->hasChanges());
    EXPECT_EQ(document->buyerCompany(), before.buyerCompany);
    EXPECT_EQ(document->paymentLink(), before.paymentLink);
    EXPECT_EQ(document->lineItemsJSON(), before.lineItemsJSON);
    EXPECT_FALSE(document->isRecurringTemplate()) << "the repetition ended with its button";
    EXPECT_EQ(document->recurringFrequency(), RecurringFrequency::none);
}

TEST_F(DocumentForms, ClosingAFormWithChangesAsksAndAnUntouchedOneDoesNot)
{
    const InvoicePtr stored =
        addDocument(InvoiceType::invoice, QStringLiteral("F2025001"), {line(QStringLiteral("Návrh"), 3, 40)});
    // Each case names an edit, the action that makes it, and whether closing is then expected to
    // ask.
    const struct {
        const char *name;
        std::function<void(NewInvoiceView &)> edit;
        bool asks;
    } newCases[] = {
        {"untouched", [](NewInvoiceView &) {}, false},
        {"a line typed",
         [](NewInvoiceView &f) { typeLine(f.lineEditor(), QStringLiteral("Strih"), QStringLiteral("1"), QStringLiteral("9")); },
         true},
        {"a buyer typed and erased",
         [](NewInvoiceView &f) {
             // The name is typed and then erased back to empty; the form is expected to treat that
             // as no change and close without asking.
             QLineEdit *name = f.buyerSection()->manualRow(BuyerFields::Field::name)->field();
             typeInto(name, QStringLiteral("Eva"));
             name->setFocus();
             name->selectAll();
             QTest::keyClick(name, Qt::Key_Backspace);
         },
         false},
        {"another issue date", [](NewInvoiceView &f) { f.dates()->issueRow()->field()->setDate(QDate(2025, 3, 20)); },
         true},
    };
    for (const auto &c : newCases) {
        // Adds the case name to every failure message inside this loop iteration.
        SCOPED_TRACE(c.name);
        // A fresh form for each case, with no client, so every case starts from the same untouched
        // state.
        NewInvoiceView form(*context, settings, {}, nullptr, clock);
        form.show();
        QCoreApplication::processEvents();
        c.edit(form);
        QTest::mouseClick(form.cancelButton(), Qt::LeftButton);
        // question() is null when the form closed without asking.
        EXPECT_EQ(bool(form.question()), c.asks);
        if (c.asks) {
            EXPECT_TRUE(form.isVisible()) << "typed work is not dropped without asking";
            EXPECT_EQ(form.question()->text(), QStringLiteral("Zahodiť neuložené zmeny?"));
            EXPECT_EQ(form.question()->defaultButton()->text(), QStringLiteral("Pokračovať v úprave"));
            // Escape in the question keeps on editing; Escape in the form asks again.
            QTest::keyClick(form.question(), Qt::Key_Escape);
            // Lets the dismissed question close before the form's visibility is checked.
            QCoreApplication::processEvents();
            EXPECT_TRUE(form.isVisible());
            // Escape on the form acts like cancel and asks again, and the answer then discards the
            // edits.
            QTest::keyClick(&form, Qt::Key_Escape);
            answer(form.question(), QStringLiteral("Zahodiť"));
        }
        EXPECT_FALSE(form.isVisible());
        // Closing a new form creates nothing, so only the stored invoice exists.
        EXPECT_EQ(storedDocuments().size(), 1);
    }

    const struct {
        const char *name;
        std::function<void(EditInvoiceView &)> edit;
        bool asks;
    } editCases[] = {
        {"untouched", [](EditInvoiceView &) {}, false},
        {"number typed", [](EditInvoiceView &f) { typeInto(f.numberField(), QStringLiteral("F2025099")); }, true},
        {"number typed back", [](EditInvoiceView &f) {
             // The number is changed and then typed back to the stored one; closing is then
             // expected not to ask.
             typeInto(f.numberField(), QStringLiteral("F2025099"));
             typeInto(f.numberField(), QStringLiteral("F2025001"));
         }, false},
        {"notes", [](EditInvoiceView &f) { f.notesField()->setPlainText(QStringLiteral("Vďaka")); }, true},
    };
    for (const auto &c : editCases) {
        SCOPED_TRACE(c.name);
        EditInvoiceView edit(*context, settings, stored);
        edit.show();
        QCoreApplication::processEvents();
        c.edit(edit);
        // The window's own close button.
        edit.close();
        // Closing through the window's own close path asks just as the cancel button does.
        EXPECT_EQ(bool(edit.question()), c.asks);
        if (c.asks) {
            EXPECT_TRUE(edit.isVisible());
            // Continuing the edit keeps the form open; the close button then asks again.
            answer(edit.question(), QStringLiteral("Pokračovať v úprave"));
            EXPECT_TRUE(edit.isVisible());
            QTest::mouseClick(edit.closeButton(), Qt::LeftButton);
            answer(edit.question(), QStringLiteral("Zahodiť"));
        }
        EXPECT_FALSE(edit.isVisible());
        // No case writes to the stored document, so its number stays as stored.
        EXPECT_EQ(stored->number(), QStringLiteral("F2025001"));
    }
}

TEST_F(DocumentForms, TheDeliveryDateFollowsTheIssueDateUntilTheUserSetsIt)
{
    NewInvoiceView form(*context, settings, {}, nullptr, clock);
    form.show();
    DocumentDatesWidget *dates = form.dates();
    // The delivery date starts on the issue day, which is the fixture clock's date.
    EXPECT_EQ(dates->deliveryRow()->date(), QDate(2025, 3, 14));
    dates->issueRow()->field()->setDate(QDate(2025, 3, 10));
    EXPECT_EQ(dates->deliveryRow()->date(), QDate(2025, 3, 10));
    // The due date follows 14 days after the issue day: 10 March gives 24 March, and 12 March
    // gives 26 March.
    EXPECT_EQ(dates->dueRow()->date(), QDate(2025, 3, 24));
    // Once the user sets the delivery date, later changes of the issue date no longer move it.
    dates->deliveryRow()->field()->setDate(QDate(2025, 3, 5));
    dates->issueRow()->field()->setDate(QDate(2025, 3, 12));
    EXPECT_EQ(dates->deliveryRow()->date(), QDate(2025, 3, 5)) << "a delivery date set by the user stays";
    EXPECT_EQ(dates->dueRow()->date(), QDate(2025, 3, 26));
}

TEST_F(DocumentForms, TheEditFormChangesTheIssueDateAndKeepsThePaymentTerm)
{
    const InvoicePtr document =
        addDocument(InvoiceType::invoice, QStringLiteral("F2025002"), {line(QStringLiteral("Návrh"), 1, 40)});
    document->setIssueDate(documentDateAtMidday(QDate(2025, 3, 10)));
    document->setDeliveryDate(documentDateAtMidday(QDate(2025, 3, 10)));
    // 10 March plus 30 days is 9 April.
    document->setDueDate(documentDateAtMidday(QDate(2025, 4, 9))); // 30 days
    ASSERT_TRUE(context->save());

    EditInvoiceView edit(*context, settings, document);
    edit.show();
    DocumentDatesWidget *dates = edit.dates();
    ASSERT_TRUE(dates->issueRow()->isVisible());
    EXPECT_EQ(dates->issueRow()->date(), QDate(2025, 3, 10));
    // Moving the issue day to 12 March keeps the 30-day term: 12 March plus 30 days is 11 April.
    dates->issueRow()->field()->setDate(QDate(2025, 3, 12));
    EXPECT_EQ(dates->deliveryRow()->date(), QDate(2025, 3, 12)) << "delivered on the issue day, it moves along";
    EXPECT_EQ(dates->dueRow()->date(), QDate(2025, 4, 11)) << "still 30 days";
    EXPECT_EQ(documentDay(document->issueDate()), QDate(2025, 3, 10)) << "nothing is written before Uložiť";
    QTest::mouseClick(edit.saveButton(), Qt::LeftButton);
    // A successful save closes the edit form.
    EXPECT_FALSE(edit.isVisible());
    EXPECT_EQ(documentDay(document->issueDate()), QDate(2025, 3, 12));
    EXPECT_EQ(documentDay(document->deliveryDate()), QDate(2025, 3, 12));
    EXPECT_EQ(documentDay(document->dueDate()), QDate(2025, 4, 11));
    EXPECT_FALSE(context->hasChanges());
}

TEST_F(DocumentForms, AnIssueDateBeforeTheSeriesNewestDocumentAsksFirst)
{
    // The series' newest invoice is of 20 March; a quote of 25 March is another series.
    const InvoicePtr newest =
        addDocument(InvoiceType::invoice, QStringLiteral("F2025004"), {line(QStringLiteral("A"), 1, 1)});
    newest->setIssueDate(documentDateAtMidday(QDate(2025, 3, 20)));
    const InvoicePtr quote = addDocument(InvoiceType::quote, QStringLiteral("CP2025001"), {line(QStringLiteral("B"), 1, 1)});
    quote->setIssueDate(documentDateAtMidday(QDate(2025, 3, 25)));
    ASSERT_TRUE(context->save());

    NewInvoiceView form(*context, settings, {}, nullptr, clock);
    form.show();
    typeLine(form.lineEditor(), QStringLiteral("Strih"), QStringLiteral("1"), QStringLiteral("10"));
    // The new form's issue day is the clock's 14 March, which is earlier than the 20 March
    // invoice, so the form asks before creating.
    QTest::mouseClick(form.createButton(), Qt::LeftButton);
    ASSERT_TRUE(form.question());
    EXPECT_TRUE(form.question()->text().contains(QStringLiteral("F2025004")));
    EXPECT_EQ(form.question()->defaultButton()->text(), QStringLiteral("Zmeniť dátum"));
    // "Zmeniť dátum" keeps the form open so the date can be changed, and nothing is stored.
    answer(form.question(), QStringLiteral("Zmeniť dátum"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(storedDocuments().size(), 2);
    // 21 March is after the newest invoice, so the next create goes through.
    form.dates()->issueRow()->field()->setDate(QDate(2025, 3, 21));
    QTest::mouseClick(form.createButton(), Qt::LeftButton);
    EXPECT_FALSE(form.question()) << "on or after the newest day nothing is asked";
    EXPECT_EQ(storedDocuments().size(), 3);

    // The edit form asks only when its issue date is moved before the newest one.
    EditInvoiceView edit(*context, settings, newest);
    edit.show();
    // 18 March is earlier than the 21 March invoice created just above, so saving asks.
    edit.dates()->issueRow()->field()->setDate(QDate(2025, 3, 18));
    QTest::mouseClick(edit.saveButton(), Qt::LeftButton);
    ASSERT_TRUE(edit.question());
    // Answering "Uložiť" saves with the earlier date all the same.
    answer(edit.question(), QStringLiteral("Uložiť"));
    EXPECT_FALSE(edit.isVisible());
    EXPECT_EQ(documentDay(newest->issueDate()), QDate(2025, 3, 18));
}

TEST_F(DocumentForms, AFailedCreationIsShownAndTheFormKeepsEverything)
{
    NewInvoiceView form(*context, settings, {}, nullptr, clock);
    form.show();
    QCoreApplication::processEvents();
    // With no client given, the buyer picker is on manual entry.
    EXPECT_EQ(form.buyerSection()->clientPicker()->currentText(), QStringLiteral("Ručne"));
    typeInto(form.buyerSection()->manualRow(BuyerFields::Field::name)->field(), QStringLiteral("Jana Veselá"));
    typeLine(form.lineEditor(), QStringLiteral("Fotografovanie"), QStringLiteral("4"), QStringLiteral("35"));
    // From here on the store refuses new documents, so the create attempt fails.
    refuseNewDocuments();
    QTest::mouseClick(form.createButton(), Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.errorLabel()->isVisible());
    EXPECT_FALSE(form.errorLabel()->text().isEmpty());
    // After the failure, the typed buyer and line stay in the form.
    EXPECT_EQ(form.buyerSection()->manualRow(BuyerFields::Field::name)->text(), QStringLiteral("Jana Veselá"));
    EXPECT_EQ(form.lineEditor()->rows().size(), 1);
    EXPECT_TRUE(storedDocuments().isEmpty());
}

TEST_F(DocumentForms, ADuplicateNumberIsRefusedWithAMessage)
{
    addDocument(InvoiceType::invoice, QStringLiteral("F2025001"), {line(QStringLiteral("A"), 1, 1)});
    NewInvoiceView form(*context, settings, {}, nullptr, clock);
    form.show();
    // The next free invoice number after the stored F2025001.
    EXPECT_EQ(form.numberField()->text(), QStringLiteral("F2025002"));
    typeInto(form.numberField(), QStringLiteral("F2025001"));
    typeLine(form.lineEditor(), QStringLiteral("Strih"), QStringLiteral("1"), QStringLiteral("10"));
    QTest::mouseClick(form.createButton(), Qt::LeftButton);
    // The duplicate number is refused with a message that names it, and nothing more is stored.
    EXPECT_TRUE(form.errorLabel()->isVisible());
    EXPECT_TRUE(form.errorLabel()->text().contains(QStringLiteral("F2025001")));
    EXPECT_EQ(storedDocuments().size(), 1);

    // Switching the type proposes that type's number; back again, the next invoice number.
    QTest::mouseClick(form.typePicker()->segment(2), Qt::LeftButton);
    // Segment 2 of the type picker is the quote; its series starts at 001.
    EXPECT_EQ(form.numberField()->text(), QStringLiteral("CP2025001"));
    EXPECT_EQ(form.titleLabel()->text(), QStringLiteral("Nová cenová ponuka"));
    QTest::mouseClick(form.typePicker()->segment(0), Qt::LeftButton);
    // Switching back proposes the next invoice number again rather than the duplicate typed
    // earlier.
    EXPECT_EQ(form.numberField()->text(), QStringLiteral("F2025002"));
    QTest::mouseClick(form.createButton(), Qt::LeftButton);
    // The proposed number is free, so creating now succeeds.
    EXPECT_EQ(storedDocuments().size(), 2);
}

// An invoice that its credit note names keeps its number: "Uložiť" says so under the number field and
// saves once the stored number is back.
TEST_F(DocumentForms, ANumberThatACreditNoteNamesIsKeptWithAMessageUnderTheField)
{
    const InvoicePtr invoice =
        addDocument(InvoiceType::invoice, QStringLiteral("F2025001"), {line(QStringLiteral("Strih"), 1, 100)});
    // Moves the clock on, so the credit note is created after the invoice.
    clock.advance(60);
    const InvoicePtr credit =
        addDocument(InvoiceType::creditNote, QStringLiteral("DB2025001"), {line(QStringLiteral("Strih"), 1, -100)});
    // The credit note names the invoice by its number, which locks that number.
    credit->setRelatedInvoiceNumber(QStringLiteral("F2025001"));
    ASSERT_TRUE(context->save());

    EditInvoiceView edit(*context, settings, invoice);
    QSignalSpy saved(&edit, &EditInvoiceView::documentSaved);
    edit.show();
    QCoreApplication::processEvents();
    typeInto(edit.numberField(), QStringLiteral("F2025009"));
    QTest::mouseClick(edit.saveButton(), Qt::LeftButton);
    // The save is refused, so documentSaved is not emitted.
    EXPECT_EQ(saved.size(), 0);
    EXPECT_TRUE(edit.numberErrorLabel()->isVisible());
    EXPECT_EQ(edit.numberErrorLabel()->text(),
              QStringLiteral("Číslo sa nedá zmeniť, uvádzajú ho tieto doklady: Dobropis DB2025001. Ponechaj číslo "
                             "F2025001."));
    // The refusal is shown under the number field only; the form's general error label stays
    // hidden.
    EXPECT_FALSE(edit.errorLabel()->isVisible());
    EXPECT_EQ(invoice->number(), QStringLiteral("F2025001"));
    keepPictures(&edit, edit.scrollArea(), QStringLiteral("edit-invoice-named-number"));

    // With the stored number back, the same save goes through.
    typeInto(edit.numberField(), QStringLiteral("F2025001"));
    QTest::mouseClick(edit.saveButton(), Qt::LeftButton);
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(invoice->number(), QStringLiteral("F2025001"));
}

TEST_F(DocumentForms, LinesAreReorderedByDraggingOneOntoAnother)
{
    NewInvoiceView form(*context, settings, {}, nullptr, clock);
    form.show();
    LineItemsEditorWidget *editor = form.lineEditor();
    for (const char *name : {"A", "B", "C"})
        typeLine(editor, QString::fromLatin1(name), QStringLiteral("1"), QStringLiteral("1"));
    // The order is read as the descriptions joined together, for example "ABC".
    const auto order = [&] {
        QString names;
        for (InvoiceLineItemRow *row : editor->rows())
            names += row->descriptionField()->text();
        return names;
    };
    // Sends a drag-enter and then a drop with the payload as text, at the same point in the target
    // row, and returns whether the row accepted the drop.
    const auto dropOn = [](InvoiceLineItemRow *target, const QString &payload) {
        QMimeData mime;
        mime.setText(payload);
        QDragEnterEvent enter(QPoint(10, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(10, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    };

    // A drop with no drag of a line under way (text from another program) moves nothing.
    EXPECT_FALSE(dropOn(editor->rows().at(0), QStringLiteral("some text")));
    EXPECT_EQ(order(), QStringLiteral("ABC"));

    // The drag of C onto A, as the handle starts it: the drop happens while the drag runs.
    InvoiceLineItemRow *c = editor->rows().at(2);
    // The payload comes from the model for the row's id and is valid only while the drag runs.
    const QString payload = form.model().lineItems().startLineItemDrag(c->id());
    EXPECT_TRUE(dropOn(editor->rows().at(0), payload));
    form.model().lineItems().endLineItemDrag();
    // C dropped onto A goes before it, giving "CAB".
    EXPECT_EQ(order(), QStringLiteral("CAB"));
    EXPECT_EQ(editor->rows().at(0), c) << "rows are kept, not rebuilt";
    EXPECT_EQ(form.model().lineItems().items().at(0).description, QStringLiteral("C"));
    // After endLineItemDrag the same payload is refused.
    EXPECT_FALSE(dropOn(editor->rows().at(2), payload)) << "the finished drag left nothing behind";
}

TEST_F(DocumentForms, TheEditorsFieldsForVatAndTotals)
{
    // The seller is outside VAT, so no line adds VAT and the VAT field is disabled.
    settings.invoiceIsVatPayer.set(false);
    NewInvoiceView form(*context, settings, {}, nullptr, clock);
    form.show();
    InvoiceLineItemRow *row =
        typeLine(form.lineEditor(), QStringLiteral("Foto"), QStringLiteral("2"), QStringLiteral("45"));
    EXPECT_EQ(row->totalLabel()->text(), QStringLiteral("€90,00")) << "no VAT added for a seller outside VAT";
    EXPECT_FALSE(row->vatField()->isEnabled());
    EXPECT_EQ(form.totals()->shownTexts(), (QStringList{"Základ €90,00", "Celkom €90,00"}));

    // The setting changes while the form is open, and the row updates once queued events run.
    settings.invoiceIsVatPayer.set(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(row->vatField()->isEnabled());
    EXPECT_EQ(row->vatField()->text(), QString());
    // An empty own rate shows the document's rate of 20 as the placeholder; 2 × 45 × 1.2 =
    // €108,00.
    EXPECT_EQ(row->vatField()->placeholderText(), QStringLiteral("20"));
    EXPECT_EQ(row->totalLabel()->text(), QStringLiteral("€108,00"));
    typeInto(row->vatField(), QStringLiteral("10"));
    // With its own rate of 10 %, the line comes to 90 × 1.1 = €99,00.
    EXPECT_EQ(row->totalLabel()->text(), QStringLiteral("€99,00"));
    // Typing a gross unit price of 60 at 10 % stores the net price 60 / 1.1 ≈ 54.5454.
    typeInto(row->grossField(), QStringLiteral("60"));
    EXPECT_DOUBLE_EQ(form.model().lineItems().items().first().unitPrice, 60 / 1.1);
    EXPECT_EQ(row->grossField()->text(), QStringLiteral("60,00"));
    // Clearing the own rate puts the line back on the document's rate.
    row->vatField()->setFocus();
    row->vatField()->selectAll();
    QTest::keyClick(row->vatField(), Qt::Key_Backspace);
    row->vatField()->clearFocus();
    // The own rate becomes empty (no value), so the line follows the document's rate again.
    EXPECT_FALSE(form.model().lineItems().items().first().vatRate.has_value());
    EXPECT_EQ(row->vatField()->text(), QString());
    // Text that is no number leaves the price as it was.
    typeInto(row->unitPriceField(), QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(form.model().lineItems().items().first().unitPrice, 60 / 1.1);
    // The field shows the kept price again, rounded to two decimals with a comma.
    EXPECT_EQ(row->unitPriceField()->text(), QStringLiteral("54,55"));
}

TEST_F(DocumentForms, TheDeliveryPickerKeepsCustomTexts)
{
    MethodPickerWidget picker(MethodKind::delivery);
    QSignalSpy edited(&picker, &MethodPickerWidget::valueEdited);
    picker.show();
    // The height is taken while the custom field is hidden, to compare once it is hidden again.
    const int height = picker.sizeHint().height();
    picker.setValue(QStringLiteral("Osobne"));
    EXPECT_EQ(picker.segments()->currentIndex(), 1);
    EXPECT_FALSE(picker.customField()->isVisible());
    // Segment 3 is the custom text; the value stays empty until something is typed.
    QTest::mouseClick(picker.segments()->segment(3), Qt::LeftButton);
    EXPECT_EQ(picker.value(), QString());
    EXPECT_TRUE(picker.customField()->isVisible());
    EXPECT_EQ(picker.customField()->placeholderText(), QStringLiteral("Vlastný spôsob dodania…"));
    typeText(picker.customField(), QStringLiteral("Kuriér"));
    EXPECT_EQ(picker.value(), QStringLiteral("Kuriér"));
    // Clicking the custom segment again keeps the typed text.
    QTest::mouseClick(picker.segments()->segment(3), Qt::LeftButton);
    EXPECT_EQ(picker.value(), QStringLiteral("Kuriér"));
    picker.customField()->selectAll();
    // Typing a text that matches a preset selects that preset's segment and hides the custom
    // field.
    typeText(picker.customField(), QStringLiteral("Poštou"));
    EXPECT_EQ(picker.segments()->currentIndex(), 2);
    EXPECT_FALSE(picker.customField()->isVisible());
    // The last valueEdited signal carries the preset's text.
    EXPECT_EQ(edited.last().at(0).toString(), QStringLiteral("Poštou"));
    EXPECT_EQ(picker.sizeHint().height(), height) << "the hidden field keeps its place";
}

TEST_F(DocumentForms, TabsOpenTheFormsOverTheirWindowAndTheFormsGoWhenClosed)
{
    // A client with no company name.
    const ClientPtr client = addClient(QStringLiteral("Eva Malá"), std::nullopt, {});
    QWidget window;
    window.resize(1000, 800);
    window.show();

    // Opened over a parent window, the form is window-modal and has that window as its parent.
    QPointer<NewInvoiceView> form =
        NewInvoiceView::present(&window, *context, settings, {client->id(), InvoiceType::proforma});
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowModality(), Qt::WindowModal);
    EXPECT_EQ(form->parentWidget(), &window);
    EXPECT_EQ(form->model().selectedClient(), client);
    EXPECT_EQ(form->model().invType(), InvoiceType::proforma);
    QSignalSpy created(form.data(), &NewInvoiceView::documentCreated);
    typeLine(form->lineEditor(), QStringLiteral("Záloha na natáčanie"), QStringLiteral("1"), QStringLiteral("500"));
    QTest::mouseClick(form->createButton(), Qt::LeftButton);
    ASSERT_EQ(created.size(), 1);
    // The documentCreated signal carries the new document as its first argument.
    const InvoicePtr proforma = created.first().first().value<InvoicePtr>();
    // Opened by a tab, the form works with today's date.
    const QString number = QStringLiteral("ZF") + QString::number(QDate::currentDate().year()) + QStringLiteral("001");
    EXPECT_EQ(proforma->number(), number);
    // Runs pending deferred deletions; the QPointer is null once the form has deleted itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form) << "the form deletes itself once closed";

    QPointer<EditInvoiceView> edit = EditInvoiceView::present(&window, *context, settings, proforma);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->windowModality(), Qt::WindowModal);
    // The edit title names the document type and its number.
    EXPECT_EQ(edit->titleLabel()->text(), QStringLiteral("Upraviť: Zálohová faktúra ") + number);
    QTest::mouseClick(edit->closeButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(edit);
}

// At 150 % on a full-HD screen the forms were taller than the screen, and the edit form narrower
// than its content (a horizontal scroll bar, the last column and the totals cut off).
TEST_F(DocumentForms, TheFormsFitTheScreenAndTheirContent)
{
    const ClientPtr client = addClient(QStringLiteral("Eva Malá"), QStringLiteral("Reklama Jar s.r.o."), {});
    const InvoicePtr stored =
        addDocument(InvoiceType::invoice, QStringLiteral("F2025001"), {line(QStringLiteral("Strih"), 1, 100)}, client);
    // Both forms are built before either is shown, and the loop then checks them the same way.
    NewInvoiceView created(*context, settings, {client->id(), InvoiceType::invoice}, nullptr, clock);
    EditInvoiceView edited(*context, settings, stored);
    const std::pair<QDialog *, QScrollArea *> forms[] = {{&created, created.scrollArea()},
                                                          {&edited, edited.scrollArea()}};
    for (const auto &[form, scroll] : forms) {
        form->show();
        QCoreApplication::processEvents();
        // The part of the form's screen that is free for windows.
        const QRect available = form->screen()->availableGeometry();
        EXPECT_LE(form->height(), available.height()) << form->windowTitle().toStdString();
        EXPECT_LE(form->width(), available.width());
        // The minimum height stays below the screen, so the form can always be shrunk to fit.
        EXPECT_LT(form->minimumHeight(), available.height());
        // A vertical scroll maximum above zero means content that is taller than the viewport
        // scrolls instead of making the form taller.
        EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0) << "what does not fit scrolls";
        // A horizontal bar is ruled out only when the content's minimum width plus the vertical
        // bar fits on the screen.
        if (scroll->widget()->minimumSizeHint().width() + scroll->verticalScrollBar()->width() <= available.width()) {
            EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "the content is as wide as the form";
        }
        // Each form is closed before the next one is checked.
        form->close();
    }
}
