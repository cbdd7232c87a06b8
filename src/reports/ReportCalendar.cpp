/*
 * Calendar arithmetic for reports in one time zone and week convention. It covers the locale's
 * week rules as read through ICU, the starts of days and weeks, whole days between moments, and
 * week-based week numbers. LocalTimeTable collects a zone's UTC offsets over a span, so each
 * moment inside it is converted to local time by a binary search instead of a zone lookup.
 */
#include "reports/ReportCalendar.h"

#include <unicode/ucal.h>

#include <algorithm>

namespace tolm {

namespace {

// The first day of week 1 of a week-based year.
QDate firstDayOfWeekOne(int year, const WeekRules &rules)
{
    const QDate newYear(year, 1, 1);
    // Days from the start of the week that holds 1 January to 1 January.
    const int intoWeek = (newYear.dayOfWeek() - int(rules.firstDay) + 7) % 7;
    const QDate weekStart = newYear.addDays(-intoWeek);
    // That week is week 1 when enough of its days lie in the new year.
    return 7 - intoWeek >= rules.minimalDaysInFirstWeek ? weekStart : weekStart.addDays(7);
}

} // namespace

WeekRules WeekRules::of(const QLocale &locale)
{
    // The C locale has no ICU calendar data, so it keeps the default rules.
    if (locale.language() == QLocale::C)
        return {};
    const QByteArray name = locale.name().toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    UCalendar *calendar = ucal_open(nullptr, 0, name.constData(), UCAL_GREGORIAN, &status);
    if (U_FAILURE(status) || !calendar)
        return {};
    const int first = ucal_getAttribute(calendar, UCAL_FIRST_DAY_OF_WEEK);            // 1 Sunday … 7 Saturday
    const int minimal = ucal_getAttribute(calendar, UCAL_MINIMAL_DAYS_IN_FIRST_WEEK); // 1 … 7
    ucal_close(calendar);
    if (first < 1 || first > 7 || minimal < 1 || minimal > 7)
        return {};
    // ICU counts Sunday as 1 through Saturday as 7, and Qt counts Monday as 1 through Sunday as 7,
    // so ICU 2 becomes Qt 1 and only Sunday needs its own case.
    return {first == 1 ? Qt::Sunday : Qt::DayOfWeek(first - 1), minimal};
}

ReportCalendar ReportCalendar::current()
{
    return ReportCalendar(QTimeZone::systemTimeZone(), WeekRules::of(QLocale()));
}

QDate ReportCalendar::dateOf(const QDateTime &moment) const
{
    return moment.toTimeZone(m_zone).date();
}

QDateTime ReportCalendar::startOfDay(QDate date) const
{
    return date.startOfDay(m_zone);
}

QDate ReportCalendar::startOfWeek(QDate date) const
{
    if (!date.isValid())
        return {};
    // With Monday as the first day, a Wednesday (3) steps back (3 − 1 + 7) % 7 = 2 days; the + 7
    // keeps the remainder non-negative when the first day is later in the week, such as Sunday.
    return date.addDays(-((date.dayOfWeek() - int(m_weeks.firstDay) + 7) % 7));
}

qint64 ReportCalendar::wholeDaysBetween(const QDateTime &from, const QDateTime &to) const
{
    const QDateTime start = local(from);
    const QDateTime end = local(to);
    qint64 days = start.date().daysTo(end.date());
    // From 18:00 on one day to 09:00 two days later the dates differ by 2, but the later time of
    // day is earlier, so only 1 whole day has passed; the negative branch mirrors this.
    if (days > 0 && end.time() < start.time())
        --days;
    else if (days < 0 && end.time() > start.time())
        ++days;
    return days;
}

WeekOfYear ReportCalendar::weekOfYear(QDate date, const WeekRules &rules)
{
    if (!date.isValid())
        return {};
    int year = date.year();
    QDate weekOne = firstDayOfWeekOne(year, rules);
    // A date before this year's week 1 belongs to the last week of the previous week-based year.
    if (date < weekOne) {
        --year;
        weekOne = firstDayOfWeekOne(year, rules);
    } else {
        const QDate nextWeekOne = firstDayOfWeekOne(year + 1, rules);
        // A date on or after next year's week 1 starts that year's numbering.
        if (date >= nextWeekOne) {
            ++year;
            weekOne = nextWeekOne;
        }
    }
    return {year, int(weekOne.daysTo(date) / 7) + 1};
}

LocalTimeTable::LocalTimeTable(const QTimeZone &zone, const QDateTime &from, const QDateTime &to) : m_zone(zone)
{
    if (!from.isValid() || !to.isValid() || to < from || !zone.isValid())
        return;
    m_from = from.toMSecsSinceEpoch();
    m_to = to.toMSecsSinceEpoch();
    // The first entry always holds the offset at `from`, so for any moment in the span the search
    // below finds an entry at or before it.
    m_offsets.append({m_from, qint64(zone.offsetFromUtc(from)) * 1000});
    if (zone.hasTransitions()) {
        for (const QTimeZone::OffsetData &change : zone.transitions(from, to)) {
            const qint64 at = change.atUtc.toMSecsSinceEpoch();
            // A change exactly at `from` is already covered by the first entry.
            if (at > m_from)
                m_offsets.append({at, qint64(change.offsetFromUtc) * 1000});
        }
    }
}

qint64 LocalTimeTable::localMSecs(qint64 utcMSecs) const
{
    // Outside the span, or when the table was not built, the zone is asked directly; an invalid
    // zone leaves the moment at UTC.
    if (utcMSecs < m_from || utcMSecs > m_to || m_offsets.isEmpty()) {
        const QDateTime moment = QDateTime::fromMSecsSinceEpoch(utcMSecs, QTimeZone::utc());
        return utcMSecs + qint64(m_zone.isValid() ? m_zone.offsetFromUtc(moment) : 0) * 1000;
    }
    // The last change at or before the moment.
    const auto after = std::upper_bound(m_offsets.cbegin(), m_offsets.cend(), utcMSecs,
                                        [](qint64 at, const Offset &offset) { return at < offset.fromUtcMSecs; });
    return utcMSecs + std::prev(after)->offsetMSecs;
}

qint64 LocalTimeTable::dayNumber(qint64 localMSecs)
{
    // Division truncates toward zero, so a negative remainder steps back a day: −1 ms gives day
    // −1, not 0.
    qint64 day = localMSecs / kMSecsPerDay;
    if (localMSecs % kMSecsPerDay < 0)
        --day;
    return day;
}

QDate LocalTimeTable::dateOfDayNumber(qint64 dayNumber)
{
    static const qint64 epochJulianDay = QDate(1970, 1, 1).toJulianDay();
    // Day number 0 is the epoch's Julian day, so adding the number gives the calendar date.
    return QDate::fromJulianDay(epochJulianDay + dayNumber);
}

} // namespace tolm
