#pragma once

#include "tracking/SessionHeartbeat.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace tolm {

class ModelContext;

// Repairs made when tracking starts. Each works on the main context, on the main thread, and saves its
// own changes once (a failed save is logged and dropped).

// Closes the sessions an earlier run left open. A session that the last run's heartbeat names ends at
// that heartbeat; any other open session is closed at its own start (nothing of it was seen running),
// so the time the application was not running is never counted. Short sessions are kept.
void closeOpenSessions(ModelContext &context, const std::optional<SessionHeartbeat> &heartbeat);

// Rewrites project and group names that are not in Unicode Form C.
void normalizeProjectNames(ModelContext &context);

// Blender projects lose one leading "*" (the unsaved-changes mark of its titles) and the blanks after it.
void cleanBlenderProjectNames(ModelContext &context);

// Project folder name (Form C) → name of the library that holds it, from the open libraries' folders.
// Reads the file system only; runs on a worker thread. Later libraries win for equal folder names.
QHash<QString, QString> projectLibraryTable(const QStringList &libraryPaths);

// Gives every project without a group the library found for its name in `table`.
void assignEventsFromTable(ModelContext &context, const QHash<QString, QString> &table);

} // namespace tolm
