#include "model/MemoryPreferences.h"
#include "platform/fake/FakeLoginItem.h"
#include "shell/ActiveSessionText.h"
#include "shell/LoginItemPolicy.h"
#include "shell/QuitSignals.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

using namespace tolm;

TEST(LoginItemPolicy, RegistersAtStartOnlyWhileTheUserWantsIt)
{
    MemoryPreferences preferences;
    FakeLoginItem item;
    LoginItemPolicy policy(item, preferences);

    policy.applyAtStartup(); // first start: on by default
    EXPECT_TRUE(item.isRegistered());

    policy.setEnabledByUser(false); // switched off in the onboarding or the settings
    EXPECT_FALSE(item.isRegistered());
    const int calls = item.calls();
    LoginItemPolicy nextStart(item, preferences);
    nextStart.applyAtStartup();
    EXPECT_FALSE(item.isRegistered()); // the user's choice stands
    EXPECT_EQ(item.calls(), calls);

    nextStart.setEnabledByUser(true);
    EXPECT_TRUE(item.isRegistered());
}

TEST(LoginItemPolicy, AFailingLoginItemIsNotFatalAndTheChoiceIsKept)
{
    MemoryPreferences preferences;
    FakeLoginItem item;
    item.setFailing(true);
    LoginItemPolicy policy(item, preferences);
    policy.applyAtStartup();
    policy.setEnabledByUser(false);
    EXPECT_FALSE(policy.userWantsLaunchAtLogin());
}

TEST(ActiveSessionText, StatusLineInOrderOfPrecedence)
{
    struct Row {
        const char *name;
        bool grace;
        bool tracking;
        QStringList apps;
        ActiveStatusLine::Kind kind;
        const char *text;
    };
    const Row rows[] = {
        {"grace wins over tracking", true, true, {"Pr"}, ActiveStatusLine::Kind::Grace, "Prepnuté – časovač beží"},
        {"tracking", false, true, {"Pr"}, ActiveStatusLine::Kind::Working, "Pracujem"},
        {"idle with apps", false, false, {"FCP", "Pr"}, ActiveStatusLine::Kind::RunningApps, "beží"},
        {"idle without apps", false, false, {}, ActiveStatusLine::Kind::NoCreativeApp, "Žiadna kreatívna app"},
    };
    for (const Row &row : rows) {
        const ActiveStatusLine line = activeStatusLine(row.grace, row.tracking, row.apps);
        EXPECT_EQ(line.kind, row.kind) << row.name;
        EXPECT_EQ(line.text, QString::fromUtf8(row.text)) << row.name;
    }
    EXPECT_EQ(activeStatusLine(false, false, {"FCP", "Pr"}).appCodes, QStringList({"FCP", "Pr"}));
}

TEST(ActiveSessionText, TimerRunsOnlyWhileTracking)
{
    EXPECT_EQ(activeTimerText(true, 3661), QStringLiteral("1:01:01"));
    EXPECT_EQ(activeTimerText(false, 3661), QStringLiteral("0:00:00"));
}

// A logout or shutdown (SIGTERM), a closed terminal or a lost login session (SIGHUP) and Ctrl+C (SIGINT)
// each end the program as its quit does, ending the running session; one left to its default would end
// the process at once, the session unsaved.
TEST(QuitSignals, ATerminationSignalBecomesANormalQuitRequest)
{
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(::strsignal(number));
        QuitSignals signals_;
        ASSERT_TRUE(signals_.isActive());
        // Checked first, so that a signal left to its default fails this test instead of ending the program.
        struct sigaction current = {};
        ASSERT_EQ(::sigaction(number, nullptr, &current), 0);
        ASSERT_TRUE(current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN) << "not handled";
        QSignalSpy spy(&signals_, &QuitSignals::quitRequested);
        ::raise(number);
        EXPECT_TRUE(test::waitUntil([&] { return spy.count() == 1; }, 5000));
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toInt(), number);
    }
}
