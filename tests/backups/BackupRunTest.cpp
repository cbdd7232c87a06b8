/*
 * Runs whole backups through the fixture's BackupManager and inspects the resulting archives on
 * disk. It checks what each archive holds and how it is named, and that the preferences leave out
 * keys tied to this computer. It checks that a copy taken under a concurrent writer still has
 * every committed row, and that each kind of failure reports itself and leaves no archive or
 * working file. The fixture clock stands still unless a test advances it, so runs within a test
 * share one stamp. The last test shows that backups asked for together queue on the scheduler and
 * run one after another.
 */
#include "BackupFixture.h"

#include "model/StoreFileCheck.h"
#include "model/WorkSession.h"
#include "settings/BackupRun.h"
#include "settings/PreferencesSnapshot.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSignalSpy>

#include <atomic>
#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>
#include <thread>

namespace tolm::test {

namespace {

class BackupRunTest : public BackupFixture {
protected:
    // The database inside an archive, written out to a file of its own.
    QString unpacked(const QString &archive)
    {
        // The same path serves every call, so the previous copy is removed before the entry is
        // written out again.
        const QString copy = m_dir.filePath(QStringLiteral("unpacked.store"));
        QFile::remove(copy);
        writeFile(copy, zipEntry(archive, QStringLiteral("morvanetolm.store")));
        return copy;
    }
};

TEST_F(BackupRunTest, AnArchiveHoldsOneCheckedCopyOfTheStoreAndThePreferencesNamedForWhatTheyAre)
{
    makeStore(store(), {QStringLiteral("Svadba"), QStringLiteral("Reklama")});
    const BackupOutcome outcome = manager().performBackup();
    ASSERT_TRUE(outcome.succeeded()) << outcome.message.toStdString();
    EXPECT_EQ(outcome.archive, inFolder(QStringLiteral("FennroTolm_backup_2025-03-07_14-05-09.zip")));
    // Exactly these two entries, in this order, and nothing else.
    EXPECT_EQ(zipEntryNames(outcome.archive),
              (QStringList{QStringLiteral("morvanetolm.store"), QStringLiteral("preferences.json")}));
    const QString copy = unpacked(outcome.archive);
    // The copy must pass the store file check and hold both projects.
    EXPECT_EQ(checkStoreFile(copy), StoreFileProblem::None);
    EXPECT_EQ(projectNamesIn(copy), (QStringList{QStringLiteral("Reklama"), QStringLiteral("Svadba")}));
    // The working copy is gone; the archive is all that is left.
    EXPECT_EQ(archivesInFolder(), QStringList{QStringLiteral("FennroTolm_backup_2025-03-07_14-05-09.zip")});
    ASSERT_TRUE(manager().lastBackupOutcome());
    EXPECT_TRUE(manager().lastBackupOutcome()->succeeded());
}

// The preferences go into a backup without the keys of this computer: put back later or on another
// computer, they would move its backups, start a restore nobody chose there (a backup taken while a
// chosen restore waits for the restart) or pass over a version's first start.
TEST_F(BackupRunTest, AnArchivesPreferencesLeaveOutTheKeysOfThisComputer)
{
    makeStore(store(), {QStringLiteral("A")});
    m_preferences.setValue(QStringLiteral("companyName"), QStringLiteral("Štúdio Breza"));
    // Two backup-folder keys plus the manager's keys for a waiting restore and the last launched
    // version; all four must be left out.
    const QVariantMap thisComputer{
        {QStringLiteral("backup.useCustomPath"), false},
        {QStringLiteral("backup.customPath"), m_dir.filePath(QStringLiteral("inde"))},
        {QLatin1String(BackupManager::kPendingRestoreKey), true},
        {QLatin1String(BackupManager::kLastLaunchedVersionKey), QStringLiteral("1.5.2")},
    };
    for (auto it = thisComputer.begin(); it != thisComputer.end(); ++it)
        m_preferences.setValue(it.key(), it.value());
    const BackupOutcome outcome = manager().performBackup();
    ASSERT_TRUE(outcome.succeeded()) << outcome.message.toStdString();
    QString error;
    const std::optional<QVariantMap> carried =
        preferences_snapshot::read(zipEntry(outcome.archive, QLatin1String(preferences_snapshot::kEntryName)), &error);
    ASSERT_TRUE(carried) << error.toStdString();
    EXPECT_EQ(carried->value(QStringLiteral("companyName")).toString(), QStringLiteral("Štúdio Breza"));
    for (auto it = thisComputer.begin(); it != thisComputer.end(); ++it)
        EXPECT_FALSE(carried->contains(it.key())) << it.key().toStdString();
}

TEST_F(BackupRunTest, ALabelledRunPutsTheLabelBeforeTheStamp)
{
    makeStore(store(), {QStringLiteral("A")});
    EXPECT_EQ(QFileInfo(manager().performBackup(QStringLiteral("preupdate")).archive).fileName(),
              QStringLiteral("FennroTolm_backup_preupdate_2025-03-07_14-05-09.zip"));
}

TEST_F(BackupRunTest, WithoutAStoreFileNothingIsWritten)
{
    const BackupOutcome outcome = manager().performBackup();
    EXPECT_EQ(outcome.result, BackupOutcome::Result::Skipped);
    EXPECT_TRUE(archivesInFolder().isEmpty());
}

TEST_F(BackupRunTest, ABackupTakenWhileAnotherConnectionWritesHoldsTheNewestRows)
{
    makeStore(store(), {QStringLiteral("Základ")});
    QString error;
    // A second connection, separate from the manager, holds the store open while the backups run.
    auto context = ModelContext::open(store(), &error);
    ASSERT_TRUE(context) << error.toStdString();
    ProjectPtr project = context->fetchFirst(Query<FCPProject>());
    ASSERT_TRUE(project);
    // Rows committed by the writer before the run stay in its write-ahead log (no checkpoint yet).
    for (int i = 0; i < 200; ++i) {
        auto session = WorkSession::create(project, QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC).addSecs(i * 60));
        session->setEndedAt(session->startedAt().addSecs(30));
        session->setActiveDuration(30);
    }
    // After the save this project exists only in the log, so finding it in every archive proves
    // the copy reads the log.
    context->insert(FCPProject::create(QStringLiteral("Najnovší"), std::nullopt, QStringLiteral("#112233"),
                                       QStringLiteral("FCP"), 0, QDateTime(QDate(2025, 3, 7), QTime(14, 0), Qt::UTC)));
    ASSERT_TRUE(context->save());
    // A non-empty -wal file shows the commit has not yet been checkpointed into the main file.
    ASSERT_TRUE(QFileInfo(store() + QStringLiteral("-wal")).size() > 0);

