/*
 * Small helpers behind the calendar's day detail: the sum of active time, the title and total
 * texts, and the pieces of the day's export request. These are the distinct projects of the
 * sessions in first-seen order and the day as a report period that ends one millisecond before the
 * next day begins.
 */
#include "sessions/DayDetail.h"

#include "model/Formatting.h"
#include "reports/ReportCalendar.h"

#include <QCoreApplication>
#include <QSet>

namespace tolm {

double dayTotalActive(const QList<SessionPtr> &sessions)
{
    double seconds = 0;
    for (const SessionPtr &session : sessions)
        seconds += session ? session->activeDuration() : 0;
    return seconds;
}

QString dayTotalLine(const QList<SessionPtr> &sessions)
{
    // The translation context is the day detail view's, so the label is translated together with
    // that view's texts.
    return durationShortText(dayTotalActive(sessions)) + u' ' +
           QCoreApplication::translate("tolm::DayDetailView", "aktívnych", "active time label");
}

QString dayTitle(QDate day, const QLocale &locale)
{
    return locale.toString(day, QLocale::LongFormat);
}

QList<ProjectPtr> dayExportProjects(const QList<SessionPtr> &sessions)
{
    QList<ProjectPtr> projects;
    // Projects are told apart by id, so the first session of each project decides its place in the
    // list.
    QSet<QUuid> seen;
    for (const SessionPtr &session : sessions) {
        const ProjectPtr project = session ? session->project() : nullptr;
        if (project && !seen.contains(project->id())) {
            seen.insert(project->id());
            projects << project;
        }
    }
    return projects;
}

ReportPeriod dayExportPeriod(QDate day, const ReportCalendar &calendar)
{
    // A report period includes both its ends; the last millisecond before the next day's first moment
    // makes the day half-open (times are kept to the millisecond).
    ReportPeriod period = ReportPeriod::day(day, calendar);
    // An invalid end, or one not after the start, turns the period into the single instant of its
    // start.
    if (!period.end.isValid() || period.end <= period.start)
        period.end = period.start;
    else
        period.end = period.end.addMSecs(-1);
    return period;
}

ExportRequest dayExportRequest(QDate day, const QList<SessionPtr> &sessions, const ReportCalendar &calendar)
{
    // The third member is left value-initialised.
    return {dayExportProjects(sessions), dayExportPeriod(day, calendar), {}};
}

} // namespace tolm
