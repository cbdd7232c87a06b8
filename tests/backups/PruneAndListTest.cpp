/*
 * Fills the default backup folder with three-byte files given set dates through the fixture. It
 * then checks what a successful run prunes and what the list, count, last date and folder size
 * report. It also checks which folder the manager picks, whether that folder counts as synced, and
 * which leftovers a schedule start removes. Every test starts with a one-project store so runs can
 * succeed. Tests that need archives without a readable date must build the manager through
 * managerWithUndated.
 */
#include "BackupFixture.h"

#include <QFile>

namespace tolm::test {

namespace {

class PruneAndListTest : public BackupFixture {
protected:
    void SetUp() override
    {
        // A valid store lets a backup run succeed and go on to prune.
        makeStore(store(), {QStringLiteral("A")});
        QDir().mkpath(defaultFolder());
    }
    void place(const QString &name, const std::optional<QDateTime> &date)
    {
        // Each file is three bytes; the folder size expected below counts on that.
        writeFile(inFolder(name), "zip");
        if (date)
            dateArchive(name, *date);
    }
    // An archive whose date cannot be read.
    void placeUndated(const QString &name)
    {
        writeFile(inFolder(name), "zip");
        // Recorded so that managerWithUndated reports no date for this name.
        m_undated << name;
    }

    BackupManager &managerWithUndated()
    {
        // The wrapper only takes effect if this call builds the manager, so it must come before
        // any manager() call in a test.
        if (!m_manager) {
            BackupManager::Setup s = setup();
            auto dated = s.fileDates;
            // Wraps the fixture's date source: names in m_undated get no date, and all others go
            // through the original.
            s.fileDates = [this, dated](const QFileInfo &file) -> std::optional<QDateTime> {
                if (m_undated.contains(file.fileName()))
                    return std::nullopt;
                return dated(file);
            };
            m_manager = std::make_unique<BackupManager>(s);
        }
        return *m_manager;
    }

