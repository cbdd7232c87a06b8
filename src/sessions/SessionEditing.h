#pragma once

#include "model/WorkSession.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>
#include <QTimeZone>

#include <functional>
#include <optional>

namespace tolm {

class ModelContext;

// Session rows, the edit sheet and manual time entry of the project detail.

// "<start> → <end>" in the locale's short date and time, or "<start> → beží" while the session runs.
QString sessionDateRangeText(const WorkSession &session, const QLocale &locale = QLocale());

// Ends the session if it is the one the tracking engine is running, so that the engine lets go of it
// before it is edited or deleted. Empty when nothing is tracked.
using EndRunningSession = std::function<void(const SessionPtr &session)>;

// The active seconds of a session after its span is edited: with the stored start and end unchanged,
// the stored active time (a note change must not bill idle time); otherwise the new span less the idle
// periods that lie inside it, never below 0.
double editedActiveSeconds(const WorkSession &session, const QDateTime &start, const QDateTime &end);

// What the edit sheet writes.
struct SessionEdit {
    QDateTime start;
    QDateTime end;
    QString note;  // empty: no note; stored as typed otherwise
    QString label; // manual sessions only; empty: no label
};

// The edit sheet may save only an end after the start.
bool canSaveSessionEdit(const QDateTime &start, const QDateTime &end);

// Writes the edit into the session (ending it first through `endRunning` when it runs) and saves.
// Returns false, changing nothing, when the end is not after the start.
bool saveSessionEdit(ModelContext &context, const SessionPtr &session, const SessionEdit &edit,
                     const EndRunningSession &endRunning = {});

// Deletes the session with its idle periods (ending it first when it runs) and saves.
void deleteSession(ModelContext &context, const SessionPtr &session, const EndRunningSession &endRunning = {});

// A manual entry: the chosen day with the start and end times of day (seconds dropped) in the zone.
struct ManualSpan {
    QDateTime start;
    QDateTime end;
};
ManualSpan manualSpan(const QDate &date, const QTime &startTime, const QTime &endTime,
                      const QTimeZone &zone = QTimeZone::systemTimeZone());

// Why a manual entry cannot be added yet; empty when it can.
QString manualEntryProblem(const ManualSpan &span);

// Adds a finished manual session for the project (label trimmed of blanks, kept even when empty) and
// saves; null, storing nothing, when the span is not valid.
SessionPtr addManualEntry(ModelContext &context, const ProjectPtr &project, const ManualSpan &span,
                          const QString &label);

} // namespace tolm
