#pragma once

#include "model/StoreLocation.h"

#include <QString>

namespace tolm {

// The file beside the store into which a database that is to replace the store is written first
// (hidden, in the store's folder, so that putting it in place is a rename on one file system).
QString storeStagingFile(const StoreLocation &location);

// Puts the staged file (see storeStagingFile; already checked) in the store's place, while the store is
// closed. The staged file is flushed to the disk; the log of the old store is folded into it and the
// old store's "-wal" and "-shm" companions are removed, so that they cannot be replayed into the new
// file; then one rename replaces the store. A crash at any moment leaves either the old store or the
// new one, whole. False and the reason when the store could not be replaced; the old store is then
// left as it was and the staged file removed.
bool installStagedStore(const StoreLocation &location, QString *error);

// Flushes a written file, or a folder's entries, to the disk; false when the system refuses.
bool syncToDisk(const QString &path);

} // namespace tolm
