/*
 * Free functions behind session editing and manual entry. They format a session's range, recompute
 * active time for an edited span, find overlapping sessions through store queries, and turn these
 * checks into the translated problem texts the sheets show. saveSessionEdit and addManualEntry
 * refuse a span that their check rejects. saveSessionEdit and deleteSession first end a running
 * session through the callback, and all three save the context. Manual spans are built from a date
 * and times of day in a zone; an end before the start rolls over to the next day.
 */
#include "sessions/SessionEditing.h"

#include "model/BlankTrimming.h"
#include "model/FCPProject.h"
#include "model/IdlePeriod.h"
#include "model/ModelContext.h"
#include "model/StoreQueries.h"

#include <QCoreApplication>

#include <algorithm>

namespace tolm {

QString sessionDateRangeText(const WorkSession &session, const QLocale &locale)
{
    const auto format = [&locale](const QDateTime &at) {
        return locale.toString(at.toLocalTime(), QLocale::ShortFormat);
    };
    const QString end = session.endedAt() ? format(*session.endedAt()) : QStringLiteral("beží");
    return format(session.startedAt()) + QStringLiteral(" → ") + end;
}

double editedActiveSeconds(const WorkSession &session, const QDateTime &start, const QDateTime &end)
{
    // Only a finished session can match here, since a running one has no stored end to compare.
    if (session.endedAt() && start == session.startedAt() && end == *session.endedAt())
        return session.activeDuration();
    const qint64 spanMs = start.msecsTo(end);
    if (spanMs <= 0)
        return 0;
    qint64 idleMs = 0;
    // Each idle period is clipped to the span. Example: span 10:00–11:00 with idle 10:50–11:20
    // counts 600 s, giving 3000 active seconds. A period wholly outside the span has from >= to
    // and adds nothing.
    for (const IdlePeriodPtr &idle : session.idlePeriods()) {
        const QDateTime from = std::max(idle->startedAt(), start);
        const QDateTime to = std::min(idle->endedAt(), end);
        if (from < to)
            idleMs += from.msecsTo(to);
    }
    return std::max<qint64>(spanMs - idleMs, 0) / 1000.0;
}

bool canSaveSessionEdit(const QDateTime &start, const QDateTime &end)
{
    return start.isValid() && end.isValid() && start < end;
}

SessionPtr overlappingSession(ModelContext &context, const QDateTime &start, const QDateTime &end,
                              const QDateTime &now, const WorkSession *except)
{
    // An invalid or empty span returns null before any query runs.
    if (!start.isValid() || !end.isValid() || !(start < end))
        return nullptr;
    // Strict comparisons mean spans that only touch do not match; a session ending at 10:00 is not
    // found for a span starting at 10:00. Running sessions come from a separate query below.
    auto finished = Query<WorkSession>()
                        .where(WorkSession::Column::startedAt, Compare::Less, end)
                        .where(WorkSession::Column::endedAt, Compare::Greater, start)
                        .orderBy(WorkSession::Column::startedAt);
    auto running = queries::runningSessions().where(WorkSession::Column::startedAt, Compare::Less, end);
    if (except) {
        // Excluding by id keeps the edited session from overlapping itself.
        finished.where(WorkSession::Column::id, Compare::NotEqual, except->id());
        running.where(WorkSession::Column::id, Compare::NotEqual, except->id());
    }
    SessionPtr found = context.fetchFirst(finished);
    // A running session has worked until now: it overlaps once now is past the span's start.
    if (now > start) {
        const SessionPtr live = context.fetchFirst(running);
        // A running session that starts at or after now has worked no time yet. Of the two
        // candidates, the one that started earlier wins.
        if (live && live->startedAt() < now && (!found || live->startedAt() < found->startedAt()))
            found = live;
    }
    return found;
}

QString overlapProblem(const WorkSession &other, const QLocale &locale)
{
    const QString range = sessionDateRangeText(other, locale);
    // The session may have no project, which gets its own wording.
    if (const ProjectPtr project = other.project())
        return QCoreApplication::translate("tolm::SessionEditing", "Prekrýva sa so session projektu „%1“ (%2).")
            .arg(project->name(), range);
    return QCoreApplication::translate("tolm::SessionEditing", "Prekrýva sa so session bez projektu (%1).").arg(range);
}

namespace {
// Time not worked yet is not recorded: the tracking would record it again once it comes.
QString futureEndProblem()
{
    return QCoreApplication::translate("tolm::SessionEditing", "Koniec nemôže byť neskôr ako teraz.");
}
} // namespace

// The checks run in this order: a valid, positive span, then a session still present, then an
// unchanged span (accepted as is), then an end after now, then an overlap. A deleted session is
// therefore refused even when its span is unchanged.
QString sessionEditProblem(ModelContext &context, const WorkSession &session, const QDateTime &start,
                           const QDateTime &end, const QDateTime &now)
{
    if (!canSaveSessionEdit(start, end))
        return QCoreApplication::translate("tolm::ManualTimeEntrySheet", "Koniec musí byť neskôr ako začiatok.");
    if (session.isDeleted())
        return QCoreApplication::translate("tolm::SessionEditing", "Táto session už neexistuje.");
    // Old records that already overlap keep their notes editable: only a moved span is checked.
    if (session.endedAt() && start == session.startedAt() && end == *session.endedAt())
        return {};
    // An end exactly at now is allowed.
    if (end > now)
        return futureEndProblem();
    if (const SessionPtr other = overlappingSession(context, start, end, now, &session))
        return overlapProblem(*other);
    return {};
}

bool saveSessionEdit(ModelContext &context, const SessionPtr &session, const SessionEdit &edit, const QDateTime &now,
                     const EndRunningSession &endRunning)
{
    if (!sessionEditProblem(context, *session, edit.start, edit.end, now).isEmpty())
        return false;
    // endRunning may be empty. Once it has run, the session may have been changed or deleted,
    // hence the check that follows.
    if (session->isActive() && endRunning)
        endRunning(session);
    // Ending it must leave the session to the edit; one that is gone cannot take it.
    if (session->isDeleted())
        return false;
    // Computed before the setters, because editedActiveSeconds compares the edit against the
    // stored start and end.
    const double active = editedActiveSeconds(*session, edit.start, edit.end);
    session->setStartedAt(edit.start);
    session->setEndedAt(edit.end);
    session->setActiveDuration(active);
    // An empty note or label clears the stored value instead of storing an empty string.
    session->setNotes(edit.note.isEmpty() ? std::nullopt : std::optional<QString>(edit.note));
    if (session->isManual())
        session->setManualLabel(edit.label.isEmpty() ? std::nullopt : std::optional<QString>(edit.label));
    context.save();
    return true;
}

void deleteSession(ModelContext &context, const SessionPtr &session, const EndRunningSession &endRunning)
{
    if (session->isActive() && endRunning)
        endRunning(session);
    context.remove(session);
    context.save();
}

ManualSpan manualSpan(const QDate &date, const QTime &startTime, const QTime &endTime, const QTimeZone &zone)
{
    // Seconds and milliseconds are dropped, so both ends fall on whole minutes.
    const QTime start(startTime.hour(), startTime.minute());
    const QTime end(endTime.hour(), endTime.minute());
    // Example: 22:00 to 01:30 puts the end on the next day. Equal times give an empty span, and a
    // time the zone skips gives an invalid QDateTime; manualEntryProblem rejects both.
    return {QDateTime(date, start, zone), QDateTime(end < start ? date.addDays(1) : date, end, zone)};
}

ManualStart defaultManualStart(const QDateTime &now, const QTimeZone &zone)
{
    const QDateTime end = now.toTimeZone(zone);
    // The date is taken from the start. Example: at 00:30 the date is yesterday with 23:30–00:30,
    // and manualSpan rolls the end over to today.
    const QDateTime start = end.addSecs(-3600);
    return {start.date(), start.time(), end.time()};
}

QString manualEntryProblem(const ManualSpan &span)
{
    if (!span.start.isValid() || !span.end.isValid())
        return QCoreApplication::translate("tolm::ManualTimeEntrySheet", "Zvolený dátum alebo čas neexistuje.");
    if (span.end <= span.start)
        return QCoreApplication::translate("tolm::ManualTimeEntrySheet", "Koniec musí byť neskôr ako začiatok.");
    return {};
}

QString manualEntryRefusal(ModelContext &context, const ManualSpan &span, const QDateTime &now)
{
    QString problem = manualEntryProblem(span);
    if (!problem.isEmpty())
        return problem;
    if (span.end > now)
        return futureEndProblem();
    if (const SessionPtr other = overlappingSession(context, span.start, span.end, now))
        return overlapProblem(*other);
    return {};
}

SessionPtr addManualEntry(ModelContext &context, const ProjectPtr &project, const ManualSpan &span,
                          const QString &label, const QDateTime &now)
{
    if (!manualEntryRefusal(context, span, now).isEmpty())
        return nullptr;
    SessionPtr session = WorkSession::create(project, span.start);
    session->setEndedAt(span.end);
    // The whole span counts as active, since a manual entry is created with no idle periods.
    session->setActiveDuration(span.start.secsTo(span.end));
    session->setIsManual(true);
    session->setManualLabel(trimBlanks(label));
    context.insert(session);
    context.save();
    return session;
}

} // namespace tolm
