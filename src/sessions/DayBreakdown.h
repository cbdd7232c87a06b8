#pragma once

#include "model/WorkSession.h"

#include <QList>
#include <QLocale>
#include <QPair>
#include <QString>
#include <QTimeZone>

namespace tolm {

// A day's sessions broken down by group (job) and project, with a total at each level. Rebuilt from the
// day's session list at every redraw; never stored.

// The sessions of one project name on the day.
struct DayProjectGroup {
    QString name;  // the project name, or "–" for sessions without a project
    QString color; // "#RRGGBB" of the project of the first session met; "#888888" without one
    double totalDuration = 0;
    QList<SessionPtr> sessions; // earliest start first; equal starts keep their order
};

// The sessions of one group on the day.
struct DayEventGroup {
    QString name; // the group name, the empty text, or "Bez eventu"
    double totalDuration = 0;
    QList<DayProjectGroup> projects; // by name, in plain text order
};

// Lists of sessions under their keys, in the order the keys were first met; each list keeps the order of
// the input. Keys that are the same text (compared composed) are one key.
using KeyedSessions = QList<QPair<QString, QList<SessionPtr>>>;

// By the group of the session's project: its group name (an empty one is a key of its own), or
// "Bez eventu" for a project without a group and a session without a project.
KeyedSessions groupSessionsByEvent(const QList<SessionPtr> &sessions);
// By the name of the session's project, or "–" without one; projects that share a name share a list.
KeyedSessions groupSessionsByProject(const QList<SessionPtr> &sessions);

DayProjectGroup makeDayProjectGroup(const QString &name, const QList<SessionPtr> &sessions);
DayEventGroup makeDayEventGroup(const QString &name, const QList<SessionPtr> &sessions);

// The whole breakdown, groups in plain text order of their names.
QList<DayEventGroup> buildDayBreakdown(const QList<SessionPtr> &sessions);

// "09:05 – 10:40" in the locale's short time style and the zone, or "09:05 – beží" while it runs.
QString sessionTimeRangeText(const WorkSession &session, const QLocale &locale = QLocale(),
                             const QTimeZone &zone = QTimeZone::systemTimeZone());

} // namespace tolm