    // Another connection keeps writing while the backups run.
    std::atomic_bool stop = false;
    // Counts UPDATEs that succeeded, so the test can tell the writer really ran alongside the
    // backups.
    std::atomic_int written = 0;
    std::thread writer([&] {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(store()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // Waits up to 5000 ms for a lock instead of failing at once while a backup holds the
        // database.
        sqlite3_busy_timeout(db, 5000);
        while (!stop) {
            if (sqlite3_exec(db, "UPDATE FCPProject SET notes = coalesce(notes, '') || 'x' WHERE name = 'Základ'", nullptr, nullptr,
                             nullptr) == SQLITE_OK)
                ++written;
        }
        sqlite3_close(db);
    });
    QList<BackupOutcome> outcomes;
    for (int i = 0; i < 3; ++i) {
        outcomes << manager().performBackup(QStringLiteral("run%1").arg(i));
        // Advancing the clock one second gives each run its own stamp as well as its own label.
        m_clock.advance(1);
    }
    // The writer is stopped and joined before any check, so written is final and no thread
    // outlives the captured locals.
    stop = true;
    writer.join();
    EXPECT_GT(written, 0);
    for (const BackupOutcome &outcome : outcomes) {
        ASSERT_TRUE(outcome.succeeded()) << outcome.message.toStdString();
        const QString copy = unpacked(outcome.archive);
        EXPECT_EQ(checkStoreFile(copy), StoreFileProblem::None);
        EXPECT_EQ(projectNamesIn(copy), (QStringList{QStringLiteral("Najnovší"), QStringLiteral("Základ")}));
        QString openError;
        auto backup = ModelContext::open(copy, &openError);
        ASSERT_TRUE(backup) << openError.toStdString();
        // All 200 sessions from the log are there, not a partial set.
        EXPECT_EQ(backup->count(Query<WorkSession>()), 200);
    }
}

TEST_F(BackupRunTest, AFolderNameWithAnApostropheAndSpacesWorks)
{
    makeStore(store(), {QStringLiteral("A")});
    // The path has spaces, apostrophes and non-ASCII letters, all of which must survive the copy.
    const QString folder = m_dir.filePath(QStringLiteral("Moje zálohy/Peter's 'backup' folder"));
    m_settings.backupUseCustomPath.set(true);
    m_settings.backupCustomPath.set(folder);
    const BackupOutcome outcome = manager().performBackup();
    ASSERT_TRUE(outcome.succeeded()) << outcome.message.toStdString();
    // The archive lands directly in the chosen folder, which the run creates.
    EXPECT_EQ(QFileInfo(outcome.archive).absolutePath(), folder);
    EXPECT_EQ(manager().backupCount(), 1);
    EXPECT_EQ(projectNamesIn(unpacked(outcome.archive)), QStringList{QStringLiteral("A")});
}

TEST_F(BackupRunTest, FailuresAreReportedAndLeaveNoPartialArchive)
{
    makeStore(store(), {QStringLiteral("A")});
    QSignalSpy finished(&manager(), &BackupManager::backupFinished);

    // The chosen folder cannot be made: a file stands where it should be.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked"));
    // A regular file at blocked makes creating blocked/zálohy impossible.
    writeFile(blocked, "a file");
    m_settings.backupUseCustomPath.set(true);
    m_settings.backupCustomPath.set(blocked + QStringLiteral("/zálohy"));
    BackupOutcome outcome = manager().performBackup();
    EXPECT_EQ(outcome.result, BackupOutcome::Result::Failed);
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("zálohy"))) << outcome.message.toStdString();
    // Back to the default folder for the next two cases.
    m_settings.backupUseCustomPath.set(false);

