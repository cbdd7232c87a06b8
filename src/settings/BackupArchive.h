#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tolm::backup {

// One entry of a new archive: a file's content, or bytes, stored under `name` (a plain file name).
struct ArchiveEntry {
    QString name;
    QString file;     // the file whose content is stored; empty: `content`
    QByteArray content;
};

// Writes the entries, in order, as a new zip archive at `archive`. The archive appears under its name
// only when it is complete; on failure nothing is left at `archive` and the reason is given.
bool writeArchive(const QString &archive, const QList<ArchiveEntry> &entries, QString *error);

// Why an archive's database was not taken.
enum class ArchiveProblem {
    None,
    Unreadable, // not a zip archive, truncated or damaged
    NoDatabase, // no entry whose name ends in ".store"
    UnsafeName, // the entry's name has a folder, "..", an absolute path or a backslash
    NotAFile,   // the entry is a link, a folder or another special file
    TooLarge,   // the entry is larger than allowed
    Damaged,    // the entry cannot be read out whole (bad data, wrong checksum, encrypted)
    WriteFailed // the database could not be written out
};

// Reads the database out of a backup archive into `target` (a new file, written whole or not at all).
// Trusts nothing in the archive: the first entry whose name ends in ".store" is taken, and only when
// its name is a plain file name (no "/", "\", "..", no absolute path), it is a regular file (not a
// link), and it holds at most `maxBytes` bytes (counted as it is read, whatever the archive claims).
// No other entry is read, and nothing is ever written under a name that comes from the archive.
// `detail` names the entry or the reason.
ArchiveProblem extractDatabase(const QString &archive, const QString &target, qint64 maxBytes, QString *detail);

// Reads the entry named exactly `name` out of a backup archive, under the same checks (a regular file,
// at most `maxBytes` counted as read). An archive without such an entry gives None and leaves
// `content` empty.
ArchiveProblem readEntry(const QString &archive, const QString &name, qint64 maxBytes,
                         std::optional<QByteArray> *content, QString *detail);

} // namespace tolm::backup
