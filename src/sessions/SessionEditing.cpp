#include "sessions/SessionEditing.h"

#include "model/BlankTrimming.h"
#include "model/IdlePeriod.h"
#include "model/ModelContext.h"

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
    if (session.endedAt() && start == session.startedAt() && end == *session.endedAt())
        return session.activeDuration();
    const qint64 spanMs = start.msecsTo(end);
    if (spanMs <= 0)
        return 0;
    qint64 idleMs = 0;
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

bool saveSessionEdit(ModelContext &context, const SessionPtr &session, const SessionEdit &edit,
                     const EndRunningSession &endRunning)
{
    if (!canSaveSessionEdit(edit.start, edit.end))
        return false;
    if (session->isActive() && endRunning)
        endRunning(session);
    const double active = editedActiveSeconds(*session, edit.start, edit.end);
    session->setStartedAt(edit.start);
    session->setEndedAt(edit.end);
    session->setActiveDuration(active);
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
    const auto at = [&](const QTime &time) { return QDateTime(date, QTime(time.hour(), time.minute()), zone); };
    return {at(startTime), at(endTime)};
}

QString manualEntryProblem(const ManualSpan &span)
{
    if (!span.start.isValid() || !span.end.isValid())
        return QCoreApplication::translate("tolm::ManualTimeEntrySheet", "Zvolený dátum alebo čas neexistuje.");
    if (span.end <= span.start)
        return QCoreApplication::translate("tolm::ManualTimeEntrySheet", "Koniec musí byť neskôr ako začiatok.");
    return {};
}

SessionPtr addManualEntry(ModelContext &context, const ProjectPtr &project, const ManualSpan &span,
                          const QString &label)
{
    if (!manualEntryProblem(span).isEmpty())
        return nullptr;
    SessionPtr session = WorkSession::create(project, span.start);
    session->setEndedAt(span.end);
    session->setActiveDuration(span.start.secsTo(span.end));
    session->setIsManual(true);
    session->setManualLabel(trimBlanks(label));
    context.insert(session);
    context.save();
    return session;
}

} // namespace tolm
