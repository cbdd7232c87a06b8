#pragma once

#include "model/FCPProject.h"
#include "model/WorkSession.h"
#include "reports/ReportCalendar.h"

#include <QDateTime>
#include <QTimeZone>

#include <optional>

namespace tolm::test {

// Reports are checked in the user's zone of Bratislava with ISO weeks.
inline const QTimeZone &reportZone()
{
    static const QTimeZone zone("Europe/Bratislava");
    return zone;
}

inline ReportCalendar reportCalendar()
{
    return ReportCalendar(reportZone(), WeekRules{});
}

inline QDateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), reportZone());
}

// A project made in memory (no store), created at `created`.
inline ProjectPtr makeProject(const QString &name, const std::optional<QString> &job = std::nullopt,
                              std::optional<double> rate = std::nullopt, const QString &app = QStringLiteral("FCP"),
                              const QDateTime &created = QDateTime(QDate(2025, 1, 1), QTime(8, 0), Qt::UTC))
{
    ProjectPtr project = FCPProject::create(name, job, QStringLiteral("#336699"), app, 0, created);
    project->setHourlyRate(rate);
    return project;
}

// An ended session of `seconds` active seconds starting at `start`.
inline SessionPtr addSession(const ProjectPtr &project, const QDateTime &start, double seconds)
{
    SessionPtr session = WorkSession::create(project, start);
    session->setEndedAt(start.addSecs(qint64(seconds)));
    session->setActiveDuration(seconds);
    return session;
}

// A session that is still running (no end, 0 seconds stored).
inline SessionPtr addRunningSession(const ProjectPtr &project, const QDateTime &start)
{
    return WorkSession::create(project, start);
}

} // namespace tolm::test
