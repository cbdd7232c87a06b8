#include "model/DocumentDate.h"

namespace tolm {

namespace {

const QTime kMidday(12, 0);

} // namespace

QDateTime documentDateAtMidday(const QDate &day)
{
    if (!day.isValid())
        return {};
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

qint64 daysPastDue(const QDateTime &due, const QDateTime &now)
{
    if (!due.isValid() || !now.isValid())
        return 0;
    return documentDay(due).daysTo(documentDay(now));
}

qint64 daysPastDue(const QDateTime &due, const QDateTime &now, const QTimeZone &zone)
{
    if (!due.isValid() || !now.isValid())
        return 0;
    return due.toTimeZone(zone).date().daysTo(now.toTimeZone(zone).date());
}

} // namespace tolm
