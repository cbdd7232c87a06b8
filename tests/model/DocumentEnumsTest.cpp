/*
 * Checks the raw values and display names of document types and recurring frequencies, and how
 * nextDate steps a recurring date. Raw values must match exactly, with no case folding or
 * trimming, and each known value must turn back into the same string. nextDate keeps the local
 * time of day and clamps to the last day of a shorter month. Given the schedule's start date, it
 * returns to the start's day once a month is long enough. An invalid date or no repetition gives
 * no next date.
 */
#include "model/InvoiceType.h"
#include "model/RecurringFrequency.h"

#include <QTimeZone>

#include "QtPrinters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace tolm;

TEST(InvoiceType, RawValuesMatchExactly)
{
    struct Row {
        const char *raw;
        std::optional<InvoiceType> type;
    };
    const Row rows[] = {
        {"invoice", InvoiceType::invoice},
        {"proforma", InvoiceType::proforma},
        {"quote", InvoiceType::quote},
        {"creditNote", InvoiceType::creditNote},
        {"Invoice", std::nullopt},
        {"creditnote", std::nullopt},
        {"", std::nullopt},
        {" invoice", std::nullopt},
    };
    for (const Row &row : rows) {
        const QString raw = QString::fromLatin1(row.raw);
        EXPECT_EQ(invoiceTypeFromRawValue(raw), row.type) << row.raw;
        // Only rows that parse must round-trip: rawValue of the parsed type gives back the exact
        // text.
        if (row.type) {
            EXPECT_EQ(rawValue(*row.type), raw) << row.raw;
        }
    }
}

TEST(InvoiceType, UntranslatedNamesAreTheSlovakKeys)
{
    const QStringList names{"Faktúra", "Zálohová faktúra", "Cenová ponuka", "Dobropis"};
    // The size is asserted first, so the loop cannot index names past its four entries.
    ASSERT_EQ(kInvoiceTypes.size(), 4u);
    for (size_t i = 0; i < kInvoiceTypes.size(); ++i)
        EXPECT_EQ(displayName(kInvoiceTypes[i]), names[qsizetype(i)]);
}

TEST(RecurringFrequency, RawValuesAndNames)
{
    // The first entry's raw value is the empty string, and the empty string parses back to that
    // entry.
    const char *raws[] = {"", "weekly", "monthly", "quarterly", "yearly"};
    const QStringList names{"Neopakovať", "Týždenne", "Mesačne", "Štvrťročne", "Ročne"};
    for (size_t i = 0; i < kRecurringFrequencies.size(); ++i) {
        const RecurringFrequency frequency = kRecurringFrequencies[i];
        EXPECT_EQ(rawValue(frequency), QString::fromLatin1(raws[i]));
        // QString compares null and empty as equal, so this checks separately that a raw value is
        // never a null string.
        EXPECT_FALSE(rawValue(frequency).isNull()) << raws[i];
        EXPECT_EQ(recurringFrequencyFromRawValue(QString::fromLatin1(raws[i])), frequency);
        EXPECT_EQ(displayName(frequency), names[qsizetype(i)]);
    }
    // Parsing is exact: a capitalised name is rejected, and so is the word none, because only the
    // empty string stands for no repetition.
    EXPECT_EQ(recurringFrequencyFromRawValue(u"Weekly"), std::nullopt);
    EXPECT_EQ(recurringFrequencyFromRawValue(u"none"), std::nullopt);
}

TEST(RecurringFrequency, NextDateKeepsTheTimeAndClampsToTheMonthEnd)
{
    // Builds a local-time QDateTime at 10:00 unless an hour and minute are given.
    const auto at = [](int y, int m, int d, int h = 10, int min = 0) {
        return QDateTime(QDate(y, m, d), QTime(h, min));
    };
    struct Row {
        const char *name;
        RecurringFrequency frequency;
        QDateTime from;
        std::optional<QDateTime> expected;
    };
    // Months clamp to their last day. 31 January plus a month is 28 February in 2025 and 29
    // February in 2024. Quarterly from 30 November gives 28 February. Yearly from 29 February 2024
    // gives 28 February 2025.
    const Row rows[] = {
        {"monthly from 31 January", RecurringFrequency::monthly, at(2025, 1, 31), at(2025, 2, 28)},
        {"monthly from 31 January, leap year", RecurringFrequency::monthly, at(2024, 1, 31), at(2024, 2, 29)},
        {"monthly across the year", RecurringFrequency::monthly, at(2025, 12, 15, 23, 59), at(2026, 1, 15, 23, 59)},
        {"quarterly from 30 November", RecurringFrequency::quarterly, at(2025, 11, 30), at(2026, 2, 28)},
        {"quarterly from 31 March", RecurringFrequency::quarterly, at(2025, 3, 31), at(2025, 6, 30)},
        {"yearly from a leap day", RecurringFrequency::yearly, at(2024, 2, 29), at(2025, 2, 28)},
        {"yearly", RecurringFrequency::yearly, at(2025, 6, 1, 8, 30), at(2026, 6, 1, 8, 30)},
        {"weekly across the month", RecurringFrequency::weekly, at(2025, 1, 28), at(2025, 2, 4)},
        {"weekly across the year", RecurringFrequency::weekly, at(2025, 12, 29, 7), at(2026, 1, 5, 7)},
        {"none", RecurringFrequency::none, at(2025, 1, 1), std::nullopt},
        {"invalid date", RecurringFrequency::monthly, QDateTime(), std::nullopt},
    };
    for (const Row &row : rows)
        EXPECT_EQ(nextDate(row.frequency, row.from), row.expected) << row.name;
}

