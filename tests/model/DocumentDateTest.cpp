#include "model/DocumentDate.h"

#include "QtPrinters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace tolm;
using tolm::test::ScopedTimeZone;

// Issued a little after midnight in Bratislava: the stored date names 1 January wherever it is read
// within eleven hours of Bratislava (a moment kept as it was would read 31 December in UTC).
TEST(DocumentDate, ADayStoredAtMiddayReadsTheSameDayInNearbyZones)
{
    QDateTime stored;
    {
        ScopedTimeZone zone("Europe/Bratislava");
        const QDateTime issuedAt = QDateTime(QDate(2025, 1, 1), QTime(0, 30), Qt::LocalTime).toUTC();
        stored = documentDateAtMidday(issuedAt);
        EXPECT_EQ(stored.toUTC(), QDateTime(QDate(2025, 1, 1), QTime(11, 0), Qt::UTC));
        EXPECT_EQ(documentDay(stored), QDate(2025, 1, 1));
        // The moment itself read in UTC is the day before: the fault the midday rule removes.
        ScopedTimeZone utc("UTC");
        EXPECT_EQ(documentDay(issuedAt), QDate(2024, 12, 31));
    }
    for (const char *zone : {"UTC", "America/New_York", "America/Los_Angeles", "Asia/Tokyo", "Asia/Kolkata",
                             "Pacific/Honolulu"}) {
        ScopedTimeZone reader(zone);
        EXPECT_EQ(documentDay(stored), QDate(2025, 1, 1)) << zone;
    }
}

TEST(DocumentDate, MiddayOfTheLocalDay)
{
    ScopedTimeZone zone("Europe/Bratislava");
    // 23:59 on the last day before summer time, and the spring-forward day itself.
    EXPECT_EQ(documentDateAtMidday(QDateTime(QDate(2025, 3, 29), QTime(23, 59), Qt::LocalTime)),
              QDateTime(QDate(2025, 3, 29), QTime(12, 0), Qt::LocalTime));
    EXPECT_EQ(documentDateAtMidday(QDate(2025, 3, 30)).toUTC(), QDateTime(QDate(2025, 3, 30), QTime(10, 0), Qt::UTC));
    // A moment given in UTC counts by the local day: 23:30 UTC is already the next day here.
    EXPECT_EQ(documentDateAtMidday(QDateTime(QDate(2025, 6, 30), QTime(23, 30), Qt::UTC)).date(), QDate(2025, 7, 1));
    EXPECT_FALSE(documentDateAtMidday(QDate()).isValid());
    EXPECT_FALSE(documentDateAtMidday(QDateTime()).isValid());
    EXPECT_TRUE(documentDay(QDateTime()).isNull());
}

TEST(DocumentDate, DaysLaterCountCalendarDays)
{
    ScopedTimeZone zone("Europe/Bratislava");
    const QDateTime issued = documentDateAtMidday(QDate(2025, 3, 20));
    // Fourteen days across the change to summer time: still midday, still fourteen calendar days.
    EXPECT_EQ(documentDateDaysLater(issued, 14), QDateTime(QDate(2025, 4, 3), QTime(12, 0), Qt::LocalTime));
    EXPECT_EQ(documentDateDaysLater(issued, -20), QDateTime(QDate(2025, 2, 28), QTime(12, 0), Qt::LocalTime));
    // An issue date stored before the rule (late in the evening) still gives a due date at midday.
    const QDateTime evening(QDate(2025, 1, 31), QTime(23, 45), Qt::LocalTime);
    EXPECT_EQ(documentDateDaysLater(evening, 1), QDateTime(QDate(2025, 2, 1), QTime(12, 0), Qt::LocalTime));
    EXPECT_FALSE(documentDateDaysLater(QDateTime(), 3).isValid());
}

// Due dates are days stored at midday: an hour before noon UTC, with the user in UTC, a document due
// yesterday is a whole day overdue, not nought, and one due sixteen days ago sixteen, not fifteen.
TEST(DocumentDate, DaysPastDueCountCalendarDaysWhateverTheHour)
{
    ScopedTimeZone zone("UTC");
    const QDateTime now(QDate(2025, 3, 20), QTime(11, 0), Qt::UTC);
    struct Case {
        const char *name;
        QDate due;
        qint64 days;
    } cases[] = {
        {"due yesterday", QDate(2025, 3, 19), 1},
        {"due sixteen days ago", QDate(2025, 3, 4), 16},
        {"due today", QDate(2025, 3, 20), 0},
        {"due tomorrow", QDate(2025, 3, 21), -1},
        {"due in a week", QDate(2025, 3, 27), -7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QDateTime stored = documentDateAtMidday(c.due);
        EXPECT_EQ(daysPastDue(stored, now), c.days);
        EXPECT_EQ(daysPastDue(stored, now.addSecs(12 * 3600)), c.days) << "the same in the evening";
        EXPECT_EQ(daysPastDue(stored, now, QTimeZone::utc()), c.days);
    }
    // In another zone the days are that zone's: 23:30 UTC is already the next day in Bratislava.
    EXPECT_EQ(daysPastDue(documentDateAtMidday(QDate(2025, 3, 20)), QDateTime(QDate(2025, 3, 20), QTime(23, 30), Qt::UTC),
                          QTimeZone("Europe/Bratislava")),
              1);
    EXPECT_EQ(daysPastDue(QDateTime(), now), 0);
    EXPECT_EQ(daysPastDue(documentDateAtMidday(QDate(2025, 3, 1)), QDateTime()), 0);
}
