#pragma once

#include "model/StoreLocation.h"

#include <functional>

namespace tolm {

enum class LegacyStoreMove {
    NotNeeded, // a store file exists already, or there is no former file
    Moved,     // a former store file (and its companions) now is the store
    Failed,    // a former file was found but could not be moved; nothing was separated
};

// Moves a former store file into place when there is no store file yet: "strell.store" beside the
// store, else "default.store" in the application-support folder, each with its companions. The main
// file moves first and its write-ahead log right after it; when either move fails everything is left
// (or put back) where it was, so a database is never separated from its log. Companions found where
// there is no store file are removed, moved store or not: they belong to no database.
// `move` renames one file (replaceable in tests).
using FileMove = std::function<bool(const QString &from, const QString &to)>;
LegacyStoreMove moveLegacyStore(const StoreLocation &location, const FileMove &move = {});

} // namespace tolm