TEST(RecurringFrequency, AScheduleReturnsToTheDayItStartedOn)
{
    const auto at = [](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(12, 0)); };
    struct Row {
        const char *name;
        RecurringFrequency frequency;
        QDateTime from;
        QDate start;
        QDateTime expected;
    };
    // With a start date the schedule returns to the start's day when the month has it. With a
    // start of 31 January, from 28 February the next date is 31 March, and from 31 March it is 30
    // April. A day such as 15 March, which is no clamped month end, stays 15 April.
    const Row rows[] = {
        {"monthly after February", RecurringFrequency::monthly, at(2025, 2, 28), {2025, 1, 31}, at(2025, 3, 31)},
        {"monthly into a 30-day month", RecurringFrequency::monthly, at(2025, 3, 31), {2025, 1, 31}, at(2025, 4, 30)},
        {"monthly after a 30-day month", RecurringFrequency::monthly, at(2025, 4, 30), {2025, 1, 31}, at(2025, 5, 31)},
        {"a date that slid before comes back",
         RecurringFrequency::monthly,
         at(2025, 3, 28),
         {2025, 1, 31},
         at(2025, 4, 30)},
        {"a leap February", RecurringFrequency::monthly, at(2024, 2, 29), {2024, 1, 30}, at(2024, 3, 30)},
        {"quarterly", RecurringFrequency::quarterly, at(2026, 2, 28), {2025, 11, 30}, at(2026, 5, 30)},
        {"yearly into a leap year", RecurringFrequency::yearly, at(2027, 2, 28), {2024, 2, 29}, at(2028, 2, 29)},
        {"yearly into a common year", RecurringFrequency::yearly, at(2025, 2, 28), {2024, 2, 29}, at(2026, 2, 28)},
        {"a day that is no fallback is kept",
         RecurringFrequency::monthly,
         at(2025, 3, 15),
         {2025, 1, 31},
         at(2025, 4, 15)},
        {"weekly", RecurringFrequency::weekly, at(2025, 2, 28), {2025, 1, 31}, at(2025, 3, 7)},
    };
    for (const Row &row : rows)
        EXPECT_EQ(nextDate(row.frequency, row.from, row.start), row.expected) << row.name;
}

TEST(RecurringFrequency, WeeklyIsSevenCalendarDaysInTheLocalZone)
{
    // A UTC input is taken in the user's zone: same local time of day, seven local days later.
    const QDateTime utc(QDate(2025, 3, 27), QTime(12, 0), QTimeZone::utc());
    // The UTC value is compared through toLocalTime, so both the seven days and the time of day
    // are checked in the local zone.
    const auto next = nextDate(RecurringFrequency::weekly, utc);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->toLocalTime().time(), utc.toLocalTime().time());
    EXPECT_EQ(utc.toLocalTime().date().daysTo(next->toLocalTime().date()), 7);
}

TEST(RecurringFrequency, ADayWhoseTimeFallsIntoTheSpringGapStillHasANextDate)
{
    // ScopedTimeZone pins the zone for this test, so the daylight-saving gap falls on a known
    // night.
    const tolm::test::ScopedTimeZone zone("Europe/Bratislava");
    // 02:30 does not exist on 30 March 2025 in Central Europe: the date moves on by the gap.
    const auto next = nextDate(RecurringFrequency::weekly, QDateTime(QDate(2025, 3, 23), QTime(2, 30)));
    ASSERT_TRUE(next);
    // Seven days after 23 March 02:30 is 30 March 02:30, a time that does not exist. The result is
    // 03:30, moved on by the one-hour gap, rather than no date.
    EXPECT_EQ(next->date(), QDate(2025, 3, 30));
    EXPECT_EQ(next->time(), QTime(3, 30));
}
