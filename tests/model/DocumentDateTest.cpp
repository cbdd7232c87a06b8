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
