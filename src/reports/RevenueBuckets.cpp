/*
 * Cuts a report period into day, week or month buckets and adds documents' paid and unpaid money
 * into them for the revenue chart. bucketKind picks the bucket size from the period's length.
 * bucketStart moves any moment to the first moment of its bucket through the calendar, and
 * nextBucket steps from one bucket start to the next. revenueBuckets sums the documents under
 * their buckets' starts and walks from the first start to the last, emitting one bucket for each
 * start, empty ones included.
 */
#include "reports/RevenueBuckets.h"

#include "model/ReferenceDate.h"

#include <QHash>

#include <charconv>

namespace tolm {

BucketKind bucketKind(int daysInRange)
{
    // For example, 14 days gives days, 15 and 90 give weeks, and 91 gives months; zero or negative
    // counts give days.
    if (daysInRange <= 14)
        return BucketKind::Day;
    if (daysInRange <= 90)
        return BucketKind::Week;
    return BucketKind::Month;
}

namespace {

QDate firstDayOfBucket(QDate day, BucketKind kind, const ReportCalendar &calendar)
{
    switch (kind) {
    case BucketKind::Day:
        return day;
    case BucketKind::Week:
        return calendar.startOfWeek(day);
    case BucketKind::Month:
        // Months always start on the 1st, whatever the calendar's week rules.
        return QDate(day.year(), day.month(), 1);
    }
    return day;
}

} // namespace

QDateTime bucketStart(const QDateTime &moment, BucketKind kind, const ReportCalendar &calendar)
{
    const QDate day = calendar.dateOf(moment);
    // A moment with no valid day is returned unchanged.
    if (!day.isValid())
        return moment;
    return calendar.startOfDay(firstDayOfBucket(day, kind, calendar));
}

QDateTime nextBucket(const QDateTime &start, BucketKind kind, const ReportCalendar &calendar)
{
    const QDate day = calendar.dateOf(start);
    QDate next;
    switch (kind) {
    case BucketKind::Day:
        next = day.addDays(1);
        break;
    case BucketKind::Week:
        next = day.addDays(7);
        break;
    case BucketKind::Month:
        next = day.addMonths(1);
        break;
    }
    // An invalid next day returns `start` itself; revenueBuckets treats a bucket that does not
    // advance as the end of its walk.
    if (!next.isValid())
        return start;
    return calendar.startOfDay(next);
}

QString bucketLabel(const QDateTime &start, BucketKind kind, const ReportCalendar &calendar)
{
    const QDate day = calendar.dateOf(start);
    // A week is labelled by its first day.
    return day.toString(kind == BucketKind::Month ? QStringLiteral("MM/yyyy") : QStringLiteral("d.M."));
}

QString bucketId(const QDateTime &start)
{
    const double seconds = referenceSecondsFromDate(start);
    char buffer[64];
    // std::to_chars writes the shortest text that reads back as the same double. That text has no
    // decimal point for whole numbers.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    // ".0" is added only when there is no decimal point, no exponent and no nan or inf letters;
    // for example, "762912000" becomes "762912000.0".
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u'n') && !text.contains(u'i'))
        text += QStringLiteral(".0");
    return text;
}

QList<RevenueBucket> revenueBuckets(const QList<InvoicePtr> &documents, int daysInRange, const QDateTime &start,
                                    const QDateTime &end, const ReportCalendar &calendar,
                                    const DocumentMoney &money)
{
    QList<RevenueBucket> buckets;
    const BucketKind kind = bucketKind(daysInRange);
    const QDateTime first = bucketStart(start, kind, calendar);
    const QDateTime last = bucketStart(end, kind, calendar);
    // An end whose bucket starts before the start's bucket gives no buckets.
    if (first > last)
        return buckets;

    // The documents' amounts by the start of their bucket.
    QHash<qint64, DocumentMoney::Split> sums;
    for (const InvoicePtr &document : documents) {
        // Documents for which countedSplit gives nothing are skipped.
        const std::optional<DocumentMoney::Split> split = money.countedSplit(*document, document->isPaid());
        if (!split)
            continue;
        // Sums are keyed by the bucket start in milliseconds, the same key the walk below reads.
        // Documents outside the period collect under keys that are never read.
        const qint64 key = bucketStart(document->issueDate(), kind, calendar).toMSecsSinceEpoch();
        DocumentMoney::Split &bucket = sums[key];
        bucket.paidCents += split->paidCents;
        bucket.unpaidCents += split->unpaidCents;
    }

    QDateTime current = first;
    while (current <= last) {
        // A start with no documents reads a zero Split, which gives an empty bucket.
        const DocumentMoney::Split found = sums.value(current.toMSecsSinceEpoch());
        buckets.append({bucketId(current), bucketLabel(current, kind, calendar), current,
                        DocumentTotals::amount(found.paidCents), DocumentTotals::amount(found.unpaidCents)});
        const QDateTime next = nextBucket(current, kind, calendar);
        // Stops if a step fails to move forward, so an invalid date cannot loop forever.
        if (next <= current)
            break;
        current = next;
    }
    return buckets;
}

} // namespace tolm
