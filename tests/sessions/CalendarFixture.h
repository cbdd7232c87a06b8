#pragma once

// The sessions fixture with the calendar's time zone fixed to Bratislava (CET/CEST), and helpers that
// place sessions at local wall-clock times.
#include "SessionsFixture.h"

#include "reports/ReportCalendar.h"

#include <QTimeZone>

namespace tolm::test {

class CalendarFixture : public SessionsFixture {
protected:
    static QTimeZone zone() { return QTimeZone("Europe/Bratislava"); }
    static ReportCalendar calendar() { return ReportCalendar(zone(), WeekRules{}); }

    static QDateTime local(int year, int month, int day, int hour = 0, int minute = 0)
    {
        return QDateTime(QDate(year, month, day), QTime(hour, minute), zone());
    }

    SessionPtr addRunningSession(const ProjectPtr &project, const QDateTime &start, double activeSoFar)
    {
        auto session = WorkSession::create(project, start);
        session->setActiveDuration(activeSoFar);
        context->insert(session);
        context->save();
        return session;
    }
};

} // namespace tolm::test
