#pragma once

#include "reports/ReportCalendar.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QString>

#include <memory>
#include <vector>

namespace tolm {

class MediumDateFormat;

// The local dates and times of many moments as the report files write them. Each distinct text is
// made once: an export of a hundred thousand sessions formats a few hundred days and times.
class MomentTexts {
public:
    // `from` and `to` bound the moments asked about (others are still answered, more slowly).
    // `mediumDateLocale` names the locale of mediumDate() (the time report's is "sk").
    MomentTexts(const ReportCalendar &calendar, const QLocale &locale, const QDateTime &from, const QDateTime &to,
                const QString &mediumDateLocale = QStringLiteral("sk"));
    ~MomentTexts();

    // Moments are given in milliseconds since the epoch.

    // The local day of a moment, counted from 1970-01-01.
    qint64 dayNumber(qint64 moment) const;
    QDate date(qint64 moment) const { return LocalTimeTable::dateOfDayNumber(dayNumber(moment)); }

    // The locale's short date of a day and short time of a moment (UTF-8 for the CSV writer).
    const QByteArray &shortDateUtf8ForDay(qint64 dayNumber) { return shortDateText(dayNumber).utf8; }
    const QByteArray &shortTimeUtf8(qint64 moment) { return shortTimeText(moment).utf8; }
    const QString &shortTime(qint64 moment) { return shortTimeText(moment).text; }
    // The medium date of the medium-date locale.
    const QString &mediumDate(qint64 moment) { return mediumDate(date(moment)); }
    const QString &mediumDate(const QDateTime &moment) { return mediumDate(moment.toMSecsSinceEpoch()); }
    const QString &mediumDate(QDate day);

private:
    struct Text {
        QString text;
        QByteArray utf8;
    };
    const Text &shortDateText(qint64 day);
    const Text &shortTimeText(qint64 moment);

    ReportCalendar m_calendar;
    QLocale m_locale;
    LocalTimeTable m_local;
    std::unique_ptr<MediumDateFormat> m_medium;
    QHash<qint64, Text> m_shortDates;     // by day number
    bool m_timeHasSeconds = true; // else one time text serves a whole minute
    // The time texts made so far, found by the second of the day (-1: not made yet).
    std::vector<int> m_shortTimeIndex;
    std::vector<Text> m_shortTimes;
    QHash<qint64, QString> m_mediumDates; // by Julian day
};

} // namespace tolm
