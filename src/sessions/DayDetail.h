#pragma once

#include "model/WorkSession.h"
#include "reports/ExportRequest.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

namespace tolm {

class ReportCalendar;

// What the calendar's day detail shows and exports for one day and its sessions (the sessions started
// that day, narrowed to the matching ones while the calendar searches).

// Active seconds of the day's sessions together (running ones with what they have so far).
double dayTotalActive(const QList<SessionPtr> &sessions);
// "2h 15m aktívnych".
QString dayTotalLine(const QList<SessionPtr> &sessions);
// The day in the locale's full date style ("pondelok 14. decembra 2026").
QString dayTitle(QDate day, const QLocale &locale = QLocale());

// The projects of the day's sessions, each once (told apart by id, so two projects that share a name
// are both there), in the order their first sessions come; sessions without a project add none.
QList<ProjectPtr> dayExportProjects(const QList<SessionPtr> &sessions);

// The day as a report period: sessions that start from its first moment up to, but not including, the
// first moment of the next day (23 or 25 hours on the days the clocks change). A session that starts at
// midnight belongs to the new day only.
ReportPeriod dayExportPeriod(QDate day, const ReportCalendar &calendar);

// What the day's export button hands the export sheet.
ExportRequest dayExportRequest(QDate day, const QList<SessionPtr> &sessions, const ReportCalendar &calendar);

} // namespace tolm
