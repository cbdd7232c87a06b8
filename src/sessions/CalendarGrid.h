#pragma once

#include "model/WorkSession.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace tolm {

class ReportCalendar;

// The rules of the calendar tab's month grid: which cells a month has, what a day shows, and how the
// search narrows the sessions. Days are calendar dates of the user's time zone; a session belongs,
// with all its active time, to the day on which it started.

// The cells of the month that holds `month`, weeks running Monday to Sunday: blanks (absent) before the
// 1st, every day of the month, then blanks up to a whole number of weeks. Never days of the neighbouring
// months; empty for an invalid date.
QList<std::optional<QDate>> monthGridDays(QDate month);

// The very short weekday names of the locale, Monday first (the grid's column order), each starting with
// a capital letter.
QStringList weekdaySymbols(const QLocale &locale = QLocale());

// The stand-alone month name and the year ("December 2026"), every word starting with a capital
// letter and going on in lower case.
QString monthTitle(QDate month, const QLocale &locale = QLocale());

// The first day of the month n months after the month of `month` (n may be negative).
QDate steppedMonth(QDate month, int months);

// The sessions, in their order, that started on `day` in the calendar's time zone.
QList<SessionPtr> sessionsForDay(const QList<SessionPtr> &sessions, QDate day, const ReportCalendar &calendar);

// The search query of a typed text: blanks and tabs trimmed at both ends, then lower-cased. A search is
// active while it is not empty.
QString calendarSearchQuery(const QString &typed);

// True when the session's project name, or else its group name, contains the query (lower-cased, exact
// characters: no folding of diacritics). A session without a project never matches.
bool sessionMatchesSearch(const WorkSession &session, const QString &query);

// The sessions that match the query, in their order; all of them for an empty query.
QList<SessionPtr> searchFilteredSessions(const QList<SessionPtr> &sessions, const QString &query);

// The active hours of sessions (stored active seconds / 3600; a running session with what it has so far).
double dayTotalHours(const QList<SessionPtr> &sessions);
// "1.5h": one decimal, not localised.
QString dayHoursText(double hours);
// The colour of a day's bar: orange, fainter for fewer hours (under 0.5 h, under 2 h, under 5 h, more).
QColor dayBarColor(double hours, const QColor &orange);

// The line under the grid during a search: "n dní so zhodou", or "Žiadne zhody" for none.
QString searchMatchLine(int matchingDays);

} // namespace tolm
