/*
 * Carries out single backup and restore runs on whatever thread calls them, with no state of its
 * own: each takes a plan and returns an outcome. runBackup copies the store into a working file,
 * checks it, zips it with the preferences, then prunes. parkRestore extracts and checks an
 * archive's database and parks it with its preferences for the next start. restoreNow and
 * installParkedRestore stage a checked database and install it over the store. Working files are
 * cleared before use and removed on failure, and every refusal is logged and returned as text for
 * the user.
 */
#include "settings/BackupRun.h"

#include "model/StoreFileCheck.h"
#include "model/StoreInstall.h"
#include "model/StoreSnapshot.h"
#include "settings/BackupArchive.h"
#include "settings/BackupLog.h"
#include "settings/BackupNames.h"
#include "settings/BackupTexts.h"
#include "settings/PreferencesSnapshot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace tolm::backup {

namespace {

BackupOutcome failedBackup(const BackupPlan &plan, const QString &message, const QString &logged)
{
    // The user sees message; the log gets the raw detail, unquoted.
    qCWarning(lcBackup).noquote() << "backup failed:" << logged;
    BackupOutcome outcome;
    outcome.result = BackupOutcome::Result::Failed;
    outcome.label = plan.label;
    outcome.at = plan.at;
    outcome.message = message;
    return outcome;
}

RestoreOutcome refused(const QString &archive, const QString &message)
{
    qCWarning(lcBackup).noquote() << "restore of" << archive << "refused:" << message;
    return {false, archive, message};
}

// Checks a database file read out of an archive; removes it when it is refused.
std::optional<QString> refusal(const QString &file)
{
    QString detail;
    const StoreFileProblem problem = checkStoreFile(file, &detail);
    if (problem == StoreFileProblem::None)
        return std::nullopt;
    // Removes the refused file, so a failed check leaves no working file behind.
    QFile::remove(file);
    return BackupTexts::databaseRefused(problem, detail);
}

// Reads the archive's database out into `target` and checks it; the refusal when it is not taken.
std::optional<QString> extractChecked(const QString &archive, const QString &target, qint64 maxBytes)
{
    QFile::remove(target); // a working file an interrupted run left behind
    QString detail;
    const ArchiveProblem problem = extractDatabase(archive, target, maxBytes, &detail);
    // Archive problems refuse before any file check; a database that was extracted is then checked
    // as a store file.
    if (problem != ArchiveProblem::None)
        return BackupTexts::archiveRefused(problem, detail, maxBytes);
    return refusal(target);
}

// The preferences an archive carries, checked that they read; `values` stays empty for an archive
// without them (made before backups carried them). The refusal when they cannot be read.
std::optional<QString> readPreferences(const QString &archive, std::optional<QVariantMap> *values,
                                       QByteArray *document = nullptr)
{
    namespace snapshot = preferences_snapshot;
    // Reset first, so on every return values is empty unless preferences were actually read.
    values->reset();
    std::optional<QByteArray> content;
    QString detail;
    const ArchiveProblem problem = readEntry(archive, QLatin1String(snapshot::kEntryName), snapshot::kMaxBytes,
                                             &content, &detail);
    if (problem != ArchiveProblem::None)
        return BackupTexts::archiveRefused(problem, detail, snapshot::kMaxBytes);
    // An archive without the entry is accepted, with values left empty.
    if (!content)
        return std::nullopt;
    QString error;
    *values = snapshot::read(*content, &error);
    if (!*values)
        return BackupTexts::preferencesRefused(error);
    // The raw bytes are kept so parkRestore writes the document exactly as the archive held it.
    if (document)
        *document = *content;
    return std::nullopt;
}

bool replaceFile(const QString &from, const QString &to, QString *error)
{
    // Uses the C library's rename with paths in the file system's encoding; on failure the error
    // is errno's text.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

} // namespace

BackupOutcome runBackup(const BackupPlan &plan)
{
    BackupOutcome outcome;
    outcome.label = plan.label;
    outcome.at = plan.at;
    // A missing store is Skipped, not Failed: nothing is written and nothing is pruned.
    if (!QFileInfo::exists(plan.storeFile)) {
        outcome.result = BackupOutcome::Result::Skipped;
        return outcome;
    }
    // isDir rejects a path that exists as a plain file.
    if (!QDir().mkpath(plan.folder) || !QFileInfo(plan.folder).isDir())
        return failedBackup(plan, BackupTexts::folderUnavailable(plan.folder), plan.folder);

    const QString stamp = stampText(plan.at);
    const QDir folder(plan.folder);
    // The working copy and the archive share the run's stamp, so both are named from the same
    // second.
    const QString copy = folder.filePath(QLatin1String(kWorkingCopyPrefix) + stamp + QStringLiteral(".store"));
    const QString archive = folder.filePath(archiveName(plan.label, stamp));
    QFile::remove(copy); // a working copy a run cut short left behind

    QString error;
    if (!snapshotStore(plan.storeFile, copy, &error))
        return failedBackup(plan, BackupTexts::copyFailed(error), error);
    // A copy that would not restore is no backup.
    const StoreFileProblem problem = checkStoreFile(copy, &error);
    if (problem != StoreFileProblem::None) {
        QFile::remove(copy);
        return failedBackup(plan, BackupTexts::copyDamaged(error), error);
    }
    // The entries are named for what they hold: the store file's own name, and the preferences.
    QList<ArchiveEntry> entries{{QFileInfo(plan.storeFile).fileName(), copy, {}}};
    if (!plan.preferences.isEmpty())
        entries.append({QLatin1String(preferences_snapshot::kEntryName), QString(), plan.preferences});
    // Flushing to disk is part of success: an archive that could not be flushed counts as failed
    // and is removed.
    const bool written = writeArchive(archive, entries, &error) && syncToDisk(archive);
    QFile::remove(copy);
    if (!written) {
        // Removes a partly written archive, so it is not left under an archive name.
        QFile::remove(archive);
        return failedBackup(plan, BackupTexts::archiveFailed(error), error);
    }

    outcome.result = BackupOutcome::Result::Written;
    outcome.archive = archive;
    // Pruning runs only after an archive was written, so a failing run deletes no older archives.
    for (const QString &name : pruneOldBackups(plan.folder, plan.pruneBefore, plan.dates))
        qCInfo(lcBackup) << "pruned" << name;
    return outcome;
}

RestoreOutcome parkRestore(const RestorePlan &plan)
{
    if (!QDir().mkpath(plan.folder))
        return refused(plan.archive, BackupTexts::parkFailed(BackupTexts::folderUnavailable(plan.folder)));
    const QDir folder(plan.folder);
    // Named after the seconds since the epoch of plan.at, the time the restore was requested.
    const QString work = folder.filePath(QLatin1String(kRestoreWorkPrefix) +
                                         QString::number(plan.at.toSecsSinceEpoch()) + QStringLiteral(".store"));
    if (const auto why = extractChecked(plan.archive, work, plan.maxBytes))
        return refused(plan.archive, *why);
    std::optional<QVariantMap> values;
    QByteArray document;
    // The preferences are read after the database is checked; a refusal also removes the extracted
    // database.
    if (const auto why = readPreferences(plan.archive, &values, &document)) {
        QFile::remove(work);
        return refused(plan.archive, *why);
    }
    // The preferences first: a store parked without the preferences of its archive would come back
    // with those of another.
    const QString parkedPreferences = folder.filePath(QLatin1String(kPendingPreferencesFile));
    QString error;
    if (values) {
        // QSaveFile writes to a temporary file and replaces the target only on commit, so the
        // parked preferences file is never left half-written.
        QSaveFile file(parkedPreferences);
        if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() || !file.commit())
            error = file.errorString();
    } else if (QFileInfo::exists(parkedPreferences) && !QFile::remove(parkedPreferences)) {
        error = QStringLiteral("cannot remove %1").arg(parkedPreferences);
    }
    // The database is flushed, then renamed over the pending restore file as the last step; until
    // then an earlier parked store stays as it was.
    if (!error.isEmpty() || !syncToDisk(work) ||
        !replaceFile(work, folder.filePath(QLatin1String(kPendingRestoreFile)), &error)) {
        QFile::remove(work);
        // Only preferences written by this run are removed on failure.
        if (values)
            QFile::remove(parkedPreferences);
        return refused(plan.archive, BackupTexts::parkFailed(error));
    }
    return {true, plan.archive, QString()};
}

