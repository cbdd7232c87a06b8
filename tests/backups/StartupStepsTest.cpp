/*
 * Tests the start-up steps that PersistenceController::open runs with the backup manager before
 * the store is used: a backup when the recorded last-launched version differs from the running
 * one, then a parked restore, then a restore from the newest archive that opens when the store
 * file is missing, and otherwise a new empty store. startApplication opens the store as the
 * application does and returns its sorted project names, so each test compares one list. The
 * helpers build small stores with makeStore, pack them into zip archives in the default backup
 * folder and give each archive a date with dateArchive. The last launched version and the
 * pending-restore flag live in the fixture's preferences, which the tests set and read directly.
 */
#include "BackupFixture.h"

#include "model/PersistenceController.h"

#include <QFile>

namespace tolm::test {

namespace {

class StartupStepsTest : public BackupFixture {
protected:
    // Opens the store as the application does at start, with the backup steps first.
    QStringList startApplication()
    {
        // An open that fails returns a one-item list holding the failure text, so the test shows
        // it as a list mismatch and goes on.
        QString failure;
        auto controller = PersistenceController::open(location(), manager(), &failure);
        if (!controller)
            return {QStringLiteral("<failed: %1>").arg(failure)};
        QStringList names;
        for (const auto &project : controller->mainContext().fetch(Query<FCPProject>()))
            names << project->name();
        // Sorted because the fetch order is not part of what these tests check.
        names.sort();
        return names;
    }
    QString lastLaunchedVersion() const
    {
        // The "<absent>" default makes a missing key show up distinctly in a failed expectation.
        return m_preferences.textValue(QLatin1String(BackupManager::kLastLaunchedVersionKey), QStringLiteral("<absent>"));
    }
    void setLastLaunchedVersion(const QString &version)
    {
        m_preferences.setValue(QLatin1String(BackupManager::kLastLaunchedVersionKey), version);
    }
    // Parks a restore of a store holding `name`, as the settings window does before the restart.
    void parkRestoreOf(const QString &name)
    {
        // The parked content comes from its own store file, so it differs from whatever the main
        // store holds.
        const QString other = m_dir.filePath(QStringLiteral("parked.store"));
        makeStore(other, {name});
        QDir().mkpath(defaultFolder());
        writeZip(inFolder(QStringLiteral("FennroTolm_backup_chosen_2025-01-01_10-00-00.zip")),
                 {{QStringLiteral("_tmp_2025-01-01_10-00-00.store"), fileBytes(other)}});
        // The test requires this call to leave a pending restore rather than replace the store at
        // once; the replacement is left to the next start.
        ASSERT_TRUE(manager().restoreBackup(inFolder(QStringLiteral("FennroTolm_backup_chosen_2025-01-01_10-00-00.zip")),
                                            true)
                        .succeeded);
        ASSERT_TRUE(manager().hasPendingRestore());
    }
    // An archive of a store holding `name`.
    void archiveOf(const QString &archiveName, const QString &name, const QDateTime &date)
    {
        // The source store is named after the archive, so several calls in one test never
        // overwrite one another's source.
        const QString other = m_dir.filePath(QStringLiteral("for-%1.store").arg(archiveName));
        makeStore(other, {name});
        QDir().mkpath(defaultFolder());
        writeZip(inFolder(archiveName), {{QStringLiteral("_tmp_x.store"), fileBytes(other)}});
        // The archive's date, not its name, decides which one counts as newest, as the
        // missing-store test below shows.
        dateArchive(archiveName, date);
    }
};

TEST_F(StartupStepsTest, TheFirstStartTakesNoBackupAndRecordsTheVersion)
{
    // No last-launched version is recorded yet, so the start takes no version backup and only
    // records the running version.
    makeStore(store(), {QStringLiteral("A")});
    EXPECT_EQ(startApplication(), QStringList{QStringLiteral("A")});
    EXPECT_TRUE(archivesInFolder().isEmpty());
    EXPECT_EQ(lastLaunchedVersion(), QStringLiteral("1.5.2"));
}

TEST_F(StartupStepsTest, ANewVersionBacksUpTheStoreOnceBeforeItOpens)
{
    makeStore(store(), {QStringLiteral("Pred aktualizáciou")});
    setLastLaunchedVersion(QStringLiteral("1.4"));
    EXPECT_EQ(startApplication(), QStringList{QStringLiteral("Pred aktualizáciou")});
    // The archive name holds the old and new versions with dots turned to dashes, followed by the
    // fixture clock's time.
    const QString archive = QStringLiteral("FennroTolm_backup_preupdate_v1-4_to_v1-5-2_2025-03-07_14-05-09.zip");
    EXPECT_EQ(archivesInFolder(), QStringList{archive});
    EXPECT_EQ(lastLaunchedVersion(), QStringLiteral("1.5.2"));
    // The same version again: no further backup.
    m_clock.advance(60);
    // With the version recorded by the first start, a second start finds nothing to back up, so
    // the folder still holds one archive.
    m_manager.reset();
    startApplication();
    EXPECT_EQ(archivesInFolder(), QStringList{archive});
}

TEST_F(StartupStepsTest, TheStepsRunInOrderBackupThenPendingRestoreThenRestoreWhenMissing)
{
    makeStore(store(), {QStringLiteral("Starý obsah")});
    setLastLaunchedVersion(QStringLiteral("1.4"));
    parkRestoreOf(QStringLiteral("Zvolená záloha"));
    // An older archive that step 3 would restore if it acted.
    archiveOf(QStringLiteral("FennroTolm_backup_2025-01-01_09-00-00.zip"), QStringLiteral("Najnovšia záloha"),
              QDateTime(QDate(2025, 3, 1), QTime(9, 0)));

    // The parked content wins. The version backup ran first, and the archive fallback did nothing
    // because a store file existed.
    EXPECT_EQ(startApplication(), QStringList{QStringLiteral("Zvolená záloha")});
    // Step 1 archived the store as the previous version left it, before step 2 replaced it.
    const QString versionArchive = inFolder(QStringLiteral("FennroTolm_backup_preupdate_v1-4_to_v1-5-2_2025-03-07_14-05-09.zip"));
    // The store entry inside the version archive is written out to a file so its project names can
    // be read.
    writeFile(m_dir.filePath(QStringLiteral("check.store")), zipEntry(versionArchive, QStringLiteral("morvanetolm.store")));
    EXPECT_EQ(projectNamesIn(m_dir.filePath(QStringLiteral("check.store"))), QStringList{QStringLiteral("Starý obsah")});
    // Step 2 consumed the parked restore.
    EXPECT_FALSE(QFileInfo::exists(inFolder(QStringLiteral("_pending_restore.store"))));
    EXPECT_FALSE(manager().hasPendingRestore());
}

TEST_F(StartupStepsTest, APendingFlagWithoutItsFileLeavesTheStoreAndIsCleared)
{
    makeStore(store(), {QStringLiteral("A")});
    const QByteArray before = fileBytes(store());
    // The flag says a restore is waiting, but no parked file exists.
    m_preferences.setValue(QLatin1String(BackupManager::kPendingRestoreKey), true);
    manager().applyPendingRestore();
    EXPECT_EQ(fileBytes(store()), before);
    EXPECT_FALSE(m_preferences.contains(QLatin1String(BackupManager::kPendingRestoreKey)));
    // The user chose a restore and gets none: they are told.
    ASSERT_TRUE(manager().failedRestoreAtStart());
    EXPECT_TRUE(manager().failedRestoreAtStart()->message.contains(QStringLiteral("_pending_restore.store")));
}

// The archive with a different name prefix is newest by date and is the one restored, so names do
// not decide the order.
TEST_F(StartupStepsTest, AMissingStoreIsRestoredFromTheNewestArchiveThatRestores)
{
    archiveOf(QStringLiteral("FennroTolm_backup_2025-03-01_10-00-00.zip"), QStringLiteral("Starší"),
              QDateTime(QDate(2025, 3, 1), QTime(10, 0)));
    archiveOf(QStringLiteral("morvanetolm_2025-03-02.zip"), QStringLiteral("Novší s predošlým menom"),
              QDateTime(QDate(2025, 3, 2), QTime(10, 0)));
    archiveOf(QStringLiteral("FennroTolm_backup_2025-02-01_10-00-00.zip"), QStringLiteral("Najstarší"),
              QDateTime(QDate(2025, 2, 1), QTime(10, 0)));
    EXPECT_EQ(startApplication(), QStringList{QStringLiteral("Novší s predošlým menom")});
}

TEST_F(StartupStepsTest, ADamagedNewestArchiveFallsBackToTheNextOne)
{
    archiveOf(QStringLiteral("FennroTolm_backup_2025-03-01_10-00-00.zip"), QStringLiteral("Dobrá"),
              QDateTime(QDate(2025, 3, 1), QTime(10, 0)));
    // A file that is not a zip carries the newest date, so it is tried first and fails to restore.
    writeFile(inFolder(QStringLiteral("strell_newest.zip")), "not a zip");
    dateArchive(QStringLiteral("strell_newest.zip"), QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
    EXPECT_EQ(startApplication(), QStringList{QStringLiteral("Dobrá")});
    // lastRestoreOutcome reports the archive that did restore, not the damaged one tried before
    // it.
    ASSERT_TRUE(manager().lastRestoreOutcome());
    EXPECT_TRUE(manager().lastRestoreOutcome()->succeeded);
}

TEST_F(StartupStepsTest, WithoutStoreOrArchiveANewEmptyStoreIsMade)
{
    // With nothing to restore from, the store file is created empty.
    EXPECT_EQ(startApplication(), QStringList());
    EXPECT_TRUE(QFileInfo::exists(store()));
}

} // namespace
} // namespace tolm::test
