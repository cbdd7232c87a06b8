// The send-by-e-mail sheet driven as a user drives it: prefill, the client's address at hand, the
// account notice, sending with a copy, the result alert and the document's e-mail log.
#include "SendSheetFixture.h"
#include "EmailFixtures.h"
#include "invoicing/documents/InvoicePdf.h"
#include "invoicing/list/DocumentActions.h"
#include "invoicing/list/DocumentExport.h"
#include "mail/EmailPrinters.h"
#include "mail/SmtpService.h"
#include "model/AppSettings.h"
#include "model/MemoryPreferences.h"
#include "model/ModelContext.h"
#include "model/UuidText.h"
#include "platform/TaskScheduler.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeKeychain.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tolm;

namespace {

using SendInvoiceEmailSheetTest = test::SendSheetFixture;

} // namespace

// The To field starts with the client's address. The client button appears only while To holds
// some other address, and clicking it puts the client's address back.
TEST_F(SendInvoiceEmailSheetTest, ClientAddressIsPrefilledAndCanBeBroughtBack)
{
    addClient(QStringLiteral("uctaren@zk.example"));
    open();
    auto *to = find<QLineEdit>("toField");
    auto *clientButton = find<QPushButton>("clientEmailButton");
    EXPECT_EQ(to->text(), QStringLiteral("uctaren@zk.example"));
    EXPECT_FALSE(clientButton->isVisible());
    EXPECT_FALSE(find<QWidget>("missingClientEmail")->isVisible());
    EXPECT_EQ(find<QLineEdit>("subjectField")->text(), QStringLiteral("Faktúra: F2025001"));
    EXPECT_EQ(find<QLabel>("attachmentName")->text(), QStringLiteral("F2025001.pdf"));
    EXPECT_EQ(find<QLabel>("copyAddress")->text(), QStringLiteral("jana@example.test"));

    // Select-all followed by typing replaces the whole field rather than adding to it.
    to->selectAll();
    QTest::keyClicks(to, QStringLiteral("ina@adresa.sk"));
    EXPECT_TRUE(clientButton->isVisible());
    EXPECT_EQ(clientButton->text(), QStringLiteral("uctaren@zk.example"));
    saveShot(QStringLiteral("sheet-client-address-button.png"));
    QTest::mouseClick(clientButton, Qt::LeftButton);
    EXPECT_EQ(to->text(), QStringLiteral("uctaren@zk.example"));
    EXPECT_FALSE(clientButton->isVisible());
}

// Sending is blocked only while To is empty. A single typed space enables it, so the sheet does
// not check the address here.
TEST_F(SendInvoiceEmailSheetTest, WithoutClientTheRecipientStartsEmptyAndAnythingTypedEnablesSending)
{
    open();
    auto *send = find<QPushButton>("sendButton");
    EXPECT_EQ(find<QLineEdit>("toField")->text(), QString());
    EXPECT_FALSE(find<QWidget>("missingClientEmail")->isVisible());
    EXPECT_FALSE(send->isEnabled());
    QTest::keyClicks(find<QLineEdit>("toField"), QStringLiteral(" "));
    EXPECT_TRUE(send->isEnabled());
}

// The warning is for a client whose address is missing, not for an invoice with no client at all
// (see the test above).
TEST_F(SendInvoiceEmailSheetTest, ADeletedClientOrOneWithoutAddressShowsTheWarning)
{
    const ClientPtr client = addClient(std::nullopt);
    open();
    EXPECT_TRUE(find<QWidget>("missingClientEmail")->isVisible());
    saveShot(QStringLiteral("sheet-client-without-address.png"));
    // The address added meanwhile in the client register shows up at once.
    client->setEmail(QStringLiteral("nova@zk.example"));
    // The sheet follows the client object. Polling lets the change reach the sheet without
    // reopening it, both here and after the client is removed.
    ASSERT_TRUE(test::waitUntil([this] { return !find<QWidget>("missingClientEmail")->isVisible(); }));
    EXPECT_EQ(find<QPushButton>("clientEmailButton")->text(), QStringLiteral("nova@zk.example"));

    context->remove(client);
    ASSERT_TRUE(test::waitUntil([this] { return find<QWidget>("missingClientEmail")->isVisible(); }));
}

