#pragma once

#include "model/FCPProject.h"
#include "reports/ReportCalendar.h"
#include "reports/ReportPeriod.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QUuid>

#include <vector>

namespace tolm {

// What the projects did in one report period, read from their sessions in one pass: the figures of
// the reports screen (selection, statistics, chart series) are all computed from it. A session
// belongs to the period when it started inside it (both ends included) and then counts with its
// whole stored active time; a running session counts with what is stored (0 until it ends).
class PeriodActivity {
public:
    struct Project {
        ProjectPtr project;
        double seconds = 0;  // active seconds of its sessions in the period
        bool active = false; // it has a session in the period (even one of 0 seconds)
        int sessionCount = 0; // its sessions in the period
        // Seconds by day of the chart (index into days()), for the sessions that started on one of its
        // days; the chart's last day is counted whole, even past the period's end.
        std::vector<std::pair<int, double>> daySeconds;
    };

    PeriodActivity(const QList<ProjectPtr> &projects, const ReportPeriod &period,
                   const ReportCalendar &calendar = ReportCalendar::current());

    const ReportPeriod &period() const { return m_period; }
    // Every project given, in the order given.
    const QList<Project> &projects() const { return m_projects; }
    // The chart's days: from the day of the period's start to the day of its end (none when the end lies
    // on an earlier day than the start).
    const QList<QDate> &days() const { return m_days; }

    // The ids of the projects with a session in the period.
    QSet<QUuid> activeProjectIDs() const;

private:
    ReportPeriod m_period;
    QList<Project> m_projects;
    QList<QDate> m_days;
};

} // namespace tolm
