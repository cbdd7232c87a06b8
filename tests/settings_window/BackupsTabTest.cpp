// The backups tab over a real backup manager, store and backup folder; the restart is recorded.
#include "BackupsTabFixture.h"

#include "model/DocumentNumbers.h"
#include "model/Invoice.h"
#include "model/KeyText.h"
#include "settings/BackupStatusText.h"
#include "support/ZipFiles.h"
#include "ui/SwitchWidget.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>

using namespace tolm;
using namespace tolm::test;

namespace {

// Only intervals with a key of their own get one; 8 hours, 5 hours and the non-custom case all
// fall back to the default key.
TEST(BackupStatusTexts, FrequencyKeysFollowTheCustomInterval)
{
    struct Case {
        bool custom;
        qint64 hours;
        const char *key;
    };
    for (const Case &c :
         {Case{false, 1, "backup_freq_default"}, Case{true, 1, "backup_freq_1h"}, Case{true, 2, "backup_freq_2h"},
          Case{true, 4, "backup_freq_4h"}, Case{true, 8, "backup_freq_default"}, Case{true, 12, "backup_freq_12h"},
          Case{true, 24, "backup_freq_24h"}, Case{true, 48, "backup_freq_48h"}, Case{true, 5, "backup_freq_default"}})
        EXPECT_STREQ(backupFrequencyKey(c.custom, c.hours), c.key) << c.hours;
}

// Below 1024 bytes the size prints in bytes, below 1048576 in rounded whole kilobytes, so 1048575
// still reads 1024 KB; above that it prints in megabytes with one decimal, so 15938355 bytes read
// 15.2.
TEST(BackupStatusTexts, FolderSizesInBytesKilobytesAndMegabytes)
{
    struct Case {
        qint64 bytes;
        const char *text;
    };
    for (const Case &c : {Case{0, "0 B"}, Case{1023, "1023 B"}, Case{1024, "1 KB"}, Case{1048575, "1024 KB"},
                          Case{1048576, "1.0 MB"}, Case{15938355, "15.2 MB"}})
        EXPECT_EQ(formatFolderSize(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
    EXPECT_EQ(pathWithTilde(QStringLiteral("/home/eva/Documents/Zálohy"), QStringLiteral("/home/eva")),
              u("~/Documents/Zálohy"));
    // The home prefix is replaced only at a path boundary, so a home folder whose name merely
    // begins the same way is left alone.
    EXPECT_EQ(pathWithTilde(QStringLiteral("/home/evalina/x"), QStringLiteral("/home/eva")),
              QStringLiteral("/home/evalina/x"));
}

using BackupsTab = BackupsTabFixture;

// Before any backup, the frequency shows the default key, the last-backup line says none exists,
// the size line is hidden, an empty note stands in for the picker, and the folder tooltip points
// into the temporary folder.
TEST_F(BackupsTab, WithNoArchiveItSaysSoAndTheSizeLineIsAbsent)
{
    openTab();
    EXPECT_EQ(tab()->frequencyLine()->text(), keyText("backup_freq_default"));
    EXPECT_EQ(tab()->lastBackupLine()->text(), u("Záloha ešte nebola vytvorená"));
    EXPECT_TRUE(tab()->sizeLine()->isHidden());
    EXPECT_FALSE(tab()->restoreEmpty()->isHidden());
    EXPECT_EQ(tab()->restoreEmpty()->text(), u("Žiadne zálohy k dispozícii"));
    EXPECT_FALSE(tab()->restorePicker()->isVisible());
    EXPECT_TRUE(tab()->folderLine()->toolTip().startsWith(QDir::toNativeSeparators(dir.path())));
}

TEST_F(BackupsTab, BackupNowShowsItsResultWhenTheRunFinishesNotAfterAFixedDelay)
{
    openTab();
    click(tab()->backupNowButton());
    // The result comes from the finished run, so the test waits on the manager, not on a delay.
    runBackgroundWork();
    ASSERT_EQ(archives().size(), 1);
    EXPECT_FALSE(tab()->lastBackupLine()->text().contains(u("nebola")));
    // The archive count appears in the line as ": 1)".
    EXPECT_TRUE(tab()->lastBackupLine()->text().contains(QStringLiteral(": 1)")))
        << tab()->lastBackupLine()->text().toStdString();
    EXPECT_FALSE(tab()->sizeLine()->isHidden());
    // The size is filled in after the run and shows a dash until then, so the test polls until the
    // dash is gone.
    EXPECT_TRUE(waitUntil([this] { return !tab()->sizeLine()->text().contains(u("–")); }, 5000));
    // The new archive is offered for restoring at once.
    EXPECT_TRUE(tab()->restoreEmpty()->isHidden());
    EXPECT_TRUE(tab()->restorePicker()->isVisible());
    // A prompt item at index 0 comes before one item per archive, so one archive gives two
    // entries.
    EXPECT_EQ(tab()->restorePicker()->count(), 2);
    EXPECT_EQ(tab()->restorePicker()->itemText(0), u("Vyber zálohu…"));
    savePicture(QStringLiteral("backups"));

    // A further backup keeps the one chosen for restoring chosen.
    tab()->restorePicker()->setCurrentIndex(1);
    const QString chosen = tab()->restorePicker()->currentData().toString();
    // Moving the clock a minute gives the second backup a later time than the first, so two
    // archives exist.
    clock.advance(60);
    click(tab()->backupNowButton());
    runBackgroundWork();
    ASSERT_EQ(archives().size(), 2);
    EXPECT_EQ(tab()->restorePicker()->count(), 3);
    // The choice stays on the archive it named, although the list grew.
    EXPECT_EQ(tab()->restorePicker()->currentData().toString(), chosen);
    EXPECT_TRUE(tab()->restoreButton()->isEnabled());
}

TEST_F(BackupsTab, OpenFolderShowsTheBackupFolder)
{
    openTab();
    click(tab()->openFolderButton());
    EXPECT_EQ(openedFolders, QStringList{backups->backupFolderURL()});
    EXPECT_TRUE(QFileInfo(defaultFolder()).isDir());
}

TEST_F(BackupsTab, AdvancedSettingsStoreTheIntervalAndTheFolder)
{
    openTab();
    EXPECT_TRUE(tab()->advancedSection()->isHidden());
    click(tab()->advancedToggle());
    EXPECT_FALSE(tab()->advancedSection()->isHidden());
    // The interval row appears only once the custom-interval switch is on, and the switch's state
    // is stored at once.
    EXPECT_TRUE(tab()->intervalRow()->isHidden());
    click(tab()->customIntervalSwitch());
    EXPECT_TRUE(settings.backupUseCustomInterval());
    EXPECT_FALSE(tab()->intervalRow()->isHidden());
    QComboBox *interval = tab()->intervalPicker();
    EXPECT_EQ(interval->currentText(), u("8 hodín (predvolené)"));
    interval->setCurrentIndex(4);
    // Setting the index does not emit activated, so the test emits it as a user's choice would;
    // index 4 stores 12 hours.
    emit interval->activated(4);
    EXPECT_EQ(preferences.value(QStringLiteral("backup.customIntervalHours")).toInt(), 12);
    EXPECT_EQ(tab()->frequencyLine()->text(), keyText("backup_freq_12h"));

    click(tab()->customFolderSwitch());
    EXPECT_TRUE(settings.backupUseCustomPath());
    // With the custom path on but no folder chosen, there is nothing to reset, and the offline
    // warning shows.
    EXPECT_EQ(tab()->customFolderPath()->text(), u("Zložka nie je vybraná"));
    EXPECT_TRUE(tab()->resetFolderButton()->isHidden());
    EXPECT_FALSE(tab()->offlineWarning()->isHidden());
    chosenFolder = dir.filePath(QStringLiteral("Moje zálohy"));
    QDir().mkpath(chosenFolder);
    // The stubbed chooser returns chosenFolder, which becomes both the stored path and the
    // manager's backup folder.
    click(tab()->chooseFolderButton());
    EXPECT_EQ(settings.backupCustomPath(), chosenFolder);
    EXPECT_EQ(backups->backupFolderURL(), chosenFolder);
    EXPECT_FALSE(tab()->resetFolderButton()->isHidden());
    savePicture(QStringLiteral("backups-advanced"));

    // A folder that a sync client keeps online has no warning.
    sync.setRoots({dir.path()});
    // The chosen folder lies under the new sync root, and the tab is left and reopened before the
    // advanced section is checked again.
    showTab(SettingsTab::general);
    showTab(SettingsTab::backups);
    click(tab()->advancedToggle());
    EXPECT_TRUE(tab()->offlineWarning()->isHidden());
    EXPECT_FALSE(tab()->cloudNote()->isHidden());

    // Resetting the folder clears the path and turns the custom switch off, which hides the folder
    // row.
    click(tab()->resetFolderButton());
    EXPECT_EQ(settings.backupCustomPath(), QString());
    EXPECT_FALSE(settings.backupUseCustomPath());
    EXPECT_TRUE(tab()->customFolderRow()->isHidden());
}

TEST_F(BackupsTab, ARestoreIsParkedAndTheProgramRestarts)
{
    // The backup is made before the tab opens, so the picker lists it at index 1; the prompt is
    // chosen at first, so restore starts disabled.
    ASSERT_TRUE(backups->performBackup().succeeded());
    openTab();
    EXPECT_FALSE(tab()->restoreButton()->isEnabled());
    tab()->restorePicker()->setCurrentIndex(1);
    EXPECT_TRUE(tab()->restoreButton()->isEnabled());
    click(tab()->restoreButton());
    QMessageBox *box = tab()->openDialog();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), u("Obnoviť zálohu?"));
    EXPECT_TRUE(box->informativeText().contains(tab()->restorePicker()->itemText(1)));
    EXPECT_TRUE(box->informativeText().contains(u("aj nastavenia"))) << box->informativeText().toStdString();
    // Confirming parks the restore for the next start and restarts through the relauncher; the
    // test waits for the launch, then checks that one quit was asked for.
    confirm();
    ASSERT_TRUE(waitUntil([this] { return !launches.isEmpty(); }, 20000));
    EXPECT_TRUE(backups->hasPendingRestore());
    EXPECT_EQ(quits, 1);
    tab()->restorePicker()->setCurrentIndex(0);
    EXPECT_FALSE(tab()->restoreButton()->isEnabled());
}

TEST_F(BackupsTab, ARestoreThatIsRefusedSaysWhyAndKeepsRunning)
{
    // A file with a backup-style name but no zip content is listed like an archive; restoring it
    // fails, shows a message, parks nothing and does not restart.
    QDir().mkpath(defaultFolder());
    QFile bad(QDir(defaultFolder()).filePath(QStringLiteral("FennroTolm_backup_2026-03-01_10-00-00.zip")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a zip");
    bad.close();
    openTab();
    tab()->restorePicker()->setCurrentIndex(1);
    click(tab()->restoreButton());
    confirm();
    ASSERT_TRUE(waitUntil([this] { return !tab()->restoreMessage()->isHidden(); }, 20000));
    EXPECT_TRUE(launches.isEmpty());
    EXPECT_FALSE(backups->hasPendingRestore());
}

TEST_F(BackupsTab, ResetTakesAKeptBackupThenWipesStoreAndPreferencesAndRestarts)
{
    // The custom-path preference is set so the test can see it outlive the wipe, while the company
    // name and mail host must go.
    settings.companyName.set(QStringLiteral("Breza"));
    settings.backupUseCustomPath.set(false);
    preferences.setValue(QStringLiteral("smtp.host"), QStringLiteral("smtp.example.org"));
    openTab();
    click(tab()->resetButton());
    QMessageBox *box = tab()->openDialog();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), u("Resetovať všetky dáta?"));
    EXPECT_TRUE(box->informativeText().startsWith(u("Najprv sa vytvorí záloha")));
    // Cancelling changes nothing.
    box->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
    EXPECT_TRUE(archives().isEmpty());

    click(tab()->resetButton());
    confirm();
    // Waiting on the launch lets the whole reset be checked: an archive named prereset, tracking
    // stopped once, store and preferences wiped, and one quit.
    ASSERT_TRUE(waitUntil([this] { return !launches.isEmpty(); }, 20000));
    const QStringList made = archives();
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(made[0].contains(QStringLiteral("prereset"))) << made[0].toStdString();
    EXPECT_EQ(trackingStops, 1);
    EXPECT_TRUE(context->fetch(Query<FCPProject>()).isEmpty());
    EXPECT_TRUE(context->fetch(Query<Client>()).isEmpty());
    EXPECT_FALSE(preferences.contains(QStringLiteral("companyName")));
    EXPECT_FALSE(preferences.contains(QStringLiteral("smtp.host")));
    EXPECT_TRUE(preferences.contains(QStringLiteral("backup.useCustomPath")));
    EXPECT_EQ(quits, 1);
    // The backup is there to go back to.
    EXPECT_EQ(backups->listBackups().size(), 1);
}

TEST_F(BackupsTab, ARestoreOfTheArchiveBeforeAResetBringsBackTheSellerAndTheNumbering)
{
    // What the user had set up, beside the documents in the store.
    const QByteArray logo = pngBytes(QImage(8, 8, QImage::Format_RGB32));
    settings.companyName.set(QStringLiteral("Štúdio Breza"));
    settings.invoiceIBAN.set(QStringLiteral("SK3112000000198742637541"));
    settings.invoiceIsVatPayer.set(true);
    settings.setInvNumberFormat(InvoiceNumberFormat::prefixSlashYearSlashNum);
    // Seven invoices of this year in the chosen layout: the series goes on at 8.
    for (int n = 1; n <= 7; ++n) {
        Invoice::Fields fields;
        fields.typeRaw = QStringLiteral("invoice");
        // Numbers follow the chosen slash layout with three padded digits, so after seven the next
        // one is 008.
        fields.number = QStringLiteral("F/2026/%1").arg(n, 3, 10, QLatin1Char('0'));
        fields.issueDate = QDateTime(QDate(2026, 3, n), QTime(12, 0));
        context->insert(Invoice::create(fields));
    }
    ASSERT_TRUE(context->save());
    settings.setCompanyLogoData(logo);
    settings.setInvoiceStampData(QByteArray("stamp bytes"));
    preferences.setValue(QStringLiteral("smtp.host"), QStringLiteral("smtp.breza.sk"));
    keychain.setSecret(QLatin1String(SmtpService::kKeychainService), QLatin1String(SmtpService::kKeychainAccount),
                       QStringLiteral("tajné-heslo"));
    // Works out the next invoice number on a fixed day from the stored invoices and the current
    // settings; after the reset, the empty settings and store begin a new series in another
    // layout.
    const auto nextInvoiceNumber = [this] {
        return nextDocumentNumber(settings, InvoiceType::invoice, context->fetch(Query<Invoice>()),
                                  QDate(2026, 3, 10));
    };
    ASSERT_EQ(nextInvoiceNumber(), QStringLiteral("F/2026/008"));

    openTab();
    click(tab()->resetButton());
    confirm();
    ASSERT_TRUE(waitUntil([this] { return launches.size() == 1; }, 20000));
    ASSERT_EQ(settings.companyName(), QString());
    ASSERT_EQ(nextInvoiceNumber(), QStringLiteral("F2026001"));

    // After the restart, "Pred resetom" is chosen in the restore list.
    showTab(SettingsTab::general);
    showTab(SettingsTab::backups);
    // The pre-reset archive is the only one, so it sits at index 1 after the prompt.
    ASSERT_EQ(tab()->restorePicker()->count(), 2);
    EXPECT_TRUE(tab()->restorePicker()->itemText(1).contains(u("Pred resetom")));
    const QString archive = tab()->restorePicker()->itemData(1).toString();
    // The archive says what it holds, and holds no password.
    EXPECT_EQ(test::zipEntryNames(archive), (QStringList{u("morvanetolm.store"), u("preferences.json")}));
    // Every entry is searched for the password's bytes, not just the preferences file.
    for (const QString &name : test::zipEntryNames(archive))
        EXPECT_FALSE(test::zipEntry(archive, name).contains(QByteArray("tajné-heslo"))) << name.toStdString();
    tab()->restorePicker()->setCurrentIndex(1);
    click(tab()->restoreButton());
    confirm();
    ASSERT_TRUE(waitUntil([this] { return launches.size() == 2; }, 20000));

    // The next start puts the store and the preferences back before the store opens.
    window.reset();
    // The window and then the context are released before the restore is applied, so the store
    // file is not in use while it is replaced; its path is taken first because context is about to
    // go.
    const QString storeFile = context->filePath();
    context.reset();
    // This is the step a start takes before it opens the store; a restore that went wrong there
    // would show in failedRestoreAtStart.
    backups->applyPendingRestore();
    EXPECT_FALSE(backups->failedRestoreAtStart());
    QString error;
    context = ModelContext::open(storeFile, &error);
    ASSERT_TRUE(context) << error.toStdString();
    EXPECT_EQ(context->fetch(Query<Client>()).size(), 1);
    EXPECT_EQ(settings.companyName(), u("Štúdio Breza"));
    EXPECT_EQ(settings.invoiceIBAN(), QStringLiteral("SK3112000000198742637541"));
    EXPECT_TRUE(settings.invoiceIsVatPayer());
    EXPECT_EQ(settings.companyLogoData(), logo);
    EXPECT_EQ(settings.invoiceStampData(), QByteArray("stamp bytes"));
    EXPECT_EQ(preferences.textValue(QStringLiteral("smtp.host"), QString()), QStringLiteral("smtp.breza.sk"));
    // The series continues at 008 because both the restored format setting and the restored
    // invoices are back.
    EXPECT_EQ(nextInvoiceNumber(), QStringLiteral("F/2026/008"));
    // The password was never in the backup: it is asked for again.
    EXPECT_FALSE(keychain.secret(QLatin1String(SmtpService::kKeychainService),
                                 QLatin1String(SmtpService::kKeychainAccount)));
}

TEST_F(BackupsTab, AResetWhoseBackupFailsDeletesNothing)
{
    // The chosen backup folder is a file: nothing can be written there.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The custom path must be switched on for the blocked path to be used.
    settings.backupUseCustomPath.set(true);
    settings.backupCustomPath.set(blocked);
    settings.companyName.set(QStringLiteral("Breza"));
    openTab();
    click(tab()->resetButton());
    confirm();
    // The reset stops at its failed backup: the message explains, and the kept project, the kept
    // company name and the absence of any launch show nothing was wiped.
    ASSERT_TRUE(waitUntil([this] { return !tab()->resetMessage()->isHidden(); }, 20000));
    EXPECT_TRUE(tab()->resetMessage()->text().startsWith(u("Zálohu sa nepodarilo vytvoriť, preto sa nič nezmazalo.")));
    EXPECT_EQ(context->fetch(Query<FCPProject>()).size(), 1);
    EXPECT_EQ(settings.companyName(), QStringLiteral("Breza"));
    EXPECT_TRUE(launches.isEmpty());
}

} // namespace