// An empty SMTP host makes the setup notConfigured. The sheet then shows only the notice, hides
// Send, and shrinks to 300 px high, against 560 px for the full form.
TEST_F(SendInvoiceEmailSheetTest, WithoutAccountOnlyTheNoticeIsShown)
{
    preferences.setValue(QStringLiteral("smtp.host"), QString());
    open();
    EXPECT_EQ(sheet->model().setup(), SendInvoiceEmailModel::Setup::notConfigured);
    EXPECT_FALSE(find<QPushButton>("sendButton")->isVisible());
    EXPECT_EQ(find<QLabel>("noticeTitle")->text(), QStringLiteral("SMTP nie je nakonfigurované"));
    EXPECT_EQ(find<QLabel>("noticeText")->text(), QStringLiteral("Nastavte SMTP server v Nastaveniach → E-mail."));
    EXPECT_TRUE(test::waitUntil([this] { return sheet->height() == 300; }));
    saveShot(QStringLiteral("sheet-not-configured.png"));
}

// A keychain error gets its own setup state, keychainFailed, and its own notice. The keychain's
// message is shown in the notice text.
TEST_F(SendInvoiceEmailSheetTest, AKeychainFailureIsShownNotTakenForAMissingAccount)
{
    keychain.setFailure(QStringLiteral("The keyring is locked"));
    open();
    EXPECT_EQ(sheet->model().setup(), SendInvoiceEmailModel::Setup::keychainFailed);
    EXPECT_EQ(find<QLabel>("noticeTitle")->text(), QStringLiteral("Heslo SMTP účtu sa nepodarilo prečítať"));
    EXPECT_TRUE(find<QLabel>("noticeText")->text().contains(QStringLiteral("The keyring is locked")));
}

// Sending with a copy makes two transfers: first to the recipient, then to the copy address with
// "[Kópia] " before the subject. The subject is a UTF-8 encoded word, so the expected text is
// built the same way.
TEST_F(SendInvoiceEmailSheetTest, SendingWithACopyLogsTheRecipientSavesAndClosesOnOk)
{
    addClient(QStringLiteral("uctaren@zk.example"));
    open();
    EXPECT_TRUE(test::waitUntil([this] { return sheet->height() == 560; }));
    saveShot(QStringLiteral("sheet-document.png"));
    QTest::mouseClick(find<QCheckBox>("sendCopy"), Qt::LeftButton);
    ASSERT_TRUE(find<QCheckBox>("sendCopy")->isChecked());

    QMessageBox *alert = sendAndWait();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->windowTitle(), QStringLiteral("Faktúra odoslaná"));
    EXPECT_EQ(alert->text(), QStringLiteral("✓ E-mail bol úspešne odoslaný na uctaren@zk.example."));

    const QList<SmtpTransferRequest> sent = transport.sent();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].recipients, QList<QString>({"uctaren@zk.example"}));
    EXPECT_TRUE(sent[0].message.contains("Content-Type: application/pdf; name=\"F2025001.pdf\""));
    EXPECT_TRUE(sent[0].message.contains("\r\n\r\nJVBERi0")) << "the attachment is a PDF";
    EXPECT_EQ(sent[1].recipients, QList<QString>({"jana@example.test"}));
    EXPECT_TRUE(sent[1].message.contains("Subject: =?UTF-8?B?" +
                                         QStringLiteral("[Kópia] Faktúra: F2025001").toUtf8().toBase64()));

    // Only the recipient is logged, not the copy address. The date comes from the fake clock, and
    // the entry is saved right away.
    const QList<EmailLogEntry> log = invoice->emailLog();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].email, QStringLiteral("uctaren@zk.example"));
    EXPECT_EQ(log[0].date, clock.now());
    EXPECT_FALSE(log[0].isReminder);
    EXPECT_FALSE(context->hasChanges()) << "the log entry is saved at once";

    alert->button(QMessageBox::Ok)->click();
    // Confirming the alert closes the sheet. The wait accepts either a null pointer or a hidden
    // sheet.
    EXPECT_TRUE(test::waitUntil([this] { return !sheet || !sheet->isVisible(); }));
}

