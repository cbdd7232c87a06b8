/*
 * Keeps the calendar tab's state and caches the displayed month's sessions by the day they
 * started. reload fetches the month once, then reads the selected day, from that cache when it
 * lies in the month and by a query of its own otherwise. Searching never fetches: cells and
 * selectedDaySessions filter the cached lists with the current query on each call.
 */
#include "sessions/CalendarModel.h"

#include "model/ModelContext.h"
#include "sessions/CalendarGrid.h"

namespace tolm {

CalendarModel::CalendarModel(ModelContext &context, const ReportCalendar &calendar, QDate today)
    : m_context(context), m_calendar(calendar), m_displayedMonth(steppedMonth(today, 0)), m_selectedDay(today)
{
    reload();
}

QList<SessionPtr> CalendarModel::sessionsStartedOn(QDate first, QDate end) const
{
    // No sort order: the sessions come in the order they were stored.
    return m_context.fetch(
        Query<WorkSession>()
            .where(WorkSession::Column::startedAt, Compare::GreaterOrEqual, m_calendar.startOfDay(first))
            .where(WorkSession::Column::startedAt, Compare::Less, m_calendar.startOfDay(end)));
}

void CalendarModel::reload()
{
    m_monthDays.clear();
    const QDate nextMonth = steppedMonth(m_displayedMonth, 1);
    for (const SessionPtr &session : sessionsStartedOn(m_displayedMonth, nextMonth))
        m_monthDays[m_calendar.dateOf(session->startedAt())] << session;
    readSelectedDay();
}

void CalendarModel::readSelectedDay()
{
    // A day of the displayed month is already read with the month.
    if (m_selectedDay >= m_displayedMonth && m_selectedDay < steppedMonth(m_displayedMonth, 1))
        m_selectedDaySessions = m_monthDays.value(m_selectedDay);
    else
        m_selectedDaySessions = sessionsStartedOn(m_selectedDay, m_selectedDay.addDays(1));
}

void CalendarModel::changeMonth(int months)
{
    const QDate month = steppedMonth(m_displayedMonth, months);
    // An invalid step leaves the displayed month and the cache as they were.
    if (!month.isValid())
        return;
    m_displayedMonth = month;
    reload();
}

void CalendarModel::selectDay(QDate day)
{
    // Selecting the day already selected reads nothing again.
    if (!day.isValid() || day == m_selectedDay)
        return;
    m_selectedDay = day;
    readSelectedDay();
}

void CalendarModel::setSearchText(const QString &text)
{
    // No fetch: the new text takes effect when cells or selectedDaySessions are next read.
    m_searchText = text;
}

QString CalendarModel::monthTitle(const QLocale &locale) const
{
    return tolm::monthTitle(m_displayedMonth, locale);
}

bool CalendarModel::isSearching() const
{
    return !calendarSearchQuery(m_searchText).isEmpty();
}

QList<CalendarCell> CalendarModel::cells(QDate today) const
{
    const QString query = calendarSearchQuery(m_searchText);
    QList<CalendarCell> cells;
    for (const std::optional<QDate> &date : monthGridDays(m_displayedMonth)) {
        CalendarCell cell;
        cell.date = date;
        if (date) {
            cell.sessions = searchFilteredSessions(m_monthDays.value(*date), query);
            cell.hours = dayTotalHours(cell.sessions);
            cell.isSelected = *date == m_selectedDay;
            // Dimmed only while searching; without a search every day shows plainly.
            cell.isDimmed = !query.isEmpty() && cell.sessions.isEmpty();
            cell.isToday = *date == today;
        }
        cells << cell;
    }
    return cells;
}

QString CalendarModel::matchLine() const
{
    if (!isSearching())
        return {};
    int matching = 0;
    // An invalid today is enough here, since only the cells' matching sessions are counted.
    for (const CalendarCell &cell : cells(QDate()))
        matching += cell.date && !cell.sessions.isEmpty() ? 1 : 0;
    return searchMatchLine(matching);
}

QList<SessionPtr> CalendarModel::selectedDaySessions() const
{
    // The search is applied on every call, so a changed search text needs no reload.
    return searchFilteredSessions(m_selectedDaySessions, calendarSearchQuery(m_searchText));
}

} // namespace tolm
