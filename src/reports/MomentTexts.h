#pragma once

#include "reports/ReportCalendar.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QString>

#include <memory>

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

    // The local day of a moment, counted from 1970-01-01.
    qint64 dayNumber(const QDateTime &moment) const;
    QDate date(const QDateTime &moment) const;
    WeekOfYear week(const QDateTime &moment) const { return m_calendar.weekOf(date(moment)); }

    // The locale's short date and short time of a moment (UTF-8 for the CSV writer).
    const QByteArray &shortDateUtf8(const QDateTime &moment) { return shortDateUtf8(dayNumber(moment)); }
    const QByteArray &shortDateUtf8(qint64 dayNumber);
    const QByteArray &shortTimeUtf8(const QDateTime &moment);
    const QString &shortTime(const QDateTime &moment);
    // The medium date of the medium-date locale.
    const QString &mediumDate(const QDateTime &moment);
    const QString &mediumDate(QDate day);

private:
    struct Text {
        QString text;
        QByteArray utf8;
    };
    const Text &shortDateText(qint64 day);
    const Text &shortTimeText(const QDateTime &moment);

    ReportCalendar m_calendar;
    QLocale m_locale;
    LocalTimeTable m_local;
    std::unique_ptr<MediumDateFormat> m_medium;
    QHash<qint64, Text> m_shortDates;     // by day number
    QHash<qint64, Text> m_shortTimes;     // by second of the day
    QHash<qint64, QString> m_mediumDates; // by Julian day
};

} // namespace tolm