// With the number "F/2025/001", the export maps slashes to dashes and gives "F-2025-001.pdf". The
// sheet's label and the MIME part must show that same name.
TEST_F(SendInvoiceEmailSheetTest, TheAttachmentIsNamedAsTheExportNamesThePdf)
{
    // A number with slashes is no file name: the sheet, the message and the export agree on one.
    invoice->setNumber(QStringLiteral("F/2025/001"));
    // Saved before the sheet opens, so the sheet and the export both read the new number.
    ASSERT_TRUE(context->save());
    addClient(QStringLiteral("uctaren@zk.example"));
    open();
    const QString exported = pdfExportFile(*invoice, invoicePdfOptions(settings)).fileName;
    EXPECT_EQ(exported, QStringLiteral("F-2025-001.pdf"));
    EXPECT_EQ(find<QLabel>("attachmentName")->text(), exported);
    QMessageBox *alert = sendAndWait();
    ASSERT_TRUE(alert);
    const QList<SmtpTransferRequest> sent = transport.sent();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].message.contains("Content-Type: application/pdf; name=\"" + exported.toUtf8() + "\""))
        << sent[0].message.left(2000).toStdString();
    alert->button(QMessageBox::Ok)->click();
}

// The queued answers make the first transfer succeed and the copy fail with code 55. The alert
// still reports success, and the send is logged once.
TEST_F(SendInvoiceEmailSheetTest, AFailedCopyStillCountsAsSent)
{
    open();
    QTest::keyClicks(find<QLineEdit>("toField"), QStringLiteral("klient@example.test"));
    find<QCheckBox>("sendCopy")->setChecked(true);
    transport.answer({SmtpResult(), SmtpError::transferFailed(55, QStringLiteral("Connection reset"))});
    QMessageBox *alert = sendAndWait();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->text().startsWith(QStringLiteral("✓")));
    EXPECT_EQ(invoice->emailLog().size(), 1);
}

// A failed main transfer shows a message built from the error code. The sheet stays open with the
// typed values kept, Send is enabled again, and nothing is logged.
TEST_F(SendInvoiceEmailSheetTest, AFailedSendShowsTheReasonAndKeepsTheForm)
{
    open();
    QTest::keyClicks(find<QLineEdit>("toField"), QStringLiteral("klient@example.test"));
    // The text set here plus the typed "!" gives "Vlastný predmet!". The test then checks that an
    // edited subject survives the failure.
    find<QLineEdit>("subjectField")->setText(QStringLiteral("Vlastný predmet"));
    QTest::keyClicks(find<QLineEdit>("subjectField"), QStringLiteral("!"));
    transport.answer({SmtpError::transferFailed(67, QStringLiteral("Login denied"))});

    QMessageBox *alert = sendAndWait();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->windowTitle(), QStringLiteral("E-mail sa nepodarilo odoslať"));
    EXPECT_EQ(alert->text(), QStringLiteral("Odosielanie zlyhalo (kód 67): server neprijal meno alebo heslo. "
                                            "Skontrolujte ich v Nastaveniach → E-mail."));
    alert->button(QMessageBox::Ok)->click();
    // Lets the closed alert's events finish before the sheet is checked.
    QCoreApplication::processEvents();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(find<QLineEdit>("toField")->text(), QStringLiteral("klient@example.test"));
    EXPECT_EQ(find<QLineEdit>("subjectField")->text(), QStringLiteral("Vlastný predmet!"));
    EXPECT_TRUE(find<QPushButton>("sendButton")->isEnabled());
    EXPECT_TRUE(invoice->emailLog().isEmpty());
}

TEST_F(SendInvoiceEmailSheetTest, ClosingDuringTheSendStillSendsAndLogs)
{
    open(InvoiceEmailMode::reminder);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Odoslať upomienku e-mailom"));
    QTest::keyClicks(find<QLineEdit>("toField"), QStringLiteral("klient@example.test"));
    // Holds the transfer pending so the sending state can be checked: Send is disabled and
    // relabelled, the progress bar shows, and Cancel stays enabled.
    transport.hold(true);
    QTest::mouseClick(find<QPushButton>("sendButton"), Qt::LeftButton);
    EXPECT_FALSE(find<QPushButton>("sendButton")->isEnabled());
    EXPECT_EQ(find<QPushButton>("sendButton")->text(), QStringLiteral("Odosiela sa…"));
    EXPECT_TRUE(find<QProgressBar>("sendProgress")->isVisible());
    EXPECT_TRUE(find<QPushButton>("cancelButton")->isEnabled());
    saveShot(QStringLiteral("sheet-reminder-sending.png"));

    QTest::mouseClick(find<QPushButton>("cancelButton"), Qt::LeftButton);
    // The sheet is gone before the transfer finishes. The log entry still appears, marked as a
    // reminder and saved, so the send does not depend on the sheet living.
    delete sheet;
    transport.release();
    ASSERT_TRUE(test::waitUntil([this] { return invoice->emailLog().size() == 1; }));
    EXPECT_TRUE(invoice->emailLog()[0].isReminder);
    EXPECT_EQ(invoice->emailLog()[0].email, QStringLiteral("klient@example.test"));
    EXPECT_FALSE(context->hasChanges());
}

