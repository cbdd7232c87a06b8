/*
 * Tests the freedesktop notifier against the fake notification service on a private bus. The tests
 * cover what a post asks the service to show, how the service's numeric ids map back to the
 * caller's identifiers when the user picks an action, replacement when an identifier is posted
 * again, the fallback used when no service is on the bus, and that authorisation is answered only
 * after the request returns. Every test skips when the private bus cannot be started.
 */
#include "FakeBusPeers.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include "platform/linux/FreedesktopNotifier.h"

#include <gtest/gtest.h>

using namespace tolm;
using namespace tolm::linux_platform;
using tolm::test::waitUntil;

namespace {

// Its identifier matches the categoryIdentifier that reminder sets, so a reminder posted after
// setCategories gets this category's action and label as a button.
const NotificationCategory kUntitled{QStringLiteral("MORVANE_UNTITLED"), QStringLiteral("DISABLE_UNTITLED"),
                                     QStringLiteral("Vypnúť upozornenia"), true};

// Every field except the identifier is fixed, so two reminders built with the same identifier
// compare equal, which the fallback test relies on.
UserNotification reminder(const QString &identifier)
{
    return {identifier, QStringLiteral("(Untitled-1)"), QStringLiteral("Pomenuj a ulož si projekt"),
            QStringLiteral("MORVANE_UNTITLED"), true};
}

class FreedesktopNotifierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        // GTEST_SKIP in SetUp keeps the test body from running, so no test reaches the bus without
        // one.
        if (!bus.start(&error))
            GTEST_SKIP() << "no private bus: " << error.toStdString();
    }

    test::PrivateBus bus;
};

} // namespace

TEST_F(FreedesktopNotifierTest, ShowsTheCategoryActionAndReportsTheUsersChoice)
{
    // The service and the notifier each get a connection of their own, so the notifier's calls
    // travel over the bus rather than straight into the object.
    test::FakeNotificationService service(bus.connect(QStringLiteral("notifications")));
    FreedesktopNotifier notifier(bus.connect(QStringLiteral("tolm")));
    QList<QStringList> invoked;
    QObject::connect(&notifier, &UserNotifier::actionInvoked,
                     [&](const QString &id, const QString &action) { invoked << QStringList{id, action}; });
    notifier.setCategories({kUntitled});

    // post returns before the service has answered, so the check below waits until Notify has been
    // recorded.
    notifier.post(reminder(QStringLiteral("untitled-Untitled-1-1767600000.0")));
    ASSERT_TRUE(waitUntil([&] { return service.shown.size() == 1; }));
    const test::FakeNotificationService::Shown shown = service.shown.first();
    EXPECT_EQ(shown.application, QStringLiteral("Tolm"));
    EXPECT_EQ(shown.replaces, 0u);
    EXPECT_EQ(shown.summary, QStringLiteral("(Untitled-1)"));
    EXPECT_EQ(shown.body, QStringLiteral("Pomenuj a ulož si projekt"));
    // The actions come in key and label pairs: the default action with an empty label, then the
    // category's key and its label.
    EXPECT_EQ(shown.actions, (QStringList{"default", "", "DISABLE_UNTITLED", "Vypnúť upozornenia"}));
    EXPECT_EQ(shown.hints.value(QStringLiteral("sound-name")).toString(), QStringLiteral("message-new-instant"));

    // The id is known once the service has answered.
    bool posted = false;
    // Connected only after the first post, and the test needs both ok and the second identifier,
    // so a late signal for the first post cannot set the flag.
    QObject::connect(&notifier, &FreedesktopNotifier::postFinished, [&](const QString &id, bool ok) {
        posted = posted || (ok && id == QStringLiteral("untitled-Untitled-1-1767600001.0"));
    });
    notifier.post(reminder(QStringLiteral("untitled-Untitled-1-1767600001.0")));
    ASSERT_TRUE(waitUntil([&] { return posted; }));

    // The two posts have different identifiers, so the service gave them two separate ids, 1 and
    // 2. Each id has to map back to its own identifier.
    service.invoke(shown.id, QStringLiteral("DISABLE_UNTITLED"));
    service.invoke(service.shown.last().id, QString::fromLatin1(UserNotifier::kDefaultAction));
    // The fake only ever handed out 1 and 2, so id 999 has no identifier behind it. The checks
    // below expect exactly the two known choices to be reported.
    service.invoke(999, QStringLiteral("DISABLE_UNTITLED")); // someone else's notification
    ASSERT_TRUE(waitUntil([&] { return invoked.size() == 2; }));
    EXPECT_EQ(invoked[0], (QStringList{"untitled-Untitled-1-1767600000.0", "DISABLE_UNTITLED"}));
    EXPECT_EQ(invoked[1], (QStringList{"untitled-Untitled-1-1767600001.0", "default"}));
}