    QStringList m_undated;
};

TEST_F(PruneAndListTest, ARunDeletesArchivesOlderThanTwoCalendarMonthsAndKeepsTheProtectedOnes)
{
    // Now is 7 March 2025, 14:05:09: the cut-off is 7 January 2025, 14:05:09 local time.
    const QDateTime now = m_clock.now();
    const QDateTime cutoff(QDate(2025, 1, 7), QTime(14, 5, 9));
    // One day before the cut-off: deleted.
    place(QStringLiteral("FennroTolm_backup_2025-01-06_10-00-00.zip"), cutoff.addDays(-1));
    // One second before: deleted, so any archive strictly older than the cut-off goes.
    place(QStringLiteral("FennroTolm_backup_2025-01-07_14-05-08.zip"), cutoff.addSecs(-1));
    // Exactly at the cut-off: kept.
    place(QStringLiteral("FennroTolm_backup_2025-01-07_14-05-09.zip"), cutoff);
    place(QStringLiteral("FennroTolm_backup_2025-02-01_10-00-00.zip"), QDateTime(QDate(2025, 2, 1), QTime(10, 0)));
    // These are years old but labelled, of the earlier names or with an upper-case extension, and
    // none of them is pruned.
    place(QStringLiteral("FennroTolm_backup_preupdate_2024-01-01_10-00-00.zip"), now.addYears(-1));
    place(QStringLiteral("FennroTolm_backup_preupdate_v1-4_to_v1-5_2024-01-01_10-00-00.zip"), now.addYears(-1));
    place(QStringLiteral("FennroTolm_backup_prereset_2024-01-01_10-00-00.zip"), now.addYears(-1));
    place(QStringLiteral("morvanetolm_2023-05-01.zip"), now.addYears(-2));
    place(QStringLiteral("strell_2022-05-01.zip"), now.addYears(-3));
    place(QStringLiteral("FennroTolm_backup_2020-01-01_10-00-00.ZIP"), now.addYears(-5));
    // With no readable date it cannot be judged old, so it stays.
    placeUndated(QStringLiteral("FennroTolm_backup_2019-01-01_10-00-00.zip"));

    const BackupOutcome outcome = managerWithUndated().performBackup();
    ASSERT_TRUE(outcome.succeeded()) << outcome.message.toStdString();
    // Sorted names: the two old unlabelled files are gone and the run's own archive was added.
    EXPECT_EQ(archivesInFolder(), (QStringList{
                                      QStringLiteral("FennroTolm_backup_2019-01-01_10-00-00.zip"),
                                      QStringLiteral("FennroTolm_backup_2020-01-01_10-00-00.ZIP"),
                                      QStringLiteral("FennroTolm_backup_2025-01-07_14-05-09.zip"),
                                      QStringLiteral("FennroTolm_backup_2025-02-01_10-00-00.zip"),
                                      QStringLiteral("FennroTolm_backup_2025-03-07_14-05-09.zip"),
                                      QStringLiteral("FennroTolm_backup_prereset_2024-01-01_10-00-00.zip"),
                                      QStringLiteral("FennroTolm_backup_preupdate_2024-01-01_10-00-00.zip"),
                                      QStringLiteral("FennroTolm_backup_preupdate_v1-4_to_v1-5_2024-01-01_10-00-00.zip"),
                                      QStringLiteral("morvanetolm_2023-05-01.zip"),
                                      QStringLiteral("strell_2022-05-01.zip"),
                                  }));
}

TEST_F(PruneAndListTest, AFailedRunPrunesNothing)
{
    place(QStringLiteral("FennroTolm_backup_2020-01-01_10-00-00.zip"), m_clock.now().addYears(-5));
    writeFile(store(), "not a database");
    EXPECT_FALSE(manager().performBackup().succeeded());
    // The old archive survives because pruning only follows a successful run.
    EXPECT_TRUE(archivesInFolder().contains(QStringLiteral("FennroTolm_backup_2020-01-01_10-00-00.zip")));
}

TEST_F(PruneAndListTest, TheListShowsCurrentAndEarlierArchivesNewestFirst)
{
    place(QStringLiteral("FennroTolm_backup_2025-02-01_10-00-00.zip"), QDateTime(QDate(2025, 2, 1), QTime(10, 0)));
    place(QStringLiteral("morvanetolm_2025-02-10.zip"), QDateTime(QDate(2025, 2, 10), QTime(9, 30)));
    place(QStringLiteral("strell_2025-02-20.zip"), QDateTime(QDate(2025, 2, 20), QTime(9, 30)));
    place(QStringLiteral("FennroTolm_backup_preupdate_2025-01-01_10-00-00.zip"), QDateTime(QDate(2025, 1, 1), QTime(10, 0)));
    placeUndated(QStringLiteral("FennroTolm_backup_2019-01-01_10-00-00.zip"));
    // Neither file is an archive. The hidden file is skipped entirely, while the pending file
    // still counts toward the size.
    writeFile(inFolder(QStringLiteral("_pending_restore.store")), "x");
    writeFile(inFolder(QStringLiteral(".FennroTolm_backup_hidden.zip")), "x");

    BackupManager &backups = managerWithUndated();
    QStringList shown;
    for (const BackupItem &item : backups.listBackups())
        shown << item.displayName();
    // Listed newest first. Neither the strell_ file nor the undated archive is listed, and hours
    // carry no leading zero.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("10. 2. 2025, 9:30"), QStringLiteral("1. 2. 2025, 10:00"),
                                  QStringLiteral("⚠️ Pred aktualizáciou  ·  1. 1. 2025, 10:00")}));
    // The undated archive is counted but not listed and does not set the date.
    EXPECT_EQ(backups.backupCount(), 4);
    // The newest dated listed archive; the later strell_ file does not count.
    EXPECT_EQ(backups.lastBackupDate(), QDateTime(QDate(2025, 2, 10), QTime(9, 30)));
    // Five three-byte files, the strell_ one included, plus the one-byte pending file.
    EXPECT_EQ(backups.folderSize(), 5 * 3 + 1); // five archives and the pending file; hidden files not counted
}

