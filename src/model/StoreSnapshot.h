#pragma once

#include <QString>

namespace tolm {

// Writes a complete, self-contained copy of the store's database to `copyFile` (which must not exist)
// while the application may keep writing: the copy is made over a read-only connection of its own with
// "VACUUM INTO", so it holds every transaction committed before it started, with no "-wal" or "-shm"
// companion. False and SQLite's reason on failure; a partly written copy is removed.
bool snapshotStore(const QString &storeFile, const QString &copyFile, QString *error);

} // namespace tolm
