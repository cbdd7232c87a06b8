/*
 * Turns one day's session list into a two-level breakdown. groupedBy puts sessions under keys
 * compared in composed form, keeping the order keys first appear and the input order inside each
 * list. buildDayBreakdown groups by event name, makeDayEventGroup splits each event again by
 * project name, and both levels are sorted with plainTextLess and totalled with dayTotalActive.
 * sessionTimeRangeText formats a session's start and end for display.
 */
#include "sessions/DayBreakdown.h"

#include "model/NormalizedText.h"
#include "model/PlainTextOrder.h"
#include "sessions/DayDetail.h"

#include <QCoreApplication>

#include <algorithm>

namespace tolm {

namespace {

QString noProjectName()
{
    return QStringLiteral("\u2013");
}

// Finds keys by linear search, so each session costs a scan over the keys met so far; null
// sessions are skipped.
template <typename KeyOf> KeyedSessions groupedBy(const QList<SessionPtr> &sessions, KeyOf keyOf)
{
    KeyedSessions groups;
    QList<QString> composedKeys; // the keys of `groups`, composed, for finding a key again
    for (const SessionPtr &session : sessions) {
        if (!session)
            continue;
        const QString key = keyOf(*session);
        // composedKeys runs parallel to groups, so index `at` is the same in both; a precomposed
        // and a decomposed spelling of the same name find the same index.
        const qsizetype at = composedKeys.indexOf(toNfc(key));
        if (at >= 0) {
            groups[at].second << session;
        } else {
            composedKeys << toNfc(key);
            // The spelling met first becomes the group's name; later spellings only add sessions
            // to it.
            groups.append({key, {session}});
        }
    }
    return groups;
}

} // namespace

KeyedSessions groupSessionsByEvent(const QList<SessionPtr> &sessions)
{
    const QString noGroup = QCoreApplication::translate("DayBreakdown", "Bez eventu", "no event group");
    return groupedBy(sessions, [&noGroup](const WorkSession &session) {
        const ProjectPtr project = session.project();
        // An absent event name falls back to the translated label; a present but empty name stays
        // as the empty text.
        return project && project->eventName() ? *project->eventName() : noGroup;
    });
}

KeyedSessions groupSessionsByProject(const QList<SessionPtr> &sessions)
{
    return groupedBy(sessions, [](const WorkSession &session) {
        const ProjectPtr project = session.project();
        return project ? project->name() : noProjectName();
    });
}

DayProjectGroup makeDayProjectGroup(const QString &name, const QList<SessionPtr> &sessions)
{
    DayProjectGroup group;
    group.name = name;
    // The colour comes from the first session in input order, taken before the sessions are sorted
    // by start.
    const ProjectPtr first = sessions.isEmpty() ? nullptr : sessions.first()->project();
    group.color = first ? first->color() : QStringLiteral("#888888");
    // The total does not depend on order, so it is computed before the sort.
    group.totalDuration = dayTotalActive(sessions);
    group.sessions = sessions;
    // Stable, so sessions with equal starts keep their input order.
    std::stable_sort(group.sessions.begin(), group.sessions.end(),
                     [](const SessionPtr &a, const SessionPtr &b) { return a->startedAt() < b->startedAt(); });
    return group;
}

DayEventGroup makeDayEventGroup(const QString &name, const QList<SessionPtr> &sessions)
{
    DayEventGroup group;
    group.name = name;
    for (const auto &[projectName, projectSessions] : groupSessionsByProject(sessions))
        group.projects << makeDayProjectGroup(projectName, projectSessions);
    std::sort(group.projects.begin(), group.projects.end(),
              [](const DayProjectGroup &a, const DayProjectGroup &b) { return plainTextLess(a.name, b.name); });
    // The event total is summed from all its sessions directly, not from the project totals.
    group.totalDuration = dayTotalActive(sessions);
    return group;
}

QList<DayEventGroup> buildDayBreakdown(const QList<SessionPtr> &sessions)
{
    QList<DayEventGroup> groups;
    for (const auto &[name, groupSessions] : groupSessionsByEvent(sessions))
        groups << makeDayEventGroup(name, groupSessions);
    // The fallback label has no fixed place; it sorts among the event names by its text.
    std::sort(groups.begin(), groups.end(),
              [](const DayEventGroup &a, const DayEventGroup &b) { return plainTextLess(a.name, b.name); });
    return groups;
}

QString sessionTimeRangeText(const WorkSession &session, const QLocale &locale, const QTimeZone &zone)
{
    const auto shortTime = [&](const QDateTime &at) {
        // Times are converted to the given zone before the clock time is taken, so the display
        // follows that zone and not the one stored in the QDateTime.
        return locale.toString(at.toTimeZone(zone).time(), QLocale::ShortFormat);
    };
    // A session with no end shows the translated running label in place of the end time.
    const QString end = session.endedAt() ? shortTime(*session.endedAt())
                                          : QCoreApplication::translate("DayBreakdown", "beží", "session running");
    return shortTime(session.startedAt()) + QStringLiteral(" \u2013 ") + end;
}

} // namespace tolm