TEST_F(FreedesktopNotifierTest, ALaterPostWithTheSameIdentifierReplacesTheNotification)
{
    test::FakeNotificationService service(bus.connect(QStringLiteral("notifications")));
    FreedesktopNotifier notifier(bus.connect(QStringLiteral("tolm")));
    QStringList finished;
    // The wait on finished makes the first post's id known before the second post, so the second
    // Notify can name it as the one it replaces.
    QObject::connect(&notifier, &FreedesktopNotifier::postFinished, [&](const QString &id, bool) { finished << id; });
    UserNotification quiet = reminder(QStringLiteral("same"));
    quiet.sound = false;
    quiet.categoryIdentifier.clear();
    notifier.post(quiet);
    ASSERT_TRUE(waitUntil([&] { return finished.size() == 1; }));
    notifier.post(quiet);
    ASSERT_TRUE(waitUntil([&] { return service.shown.size() == 2; }));
    // The second Notify carries the first notification's id as replaces, instead of 0.
    EXPECT_EQ(service.shown[1].replaces, service.shown[0].id);
    // With no category the only action pair is the default one, and with sound off the hints ask
    // the service to suppress sound.
    EXPECT_EQ(service.shown[0].actions, (QStringList{"default", ""})) << "no category, no button";
    EXPECT_TRUE(service.shown[0].hints.value(QStringLiteral("suppress-sound")).toBool());
}

TEST_F(FreedesktopNotifierTest, WithoutANotificationServiceTheFallbackShowsIt)
{
    FreedesktopNotifier notifier(bus.connect(QStringLiteral("tolm")));
    notifier.setCategories({kUntitled});
    QList<QPair<UserNotification, QString>> fallback;
    // The fallback receives the notification and the action a click on it would report; both are
    // checked below.
    notifier.setFallback([&](const UserNotification &notification, const QString &clickAction) {
        fallback.append({notification, clickAction});
    });
    QStringList invoked;
    QObject::connect(&notifier, &UserNotifier::actionInvoked,
                     [&](const QString &id, const QString &action) { invoked << id + QLatin1Char('/') + action; });

    notifier.post(reminder(QStringLiteral("n1")));
    UserNotification plain = reminder(QStringLiteral("n2"));
    plain.categoryIdentifier.clear();
    notifier.post(plain);
    ASSERT_TRUE(waitUntil([&] { return fallback.size() == 2; }));
    EXPECT_EQ(fallback[0].first, reminder(QStringLiteral("n1")));
    EXPECT_TRUE(fallback[0].second.isEmpty()) << "the category's action is not offered on a message";
    EXPECT_EQ(fallback[1].first, plain);
    EXPECT_TRUE(fallback[1].second.isEmpty());

    // A click is how a message is dismissed: it reports the default action, never the category's
    // switch-off (which once turned the reminders off for good).
    notifier.fallbackClicked(QStringLiteral("n1"));
    // The notifier maps each click back to an identifier passed to post, even though no service
    // ever assigned it an id.
    notifier.fallbackClicked(QStringLiteral("n2"));
    EXPECT_EQ(invoked, (QStringList{"n1/default", "n2/default"}));
}

TEST_F(FreedesktopNotifierTest, AuthorisationIsGrantedAfterTheRequestReturns)
{
    FreedesktopNotifier notifier(bus.connect(QStringLiteral("tolm")));
    std::optional<bool> granted;
    QObject::connect(&notifier, &UserNotifier::authorizationAnswered, [&](bool answer) { granted = answer; });
    // The answer comes through the event loop, so nothing is set until waitUntil lets it run.
    notifier.requestAuthorization();
    EXPECT_FALSE(granted) << "never inside the call";
    ASSERT_TRUE(waitUntil([&] { return granted.has_value(); }));
    EXPECT_TRUE(*granted);
}
