/*
 * Coordinates backups and restores of the store for its owning thread: it builds plans from the
 * settings, queues them as jobs on one background worker, and reports outcomes through signals and
 * callbacks on its own thread. Jobs run one at a time from m_jobs. Each job returns a follow-up
 * task that the scheduler runs back on the manager's thread; that task clears m_working and starts
 * the next job. The run lock in the shared state is held by every worker run and by the blocking
 * start-up steps, so a blocking call waits for a run in progress. Automatic backups come from a
 * start-up single shot, a repeating timer and a save debounce, all driven by the injected
 * scheduler and clock.
 */
#include "settings/BackupManager.h"

#include "model/AppSettings.h"
#include "model/ModelContext.h"
#include "platform/Clock.h"
#include "platform/SyncFolders.h"
#include "settings/BackupLog.h"
#include "settings/BackupNames.h"
#include "settings/BackupRun.h"
#include "settings/BackupTexts.h"
#include "settings/PreferencesSnapshot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

#include <utility>

namespace tolm {

// What the worker shares with the manager: runs hold the lock while they work, so none overlaps
// another or outlives the manager. `closing` is read and written under the lock.
struct BackupManager::Shared {
    // Held for the whole of each run, by worker jobs and by performBackup, restoreBackup and
    // applyPendingRestore, so file work in the backup folder and on the store never happens twice
    // at once.
    QMutex runLock;
    // Set by the destructor under the lock, so a job that reaches the lock after the manager is
    // gone skips its work and never touches the manager.
    bool closing = false;
};

// Fills each optional dependency left empty in Setup with its default: the system clock, the
// shared Qt scheduler, the documents folder and version "0". The store location is settled once,
// here.
BackupManager::BackupManager(Setup setup, QObject *parent)
    : QObject(parent), m_setup(std::move(setup)), m_store(m_setup.store.value_or(StoreLocation::standard())),
      m_shared(std::make_shared<Shared>())
{
    // Every method dereferences settings without a check; only this assertion guards it.
    Q_ASSERT(m_setup.settings);
    if (!m_setup.clock)
        m_setup.clock = &SystemClock::shared();
    if (!m_setup.scheduler)
        m_setup.scheduler = &QtTaskScheduler::shared();
    if (m_setup.documentsFolder.isEmpty())
        m_setup.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty version would be stored as the last launched one, which backupBeforeVersionChange
    // reads as a first launch and never backs up for; "0" lets the next real version count as a
    // change.
    if (m_setup.appVersion.isEmpty())
        m_setup.appVersion = QStringLiteral("0");
}

// Cancels both pending timers first, so neither fires into a half-destroyed object. Then it waits
// on the run lock for a run in progress and sets closing, so a job already handed to the scheduler
// but not yet started skips its work. Jobs still in m_jobs are simply destroyed with the list.
BackupManager::~BackupManager()
{
    for (TaskScheduler::TimerId id : {m_timer, m_debounce})
        if (id)
            m_setup.scheduler->cancel(id);
    // Blocks until a running job has left its critical section; the Shared state outlives the
    // manager because each worker lambda holds its own shared_ptr to it.
    QMutexLocker waitForTheRun(&m_shared->runLock);
    m_shared->closing = true;
}

QDateTime BackupManager::now() const { return m_setup.clock->now(); }

// ---- Folder and status

QString BackupManager::folderPath() const
{
    const AppSettings &settings = *m_setup.settings;
    const QString custom = settings.backupCustomPath();
    // A custom path counts only when it is enabled and non-empty. A relative one is resolved
    // against the home folder, so "Backups/x" becomes "<home>/Backups/x"; cleanPath drops "." and
    // ".." parts.
    if (settings.backupUseCustomPath() && !custom.isEmpty())
        return QDir::cleanPath(QDir::home().absoluteFilePath(custom));
    return defaultBackupFolder();
}

QString BackupManager::defaultBackupFolder() const
{
    // The documents folder from Setup, which defaults to the system's writable documents location,
    // joined with the fixed folder name.
    return QDir(m_setup.documentsFolder).filePath(QLatin1String(backup::kFolderName));
}

QString BackupManager::backupFolderURL() const
{
    const QString folder = folderPath();
    // Unlike folderPath, this creates the folder. A failure is only logged, because runBackup and
    // parkRestore create the folder again and report the failure themselves.
    if (!QDir().mkpath(folder))
        qCWarning(lcBackup) << "cannot create the backup folder" << folder;
    return folder;
}

bool BackupManager::isCloudFolder() const
{
    // False when no SyncFolders was given; otherwise whatever contains answers for the folder as
    // it is settled now.
    return m_setup.syncFolders && m_setup.syncFolders->contains(folderPath());
}

std::optional<QDateTime> BackupManager::lastBackupDate() const
{
    // Every status read goes through backupFolderURL, so asking for a status also creates the
    // folder.
    return backup::lastBackupDate(backupFolderURL(), m_setup.fileDates);
}

int BackupManager::backupCount() const
{
    // The Listing rule counts archives of earlier versions too, but not those of the oldest
    // prefix.
    return int(backup::archivesIn(backupFolderURL(), backup::ArchiveUse::Listing).size());
}

QList<BackupItem> BackupManager::listBackups() const
{
    return backup::listBackups(backupFolderURL(), m_setup.fileDates);
}

qint64 BackupManager::folderSize() const { return backup::folderSize(backupFolderURL()); }

bool BackupManager::hasPendingRestore() const
{
    // True from a successful parking (finishRestore) until applyPendingRestore removes the key at
    // the next start.
    return m_setup.settings->preferences().boolValue(QLatin1String(kPendingRestoreKey), false);
}

// ---- The worker

void BackupManager::enqueue(Job job)
{
    // busyChanged(true) is emitted only on the change from idle to busy, so a burst of requests
    // emits it once.
    const bool wasBusy = isBusy();
    m_jobs.append(std::move(job));
    if (!wasBusy)
        emit busyChanged(true);
    // Starts the worker if it is idle; otherwise the job waits until the running job's follow-up
    // calls runNextJob.
    runNextJob();
}

void BackupManager::runNextJob()
{
    // m_working allows only one job at a time to be handed to the scheduler, so jobs run one after
    // another in queue order.
    if (m_working || m_jobs.isEmpty())
        return;
    m_working = true;
    // The job is taken off the queue before it runs, so while it runs isBusy rests on m_working
    // alone.
    m_setup.scheduler->runInBackground(this, [this, shared = m_shared, job = m_jobs.takeFirst()] {
        TaskScheduler::Task next;
        {
            QMutexLocker lock(&shared->runLock);
            if (!shared->closing)
                next = job();
        }
        // Runs on the manager's thread, and only while the manager exists.
        return [this, next] {
            if (next)
                next();
            // Cleared only after the follow-up has run. A finish callback that queues a new job
            // therefore finds the worker still busy, and the new job is started by the runNextJob
            // call below.
            m_working = false;
            if (!isBusy())
                emit busyChanged(false);
            runNextJob();
        };
    });
}

// ---- Backups

namespace {

// Dates the run: its stamp, and the age beyond which archives are pruned (two calendar months).
void dateRun(backup::BackupPlan &plan, const QDateTime &at)
{
    plan.at = at;
    // Months are counted on the local calendar: a run on the 15th of a month at 14:00 prunes
    // archives older than 14:00 on the 15th two months earlier.
    plan.pruneBefore = at.toLocalTime().addMonths(-BackupManager::kKeptMonths);
    if (!plan.pruneBefore.isValid())
        plan.pruneBefore = at;
}

} // namespace

backup::BackupPlan BackupManager::backupPlan(const QString &label) const
{
    // Reads on the manager's thread everything a run needs from the settings: store file, folder,
    // label, date reader and a snapshot of the preferences. The time is left to dateRun, so it
    // records when the run starts rather than when it was queued.
    backup::BackupPlan plan;
    plan.storeFile = m_store.storeFile();
    plan.folder = folderPath();
    plan.label = label;
    plan.dates = m_setup.fileDates;
    plan.preferences = preferences_snapshot::take(m_setup.settings->preferences());
    return plan;
}

void BackupManager::backupNow(const QString &label, BackupDone done)
{
    // The folder is settled now; the time when the run starts.
    enqueue([this, plan = backupPlan(label), clock = m_setup.clock, done = std::move(done)]() mutable {
        // Read from the captured clock on the worker, so a queued run's stamp, archive name and
        // prune cut-off all follow its actual start.
        dateRun(plan, clock->now());
        const BackupOutcome outcome = backup::runBackup(plan);
        // The outcome is reported by this follow-up, which runs on the manager's thread.
        return TaskScheduler::Task([this, outcome, done] { finishBackup(outcome, done); });
    });
}

BackupOutcome BackupManager::performBackup(const QString &label)
{
    // The blocking twin of backupNow. The plan is made here, the lock makes the run wait for a
    // worker run in progress, and the run is dated once it holds the lock.
    backup::BackupPlan plan = backupPlan(label);
    BackupOutcome outcome;
    {
        QMutexLocker lock(&m_shared->runLock);
        dateRun(plan, now());
        outcome = backup::runBackup(plan);
    }
    // Called after the lock is released, so a handler that starts another blocking run does not
    // wait on a lock its own thread holds.
    finishBackup(outcome, {});
    return outcome;
}

void BackupManager::finishBackup(const BackupOutcome &outcome, const BackupDone &done)
{
    // A Skipped run is recorded and signalled like any other finished run; only the log line
    // differs.
    if (outcome.result == BackupOutcome::Result::Skipped)
        qCInfo(lcBackup) << "no store file yet: nothing to back up";
    m_lastBackup = outcome;
    emit backupFinished(outcome);
    if (done)
        done(outcome);
}

// ---- Restores

backup::RestorePlan BackupManager::restorePlan(const QString &archive) const
{
    // The time is taken when the restore is requested; parkRestore uses it to name its work file.
    return {archive, m_store, folderPath(), m_setup.maxStoreBytes, now()};
}

void BackupManager::restore(const QString &archive, RestoreDone done)
{
    // Always parks for the next start and never replaces the open store; finishRestore sets the
    // pending key only on success.
    enqueue([this, plan = restorePlan(archive), done = std::move(done)] {
        const RestoreOutcome outcome = backup::parkRestore(plan);
        return TaskScheduler::Task([this, outcome, done] { finishRestore(outcome, true, done); });
    });
}

RestoreOutcome BackupManager::restoreBackup(const QString &archive, bool pending)
{
    const backup::RestorePlan plan = restorePlan(archive);
    RestoreOutcome outcome;
    std::optional<QVariantMap> preferences;
    {
        QMutexLocker lock(&m_shared->runLock);
        // With pending true this parks like restore, but blocking. With false, restoreNow installs
        // the database at once and hands back the archive's preferences when it carries any.
        outcome = pending ? backup::parkRestore(plan) : backup::restoreNow(plan, &preferences);
    }
    // A store restored in place of a missing one brings its preferences only to a computer that has
    // none of the user's (a new one): preferences present belong to the data the user last worked with.
    Preferences &current = m_setup.settings->preferences();
    if (outcome.succeeded && preferences && !preferences_snapshot::holdsUserValues(current))
        preferences_snapshot::putBack(current, *preferences);
    // pending is passed as parked, so only a parking run sets the pending-restore key.
    finishRestore(outcome, pending, {});
    return outcome;
}

void BackupManager::finishRestore(const RestoreOutcome &outcome, bool parked, const RestoreDone &done)
{
    // applyPendingRestore checks this key at the next start, so only a parked restore that
    // succeeded sets it; an applied or failed restore leaves it alone.
    if (parked && outcome.succeeded)
        m_setup.settings->preferences().setValue(QLatin1String(kPendingRestoreKey), true);
    m_lastRestore = outcome;
    emit restoreFinished(outcome);
    if (done)
        done(outcome);
}

// ---- Schedule

void BackupManager::start()
{
    // m_started guards against a second start and also gates the save-triggered backups set up by
    // watchSaves.
    if (m_started)
        return;
    m_started = true;
    TaskScheduler &scheduler = *m_setup.scheduler;
    // Runs on the worker under the run lock like every job, so it never meets the working files of
    // a live run. The folder is captured now.
    enqueue([folder = folderPath()] {
        backup::removeLeftovers(folder);
        return TaskScheduler::Task();
    });
    // Set before the single shot, so saves during the start-up delay wait for the start-up backup
    // instead of taking their own.
    m_startupBackupDue = true;
    scheduler.singleShot(this, kStartupBackupDelay, [this] {
        m_startupBackupDue = false;
        backupAutomatically();
    });
    scheduleBackupTimer();
    const AppSettings &settings = *m_setup.settings;
    // Only the two interval keys restart the timer. A restart resets the count, so the next timed
    // backup comes a full interval after the change.
    connect(&settings.preferences(), &Preferences::changed, this, [this, &settings](const QString &key) {
        if (key == settings.backupUseCustomInterval.key() || key == settings.backupCustomIntervalHours.key())
            scheduleBackupTimer();
    });
}

void BackupManager::watchSaves(ModelContext &context)
{
    // May be connected before start(): saves are ignored until m_started is set.
    connect(&context, &ModelContext::saved, this, [this] {
        if (m_started)
            scheduleDebouncedBackup();
    });
}

void BackupManager::scheduleBackupTimer()
{
    TaskScheduler &scheduler = *m_setup.scheduler;
    if (m_timer)
        scheduler.cancel(m_timer);
    const AppSettings &settings = *m_setup.settings;
    const qint64 chosen = settings.backupCustomIntervalHours();
    // The custom interval applies only when it is enabled and positive: 12 with the option on
    // gives 12 hours (43200 seconds); 0, or the option off, gives 8.
    const qint64 hours = settings.backupUseCustomInterval() && chosen > 0 ? chosen : kDefaultIntervalHours;
    // Timed runs go through backupNow, not backupAutomatically, so they neither wait for nor move
    // the one-hour spacing of save-triggered backups.
    m_timer = scheduler.repeating(this, double(hours) * 3600.0, [this] { backupNow(); });
}

void BackupManager::scheduleDebouncedBackup()
{
    TaskScheduler &scheduler = *m_setup.scheduler;
    // Every save cancels the pending shot, so a run of saves ends in one check 10 seconds after
    // the last save.
    if (m_debounce)
        scheduler.cancel(m_debounce);
    m_debounce = scheduler.singleShot(this, kSaveQuietPeriod, [this] {
        // Cleared first, so the destructor and the next save do not cancel a timer that has
        // already fired.
        m_debounce = 0;
        const QDateTime at = now();
        // The start-up backup, still to come, takes these saves too; after it, or after an earlier
        // save-triggered one, the next comes an hour later at the soonest.
        if (m_startupBackupDue)
            return;
        // For example, an automatic backup counted at 10:00 and a quiet period ending at 10:40
        // give 2400 seconds, under 3600, so nothing runs. The saves are not kept for later; only a
        // later save starts a new quiet period.
        if (m_lastAutoBackup.isValid() && m_lastAutoBackup.secsTo(at) < kSaveBackupSpacingSeconds)
            return;
        backupAutomatically();
    });
}

void BackupManager::backupAutomatically()
{
    // Counted from now, so that the saves while it waits or runs start no second one; a run that wrote
    // no archive does not count, and the next saves try again.
    const QDateTime before = std::exchange(m_lastAutoBackup, now());
    // counted tells this run's stamp apart from a later one's: the earlier value is put back only
    // if no other automatic backup has moved m_lastAutoBackup since.
    backupNow(QString(), [this, before, counted = m_lastAutoBackup](const BackupOutcome &outcome) {
        if (!outcome.succeeded() && m_lastAutoBackup == counted)
            m_lastAutoBackup = before;
    });
}

// ---- Start-up steps

void BackupManager::backupBeforeVersionChange()
{
    Preferences &preferences = m_setup.settings->preferences();
    const QString key = QLatin1String(kLastLaunchedVersionKey);
    const QString last = preferences.textValue(key, QString());
    const QString current = m_setup.appVersion;
    // An empty stored version means no version has been launched yet, so nothing is backed up; the
    // current version is stored in every case.
    if (!last.isEmpty() && last != current) {
        // Blocking, because the store must be copied before it opens; the version-change label
        // keeps the archive from ever being pruned.
        const BackupOutcome outcome = performBackup(backup::versionChangeLabel(last, current));
        if (outcome.succeeded())
            qCInfo(lcBackup) << "backed up the store of version" << last << "as" << outcome.archive;
    }
    preferences.setValue(key, current);
}

void BackupManager::applyPendingRestore()
{
    Preferences &preferences = m_setup.settings->preferences();
    const QString key = QLatin1String(kPendingRestoreKey);
    // Nothing to do unless a parking succeeded before the last exit.
    if (!preferences.boolValue(key, false))
        return;
    // The parked files are looked for in the backup folder as it is settled now.
    const QDir folder(backupFolderURL());
    const QString pending = folder.filePath(QLatin1String(backup::kPendingRestoreFile));
    const QString pendingPreferences = folder.filePath(QLatin1String(backup::kPendingPreferencesFile));
    RestoreOutcome outcome;
    if (QFileInfo::exists(pending)) {
        // The parked preferences are read before the store is touched: both come back, or neither.
        std::optional<QVariantMap> values;
        if (QFileInfo::exists(pendingPreferences)) {
            QFile file(pendingPreferences);
            QString error;
            // The size is checked before reading, so an oversized file is never loaded; each
            // failure is kept as text for the user's message.
            if (file.size() > preferences_snapshot::kMaxBytes)
                error = QStringLiteral("%1 is too large").arg(pendingPreferences);
            else if (!file.open(QIODevice::ReadOnly))
                error = file.errorString();
            else
                values = preferences_snapshot::read(file.readAll(), &error);
            // Preferences that fail to read refuse the whole restore, and the store is then left
            // untouched.
            if (!values)
                outcome = {false, pending, backup::BackupTexts::preferencesRefused(error)};
        }
        // Installs when there is no preferences file (an archive made without them) or when they
        // were read.
        if (!QFileInfo::exists(pendingPreferences) || values) {
            QMutexLocker lock(&m_shared->runLock);
            outcome = backup::installParkedRestore(pending, m_store, m_setup.maxStoreBytes);
        }
        if (outcome.succeeded && values)
            preferences_snapshot::putBack(preferences, *values);
        // Both parked files are removed whatever the outcome, and the key is removed below, so a
        // refused restore is not tried again at every start.
        for (const QString &file : {pending, pendingPreferences}) {
            if (QFileInfo::exists(file) && !QFile::remove(file))
                qCWarning(lcBackup) << "could not remove" << file;
        }
    } else {
        qCWarning(lcBackup) << "a restore was waiting, but" << pending << "is gone";
        outcome = {false, pending, backup::BackupTexts::parkedRestoreMissing(pending)};
    }
    preferences.remove(key);
    // Only a failure here is kept for failedRestoreAtStart; finishRestore with parked false does
    // not set the key again.
    if (!outcome.succeeded)
        m_failedRestoreAtStart = outcome;
    finishRestore(outcome, false, {});
}

void BackupManager::restoreLatestIfStoreMissing()
{
    // Runs only when the store file is absent; an existing store is never replaced here.
    if (QFileInfo::exists(m_store.storeFile()))
        return;
    // Candidates follow the RestoreWhenMissing rule, so archives of the oldest prefix are tried
    // too.
    const QList<QFileInfo> candidates = backup::restoreCandidates(backupFolderURL(), m_setup.fileDates);
    if (candidates.isEmpty())
        return;
    // The newest archive that restores: a damaged newest one does not leave the user with no data.
    for (const QFileInfo &archive : candidates) {
        // Installs at once (pending false). Each failure is already reported through
        // restoreFinished; if every candidate fails, the store stays missing.
        if (restoreBackup(archive.absoluteFilePath(), false).succeeded)
            return;
    }
}

} // namespace tolm
