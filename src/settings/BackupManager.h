#pragma once

#include "model/StoreBackupSteps.h"
#include "model/StoreLocation.h"
#include "platform/TaskScheduler.h"
#include "settings/BackupCatalog.h"
#include "settings/BackupOutcome.h"
#include "tracking/EngineHooks.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tolm {

class AppSettings;
class Clock;
namespace backup {
struct BackupPlan;
struct RestorePlan;
}
class ModelContext;
class SyncFolders;

// Keeps restorable snapshots of the store: zip archives, each holding one complete copy of the store's
// database, in the backup folder.
//
// - Backups are taken 90 seconds after start(), then every 8 hours (or the interval the user chose),
//   10 seconds after the last of a run of store saves once the start-up backup has been taken and the
//   previous automatic backup written (the start-up one or a save-triggered one) is at least an hour old, on
//   request (backupNow, with an optional label) and, at the first start of a new version, before the
//   store opens. Every run goes through one serial worker: runs never overlap, and
//   each one reports how it ended (backupFinished and the caller's callback).
// - After every successful run, archives older than two calendar months are deleted, except those
//   taken before an update or a version change ("preupdate") or before all data were reset
//   ("prereset"); archives of earlier versions ("morvanetolm_", "strell_") are never deleted.
// - Each archive carries the preferences too (see preferences_snapshot), never the SMTP password.
// - A restore chosen in the settings is checked and parked as "_pending_restore.store" in the backup
//   folder, with the archive's preferences beside it; the next start puts both in place before the
//   store opens (the application restarts for it), or, when that fails, keeps the data as they were
//   and keeps the reason for the user. An archive made before backups carried the preferences restores
//   the store alone. When the store file is missing at start, the newest archive that restores is put
//   in place, with its preferences only where none of the user's are present (a new computer). An
//   archive is trusted in nothing: see backup::extractDatabase and checkStoreFile.
//
// All methods run on the thread that owns the manager (the main thread). The status reads list the
// folder each time they are asked.
class BackupManager : public QObject, public StoreBackupSteps, public BackupSchedule {
    Q_OBJECT
public:
    // Preferences read here besides the backup settings of AppSettings.
    static constexpr const char *kPendingRestoreKey = "morvanetolm.pendingRestore";
    static constexpr const char *kLastLaunchedVersionKey = "morvanetolm.lastLaunchedVersion";

    static constexpr double kStartupBackupDelay = 90.0;
    static constexpr double kSaveQuietPeriod = 10.0;
    static constexpr qint64 kSaveBackupSpacingSeconds = 3600;
    static constexpr qint64 kDefaultIntervalHours = 8;
    static constexpr int kKeptMonths = 2;
    // The largest database a restore accepts.
    static constexpr qint64 kMaxStoreBytes = qint64(4) << 30;

    struct Setup {
        AppSettings *settings = nullptr;           // required
        std::optional<StoreLocation> store;        // absent: the standard location
        QString appVersion;                        // the running version; empty counts as "0"
        const Clock *clock = nullptr;              // absent: the system clock
        TaskScheduler *scheduler = nullptr;        // absent: the application's scheduler
        const SyncFolders *syncFolders = nullptr;  // absent: no folder counts as online
        QString documentsFolder;                   // empty: the user's documents folder
        qint64 maxStoreBytes = kMaxStoreBytes;
        backup::FileDateReader fileDates;          // empty: the files' creation dates
    };

    explicit BackupManager(Setup setup, QObject *parent = nullptr);
    // Waits for a run in progress; queued runs are dropped.
    ~BackupManager() override;

    // ---- Folder and status

    // The backup folder, made when it does not exist (a failure is left to the runs to report): the
    // folder the user chose ("backup.useCustomPath" and a non-empty "backup.customPath"), else
    // "FENNRO Tolm Backup" in the documents folder. Settled anew at every use.
    QString backupFolderURL() const;
    // The folder used when the user has chosen none.
    QString defaultBackupFolder() const;
    // Whether the backup folder lies inside a folder that a sync client keeps online.
    bool isCloudFolder() const;
    std::optional<QDateTime> lastBackupDate() const;
    int backupCount() const;
    QList<BackupItem> listBackups() const;
    qint64 folderSize() const;

