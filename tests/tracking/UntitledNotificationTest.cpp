/*
 * Checks the reminder shown for an untitled document. untitledReminderNotification puts the name
 * in parentheses as the title, adds a fixed body, the reminder category and sound, and builds the
 * identifier from the name and the time as seconds text. secondsSince1970Text renders that time,
 * and untitledReminderCategory describes the category with its switch-off action.
 */
#include "tracking/UntitledNotification.h"

#include <gtest/gtest.h>

using namespace tolm;

TEST(UntitledNotification, CarriesTheNameTheCategoryAndATimedIdentifier)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(1767600000000, Qt::UTC);
    const UserNotification n = untitledReminderNotification(QStringLiteral("Untitled-1"), at);
    EXPECT_EQ(n.title, QStringLiteral("(Untitled-1)"));
    EXPECT_EQ(n.body, QStringLiteral("Pomenuj a ulož si projekt"));
    EXPECT_EQ(n.categoryIdentifier, QStringLiteral("MORVANE_UNTITLED"));
    EXPECT_TRUE(n.sound);
    // The identifier is "untitled-", the name, "-" and the seconds text, so the same name one
    // second later gets a different identifier.
    EXPECT_EQ(n.identifier, QStringLiteral("untitled-Untitled-1-1767600000.0"));
    EXPECT_NE(untitledReminderNotification(QStringLiteral("Untitled-1"), at.addSecs(1)).identifier, n.identifier);
}

TEST(UntitledNotification, SecondsAreTheShortestRoundTripText)
{
    struct Row {
        qint64 msecs;
        const char *text;
    };
    // Milliseconds become the shortest decimal seconds with at least one fractional digit: 250 ms
    // gives ".25", 1 ms gives ".001", and 0 gives "0.0".
    const Row rows[] = {{1767600000000, "1767600000.0"}, {1767600000250, "1767600000.25"},
                        {1767600000001, "1767600000.001"}, {0, "0.0"}};
    for (const Row &row : rows)
        EXPECT_EQ(secondsSince1970Text(QDateTime::fromMSecsSinceEpoch(row.msecs, Qt::UTC)), QLatin1String(row.text))
            << row.text;
}

TEST(UntitledNotification, CategoryOffersTheDestructiveSwitchOff)
{
    // The trailing true is the flag the test name calls destructive; the other three strings are
    // the category identifier, the action identifier and the action label.
    EXPECT_EQ(untitledReminderCategory(), (NotificationCategory{QStringLiteral("MORVANE_UNTITLED"),
                                                                QStringLiteral("DISABLE_UNTITLED"),
                                                                QStringLiteral("Vypnúť upozornenia"), true}));
}
