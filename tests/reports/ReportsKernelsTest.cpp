/*
 * Checks the pure helpers behind the report charts, breakdown lists and finance cards. These cover
 * axis bounds and labels, point markers, the spline that draws curves, job and app breakdown rows
 * and compact amounts. They also cover the split of unpaid documents into overdue and upcoming
 * with their day counts, document symbols and revenue buckets. Invoices come from document(),
 * which fills the fields the finance code reads and adds one line item so the net equals the given
 * price. Times come from at() in the Bratislava zone unless a test builds its own calendar.
 */
#include "ReportFixtures.h"
#include "model/DocumentDate.h"
#include "model/DocumentMoney.h"
#include "model/Invoice.h"
#include "reports/Breakdown.h"
#include "reports/ChartScale.h"
#include "reports/FinanceDisplay.h"
#include "reports/RevenueBuckets.h"
#include "reports/SplineCurve.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QUuid>

using namespace tolm;
using namespace tolm::test;

namespace {

// One point per day from 1 March 2025 in the order given, so index i holds the date i days later.
QList<DayPoint> hours(std::initializer_list<double> values)
{
    QList<DayPoint> points;
    QDate day(2025, 3, 1);
    for (const double value : values) {
        points.append({day, value});
        day = day.addDays(1);
    }
    return points;
}

// The defaults make an unpaid-or-paid invoice for a non-VAT payer in euros, due 1 April 2025;
// tests override the due date, the type or the VAT settings per case.
InvoicePtr document(const QDateTime &issued, bool paid, double net, bool vatPayer = false, double rate = 20,
                    const QDateTime &due = at(2025, 4, 1), const QString &type = QStringLiteral("invoice"))
{
    Invoice::Fields fields;
    // Skips the opening brace of the braced UUID text, so numbers differ between documents; tests
    // that link documents set a number themselves.
    fields.number = QStringLiteral("2025%1").arg(QUuid::createUuid().toString().mid(1, 4));
    fields.typeRaw = type;
    fields.issueDate = issued;
    fields.dueDate = due;
    fields.isVatPayer = vatPayer;
    fields.vatRate = rate;
    fields.currency = QStringLiteral("EUR");
    InvoicePtr invoice = Invoice::create(fields);
    invoice->setIsPaid(paid);
    InvoiceLineItem line;
    line.id = QUuid::createUuid();
    line.description = QStringLiteral("Strih");
    line.quantity = 1;
    line.unitPrice = net;
    // One item of quantity one makes the document's net equal to net. It uses EXPECT_EQ because
    // gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_EQ(invoice->setLineItems({line}), ListWrite::Written);
    return invoice;
}

} // namespace

