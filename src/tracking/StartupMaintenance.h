#pragma once

#include "tracking/SessionHeartbeat.h"

#include <QHash>
#include <QString>
#include <QStringList>


namespace tolm {

class ModelContext;

// Repairs made when tracking starts. Each works on the main context, on the main thread, and saves its
// own changes once (a failed save is logged and dropped).

// Closes the sessions an earlier run left open, at `startup` (the moment of this start). A session that
// one of the last run's heartbeats names ends at that heartbeat, or at `startup` when the heartbeat lies
// later (a clock set back, a damaged settings file); any other open session is closed at its own start
// (nothing of it was seen running), so the time the application was not running is never counted.
// A session that comes out shorter than `minimumSeconds` is removed, as the engine removes short
// sessions. True when there was nothing to close or the changes were saved.
bool closeOpenSessions(ModelContext &context, const QList<SessionHeartbeat> &heartbeats, const QDateTime &startup,
                       double minimumSeconds);

// Rewrites project and group names, and the names projects were detected under, that are not in Unicode
// Form C or hold control characters.
void normalizeProjectNames(ModelContext &context);

// Blender projects lose one leading "*" (the unsaved-changes mark of its titles) and the blanks after it,
// from their names and from the names they were detected under.
void cleanBlenderProjectNames(ModelContext &context);

// Project folder name (Form C) → name of the library that holds it, from the open libraries' folders.
// Reads the file system only; runs on a worker thread. Later libraries win for equal folder names.
QHash<QString, QString> projectLibraryTable(const QStringList &libraryPaths);

// Gives every project without a group the library found for its name in `table`.
void assignEventsFromTable(ModelContext &context, const QHash<QString, QString> &table);

} // namespace tolm