TEST_F(PruneAndListTest, AnEmptyOrUnreadableFolderHasNoBackups)
{
    m_settings.backupUseCustomPath.set(true);
    m_settings.backupCustomPath.set(m_dir.filePath(QStringLiteral("nothing-here")));
    // A folder that does not exist gives zero, no date, an empty list and size zero.
    EXPECT_EQ(manager().backupCount(), 0);
    EXPECT_EQ(manager().lastBackupDate(), std::nullopt);
    EXPECT_TRUE(manager().listBackups().isEmpty());
    EXPECT_EQ(manager().folderSize(), 0);
    const QString file = m_dir.filePath(QStringLiteral("a-file"));
    writeFile(file, "x");
    // A path naming a file is treated the same way.
    m_settings.backupCustomPath.set(file);
    EXPECT_EQ(manager().backupCount(), 0);
    EXPECT_TRUE(manager().listBackups().isEmpty());
}

TEST_F(PruneAndListTest, TheFolderIsTheChosenOneOrTheDefaultInDocuments)
{
    EXPECT_EQ(manager().backupFolderURL(), defaultFolder());
    // Asking for the folder creates it.
    EXPECT_TRUE(QFileInfo(defaultFolder()).isDir());
    // Chosen but empty: the default.
    m_settings.backupUseCustomPath.set(true);
    // Custom path switched on but empty: the default.
    EXPECT_EQ(manager().backupFolderURL(), defaultFolder());
    const QString chosen = m_dir.filePath(QStringLiteral("Sync/Zálohy"));
    m_settings.backupCustomPath.set(chosen);
    EXPECT_EQ(manager().backupFolderURL(), chosen);
    // The chosen folder is created too.
    EXPECT_TRUE(QFileInfo(chosen).isDir());
    // Chosen but switched off: the default again.
    m_settings.backupUseCustomPath.set(false);
    EXPECT_EQ(manager().backupFolderURL(), defaultFolder());
}

TEST_F(PruneAndListTest, AFolderInsideASyncedFolderIsOnline)
{
    const QString synced = m_dir.filePath(QStringLiteral("Dropbox"));
    QDir().mkpath(synced);
    m_sync.setRoots({synced});
    EXPECT_FALSE(manager().isCloudFolder());
    m_settings.backupUseCustomPath.set(true);
    // A folder below the synced root counts, and so does the root itself.
    m_settings.backupCustomPath.set(synced + QStringLiteral("/Tolm/zálohy"));
    EXPECT_TRUE(manager().isCloudFolder());
    m_settings.backupCustomPath.set(synced);
    EXPECT_TRUE(manager().isCloudFolder());
    // A sibling whose name only begins like the synced folder is not inside it.
    m_settings.backupCustomPath.set(synced + QStringLiteral(" kópia"));
    // Matching works by folder, not string prefix: this sibling shares the root's leading
    // characters but lies outside it.
    EXPECT_FALSE(manager().isCloudFolder());
}

TEST_F(PruneAndListTest, LeftoversOfInterruptedRunsAreRemovedWhenTheScheduleStarts)
{
    // A backup working copy, a restore working copy and a partial archive with a random suffix.
    const QStringList leftovers{QStringLiteral("_tmp_2025-03-01_10-00-00.store"),
                                QStringLiteral("_restore_tmp_1740000000.store"),
                                QStringLiteral("FennroTolm_backup_2025-03-01_10-00-00.zip.aB3dE9")};
    // A finished archive, a waiting restore and an unrelated file must all stay.
    const QStringList kept{QStringLiteral("FennroTolm_backup_2025-03-01_10-00-00.zip"),
                           QStringLiteral("_pending_restore.store"), QStringLiteral("poznámky.txt")};
    for (const QString &name : leftovers + kept)
        writeFile(inFolder(name), "x");
    manager().start();
    // The removal is queued work, so it happens only once the scheduler runs it.
    m_scheduler.runPending();
    QStringList expected = kept;
    // archivesInFolder returns sorted names, so the expectation is sorted too.
    expected.sort();
    EXPECT_EQ(archivesInFolder(), expected);
}

} // namespace
} // namespace tolm::test
