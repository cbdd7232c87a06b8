#pragma once

#include "model/StoreLocation.h"
#include "settings/BackupCatalog.h"
#include "settings/BackupOutcome.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tolm::backup {

// One backup run, with everything it needs settled beforehand on the manager's thread, so that it can
// run on any thread without reading preferences.
struct BackupPlan {
    QString storeFile;
    QString folder;
    QString label;
    QByteArray preferences; // the preferences snapshot the archive carries; empty: none
    QDateTime at;          // the run's time: its stamp
    QDateTime pruneBefore; // archives older than this are pruned after a successful run
    FileDateReader dates;
};

// Takes one backup: a copy of the store (SQLite's "VACUUM INTO" over a read-only connection) as
// "_tmp_<stamp>.store" in the backup folder, checked like a restored file would be, packed as the entry
// named like the store file ("morvanetolm.store") of "FennroTolm_backup_[<label>_]<stamp>.zip", with
// the preferences snapshot beside it ("preferences.json"), then old archives pruned. The working copy
// is always removed; a failed run leaves no archive.
BackupOutcome runBackup(const BackupPlan &plan);

// Where a restore goes.
struct RestorePlan {
    QString archive;
    StoreLocation store;
    QString folder;   // the backup folder (for a pending restore)
    qint64 maxBytes;  // the largest database accepted
    QDateTime at;     // names the working file
};

// Reads the archive's database out, checks it and parks it as "_pending_restore.store" in the backup
// folder, to replace the store at the next start; the preferences the archive carries (checked that
// they read) are parked beside it as "_pending_restore.preferences.json". The live store is not touched.
RestoreOutcome parkRestore(const RestorePlan &plan);
// Reads the archive's database out beside the store, checks it and puts it in the store's place
// (the store must be closed). `preferences` gets the preferences the archive carries, if any.
RestoreOutcome restoreNow(const RestorePlan &plan, std::optional<QVariantMap> *preferences);
// Puts the parked file `pendingFile` in the store's place after checking it again (the store must be
// closed). The parked file itself is left where it is.
RestoreOutcome installParkedRestore(const QString &pendingFile, const StoreLocation &store, qint64 maxBytes);

} // namespace tolm::backup
