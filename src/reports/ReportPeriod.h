#pragma once

#include "reports/ReportCalendar.h"

#include <QDateTime>
#include <QList>

#include <memory>

namespace tolm {

class FCPProject;

// The calendar days of a report period, for what is dated by the day (a document's dates, a payment):
// from the day of its start to the day of its end, whatever the hour of either, so a period ending
// "now" holds all of today. As moments: from the first moment of the first day up to the first moment
// after the last day.
struct ReportDays {
    QDateTime from;
    QDateTime until; // not included
    bool contains(const QDateTime &date) const { return date.isValid() && from <= date && date < until; }
};

// The period of a report: two moments, both included. A work session belongs to the period when it
// started inside it, and then counts with its whole active time, however long it ran.
struct ReportPeriod {
    QDateTime start;
    QDateTime end;

    bool contains(const QDateTime &moment) const { return start <= moment && moment <= end; }
    // The same test on milliseconds since the epoch (what the figures compare by).
    qint64 startMSecs() const { return start.toMSecsSinceEpoch(); }
    qint64 endMSecs() const { return end.toMSecsSinceEpoch(); }
    // The calendar days of the period (see ReportDays).
    ReportDays days(const ReportCalendar &calendar) const;

    // One calendar day: from its first moment to the first moment of the next day.
    static ReportPeriod day(QDate date, const ReportCalendar &calendar = ReportCalendar::current());
    // All the time of some projects: from the start of their first session up to `now`; only the
    // moment `now` when none of them has a session that started before it.
    static ReportPeriod allTime(const QList<std::shared_ptr<FCPProject>> &projects, const QDateTime &now);

    friend bool operator==(const ReportPeriod &, const ReportPeriod &) = default;
};

// The range modes of the reports screen; every other value is a custom period.
enum class ReportRange { LastSevenDays = 0, Month = 1, Year = 2, Custom = 3 };
ReportRange reportRangeFromMode(int rangeMode);

// The report period of a range mode at the moment `now`:
// - seven days: from 00:00 six days before today up to now (today included);
// - month: from 00:00 of the first day of this month up to now;
// - year: from 00:00 of 1 January up to now;
// - custom: from 00:00 of the custom start's day up to the custom end exactly (not moved to the end of
//   its day, and not corrected when it lies before the start).
ReportPeriod reportDateRange(int rangeMode, const QDateTime &customStart, const QDateTime &customEnd,
                             const QDateTime &now, const ReportCalendar &calendar = ReportCalendar::current());

} // namespace tolm
