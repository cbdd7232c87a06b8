#pragma once

#include <QDateTime>
#include <QString>

namespace tolm::backup {

// Names in the backup folder.
inline constexpr char kFolderName[] = "FENNRO Tolm Backup";
inline constexpr char kArchivePrefix[] = "FennroTolm_backup_";
// Archives of earlier versions: listed and restored, never pruned.
inline constexpr char kEarlierArchivePrefix[] = "morvanetolm_";
// Archives of the oldest versions: only restored when the store is missing.
inline constexpr char kOldestArchivePrefix[] = "strell_";
inline constexpr char kPendingRestoreFile[] = "_pending_restore.store";
// The preferences that come back with the waiting restore (archives that carry them).
inline constexpr char kPendingPreferencesFile[] = "_pending_restore.preferences.json";
// Working files of a run, removed at its end (and, when a run was cut short, at the next start).
inline constexpr char kWorkingCopyPrefix[] = "_tmp_";
inline constexpr char kRestoreWorkPrefix[] = "_restore_tmp_";

// Labels. An archive whose name holds one of the two is never pruned.
inline constexpr char kPreUpdateLabel[] = "preupdate"; // before an update is installed
inline constexpr char kBeforeResetLabel[] = "prereset"; // before "Resetovať všetky dáta"

// Which operation asks whether a file is a backup archive.
enum class ArchiveUse {
    Listing,            // the list, the count and the last backup date
    RestoreWhenMissing, // the restore of the newest archive when the store file is missing
    Pruning,            // deleting archives older than two months
};

// The stamp of a run: local time as "yyyy-MM-dd_HH-mm-ss" (7 March 2025, 14:05:09 gives
// "2025-03-07_14-05-09").
QString stampText(const QDateTime &at);
// "FennroTolm_backup_" + (label + "_" when there is a label) + stamp + ".zip". The label is made safe
// for a file name first (see safeLabel).
QString archiveName(const QString &label, const QString &stamp);
// The label of the backup taken at the first start of a new version: "preupdate_v1-4_to_v1-5-2" from
// 1.4 to 1.5.2.
QString versionChangeLabel(const QString &fromVersion, const QString &toVersion);
// A label as it goes into a file name: letters, digits, "-" and "_" stay; everything else (a "/", a
// ".", a blank…) becomes "-", so no label can lead out of the backup folder.
QString safeLabel(const QString &label);

// True when `fileName` names a backup archive for `use`. The tests are case-sensitive and the
// extension (the text after the last ".") must be exactly "zip".
bool isArchiveName(const QString &fileName, ArchiveUse use);
// True for an archive that pruning never deletes: taken before an update or a version change
// ("preupdate"), or before all data were reset ("prereset").
bool isKeptForever(const QString &fileName);

} // namespace tolm::backup
