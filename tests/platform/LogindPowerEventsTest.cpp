/*
 * Tests logind power events against the fake login manager on a private bus. At start the class
 * takes a sleep delay lock. On the sleep signal it reports aboutToSleep and keeps the lock until
 * the sleep work is finished or its own hold limit runs out. On wake it reports woke and takes a
 * new lock. With no login manager on the bus it only reports that no lock was taken.
 */
#include "FakeBusPeers.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include "platform/linux/LogindPowerEvents.h"

#include <gtest/gtest.h>

using namespace tolm;
using namespace tolm::linux_platform;
using tolm::test::waitUntil;

namespace {

class LogindPowerEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        if (!bus.start(&error))
            GTEST_SKIP() << "no private bus: " << error.toStdString();
        // The fake is registered before LogindPowerEvents is made, so the Inhibit call made at
        // start finds it on the bus.
        login = std::make_unique<test::FakeLoginManager>(bus.connect(QStringLiteral("login")));
        power = std::make_unique<LogindPowerEvents>(bus.connect(QStringLiteral("tolm")));
        QObject::connect(power.get(), &PowerEvents::aboutToSleep, [this] { log << "sleep"; });
        QObject::connect(power.get(), &PowerEvents::woke, [this] { log << "wake"; });
        // Every test starts with the first lock held, which is read end 0 in the fake.
        ASSERT_TRUE(waitUntil([&] { return power->holdingLock(); }));
    }

    test::PrivateBus bus;
    std::unique_ptr<test::FakeLoginManager> login;
    std::unique_ptr<LogindPowerEvents> power;
    QStringList log;
};

} // namespace

TEST_F(LogindPowerEventsTest, HoldsSleepBackUntilTheSleepWorkIsDoneAndTakesANewLockOnWake)
{
    ASSERT_EQ(login->inhibitCalls.size(), 1);
    EXPECT_EQ(login->inhibitCalls[0][0], QStringLiteral("sleep"));
    // Inhibit's arguments are what, who, why and mode, so index 0 is the kind of lock and index 3
    // its mode.
    EXPECT_EQ(login->inhibitCalls[0][3], QStringLiteral("delay"));
    EXPECT_TRUE(waitUntil([&] { return login->lockHeld(0); }));

    login->announceSleep(true);
    ASSERT_TRUE(waitUntil([&] { return log == QStringList{"sleep"}; }));
    EXPECT_TRUE(login->lockHeld(0)) << "the machine waits while the session is being closed";

    power->sleepWorkFinished();
    // The read end reports a hang-up only once LogindPowerEvents has closed its descriptor and no
    // copy is left in flight, so the wait covers delivery.
    EXPECT_TRUE(waitUntil([&] { return !login->lockHeld(0); }));
    // A second call with no lock held must not fail or change anything.
    power->sleepWorkFinished(); // harmless again

    login->announceSleep(false);
    ASSERT_TRUE(waitUntil([&] { return log == QStringList({"sleep", "wake"}); }));
    // Waking takes a second lock, so the fake records a second call and its pipe is index 1.
    ASSERT_TRUE(waitUntil([&] { return login->inhibitCalls.size() == 2 && power->holdingLock(); }));
    EXPECT_TRUE(waitUntil([&] { return login->lockHeld(1); }));
}

TEST_F(LogindPowerEventsTest, LetsGoAfterItsOwnLimitWhenNobodyAnswers)
{
    // The limit is 200 ms and sleepWorkFinished is never called, so only the limit can let the
    // lock go.
    power->setHoldLimit(200);
    login->announceSleep(true);
    ASSERT_TRUE(waitUntil([&] { return log == QStringList{"sleep"}; }));
    EXPECT_TRUE(waitUntil([&] { return !login->lockHeld(0); }));
    EXPECT_FALSE(power->holdingLock());
}

TEST(LogindPowerEvents, WithoutLogindItStaysSilent)
{
    test::PrivateBus bus;
    QString error;
    if (!bus.start(&error))
        GTEST_SKIP() << "no private bus: " << error.toStdString();
    LogindPowerEvents power(bus.connect(QStringLiteral("tolm")));
    bool answered = false;
    bool held = true;
    QObject::connect(&power, &LogindPowerEvents::lockRequestFinished, [&](bool lock) {
        answered = true;
        held = lock;
    });
    // With no login manager on the bus, the Inhibit request fails and lockRequestFinished reports
    // false.
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    EXPECT_FALSE(held);
    // This call comes with no lock ever held and must return without effect.
    power.sleepWorkFinished();
}