TEST(ActivityChartScale, UpperBoundKeepsRoomAboveTheBestDay)
{
    // The expected bounds are the best day's hours, floored at one hour, times 1.15. So 4 hours
    // gives 4.6, and anything up to an hour, even no points, gives 1.15.
    struct Case {
        const char *name;
        QList<DayPoint> points;
        double upper;
    } cases[] = {
        {"no points", {}, 1.15},
        {"all zero", hours({0, 0, 0}), 1.15},
        {"half an hour", hours({0.5, 0.2}), 1.15},
        {"one hour", hours({1}), 1.15},
        {"four hours", hours({2, 4, 3}), 4.6},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(chartYUpperBound(c.points), c.upper) << c.name;
}

TEST(ActivityChartScale, MarkersOnlyOnWorkedDaysOfShortPeriods)
{
    // Markers show only when the period has at most 14 days and the day has worked hours; 15 days
    // turns them off whatever the hours.
    EXPECT_TRUE(showsPointMarker(7, 0.1));
    EXPECT_TRUE(showsPointMarker(14, 3));
    EXPECT_FALSE(showsPointMarker(14, 0));
    EXPECT_FALSE(showsPointMarker(15, 3));
    EXPECT_FALSE(showsPointMarker(365, 8));
}

TEST(ActivityChartScale, HourMarksAreWholeHours)
{
    // For 4.6 the marks step two whole hours, ending at 4h because 6h would exceed the bound.
    const QList<AxisMark> marks = hourAxisMarks(4.6);
    QStringList labels;
    for (const AxisMark &mark : marks)
        labels.append(mark.label);
    EXPECT_EQ(labels, QStringList({"0h", "2h", "4h"}));
    // For 1.15 no mark may pass the bound, and the last one is 1h.
    for (const AxisMark &mark : hourAxisMarks(1.15))
        EXPECT_LE(mark.value, 1.15);
    EXPECT_EQ(hourAxisMarks(1.15).last().label, QStringLiteral("1h"));
}

TEST(RevenueChartAxis, AmountsInThousandsOrWholeUnits)
{
    // From 1000 up the text is in whole thousands, and the tie 2500 goes to 2k. Below 1000 the
    // fraction is dropped, so 999.9 reads €999, not €1k. With the symbol after, no space is put
    // between.
    struct Case {
        double value;
        CurrencySymbolPosition position;
        const char *text;
    } cases[] = {
        {2400, CurrencySymbolPosition::before, "€2k"},  {2600, CurrencySymbolPosition::before, "€3k"},
        {1000, CurrencySymbolPosition::before, "€1k"},  {999.9, CurrencySymbolPosition::before, "€999"},
        {0, CurrencySymbolPosition::before, "€0"},      {2500, CurrencySymbolPosition::before, "€2k"},
        {2400, CurrencySymbolPosition::after, "2k€"},   {250, CurrencySymbolPosition::after, "250€"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(axisAmount(c.value, QStringLiteral("€"), c.position), QString::fromUtf8(c.text)) << c.value;
}

TEST(RevenueChartAxis, NoTwoMarksReadTheSame)
{
    // Marks up to 3400 rounded to thousands could repeat a label, so the test checks that removing
    // duplicates removes none.
    const QList<AxisMark> marks = amountAxisMarks(3400, QStringLiteral("€"), CurrencySymbolPosition::before);
    QStringList labels;
    for (const AxisMark &mark : marks)
        labels.append(mark.label);
    // removeDuplicates returns how many entries it removed.
    EXPECT_EQ(labels.removeDuplicates(), 0) << labels.join(u' ').toStdString();
    EXPECT_EQ(labels.first(), QStringLiteral("€0"));
}

TEST(SmoothCurve, PassesThroughEveryPointAndStaysAboveTheFloor)
{
    const QList<QPointF> points{{0, 0}, {1, 5}, {2, 0}, {3, 0}, {4, 2}};
    const QList<CurveSegment> segments = cardinalSpline(points);
    // One segment joins each pair of neighbours: five points give four segments, each starting and
    // ending on the given points.
    ASSERT_EQ(segments.size(), 4);
    for (qsizetype i = 0; i < segments.size(); ++i) {
        EXPECT_EQ(segments[i].from, points[i]);
        EXPECT_EQ(segments[i].to, points[i + 1]);
    }
    // Tension 0.5: at the second point the tangent is a quarter of the step from the first to the third
    // point ((2, 0) - (0, 0)), and the Bézier handles a third of the tangent: (1 ∓ 1/6, 5).
    EXPECT_NEAR(segments[0].control2.x(), 5.0 / 6, 1e-12);
    EXPECT_NEAR(segments[1].control1.x(), 7.0 / 6, 1e-12);
    EXPECT_EQ(segments[0].control2.y(), 5);
    EXPECT_EQ(segments[1].control1.y(), 5);

    // Beside the peak, the handle leaving (2, 0) is by the rule above a quarter of (3, 0) - (1,
    // 5), then a third of that: (2 + 1/6, -5/12), below zero. So the 0.0 floor passed here must
    // keep every sample at or above it, while the given points stay on the line.
    const QList<QPointF> line = splinePolyline(points, 8, 0.0);
    for (const QPointF &p : points)
        EXPECT_TRUE(line.contains(p)) << p.x() << "," << p.y();
    for (const QPointF &p : line)
        EXPECT_GE(p.y(), 0.0);
}

TEST(Breakdown, SharesPercentagesAndColours)
{
    // Each job has a name, hours and a fee. The hours total 4, so 2, 1 and 1 hours give 50%, 25%
    // and 25%.
    const QList<GroupPoint> jobs{{QStringLiteral("Svadba"), 2, 100}, {QStringLiteral("Ostatné"), 1, 0},
                                 {QStringLiteral("Kaviareň"), 1, 45.6}};
    const QList<BreakdownRow> rows = Breakdown::jobRows(jobs, QStringLiteral("€"), CurrencySymbolPosition::before);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].percentText, QStringLiteral("50%"));
    EXPECT_EQ(rows[1].percentText, QStringLiteral("25%"));
    EXPECT_EQ(rows[2].percentText, QStringLiteral("25%"));
    EXPECT_DOUBLE_EQ(rows[0].share, 0.5);
    EXPECT_EQ(rows[0].timeText, QStringLiteral("2h 0m"));
    EXPECT_EQ(rows[0].feeText, QStringLiteral("€100"));
    EXPECT_TRUE(rows[1].feeText.isEmpty()); // no fees, no fee line
    EXPECT_EQ(rows[1].title, QStringLiteral("Ostatné"));
    // The row titled Ostatné carries a note and wraps its title, unlike the first row.
    EXPECT_EQ(rows[1].note, QStringLiteral("(Samostatné projekty - bez priradenej zákazky)"));
    EXPECT_TRUE(rows[1].wrapsTitle);
    EXPECT_FALSE(rows[0].wrapsTitle);
    EXPECT_EQ(rows[2].feeText, QStringLiteral("€45.60")); // its cents shown, not rounded away

    // Ties of printf: an exact half goes to the even neighbour.
    EXPECT_EQ(percentText(shareOf(1, 8)), QStringLiteral("12%"));
    EXPECT_EQ(percentText(shareOf(3, 8)), QStringLiteral("38%"));
    // Zero out of zero reads 0% rather than failing.
    EXPECT_EQ(percentText(shareOf(0, 0)), QStringLiteral("0%"));
    EXPECT_EQ(percentText(shareOf(5, 5)), QStringLiteral("100%"));

    // The palette of ten repeats: the eleventh job has the first one's colour.
    QList<GroupPoint> eleven;
    for (int i = 0; i < 11; ++i)
        eleven.append({QStringLiteral("Job %1").arg(i), 1, 0});
    const QList<BreakdownRow> many = Breakdown::jobRows(eleven, QStringLiteral("€"), CurrencySymbolPosition::before);
    // Index 10 wraps to the first colour, and the first two colours differ.
    EXPECT_EQ(many[10].colour, many[0].colour);
    EXPECT_NE(many[1].colour, many[0].colour);

    // App rows take their title from the second field. The first app's colour is a fixed RGB value
    // the test pins, and a zero-hour app still gets its row at 0%.
    const QList<BreakdownRow> apps = Breakdown::appRows(
        {{QStringLiteral("Bnd"), QStringLiteral("Blender"), 3}, {QStringLiteral("Doc"), QStringLiteral("Word"), 0}});
    EXPECT_EQ(apps[0].title, QStringLiteral("Blender"));
    EXPECT_EQ(apps[0].percentText, QStringLiteral("100%"));
    EXPECT_EQ(apps[0].colour, QColor::fromRgbF(0.9f, 0.5f, 0.1f));
    EXPECT_EQ(apps[1].percentText, QStringLiteral("0%"));
}

TEST(FinanceCards, CompactAmounts)
{
    // From 1000 up, amounts show thousands with one decimal, and below that two decimals. A
    // negative amount is written in full, with the minus before the symbol. A trailing symbol is
    // set off by a space.
    struct Case {
        double amount;
        CurrencySymbolPosition position;
        const char *text;
    } cases[] = {
        {1000, CurrencySymbolPosition::before, "€1.0k"},
        {12345, CurrencySymbolPosition::before, "€12.3k"},
        {999.99, CurrencySymbolPosition::before, "€999.99"},
        {-5000, CurrencySymbolPosition::before, "-€5000.00"},
        {1050, CurrencySymbolPosition::before, "€1.1k"}, // 1.05 is stored just above the half
        {2500, CurrencySymbolPosition::after, "2.5k €"},
        {0, CurrencySymbolPosition::after, "0.00 €"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(compactAmount(c.amount, QStringLiteral("€"), c.position), QString::fromUtf8(c.text)) << c.amount;
}

// Due dates are days: the days count from the due day to today's day, whatever the hours.
TEST(ExpectedPayments, SplitAtTheStartOfTodayAndDayCounts)
{
    // Now is 10 March 15:00, so today starts at midnight: a due moment before that midnight is
    // overdue, and one at or after it is upcoming.
    const QDateTime now = at(2025, 3, 10, 15);
    const ReportCalendar calendar = reportCalendar();
    const InvoicePtr tenDaysAgo = document(at(2025, 2, 1), false, 100, false, 20, at(2025, 2, 28, 15));
    const InvoicePtr lastNight = document(at(2025, 2, 1), false, 100, false, 20, at(2025, 3, 9, 20));
    const InvoicePtr thisMorning = document(at(2025, 2, 1), false, 100, false, 20, at(2025, 3, 10, 0));
    const InvoicePtr tomorrow = document(at(2025, 2, 1), false, 100, false, 20, at(2025, 3, 11, 0));
    const QList<InvoicePtr> unpaid{tenDaysAgo, lastNight, thisMorning, tomorrow};
    // splitUnpaid also takes a DocumentMoney over the documents; here it covers exactly the unpaid
    // list.
    const UnpaidSplit split = splitUnpaid(unpaid, DocumentMoney(unpaid), now, calendar);
    EXPECT_EQ(split.overdue, QList<InvoicePtr>({tenDaysAgo, lastNight}));
    EXPECT_EQ(split.upcoming, QList<InvoicePtr>({thisMorning, tomorrow}));

    // Days count between dates: from 28 February 15:00 to 10 March is 10 days by date, whatever
    // the hours.
    EXPECT_EQ(daysOverdue(tenDaysAgo->dueDate(), now, calendar), 10);
    EXPECT_EQ(daysOverdue(lastNight->dueDate(), now, calendar), 1); // yesterday, though less than 24 hours ago
    EXPECT_EQ(daysUntilDue(thisMorning->dueDate(), now, calendar), 0);
    EXPECT_EQ(daysUntilDue(tomorrow->dueDate(), now, calendar), 1); // tomorrow, though less than 24 hours to go
    // 17 March 16:00 is seven dates ahead, though a little more than seven times 24 hours away.
    EXPECT_EQ(daysUntilDue(at(2025, 3, 17, 16), now, calendar), 7);
}

// Dates are stored at midday: an hour before noon UTC, with the user in UTC, a document due yesterday
// has been overdue a day (not nought), one due sixteen days ago sixteen (not fifteen), and one due
// tomorrow falls due in a day.
TEST(ExpectedPayments, DaysCountFromTheDueDayAnHourBeforeNoon)
{
    const ScopedTimeZone zone("UTC");
    const ReportCalendar calendar(QTimeZone::utc(), WeekRules{});
    const QDateTime now(QDate(2025, 3, 20), QTime(11, 0), Qt::UTC);
    const auto due = [](QDate day) {
        return document(at(2025, 3, 1), false, 100, false, 20, documentDateAtMidday(day));
    };
    const InvoicePtr yesterday = due(QDate(2025, 3, 19));
    const InvoicePtr sixteenDaysAgo = due(QDate(2025, 3, 4));
    const InvoicePtr tomorrow = due(QDate(2025, 3, 21));
    const auto row = [&](const InvoicePtr &document, bool overdue) {
        return FinanceTexts::unpaidRow(*document, document->plainAmounts(), overdue, now, calendar, QStringLiteral("€"),
                                       CurrencySymbolPosition::before);
    };
    // The unit word changes with the count: deň for one day, dní for sixteen.
    EXPECT_EQ(row(yesterday, true).dueText, QStringLiteral("Po splatnosti 1 deň"));
    EXPECT_EQ(row(sixteenDaysAgo, true).dueText, QStringLiteral("Po splatnosti 16 dní"));
    // Upcoming rows put their day count in dueSoonText, overdue rows in dueText.
    EXPECT_EQ(row(tomorrow, false).dueSoonText, QStringLiteral("(za 1 deň)"));
}

// The overdue group follows what is still owed: an invoice its credit note credits in full asks
// nothing and is not listed, and a refund credit note of a paid invoice, owed to the buyer and with no
// due date printed, is never overdue and shows no due date.
TEST(ExpectedPayments, ACreditNoteIsNeverOverdue)
{
    const QDateTime now = at(2025, 3, 10, 15);
    const ReportCalendar calendar = reportCalendar();
    // Numbered F1 so the credit note can name it; document() would otherwise give it a random
    // number.
    const InvoicePtr paid = document(at(2025, 2, 1), true, 100, false, 20, at(2025, 2, 15));
    paid->setNumber(QStringLiteral("F1"));
    const InvoicePtr refund =
        document(at(2025, 2, 2), false, -40, false, 20, at(2025, 3, 4), QStringLiteral("creditNote"));
    refund->setRelatedInvoiceNumber(QStringLiteral("F1"));
    const InvoicePtr open = document(at(2025, 2, 3), false, 100, false, 20, at(2025, 3, 4));
    const QList<InvoicePtr> unpaid{refund, open};
    // DocumentMoney is built over all three documents, including the paid invoice the credit note
    // names, while only the two unpaid ones are split.
    const UnpaidSplit split = splitUnpaid(unpaid, DocumentMoney({paid, refund, open}), now, calendar);
    EXPECT_EQ(split.overdue, QList<InvoicePtr>({open}));
    // The refund lands among the upcoming documents although its 4 March due date has passed.
    EXPECT_EQ(split.upcoming, QList<InvoicePtr>({refund}));
    const UnpaidRowContent row = FinanceTexts::unpaidRow(*refund, refund->plainAmounts(), false, now, calendar,
                                                         QStringLiteral("€"), CurrencySymbolPosition::before);
    EXPECT_TRUE(row.dueText.isEmpty()) << row.dueText.toStdString();
    EXPECT_TRUE(row.dueSoonText.isEmpty());
    // A negative amount keeps its cents and puts the minus before the symbol.
    EXPECT_EQ(row.amountText, QStringLiteral("-€40.00"));
}

TEST(ExpectedPayments, DocumentSymbols)
{
    EXPECT_TRUE(documentTypeSymbol(QStringLiteral("invoice")).endsWith(QStringLiteral("doc-text-fill.svg")));
    EXPECT_TRUE(documentTypeSymbol(QStringLiteral("proforma")).endsWith(QStringLiteral("doc-badge-clock-fill.svg")));
    EXPECT_TRUE(documentTypeSymbol(QStringLiteral("quote")).endsWith(QStringLiteral("doc-plaintext-fill.svg")));
    EXPECT_TRUE(documentTypeSymbol(QStringLiteral("creditNote")).endsWith(QStringLiteral("minus-circle-fill.svg")));
    // A receipt uses the same symbol as an invoice.
    EXPECT_TRUE(documentTypeSymbol(QStringLiteral("receipt")).endsWith(QStringLiteral("doc-text-fill.svg")));
}

TEST(RevenueBuckets, KindByLengthOfThePeriod)
{
    // Up to 14 days the chart uses days, up to 90 days weeks, and beyond that months.
    EXPECT_EQ(bucketKind(7), BucketKind::Day);
    EXPECT_EQ(bucketKind(14), BucketKind::Day);
    EXPECT_EQ(bucketKind(15), BucketKind::Week);
    EXPECT_EQ(bucketKind(90), BucketKind::Week);
    EXPECT_EQ(bucketKind(91), BucketKind::Month);
}

TEST(RevenueBuckets, EveryBucketOfThePeriodWithPaidAndUnpaidGross)
{
    const ReportCalendar calendar = reportCalendar();
    // Seven days, 27 February to 5 March 2025.
    const QList<InvoicePtr> documents{
        document(at(2025, 3, 1, 10), true, 100, true, 20), // gross 120, paid
        document(at(2025, 3, 1, 18), false, 50),           // 50, unpaid
        document(at(2025, 3, 4, 9), true, 100),            // non-payer: 100
        document(at(2025, 2, 20), true, 999),              // before the span: not charted
    };
    // 27 February 00:00 to 5 March 16:00 gives one bucket per date, seven in all, labelled day and
    // month.
    const QList<RevenueBucket> buckets =
        revenueBuckets(documents, 7, at(2025, 2, 27), at(2025, 3, 5, 16), calendar);
    QStringList labels;
    for (const RevenueBucket &b : buckets)
        labels.append(b.label);
    EXPECT_EQ(labels, QStringList({"27.2.", "28.2.", "1.3.", "2.3.", "3.3.", "4.3.", "5.3."}));
    // Index 2 is 1 March. The VAT payer's 100 net at 20% is 120 gross and paid, and the
    // non-payer's 50 is unpaid in the same bucket.
    EXPECT_DOUBLE_EQ(buckets[2].paid, 120);
    EXPECT_DOUBLE_EQ(buckets[2].unpaid, 50);
    EXPECT_DOUBLE_EQ(buckets[5].paid, 100);
    EXPECT_DOUBLE_EQ(buckets[0].total(), 0);
    // Buckets start at local midnight, and a bucket with no documents still appears with zero.
    EXPECT_EQ(buckets[0].date, at(2025, 2, 27));

    // Weeks start on the calendar's first weekday (Monday here): the first one before the start.
    const QList<RevenueBucket> weeks = revenueBuckets(documents, 30, at(2025, 2, 5), at(2025, 3, 6, 12), calendar);
    ASSERT_FALSE(weeks.isEmpty());
    // 5 February 2025 is a Wednesday, so the first week begins on Monday 3 February. The end on
    // Thursday 6 March falls in the week of Monday 3 March.
    EXPECT_EQ(weeks.first().date, at(2025, 2, 3));
    EXPECT_EQ(weeks.first().label, QStringLiteral("3.2."));
    EXPECT_EQ(weeks.last().date, at(2025, 3, 3));

    // A Sunday-first calendar.
    const ReportCalendar american(reportZone(), WeekRules{Qt::Sunday, 1});
    // Wednesday 5 March falls in the Sunday-first week that starts on 2 March.
    EXPECT_EQ(bucketStart(at(2025, 3, 5, 12), BucketKind::Week, american), at(2025, 3, 2));

    // 200 days choose months, labelled month/year from the start's month onward, and the February
    // document of 999 lands in months[3].
    const QList<RevenueBucket> months = revenueBuckets(documents, 200, at(2024, 11, 15), at(2025, 3, 6), calendar);
    labels.clear();
    for (const RevenueBucket &b : months)
        labels.append(b.label);
    EXPECT_EQ(labels, QStringList({"11/2024", "12/2024", "01/2025", "02/2025", "03/2025"}));
    EXPECT_DOUBLE_EQ(months[3].paid, 999);

    // An end before the start gives no buckets at all.
    EXPECT_TRUE(revenueBuckets(documents, 7, at(2025, 3, 5), at(2025, 3, 1), calendar).isEmpty());
}

TEST(RevenueBuckets, IdentityIsSecondsSince2001)
{
    // Seconds since midnight of 1 January 2001 UTC, written with one decimal, so the next day is
    // 86400.0.
    EXPECT_EQ(bucketId(QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC)), QStringLiteral("0.0"));
    EXPECT_EQ(bucketId(QDateTime(QDate(2001, 1, 2), QTime(0, 0), Qt::UTC)), QStringLiteral("86400.0"));
}
