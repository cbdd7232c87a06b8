// The detail's export control, e-mail items and language picker, and the bulk PDF export sheet,
// driven as a user would with the desktop's dialogs replaced.
#include "invoicing/forms/DateRow.h"
#include "invoicing/list/BulkExportSheet.h"
#include "invoicing/list/DocumentPartiesWidget.h"
#include "invoicing/list/InvoiceDetailView.h"
#include "platform/fake/FakeTaskScheduler.h"
#include "ui/SegmentedControlWidget.h"
#include "support/FormsFixture.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace tolm::test {
namespace {

// The fixture replaces each desktop dialog in DocumentDialogs with a lambda that records what a
// screen asked for and answers from plain fields, so a test steers a save or folder choice by
// setting saveTo or chosenFolder before clicking. The constructor stores one invoice with a buyer.
// Each test then builds an InvoiceDetailView or a BulkExportSheet over the stored documents,
// drives its controls, and checks the recorded names, the emails list and the bytes written under
// the temporary folder. An empty saveTo or chosenFolder acts as a cancelled dialog. The bulk tests
// poll with waitUntil, since the sheet exports in the background and deletes itself on close.
class ExportScreens : public FormsFixture {
protected:
    ExportScreens()
    {
        // The proposed name is recorded even when the answer is a cancel. An empty saveTo returns
        // an empty QString, which the screens treat as no file chosen; "mine.pdf" resolves to that
        // name inside the temporary folder.
        dialogs.chooseSaveFile = [this](QWidget *, const QString &proposed, const QString &) {
            proposedNames.append(proposed);
            return saveTo.isEmpty() ? QString() : folder.filePath(saveTo);
        };
        dialogs.chooseFolder = [this](QWidget *) { return chosenFolder; };
        dialogs.openFolder = [this](const QString &path) { openedFolders.append(path); };
        // The bool tells the reminder e-mail apart from the ordinary one, which the email tests
        // assert.
        dialogs.openEmailSheet = [this](QWidget *, const InvoicePtr &document, bool reminder) {
            emails.append({document, reminder});
        };
        document = addDocument(InvoiceType::invoice, QStringLiteral("F/2025/007"),
                               {line(QStringLiteral("Strih spotu"), 2, 150)});
        document->setBuyerCompany(QStringLiteral("Kupec s.r.o."));
        document->setBuyerAddress(QStringLiteral("Dlhá 5, Košice, 040 01"));
        document->setBuyerCountry(QStringLiteral("SK"));
        // Saving here leaves the context with no pending changes, so the language test can check
        // hasChanges() after the picker writes.
        EXPECT_TRUE(context->save());
    }
    std::unique_ptr<InvoiceDetailView> makeDetail()
    {
        // The callback taking an InvoicePtr is given an empty body because these tests do not
        // observe it.
        auto view = std::make_unique<InvoiceDetailView>(document,
                                                        InvoiceDetailView::Services{*context, settings, clock, dialogs},
                                                        [](const InvoicePtr &) {});
        view->resize(1000, 700);
        view->show();
        // Lets the shown view lay out and run queued work before a test reads its children.
        QCoreApplication::processEvents();
        return view;
    }
    QByteArray savedBytes(const QString &name) const
    {
        QFile file(folder.filePath(name));
        // A missing or unreadable file yields empty bytes, so the startsWith checks fail instead
        // of erroring.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    QString saveTo;
    QString chosenFolder;
    QStringList proposedNames;
    QStringList openedFolders;
    QList<QPair<InvoicePtr, bool>> emails;
    DocumentDialogs dialogs;
    InvoicePtr document;
};

TEST_F(ExportScreens, PdfButtonSavesOverAConfirmedFileAndCancellingWritesNothing)
{
    // An unrecognised format value leaves the control as a plain PDF button with no menu.
    settings.eInvoiceFormatRaw.set(QStringLiteral("NO_SUCH_FORMAT"));
    auto view = makeDetail();
    EXPECT_EQ(view->exportButton()->text(), QStringLiteral("PDF"));
    EXPECT_FALSE(view->exportButton()->menu());

    view->exportButton()->click();
    // The slashes in the number become hyphens in the proposed name: F/2025/007 gives
    // F-2025-007.pdf.
    EXPECT_EQ(proposedNames, QStringList{QStringLiteral("F-2025-007.pdf")});
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "cancelled: nothing written";

    // A file already at the target stands for one the user agreed to overwrite; the export must
    // replace its contents.
    QFile old(folder.filePath(QStringLiteral("mine.pdf")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older file the user agreed to replace");
    old.close();
    saveTo = QStringLiteral("mine.pdf");
    view->exportButton()->click();
    EXPECT_TRUE(savedBytes(QStringLiteral("mine.pdf")).startsWith("%PDF"));
    EXPECT_FALSE(view->message());
}

TEST_F(ExportScreens, EInvoiceMenuOffersPdfEInvoiceAndEmail)
{
    settings.eInvoiceFormatRaw.set(QStringLiteral("PEPPOL_UBL"));
    auto view = makeDetail();
    ASSERT_TRUE(view->exportButton()->menu());
    QList<QAction *> items = view->exportButton()->menu()->actions();
    // The tests rely on this order: item 0 saves the PDF, item 1 the e-invoice and item 2 opens
    // the e-mail sheet.
    ASSERT_EQ(items.size(), 3);

    // A document the format cannot carry: the reason is shown and nothing is offered for saving.
    saveTo = QStringLiteral("package.zip");
    // Neither party has an IČ DPH yet, so the format check fails before any save dialog is
    // requested.
    items[1]->trigger();
    ASSERT_TRUE(view->message());
    EXPECT_TRUE(view->message()->text().contains(QStringLiteral("PEPPOL")));
    EXPECT_TRUE(proposedNames.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    // Closing the message and processing events lets the later check find message() null again.
    view->message()->close();
    QCoreApplication::processEvents();

    // With both IČ DPH values set and saved, the same item passes the check and asks where to
    // save.
    document->setSellerICDPH(QStringLiteral("SK2023456789"));
    document->setBuyerICDPH(QStringLiteral("SK2087654321"));
    ASSERT_TRUE(context->save());
    items[1]->trigger();
    ASSERT_FALSE(view->message()) << view->message()->text().toStdString();
    ASSERT_EQ(proposedNames.size(), 1);
    EXPECT_EQ(proposedNames.last(), QStringLiteral("F-2025-007_efaktura.zip"));
    // "PK" is the ZIP signature, so the package really was written as an archive.
    EXPECT_TRUE(savedBytes(QStringLiteral("package.zip")).startsWith("PK"));

    saveTo = QStringLiteral("plain.pdf");
    items[0]->trigger();
    EXPECT_EQ(proposedNames.last(), QStringLiteral("F-2025-007.pdf"));
    EXPECT_TRUE(savedBytes(QStringLiteral("plain.pdf")).startsWith("%PDF"));

    items[2]->trigger();
    ASSERT_EQ(emails.size(), 1);
    EXPECT_EQ(emails[0].first, document);
    EXPECT_FALSE(emails[0].second) << "the ordinary e-mail, never the reminder";

    // The format setting changes the control at once.
    settings.eInvoiceFormatRaw.set(QStringLiteral("NONE"));
    // Checked without processing events, so the setting must rebuild the control synchronously.
    EXPECT_FALSE(view->exportButton()->menu());
}

TEST_F(ExportScreens, EmailButtonAndReminderItemOpenTheSheet)
{
    auto view = makeDetail();
    EXPECT_TRUE(view->emailButton()->isVisible());
    view->emailButton()->click();
    // Emitting aboutToShow directly fills the menu without opening it; the reminder item is then
    // found by its visible text.
    view->actionsMenu()->aboutToShow();
    for (QAction *action : view->actionsMenu()->actions()) {
        if (action->text() == QStringLiteral("Upomienka e-mailom"))
            action->trigger();
    }
    ASSERT_EQ(emails.size(), 2);
    EXPECT_FALSE(emails[0].second);
    EXPECT_TRUE(emails[1].second);
}

TEST_F(ExportScreens, LanguagePickerWritesTheDocumentAndTheDatesFollow)
{
    auto view = makeDetail();
    QComboBox *picker = view->languagePicker();
    EXPECT_EQ(picker->currentData().toString(), QStringLiteral("sk"));
    const int german = picker->findData(QStringLiteral("de"));
    ASSERT_GE(german, 0);
    picker->setCurrentIndex(german);
    // setCurrentIndex does not emit activated, so the user's choice is imitated by emitting it by
    // hand.
    emit picker->activated(german);
    QCoreApplication::processEvents();
    EXPECT_EQ(document->invoiceLanguage(), QStringLiteral("de"));
    EXPECT_FALSE(context->hasChanges()) << "saved at once";
    QStringList texts;
    for (QLabel *label : view->partiesBlock()->findChildren<QLabel *>())
        texts.append(label->text());
    // After switching to German the parties block must show dates as two-digit day, two-digit
    // month and year, separated by dots.
    EXPECT_TRUE(texts.contains(QStringLiteral("01.03.2025"))) << texts.join(u'|').toStdString();
}

TEST_F(ExportScreens, BulkSheetCountsExportsInTheBackgroundAndOpensTheFolder)
{
    addDocument(InvoiceType::quote, QStringLiteral("CP2025001"), {line("a", 1, 1)});
    const InvoicePtr lastYear = addDocument(InvoiceType::invoice, QStringLiteral("F2024099"), {line("b", 1, 1)});
    lastYear->setIssueDate(QDateTime(QDate(2024, 12, 31), QTime(18, 0)));
    ASSERT_TRUE(context->save());
    // Three documents exist now: the fixture invoice, the quote and the invoice dated on the last
    // day of 2024.
    const QList<InvoicePtr> all = storedDocuments();

    auto *sheet = new BulkExportSheet(all, {settings, clock, dialogs});
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<BulkExportSheet> alive(sheet);
    sheet->show();
    // The default range covers the two 2025 documents but not the 2024 invoice, hence the count of
    // 2 below.
    EXPECT_EQ(sheet->fromRow()->date(), QDate(2025, 3, 1));
    EXPECT_EQ(sheet->toRow()->date(), QDate(2025, 3, 14));
    EXPECT_EQ(sheet->countLabel()->text(), QStringLiteral("2 doklady budú exportované"));
    EXPECT_EQ(sheet->exportButton()->text(), QStringLiteral("Exportovať 2 PDF"));
    sheet->typePicker()->segment(1)->click();
    EXPECT_EQ(sheet->countLabel()->text(), QStringLiteral("1 doklad bude exportovaný"));
    // The paid filter's third segment matches neither remaining document, so the export button
    // turns off.
    sheet->paidPicker()->segment(2)->click();
    EXPECT_EQ(sheet->countLabel()->text(), QStringLiteral("Žiadne doklady nevyhovujú filtru"));
    EXPECT_FALSE(sheet->exportButton()->isEnabled());
    sheet->paidPicker()->segment(0)->click();
    // The last-year shortcut spans all of 2024, which holds only F2024099.
    sheet->lastYearButton()->click();
    EXPECT_EQ(sheet->fromRow()->date(), QDate(2024, 1, 1));
    EXPECT_EQ(sheet->toRow()->date(), QDate(2024, 12, 31));
    EXPECT_EQ(sheet->exportButton()->text(), QStringLiteral("Exportovať 1 PDF"));
    sheet->thisYearButton()->click();
    sheet->typePicker()->segment(0)->click();
    EXPECT_EQ(sheet->exportButton()->text(), QStringLiteral("Exportovať 2 PDF"));
    QCoreApplication::processEvents();
    // The sheet's rendering is kept as a PNG artifact for visual inspection.
    EXPECT_TRUE(sheet->grab().save(artifactsDir(QStringLiteral("documents")) + QStringLiteral("/bulk-export.png")));

    // Cancelling the folder choice leaves the sheet as it was.
    sheet->exportButton()->click();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(sheet->isExporting());

    chosenFolder = folder.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(chosenFolder));
    sheet->exportButton()->click();
    // WA_DeleteOnClose deletes the sheet when it closes and QPointer then turns null; the 60 s
    // limit allows for background PDF rendering.
    EXPECT_TRUE(waitUntil([&] { return !alive; }, 60000)) << "the sheet closes after writing";
    EXPECT_EQ(openedFolders, QStringList{chosenFolder});
    // QDir::Name sorts the list; the quote keeps its number as the file name while the invoice's
    // slashes become hyphens.
    EXPECT_EQ(QDir(chosenFolder).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("CP2025001.pdf"), QStringLiteral("F-2025-007.pdf")}));
}

TEST_F(ExportScreens, BulkSheetReportsDocumentsItCouldNotWrite)
{
    // ".." cannot serve as a file name inside the folder, so writing this document fails while the
    // other one succeeds.
    const InvoicePtr nameless = addDocument(InvoiceType::invoice, QStringLiteral(".."), {line("a", 1, 1)});
    auto *sheet = new BulkExportSheet({document, nameless}, {settings, clock, dialogs});
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<BulkExportSheet> alive(sheet);
    sheet->show();
    chosenFolder = folder.path();
    sheet->exportButton()->click();
    // Polls until the sheet, still alive, shows its report box.
    ASSERT_TRUE(waitUntil([&] { return alive && alive->outcomeMessage(); }, 60000));
    EXPECT_TRUE(sheet->outcomeMessage()->text().contains(QStringLiteral("Uložené PDF: 1 z 2.")));
    // Each failed document is listed after a bullet with its number and a dash before the reason.
    EXPECT_TRUE(sheet->outcomeMessage()->text().contains(QStringLiteral("• .. — ")));
    EXPECT_TRUE(openedFolders.isEmpty()) << "the folder opens once the report was read";
    // Clicking OK closes the sheet, and only then is the folder opened.
    sheet->outcomeMessage()->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(waitUntil([&] { return !alive; }));
    EXPECT_EQ(openedFolders, QStringList{folder.path()});
}

} // namespace
} // namespace tolm::test