RestoreOutcome restoreNow(const RestorePlan &plan, std::optional<QVariantMap> *preferences)
{
    // Extracts into the store's staging file; installStagedStore then puts it in place of the
    // store.
    const QString staged = storeStagingFile(plan.store);
    if (const auto why = extractChecked(plan.archive, staged, plan.maxBytes))
        return refused(plan.archive, *why);
    // The preferences are handed back to restoreBackup, which decides whether to apply them.
    if (const auto why = readPreferences(plan.archive, preferences)) {
        QFile::remove(staged);
        return refused(plan.archive, *why);
    }
    QString error;
    if (!installStagedStore(plan.store, &error))
        return refused(plan.archive, BackupTexts::installFailed(error));
    qCInfo(lcBackup) << "restored the store from" << plan.archive;
    return {true, plan.archive, QString()};
}

RestoreOutcome installParkedRestore(const QString &pendingFile, const StoreLocation &store, qint64 maxBytes)
{
    const QString staged = storeStagingFile(store);
    // A staging file left by an earlier run is removed first.
    QFile::remove(staged);
    // The parked file was checked when it was parked; its size and content are checked again here,
    // as it may have changed since.
    if (QFileInfo(pendingFile).size() > maxBytes)
        return refused(pendingFile, BackupTexts::archiveRefused(ArchiveProblem::TooLarge, QString(), maxBytes));
    if (!QFile::copy(pendingFile, staged))
        return refused(pendingFile, BackupTexts::installFailed(QStringLiteral("cannot copy %1").arg(pendingFile)));
    if (const auto why = refusal(staged))
        return refused(pendingFile, *why);
    QString error;
    if (!installStagedStore(store, &error))
        return refused(pendingFile, BackupTexts::installFailed(error));
    qCInfo(lcBackup) << "applied the restore chosen in the settings";
    return {true, pendingFile, QString()};
}

} // namespace tolm::backup