    // True while a run or a restore is queued or in progress.
    bool isBusy() const { return m_working || !m_jobs.isEmpty(); }
    std::optional<BackupOutcome> lastBackupOutcome() const { return m_lastBackup; }
    // The last restore: parked from the settings, applied at this start, or refused.
    std::optional<RestoreOutcome> lastRestoreOutcome() const { return m_lastRestore; }
    // A restore waits for the next start.
    bool hasPendingRestore() const;
    // The restore chosen in the settings that could not be put in place at this start (the data stayed
    // as they were): the user is told why.
    std::optional<RestoreOutcome> failedRestoreAtStart() const { return m_failedRestoreAtStart; }

    // ---- Backups

    using BackupDone = std::function<void(const BackupOutcome &)>;
    // Queues one run and returns at once; `done` (and backupFinished) follow on this thread. The update
    // installer passes the label "preupdate", the reset of all data "prereset".
    void backupNow(const QString &label = QString(), BackupDone done = {});
    // One run on the calling thread (waiting for a run in progress first). For the start-up step.
    BackupOutcome performBackup(const QString &label = QString());

    // ---- Restores

    using RestoreDone = std::function<void(const RestoreOutcome &)>;
    // Checks the archive and parks its database for the next start, on the worker; `done` (and
    // restoreFinished) follow on this thread. On success the application should restart.
    void restore(const QString &archive, RestoreDone done = {});
    // The same on the calling thread; with `pending` false the database replaces the store at once,
    // which only a closed store allows (the start-up steps).
    RestoreOutcome restoreBackup(const QString &archive, bool pending);

    // ---- Schedule

    // Starts the automatic backups (once; later calls do nothing). Returns at once.
    void start() override;
    // Save-triggered backups follow this context's saves.
    void watchSaves(ModelContext &context);
    // (Re)starts the repeating timer from the interval preferences; the first firing comes one
    // interval from now. Called by start() and whenever the interval preferences change.
    void scheduleBackupTimer();
    // A save of the store: (re)starts the quiet period after which a backup is taken, unless the
    // start-up backup is still to come or the last automatic one is less than an hour old.
    void scheduleDebouncedBackup();

    // ---- Start-up steps, before the store opens (in this order)

    void backupBeforeVersionChange() override;
    void applyPendingRestore() override;
    void restoreLatestIfStoreMissing() override;

signals:
    void busyChanged(bool busy);
    void backupFinished(const tolm::BackupOutcome &outcome);
    void restoreFinished(const tolm::RestoreOutcome &outcome);

private:
    struct Shared;
    using Job = std::function<TaskScheduler::Task()>;

    QDateTime now() const;
    QString folderPath() const;
    backup::BackupPlan backupPlan(const QString &label) const;
    backup::RestorePlan restorePlan(const QString &archive) const;
    void enqueue(Job job);
    void runNextJob();
    void finishBackup(const BackupOutcome &outcome, const BackupDone &done);
    // The start-up backup and a save-triggered one.
    void backupAutomatically();
    void finishRestore(const RestoreOutcome &outcome, bool parked, const RestoreDone &done);

    Setup m_setup;
    StoreLocation m_store;
    std::shared_ptr<Shared> m_shared;
    QList<Job> m_jobs;
    bool m_working = false;
    bool m_started = false;
    TaskScheduler::TimerId m_timer = 0;
    TaskScheduler::TimerId m_debounce = 0;
    QDateTime m_lastAutoBackup; // the last start-up or save-triggered backup written (or running); invalid until the first
    bool m_startupBackupDue = false; // from start() until the start-up backup
    std::optional<BackupOutcome> m_lastBackup;
    std::optional<RestoreOutcome> m_lastRestore;
    std::optional<RestoreOutcome> m_failedRestoreAtStart;
};

} // namespace tolm
