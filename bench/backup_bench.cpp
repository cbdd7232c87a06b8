// Backing up and restoring a store at the size of several years of heavy use (100,000 sessions; see
// support/BenchStore.h): the copy through SQLite, its check, the zip archive; and back again.
#include "model/StoreFileCheck.h"
#include "model/StoreSnapshot.h"
#include "settings/BackupArchive.h"
#include "settings/BackupRun.h"
#include "support/BenchStore.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

using namespace tolm;
using namespace tolm::bench;

namespace {

// One temporary directory shared by every benchmark in this file. It is created on the first call
// and, as a function-local static, lives until the program exits.
QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

// Both the timed backup runs and the restores use this folder. installParkedRestore looks for the
// parked file here, so the restore benchmark depends on this path staying the same.
QString backupFolder() { return QDir(workDir().path()).filePath(QStringLiteral("backups")); }

// Processor time of this (single-threaded) program, in milliseconds: what a run costs apart from
// waiting for the disk and for other programs.
double cpuMs()
{
    // CLOCK_PROCESS_CPUTIME_ID counts processor time of the whole process. The result is
    // milliseconds, for example 2 s and 500,000,000 ns give 2,500 ms.
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// One whole backup run: copy, check, archive (nothing to prune).
BackupOutcome backUp(int run)
{
    backup::BackupPlan plan;
    plan.storeFile = heavyStorePath();
    plan.folder = backupFolder();
    plan.label = QStringLiteral("bench");
    // Adding `run` seconds gives each whole run its own time within one process, for example run 3
    // is 14:00:03.
    plan.at = QDateTime(QDate(2025, 3, 7), QTime(14, 0)).addSecs(run);
    plan.pruneBefore = plan.at.addMonths(-2);
    return backup::runBackup(plan);
}

// The parts of a run, timed one by one.
void BM_BackupStore(benchmark::State &state)
{
    // Calling this once before the loop keeps whatever its first call costs out of the timed
    // iterations.
    heavyStorePath();
    double copyMs = 0, checkMs = 0, zipMs = 0, totalMs = 0, totalCpuMs = 0;
    qint64 archiveBytes = 0;
    int run = 0;
    for (auto _ : state) {
        // Any copy and archive left by the previous iteration are removed, so each step writes
        // fresh files.
        const QString copy = QDir(workDir().path()).filePath(QStringLiteral("copy.store"));
        const QString archive = QDir(workDir().path()).filePath(QStringLiteral("copy.zip"));
        QFile::remove(copy);
        QFile::remove(archive);
        QElapsedTimer timer;
        timer.start();
        QString error;
        if (!snapshotStore(heavyStorePath(), copy, &error))
            state.SkipWithError(qPrintable(error));
        // Each part's elapsed nanoseconds are turned into milliseconds and summed. The sums are
        // divided by the iteration count after the loop.
        copyMs += timer.nsecsElapsed() / 1e6;
        timer.restart();
        if (checkStoreFile(copy, &error) != StoreFileProblem::None)
            state.SkipWithError(qPrintable(error));
        checkMs += timer.nsecsElapsed() / 1e6;
        timer.restart();
        // The archive gets a single entry named morvanetolm.store, read from the copy just
        // checked.
        if (!backup::writeArchive(archive, {{QStringLiteral("morvanetolm.store"), copy, {}}}, &error))
            state.SkipWithError(qPrintable(error));
        zipMs += timer.nsecsElapsed() / 1e6;
        // Overwritten every iteration, so the printed size is that of the last archive.
        archiveBytes = QFileInfo(archive).size();

        // And the whole run as the manager makes it, with its flush to the disk.
        timer.restart();
        const double cpuBefore = cpuMs();
        // The pre-increment makes the timed runs start at 1. BM_RestoreStore uses 0 for its own
        // backup.
        const BackupOutcome outcome = backUp(++run);
        if (!outcome.succeeded())
            state.SkipWithError(qPrintable(outcome.message));
        totalMs += timer.nsecsElapsed() / 1e6;
        totalCpuMs += cpuMs() - cpuBefore;
    }
    // With Iterations(5) set below, n is 5, and every counter is a per-run average.
    const double n = double(state.iterations());
    state.counters["copy_ms"] = copyMs / n;
    state.counters["check_ms"] = checkMs / n;
    state.counters["zip_ms"] = zipMs / n;
    state.counters["run_ms"] = totalMs / n;
    state.counters["run_cpu_ms"] = totalCpuMs / n;
    // Sizes are divided by 1,048,576 to print mebibytes.
    std::printf("backup of a %.1f MB store (%d sessions): copy %.0f ms, check %.0f ms, zip %.0f ms; whole run "
                "%.0f ms (processor %.0f ms); archive %.1f MB\n",
                QFileInfo(heavyStorePath()).size() / 1048576.0, kSessions, copyMs / n, checkMs / n, zipMs / n, totalMs / n,
                totalCpuMs / n, archiveBytes / 1048576.0);
}
BENCHMARK(BM_BackupStore)->Unit(benchmark::kMillisecond)->Iterations(5);

// Restoring that archive: parked for the next start (read out, checked), then put in place.
void BM_RestoreStore(benchmark::State &state)
{
    // One backup is made before the loop, and its archive is restored in every iteration.
    const BackupOutcome made = backUp(0);
    if (!made.succeeded()) {
        state.SkipWithError(qPrintable(made.message));
        return;
    }
    const StoreLocation target(QDir(workDir().path()).filePath(QStringLiteral("restored")));
    double parkMs = 0, installMs = 0, nowMs = 0, nowCpuMs = 0;
    for (auto _ : state) {
        // The two size arguments here and below are both 4 GiB (4 << 30 = 4,294,967,296 bytes).
        const backup::RestorePlan plan{made.archive, target, backupFolder(), qint64(4) << 30,
                                       QDateTime::currentDateTime()};
        QElapsedTimer timer;
        timer.start();
        // The order matters: parking writes _pending_restore.store into the backup folder, and the
        // install step that follows reads that file.
        RestoreOutcome outcome = backup::parkRestore(plan);
        if (!outcome.succeeded)
            state.SkipWithError(qPrintable(outcome.message));
        parkMs += timer.nsecsElapsed() / 1e6;
        timer.restart();
        outcome = backup::installParkedRestore(QDir(backupFolder()).filePath(QStringLiteral("_pending_restore.store")),
                                               target, qint64(4) << 30);
        if (!outcome.succeeded)
            state.SkipWithError(qPrintable(outcome.message));
        installMs += timer.nsecsElapsed() / 1e6;
        timer.restart();
        const double cpuBefore = cpuMs();
        std::optional<QVariantMap> preferences;
        // The third path restores the same plan at once and hands back any preferences it finds
        // through the optional.
        outcome = backup::restoreNow(plan, &preferences);
        if (!outcome.succeeded)
            state.SkipWithError(qPrintable(outcome.message));
        nowMs += timer.nsecsElapsed() / 1e6;
        nowCpuMs += cpuMs() - cpuBefore;
    }
    const double n = double(state.iterations());
    state.counters["park_ms"] = parkMs / n;
    state.counters["apply_at_start_ms"] = installMs / n;
    state.counters["restore_now_ms"] = nowMs / n;
    state.counters["restore_now_cpu_ms"] = nowCpuMs / n;
    std::printf("restore: parked for the next start %.0f ms, applied at the start %.0f ms; restored at once %.0f ms "
                "(processor %.0f ms)\n",
                parkMs / n, installMs / n, nowMs / n, nowCpuMs / n);
}
BENCHMARK(BM_RestoreStore)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
