/*
 * Stores calendar days as midday moments and reads them back as local days; every function here
 * goes through documentDay, so stored dates round-trip.
 */
#include "model/DocumentDate.h"

namespace tolm {

namespace {

const QTime kMidday(12, 0);

} // namespace

QDateTime documentDateAtMidday(const QDate &day)
{
    if (!day.isValid())
        return {};
    // For example, 1 March in a UTC+1 zone is stored as 11:00 UTC on 1 March.
    return QDateTime(day, kMidday, Qt::LocalTime).toUTC();
}

QDateTime documentDateAtMidday(const QDateTime &moment) { return documentDateAtMidday(documentDay(moment)); }

QDate documentDay(const QDateTime &stored)
{
    if (!stored.isValid())
        return {};
    return stored.toLocalTime().date();
}

QDateTime documentDateDaysLater(const QDateTime &stored, qint64 days)
{
    const QDate day = documentDay(stored);
    if (!day.isValid())
        return {};
    return documentDateAtMidday(day.addDays(days));
}

qint64 daysPastDue(const QDateTime &due, const QDateTime &now, const std::optional<QTimeZone> &zone)
{
    if (!due.isValid() || !now.isValid())
        return 0;
    const auto day = [&zone](const QDateTime &moment) {
        return zone ? moment.toTimeZone(*zone).date() : documentDay(moment);
    };
    // Positive once now's day passes the due day: due 3 May, now 5 May gives 2.
    return day(due).daysTo(day(now));
}

} // namespace tolm
