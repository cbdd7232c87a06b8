/*
 * Holds the calendar grid's rules as stateless functions used by CalendarModel: the cells of a
 * month, localized headers and title, the sessions of a day, search filtering, and a day bar's
 * text and colour. The search functions expect the query as calendarSearchQuery makes it, trimmed
 * and lower-cased in NFC.
 */
#include "sessions/CalendarGrid.h"

#include "model/BlankTrimming.h"
#include "model/NormalizedText.h"
#include "reports/ReportCalendar.h"
#include "sessions/DayDetail.h"

#include <QCoreApplication>

namespace tolm {

QList<std::optional<QDate>> monthGridDays(QDate month)
{
    QList<std::optional<QDate>> cells;
    if (!month.isValid())
        return cells;
    const QDate first(month.year(), month.month(), 1);
    // Qt numbers Monday 1 … Sunday 7, so the blanks before the 1st are its weekday less one.
    for (int blank = 1; blank < first.dayOfWeek(); ++blank)
        cells.append(std::nullopt);
    for (int day = 0; day < first.daysInMonth(); ++day)
        cells.append(first.addDays(day));
    // Padding up to whole weeks: 2 blanks and 31 days make 33 cells, padded to 35.
    while (cells.size() % 7 != 0)
        cells.append(std::nullopt);
    return cells;
}

QStringList weekdaySymbols(const QLocale &locale)
{
    QStringList symbols;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        // Some locales' data write these in lower case ("p", "u", "s"…); a column header starts upper-case.
        QString symbol = locale.standaloneDayName(day, QLocale::NarrowFormat);
        if (!symbol.isEmpty())
            symbol[0] = symbol[0].toUpper();
        symbols << symbol;
    }
    // One empty name makes all seven fall back to English letters, so no column is left blank.
    if (symbols.contains(QString()))
        return {QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("W"), QStringLiteral("T"),
                QStringLiteral("F"), QStringLiteral("S"), QStringLiteral("S")};
    return symbols;
}

QString monthTitle(QDate month, const QLocale &locale)
{
    if (!month.isValid())
        return {};
    const QString monthName = locale.standaloneMonthName(month.month(), QLocale::LongFormat);
    // Japanese and Chinese put the year first, marked with 年; their month names ("12月") carry their own mark.
    if (locale.language() == QLocale::Japanese || locale.language() == QLocale::Chinese)
        return QString::number(month.year()) + QChar(0x5E74) + monthName;
    // Year after the month name for other languages, then each word is given a capital first
    // letter.
    const QString text = monthName + u' ' + QString::number(month.year());
    QString title;
    title.reserve(text.size());
    bool wordStart = true;
    // Each whitespace-separated word is title-cased, so "DECEMBER 2026" and "december 2026" both
    // become "December 2026".
    for (const QChar c : text) {
        if (c.isSpace()) {
            title += c;
            wordStart = true;
            continue;
        }
        title += wordStart ? c.toUpper() : c.toLower();
        wordStart = false;
    }
    return title;
}

QDate steppedMonth(QDate month, int months)
{
    if (!month.isValid())
        return month;
    // Moving from the 1st avoids addMonths clamping the day: from the 1st of January, +1 gives the
    // 1st of February.
    return QDate(month.year(), month.month(), 1).addMonths(months);
}

QList<SessionPtr> sessionsForDay(const QList<SessionPtr> &sessions, QDate day, const ReportCalendar &calendar)
{
    QList<SessionPtr> found;
    for (const SessionPtr &session : sessions) {
        // Null sessions are skipped; a session counts by the calendar date of its start only.
        if (session && calendar.dateOf(session->startedAt()) == day)
            found << session;
    }
    return found;
}

QString calendarSearchQuery(const QString &typed)
{
    // Trimmed, lower-cased, then composed, the form sessionMatchesSearch compares against.
    return toNfc(trimBlanks(typed).toLower());
}

bool sessionMatchesSearch(const WorkSession &session, const QString &query)
{
    const ProjectPtr project = session.project();
    if (!project)
        return false;
    // Both sides composed, so a name stored decomposed is found by what the keyboard types.
    const QString wanted = toNfc(query);
    if (toNfc(project->name().toLower()).contains(wanted))
        return true;
    return toNfc(project->eventName().value_or(QString()).toLower()).contains(wanted);
}

QList<SessionPtr> searchFilteredSessions(const QList<SessionPtr> &sessions, const QString &query)
{
    // An empty query returns the list as it is, null entries included; a non-empty one drops them.
    if (query.isEmpty())
        return sessions;
    QList<SessionPtr> found;
    for (const SessionPtr &session : sessions) {
        if (session && sessionMatchesSearch(*session, query))
            found << session;
    }
    return found;
}

double dayTotalHours(const QList<SessionPtr> &sessions)
{
    return dayTotalActive(sessions) / 3600.0;
}

QString dayHoursText(double hours)
{
    return QString::number(hours, 'f', 1) + u'h';
}

QColor dayBarColor(double hours, const QColor &orange)
{
    QColor colour = orange;
    // Alpha steps: 0.4 h gives 0.25, 1.9 h gives 0.5, 4.9 h gives 0.75, 5 h or more 1.0.
    colour.setAlphaF(hours < 0.5 ? 0.25f : hours < 2 ? 0.5f : hours < 5 ? 0.75f : 1.0f);
    return colour;
}

QString searchMatchLine(int matchingDays)
{
    if (matchingDays > 0)
        return QCoreApplication::translate("tolm::CalendarView", "%n dní so zhodou", nullptr, matchingDays);
    return QCoreApplication::translate("tolm::CalendarView", "Žiadne zhody");
}

} // namespace tolm