TEST_F(SendInvoiceEmailSheetTest, TwoSendingsMakeTwoEntriesNewestLast)
{
    for (const QString &to : {QStringLiteral("prvy@example.test"), QStringLiteral("druhy@example.test")}) {
        open(InvoiceEmailMode::reminder);
        QTest::keyClicks(find<QLineEdit>("toField"), to);
        QMessageBox *alert = sendAndWait();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->windowTitle(), QStringLiteral("Upomienka odoslaná"));
        alert->button(QMessageBox::Ok)->click();
        ASSERT_TRUE(test::waitUntil([this] { return !sheet->isVisible(); }));
        delete sheet;
        // Moves the fake clock 60 s so the two entries get different dates and their order can be
        // checked.
        clock.advance(60);
    }
    const QList<EmailLogEntry> log = invoice->emailLog();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0].email, QStringLiteral("prvy@example.test"));
    EXPECT_EQ(log[1].email, QStringLiteral("druhy@example.test"));
    EXPECT_LT(log[0].date, log[1].date);
}

// The reminder asks what the invoice still asks after its credit notes, the figure of its list row and
// the reports, and is offered only while that is more than nothing; the document's own e-mail states
// its amount due as its PDF does.
TEST_F(SendInvoiceEmailSheetTest, AReminderAsksWhatIsStillOwedAfterTheCreditNotes)
{
    // Each credit note credits 2 units of a 500 net line at 20 % VAT, against an invoice of 2 ×
    // 500 + 20 % = 1200. Crediting 150 per unit takes off 2 × 150 × 1.2 = 360, leaving 840.
    // Crediting 500 takes off all 1200, leaving 0, and the reminder is no longer offered.
    struct Row {
        const char *name;
        double creditedPerUnit; // of the 2 × 500 net at 20 %
        const char *reminderAmount;
        bool offered;
    };
    const Row rows[] = {
        {"no credit note", 0, "1200.00 EUR", true},
        {"credited 30 %", 150, "840.00 EUR", true},
        {"credited in full", 500, "0.00 EUR", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Removes the credit note left by the row before, so each row has at most one.
        for (const InvoicePtr &document : context->fetch(Query<Invoice>())) {
            if (document != invoice)
                context->remove(document);
        }
        if (row.creditedPerUnit > 0) {
            // The credit note copies the invoice's fields, with its own type and number, and links
            // back through the invoice's number.
            Invoice::Fields f = invoice->fields();
            f.typeRaw = rawValue(InvoiceType::creditNote);
            f.number = QStringLiteral("DB2025001");
            f.relatedInvoiceNumber = invoice->number();
            const InvoicePtr credit = Invoice::create(f);
            (void)credit->setLineItems({test::line(QStringLiteral("Strih videa"), 2, -row.creditedPerUnit)});
            context->insert(credit);
        }
        ASSERT_TRUE(context->save());

        const QList<InvoicePtr> all = context->fetch(Query<Invoice>());
        // The menu offers a reminder only while the amount still owed, worked out over all
        // documents, is above zero.
        EXPECT_EQ(documentMenuItems(*invoice, DocumentMoney(all)).contains(DocumentAction::sendReminder), row.offered);

        open(InvoiceEmailMode::reminder);
        EXPECT_TRUE(find<QPlainTextEdit>("bodyField")->toPlainText().contains(QLatin1String(row.reminderAmount)))
            << find<QPlainTextEdit>("bodyField")->toPlainText().toStdString();
        delete sheet;
        // The document e-mail ignores the credit notes and always states the invoice's own 1200.00
        // EUR.
        open(InvoiceEmailMode::document);
        EXPECT_TRUE(find<QPlainTextEdit>("bodyField")->toPlainText().contains(QStringLiteral("1200.00 EUR")))
            << "the document's own amount due";
        delete sheet;
        // Left null once the loop ends, so the pointer no longer points at the deleted sheet.
        sheet = nullptr;
    }
}
