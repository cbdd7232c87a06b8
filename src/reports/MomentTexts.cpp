/*
 * Turns moments into local date and time texts, keeping each distinct text with its UTF-8 bytes so
 * repeated requests return references into caches. Local times come from a LocalTimeTable built
 * for the given span. Short dates are cached by day number, short times by second of the day, and
 * medium dates by Julian day.
 */
#include "reports/MomentTexts.h"

#include "model/DocumentDates.h"

namespace tolm {

MomentTexts::MomentTexts(const ReportCalendar &calendar, const QLocale &locale, const QDateTime &from,
                         const QDateTime &to, const QString &mediumDateLocale)
    : m_calendar(calendar), m_locale(locale), m_local(calendar.timeZone(), from, to),
      m_medium(std::make_unique<MediumDateFormat>(mediumDateLocale)),
      m_timeHasSeconds(locale.timeFormat(QLocale::ShortFormat).contains(u's'))
{}

MomentTexts::~MomentTexts() = default;

qint64 MomentTexts::dayNumber(qint64 moment) const
{
    return LocalTimeTable::dayNumber(m_local.localMSecs(moment));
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

const MomentTexts::Text &MomentTexts::shortTimeText(qint64 moment)
{
    qint64 second = LocalTimeTable::msecsOfDay(m_local.localMSecs(moment)) / 1000;
    // For example, second 3725 (01:02:05) becomes 3720, so every moment within that minute shares
    // the "01:02" text.
    if (!m_timeHasSeconds)
        second -= second % 60; // one text per minute
    if (m_shortTimeIndex.empty())
        m_shortTimeIndex.assign(LocalTimeTable::kMSecsPerDay / 1000, -1);
    int &index = m_shortTimeIndex[size_t(second)];
    if (index < 0) {
        const QString text = m_locale.toString(QTime(0, 0).addSecs(int(second)), QLocale::ShortFormat);
        // The slot records where the new text is stored, so the next request for this second
        // reuses it.
        index = int(m_shortTimes.size());
        m_shortTimes.push_back({text, text.toUtf8()});
    }
    return m_shortTimes[size_t(index)];
}

const QString &MomentTexts::mediumDate(QDate day)
{
    auto found = m_mediumDates.find(day.toJulianDay());
    if (found == m_mediumDates.end())
        found = m_mediumDates.insert(day.toJulianDay(), m_medium->format(day));
    return *found;
}

} // namespace tolm
