#pragma once

#include <QString>

namespace tolm {

// What keeps a database file from serving as this application's store.
enum class StoreFileProblem {
    None,
    Unreadable, // the file cannot be read
    NotSQLite,  // not an SQLite database at all
    Damaged,    // SQLite finds it damaged (integrity check)
    Foreign,    // an SQLite database, but not a store of this application
    Newer,      // a store written by a newer version of the application
};

// Checks a database file that came from outside (a backup archive, a restore waiting for the next
// start) before it may take the store's place, without changing it or creating anything beside it:
// it must be an SQLite file that passes "PRAGMA integrity_check", carry this application's table
// layout (every table and column the program reads) in a schema version this program knows, and hold
// no triggers or views, which would run code of the file's author inside the store. The file is read
// with SQLite's defences for untrusted databases on. `detail` receives SQLite's own words.
StoreFileProblem checkStoreFile(const QString &path, QString *detail = nullptr);

} // namespace tolm
