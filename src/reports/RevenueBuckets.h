#pragma once

#include "model/Invoice.h"
#include "model/DocumentMoney.h"
#include "reports/ReportCalendar.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace tolm {

// How the revenue chart cuts its period: by day up to 14 days, by week up to 90 days, by month above.
enum class BucketKind { Day, Week, Month };
BucketKind bucketKind(int daysInRange);

// The first moment of the day, week (by the calendar's week rules) or month that holds `moment`.
QDateTime bucketStart(const QDateTime &moment, BucketKind kind, const ReportCalendar &calendar);
// The start of the bucket after the one that starts at `start`.
QDateTime nextBucket(const QDateTime &start, BucketKind kind, const ReportCalendar &calendar);
// The bucket's text on the chart: "d.M." for days and weeks (a week by its first day), "MM/yyyy" for
// months.
QString bucketLabel(const QDateTime &start, BucketKind kind, const ReportCalendar &calendar);
// The identity of a bucket: its start in seconds since 1 January 2001 UTC, as a decimal with at least
// one decimal place ("762912000.0").
QString bucketId(const QDateTime &start);

// One bar of the revenue chart: the gross amounts of the paid and the unpaid documents issued in it.
struct RevenueBucket {
    QString id;
    QString label;
    QDateTime date; // the bucket's start
    double paid = 0;
    double unpaid = 0;
    double total() const { return paid + unpaid; }
};

// Every bucket from the one holding `start` to the one holding `end`, empty ones included, in time
// order; documents issued outside them are left out. None when the first bucket starts after the
// last. Gross amounts are added as plain numbers, whatever each document's currency: what each
// document counts as sales, paid and unpaid as its payment state splits it (DocumentMoney::countedSplit
// with `money` of every stored document); a document that is not a tax document adds nothing.
QList<RevenueBucket> revenueBuckets(const QList<InvoicePtr> &documents, int daysInRange, const QDateTime &start,
                                    const QDateTime &end, const ReportCalendar &calendar = ReportCalendar::current(),
                                    const DocumentMoney &money = DocumentMoney());

} // namespace tolm
