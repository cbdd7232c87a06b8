#include "reports/MomentTexts.h"

#include "invoicing/documents/DocumentDates.h"

namespace tolm {

MomentTexts::MomentTexts(const ReportCalendar &calendar, const QLocale &locale, const QDateTime &from,
                         const QDateTime &to, const QString &mediumDateLocale)
    : m_calendar(calendar), m_locale(locale), m_local(calendar.timeZone(), from, to),
      m_medium(std::make_unique<MediumDateFormat>(mediumDateLocale))
{}

MomentTexts::~MomentTexts() = default;

qint64 MomentTexts::dayNumber(const QDateTime &moment) const
{
    return LocalTimeTable::dayNumber(m_local.localMSecs(moment.toMSecsSinceEpoch()));
}

QDate MomentTexts::date(const QDateTime &moment) const
{
    return LocalTimeTable::dateOfDayNumber(dayNumber(moment));
}

const MomentTexts::Text &MomentTexts::shortDateText(qint64 day)
{
    auto found = m_shortDates.find(day);
    if (found == m_shortDates.end()) {
        const QString text = m_locale.toString(LocalTimeTable::dateOfDayNumber(day), QLocale::ShortFormat);
        found = m_shortDates.insert(day, {text, text.toUtf8()});
    }
    return *found;
}

const MomentTexts::Text &MomentTexts::shortTimeText(const QDateTime &moment)
{
    const qint64 second = LocalTimeTable::msecsOfDay(m_local.localMSecs(moment.toMSecsSinceEpoch())) / 1000;
    auto found = m_shortTimes.find(second);
    if (found == m_shortTimes.end()) {
        const QString text = m_locale.toString(QTime(0, 0).addSecs(int(second)), QLocale::ShortFormat);
        found = m_shortTimes.insert(second, {text, text.toUtf8()});
    }
    return *found;
}

const QByteArray &MomentTexts::shortDateUtf8(qint64 dayNumber)
{
    return shortDateText(dayNumber).utf8;
}

const QByteArray &MomentTexts::shortTimeUtf8(const QDateTime &moment)
{
    return shortTimeText(moment).utf8;
}

const QString &MomentTexts::shortTime(const QDateTime &moment)
{
    return shortTimeText(moment).text;
}

const QString &MomentTexts::mediumDate(const QDateTime &moment)
{
    return mediumDate(date(moment));
}

const QString &MomentTexts::mediumDate(QDate day)
{
    auto found = m_mediumDates.find(day.toJulianDay());
    if (found == m_mediumDates.end())
        found = m_mediumDates.insert(day.toJulianDay(), m_medium->format(day));
    return *found;
}

} // namespace tolm
