#pragma once

#include "model/SqliteDatabase.h"

#include <QString>

namespace tolm::store {

// Version of the table layout, kept in the file's user_version.
inline constexpr int kSchemaVersion = 1;

// Creates the tables and indexes a store needs (those that are missing) and checks the version; false
// with a description when the file cannot serve as a store.
bool prepareSchema(SqliteDatabase &db, QString *error);

} // namespace tolm::store
