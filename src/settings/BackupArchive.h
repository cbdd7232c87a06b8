#pragma once

#include <QString>

namespace tolm::backup {

// Writes `file` as the only entry of a new zip archive at `archive`, named `entryName` (a plain file
// name, stored without folder). The archive appears under its name only when it is complete; on failure
// nothing is left at `archive` and the reason is given.
bool writeArchive(const QString &archive, const QString &file, const QString &entryName, QString *error);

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

} // namespace tolm::backup
