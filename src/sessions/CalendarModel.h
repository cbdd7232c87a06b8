#pragma once

#include "model/WorkSession.h"
#include "reports/ReportCalendar.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace tolm {

class ModelContext;

// One cell of the month grid: a blank, or a day with the sessions it counts.
struct CalendarCell {
    std::optional<QDate> date;  // absent for a blank before the 1st or after the last day
    QList<SessionPtr> sessions; // the day's sessions; during a search only the matching ones
    double hours = 0;
    bool isSelected = false;
    bool isDimmed = false; // a search is active and nothing of the day matches
    bool isToday = false;
};

// The state of the calendar tab: the month on screen, the selected day and the search text, over the
// sessions of the store. It only reads the store; reload() reads again after the store changed.
class CalendarModel {
public:
    // Starts at the month of `today`, with `today` selected and no search.
    CalendarModel(ModelContext &context, const ReportCalendar &calendar, QDate today);

    // Reads the sessions of the displayed month and of the selected day again.
    void reload();

    QDate displayedMonth() const { return m_displayedMonth; } // its first day
    QDate selectedDay() const { return m_selectedDay; }
    const QString &searchText() const { return m_searchText; }
    const ReportCalendar &calendar() const { return m_calendar; }

    // Moves by n months; the selected day and the search stay.
    void changeMonth(int months);
    void selectDay(QDate day);
    void setSearchText(const QString &text);

    QString monthTitle(const QLocale &locale = QLocale()) const;
    bool isSearching() const;
    // The grid's cells, today marked by the caller's today.
    QList<CalendarCell> cells(QDate today) const;
    // "n dní so zhodou" / "Žiadne zhody" while a search is active; empty otherwise.
    QString matchLine() const;
    // What the day detail shows: the selected day's sessions in the store's order, only the matching ones
    // while a search is active.
    QList<SessionPtr> selectedDaySessions() const;

private:
    // The selected day's sessions, from the month already read when the day lies in it.
    void readSelectedDay();
    QList<SessionPtr> sessionsStartedOn(QDate first, QDate end) const;

    ModelContext &m_context;
    ReportCalendar m_calendar;
    QDate m_displayedMonth;
    QDate m_selectedDay;
    QString m_searchText;
    QHash<QDate, QList<SessionPtr>> m_monthDays; // sessions of the displayed month by the day they started
    QList<SessionPtr> m_selectedDaySessions;
};

} // namespace tolm
