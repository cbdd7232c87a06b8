#pragma once

#include "model/SqliteDatabase.h"

#include <QString>

namespace tolm::store {

// Version of the table layout, kept in the file's user_version.
inline constexpr int kSchemaVersion = 1;

// Checks, without writing anything, that the file can serve as a store: its layout is not newer than
// this program's, and every table it already has holds the columns this program reads and writes.
// False with a description otherwise.
bool checkSchema(SqliteDatabase &db, QString *error);

// Creates the tables and indexes a store needs (those that are missing) and records the version; false
// with a description on failure. Run only after checkSchema() has passed.
bool prepareSchema(SqliteDatabase &db, QString *error);

} // namespace tolm::store