    // The archive cannot be put under its name (a folder of that name is in the way).
    QDir().mkpath(inFolder(QStringLiteral("FennroTolm_backup_2025-03-07_14-05-09.zip")));
    outcome = manager().performBackup();
    EXPECT_EQ(outcome.result, BackupOutcome::Result::Failed);
    EXPECT_FALSE(outcome.message.isEmpty());
    // The directory is removed first so that archivesInFolder sees only what the run itself left.
    QDir(inFolder(QStringLiteral("FennroTolm_backup_2025-03-07_14-05-09.zip"))).removeRecursively();
    EXPECT_TRUE(archivesInFolder().isEmpty()) << archivesInFolder().join(QLatin1Char(' ')).toStdString();

    // The store is no database at all.
    writeFile(store(), QByteArray(8192, 'x'));
    outcome = manager().performBackup();
    EXPECT_EQ(outcome.result, BackupOutcome::Result::Failed);
    EXPECT_TRUE(archivesInFolder().isEmpty()) << archivesInFolder().join(QLatin1Char(' ')).toStdString();

    // One backupFinished signal per run, all three of them failures.
    ASSERT_EQ(finished.size(), 3);
    // The signal carries the outcome as its first argument.
    EXPECT_FALSE(finished.at(2).at(0).value<BackupOutcome>().succeeded());
    EXPECT_FALSE(manager().lastBackupOutcome()->succeeded());
}

TEST_F(BackupRunTest, AFullDiskFailsTheRunWithoutLeavingFilesBehind)
{
    // A store large enough that its copy cannot be written under the file-size limit below, which
    // the system enforces like a full disk (EFBIG instead of ENOSPC).
    QStringList names;
    for (int i = 0; i < 3000; ++i)
        names << QStringLiteral("Projekt s dlhým názvom číslo %1").arg(i);
    makeStore(store(), names);
    // Guards the premise: the store must exceed 256 KiB, four times the limit set below.
    ASSERT_GT(QFileInfo(store()).size(), 256 * 1024);
    QDir().mkpath(defaultFolder());

    struct rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    // Without ignoring SIGXFSZ, going past the limit would kill the test process instead of
    // failing the write with EFBIG.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = before;
    limited.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const BackupOutcome outcome = manager().performBackup();
    // Limit and handler are restored right after the run, before any expectation, so a failing
    // check cannot leave them in force for later tests.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(outcome.result, BackupOutcome::Result::Failed);
    EXPECT_FALSE(outcome.message.isEmpty());
    EXPECT_TRUE(archivesInFolder().isEmpty()) << archivesInFolder().join(QLatin1Char(' ')).toStdString();
    // The store itself is untouched.
    EXPECT_EQ(projectNamesIn(store()).size(), 3000);
}

TEST_F(BackupRunTest, RunsAskedForTogetherTakeTurnsAndEachReports)
{
    makeStore(store(), {QStringLiteral("A")});
    QStringList done;
    manager().backupNow(QStringLiteral("one"), [&](const BackupOutcome &o) { done << QFileInfo(o.archive).fileName(); });
    manager().backupNow(QStringLiteral("two"), [&](const BackupOutcome &o) { done << QFileInfo(o.archive).fileName(); });
    EXPECT_TRUE(manager().isBusy());
    // One at a time: the second is only started once the first has come back.
    EXPECT_EQ(m_scheduler.pendingBackgroundWork(), 1);
    // Both backups finish here, so runPending also runs work queued while it is running.
    m_scheduler.runPending();
    EXPECT_FALSE(manager().isBusy());
    // Both names share a stamp because the clock did not move; the order shows the first request
    // was served first.
    EXPECT_EQ(done, (QStringList{QStringLiteral("FennroTolm_backup_one_2025-03-07_14-05-09.zip"),
                                 QStringLiteral("FennroTolm_backup_two_2025-03-07_14-05-09.zip")}));
}

} // namespace
} // namespace tolm::test
