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

// The earliest session other than `except` that shares time with the span from `start` to `end`, of
// any project; a running session lasts until `now`. Spans that only touch share no time.
SessionPtr overlappingSession(ModelContext &context, const QDateTime &start, const QDateTime &end,
                              const QDateTime &now, const WorkSession *except = nullptr);

// Names the session a span would overlap: its project and its time range.
QString overlapProblem(const WorkSession &other, const QLocale &locale = QLocale());

// Why the edit cannot be saved; empty when it can: an end not after the start, a session that is gone,
// or a changed span that ends after now or overlaps another session (a span left as stored is not
// checked again).
QString sessionEditProblem(ModelContext &context, const WorkSession &session, const QDateTime &start,
                           const QDateTime &end, const QDateTime &now);

// Writes the edit into the session (ending it first through `endRunning` when it runs) and saves.
// Returns false, changing nothing, when sessionEditProblem names a problem, and when the session is
// gone once it has been ended.
bool saveSessionEdit(ModelContext &context, const SessionPtr &session, const SessionEdit &edit, const QDateTime &now,
                     const EndRunningSession &endRunning = {});

// Deletes the session with its idle periods (ending it first when it runs) and saves.
void deleteSession(ModelContext &context, const SessionPtr &session, const EndRunningSession &endRunning = {});

// A manual entry: the chosen day with the start and end times of day (seconds dropped) in the zone.
// An end earlier in the day than the start is on the next day (work from 22:00 to 01:30).
struct ManualSpan {
    QDateTime start;
    QDateTime end;
};
ManualSpan manualSpan(const QDate &date, const QTime &startTime, const QTime &endTime,
                      const QTimeZone &zone = QTimeZone::systemTimeZone());

// The span the manual entry sheet starts with: the hour up to now, on the day that hour starts.
struct ManualStart {
    QDate date;
    QTime start;
    QTime end;
};
ManualStart defaultManualStart(const QDateTime &now, const QTimeZone &zone = QTimeZone::systemTimeZone());

// Why a manual entry's span cannot be added yet; empty when it can.
QString manualEntryProblem(const ManualSpan &span);
// The same, and a span that ends after now or overlaps a session of any project (a running one lasting
// until `now`).
QString manualEntryRefusal(ModelContext &context, const ManualSpan &span, const QDateTime &now);

// Adds a finished manual session for the project (label trimmed of blanks, kept even when empty) and
// saves; null, storing nothing, when manualEntryRefusal refuses the span.
SessionPtr addManualEntry(ModelContext &context, const ProjectPtr &project, const ManualSpan &span,
                          const QString &label, const QDateTime &now);

} // namespace tolm
