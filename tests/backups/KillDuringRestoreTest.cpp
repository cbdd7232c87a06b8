#include "BackupFixture.h"

#include "model/StoreFileCheck.h"
#include "model/StoreInstall.h"

#include <QFile>
#include <QRandomGenerator>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace tolm::test {

namespace {

class KillDuringRestoreTest : public BackupFixture {};

// A restore killed at any moment (kill -9, a power cut) leaves a store that opens: the old one or the
// new one, whole.
TEST_F(KillDuringRestoreTest, AStoreKilledMidRestoreStillOpens)
{
    // Two stores that differ in every page, large enough that a restore takes a while.
    QStringList first, second;
    for (int i = 0; i < 4000; ++i) {
        first << QStringLiteral("Prvý projekt %1").arg(i);
        second << QStringLiteral("Druhý projekt %1").arg(i);
    }
    makeStore(m_dir.filePath(QStringLiteral("first.store")), first);
    makeStore(m_dir.filePath(QStringLiteral("second.store")), second);
    QDir().mkpath(defaultFolder());
    const QString archiveA = inFolder(QStringLiteral("FennroTolm_backup_a_2025-01-01_10-00-00.zip"));
    const QString archiveB = inFolder(QStringLiteral("FennroTolm_backup_b_2025-01-01_10-00-00.zip"));
    writeZip(archiveA, {{QStringLiteral("_tmp_a.store"), fileBytes(m_dir.filePath(QStringLiteral("first.store")))}});
    writeZip(archiveB, {{QStringLiteral("_tmp_b.store"), fileBytes(m_dir.filePath(QStringLiteral("second.store")))}});
    writeFile(store(), fileBytes(m_dir.filePath(QStringLiteral("first.store"))));
    manager(); // made before the fork, so the child only restores

    QRandomGenerator random(25);
    int killedMidway = 0;
    for (int round = 0; round < 24; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Restores the two archives in turn until it is killed.
            for (int i = 0;; ++i)
                m_manager->restoreBackup(i % 2 ? archiveA : archiveB, false);
        }
        // Once the child is restoring (its staged copy has appeared), at a random moment.
        const QString staged = storeStagingFile(location());
        for (int waited = 0; waited < 10000 && !QFileInfo::exists(staged); ++waited)
            usleep(1000);
        usleep(useconds_t(random.bounded(0, 40000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        if (QFileInfo::exists(staged))
            ++killedMidway;

        // What the next start finds: the store and no companion that belongs to another file.
        QString detail;
        ASSERT_EQ(checkStoreFile(store(), &detail), StoreFileProblem::None) << "round " << round << ": "
                                                                          << detail.toStdString();
        const QStringList names = projectNamesIn(store());
        ASSERT_EQ(names.size(), 4000) << "round " << round;
        EXPECT_TRUE(names.first().startsWith(QStringLiteral("Prvý")) || names.first().startsWith(QStringLiteral("Druhý")))
            << names.first().toStdString();
    }
    // Most kills hit a restore half-way (its staged copy was still there).
    EXPECT_GT(killedMidway, 0);
}

} // namespace
} // namespace tolm::test
