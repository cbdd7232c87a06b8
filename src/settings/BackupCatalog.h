#pragma once

#include "settings/BackupNames.h"

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QMetaType>
#include <QString>

#include <functional>
#include <optional>

namespace tolm {

// One backup archive as the restore list shows it.
struct BackupItem {
    QString id;  // the archive's path: its identity in lists
    QString url; // the archive's path
    QDateTime date; // when the archive was created

    // "7. 3. 2025, 14:05" (local time); an archive taken before an update or a version change is
    // marked "⚠️ Pred aktualizáciou  ·  ", one taken before all data were reset "⚠️ Pred resetom  ·  ".
    QString displayName() const;
    friend bool operator==(const BackupItem &, const BackupItem &) = default;
};

namespace backup {

// When a file was created, as far as the file system tells: its birth time, else (file systems that
// keep none) its modification time; nothing when neither can be read.
using FileDateReader = std::function<std::optional<QDateTime>(const QFileInfo &file)>;
std::optional<QDateTime> creationDate(const QFileInfo &file);
std::optional<QDateTime> creationDate(const QDateTime &birth, const QDateTime &modified);

// The archives in `folder` for `use` (hidden files skipped), in listing order; empty when the folder
// cannot be listed.
QList<QFileInfo> archivesIn(const QString &folder, ArchiveUse use);

// The restore list: one item per listed archive whose date can be read, newest first.
QList<BackupItem> listBackups(const QString &folder, const FileDateReader &dates);
// The newest date among the listed archives; nothing without one.
std::optional<QDateTime> lastBackupDate(const QString &folder, const FileDateReader &dates);

// The archives to try when the store file is missing, newest first; a file whose date cannot be read
// counts as the oldest, and among equal dates the first listed comes first.
QList<QFileInfo> restoreCandidates(const QString &folder, const FileDateReader &dates);

// Deletes the archives older than `cutoff` that pruning may delete (see ArchiveUse::Pruning). An
// archive whose date cannot be read is kept. Returns the names deleted.
QStringList pruneOldBackups(const QString &folder, const QDateTime &cutoff, const FileDateReader &dates);

// Bytes of all files under `folder` and its subfolders (hidden ones and links skipped); 0 when the
// folder cannot be walked. Safe on any thread.
qint64 folderSize(const QString &folder);

// Removes what runs cut short left in `folder`: working copies ("_tmp_…store", "_restore_tmp_…store")
// and archives that libzip had not finished ("FennroTolm_backup_….zip.XXXXXX").
void removeLeftovers(const QString &folder);

} // namespace backup
} // namespace tolm

Q_DECLARE_METATYPE(tolm::BackupItem)
