#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace tolm {

// How the weeks of a year are numbered: the weekday a week starts on, and how many of its days a
// week must have in the new year to be that year's week 1. Monday and 4 are the ISO 8601 weeks.
struct WeekRules {
    Qt::DayOfWeek firstDay = Qt::Monday;
    int minimalDaysInFirstWeek = 4;

    // The rules of a locale (from ICU's calendar data); ISO weeks when ICU has none for it.
    static WeekRules of(const QLocale &locale);
    friend bool operator==(const WeekRules &, const WeekRules &) = default;
};

// A week of a week-based year: a few days at either end of December and January can belong to the
// neighbouring year.
struct WeekOfYear {
    int year = 0;
    int week = 0;
    friend bool operator==(const WeekOfYear &, const WeekOfYear &) = default;
};

// The user's calendar as the reports see it: days begin at local midnight of the time zone, and
// weeks follow the locale's rules.
class ReportCalendar {
public:
    ReportCalendar(const QTimeZone &zone, WeekRules weeks) : m_zone(zone), m_weeks(weeks) {}
    // The system's time zone and the week rules of the default locale.
    static ReportCalendar current();

    const QTimeZone &timeZone() const { return m_zone; }
    const WeekRules &weekRules() const { return m_weeks; }

    // The local calendar day of a moment.
    QDate dateOf(const QDateTime &moment) const;
    // The first moment of a day (00:00, or the first moment after a skipped midnight).
    QDateTime startOfDay(QDate date) const;
    QDateTime startOfDay(const QDateTime &moment) const { return startOfDay(dateOf(moment)); }
    // The moment in this calendar's zone (for texts of the time of day).
    QDateTime local(const QDateTime &moment) const { return moment.toTimeZone(m_zone); }

    WeekOfYear weekOf(QDate date) const { return weekOfYear(date, m_weeks); }
    // The first day of the week that holds `date`, by the week rules.
    QDate startOfWeek(QDate date) const;

    // Whole calendar days elapsed from `from` to `to` (negative when `to` is earlier): a day counts
    // once the wall clock has come round to the same time of day again.
    qint64 wholeDaysBetween(const QDateTime &from, const QDateTime &to) const;

    // The week of a date under the given rules; year and week 0 for an invalid date.
    static WeekOfYear weekOfYear(QDate date, const WeekRules &rules);

private:
    QTimeZone m_zone;
    WeekRules m_weeks;
};

// The local wall time of many moments, with the zone's offset changes between `from` and `to` looked
// up once (moments outside that span are converted one by one). Cheap to query.
class LocalTimeTable {
public:
    LocalTimeTable(const QTimeZone &zone, const QDateTime &from, const QDateTime &to);

    // Milliseconds since 1970-01-01T00:00 of the local wall clock at the moment.
    qint64 localMSecs(qint64 utcMSecs) const;
    // The local calendar day (as a day count from 1970-01-01) and the milliseconds into it.
    static qint64 dayNumber(qint64 localMSecs);
    static qint64 msecsOfDay(qint64 localMSecs) { return localMSecs - dayNumber(localMSecs) * kMSecsPerDay; }
    static QDate dateOfDayNumber(qint64 dayNumber);

    static constexpr qint64 kMSecsPerDay = 86'400'000;

private:
    struct Offset {
        qint64 fromUtcMSecs;
        qint64 offsetMSecs;
    };
    QTimeZone m_zone;
    qint64 m_from = 0;
    qint64 m_to = -1;
    QList<Offset> m_offsets; // ascending by fromUtcMSecs; the first one starts at `from`
};

} // namespace tolm
