#include "AppSandbox.h"

#include <gtest/gtest.h>

#include <csignal>

namespace tolm::test {

// Autostart and a manual launch once ran two copies on one store: both billed the same time, and the
// second's start-up cut the first's running session.
TEST(SingleCopy, ASecondStartHandsOverToTheRunningCopyAndEndsWithStatusZero)
{
    AppSandbox sandbox;
    ASSERT_TRUE(sandbox.valid());
    sandbox.setSetting(QStringLiteral("onboardingComplete"), true);

    const auto first = sandbox.start();
    ASSERT_TRUE(first->waitForOutput("applicationDidFinishLaunching", 60000)) << first->output().toStdString();

    const auto second = sandbox.start();
    EXPECT_EQ(second->waitForExit(60000), 0) << second->output().toStdString();
    EXPECT_FALSE(second->output().contains("applicationDidFinishLaunching")) << "the second copy never started up";
    EXPECT_TRUE(first->waitForOutput("openMainWindow called", 10000)) << first->output().toStdString();
    EXPECT_EQ(first->process().state(), QProcess::Running);

    // Once the first copy has quit, a start runs again.
    first->signal(SIGTERM);
    EXPECT_EQ(first->waitForExit(20000), 0) << first->output().toStdString();
    const auto third = sandbox.start();
    EXPECT_TRUE(third->waitForOutput("applicationDidFinishLaunching", 60000)) << third->output().toStdString();
    third->signal(SIGTERM);
    EXPECT_EQ(third->waitForExit(20000), 0);
}

// A restart ("Reštartovať") once left nothing running in one try of four: the new copy opened the store
// while the one quitting was still closing it, and ended at once with "database is locked". A restart
// is this: the running copy stops answering later starts, a new copy starts and waits for the one-copy
// lock, the running copy quits.
TEST(SingleCopy, TwentyRestartsInARowEachLeaveOneRunningCopy)
{
    AppSandbox sandbox;
    ASSERT_TRUE(sandbox.valid());
    sandbox.setSetting(QStringLiteral("onboardingComplete"), true);

    auto running = sandbox.start();
    ASSERT_TRUE(running->waitForOutput("applicationDidFinishLaunching", 60000)) << running->output().toStdString();
    for (int restart = 1; restart <= 20; ++restart) {
        SCOPED_TRACE(restart);
        ASSERT_TRUE(sandbox.growWriteAheadLog(16)); // the quitting copy takes a moment to close the store
        running->signal(SIGTERM);
        ASSERT_TRUE(running->waitForOutput("no longer answering later starts", 20000))
            << running->output().toStdString();
        auto next = sandbox.start();
        EXPECT_EQ(running->waitForExit(20000), 0) << running->output().toStdString();
        ASSERT_TRUE(next->waitForOutput("applicationDidFinishLaunching", 60000)) << next->output().toStdString();
        EXPECT_EQ(next->process().state(), QProcess::Running) << next->output().toStdString();
        running = std::move(next);
    }
    running->signal(SIGTERM);
    EXPECT_EQ(running->waitForExit(20000), 0) << running->output().toStdString();
}

// A start a few milliseconds after the running copy was told to quit once left nothing running (a
// third of the tries): the quitting copy still took the request to come forward, the new copy ended
// with status 0, then the quitting one ended. A copy that quits answers no later start; the new copy
// waits for the one-copy lock and runs.
TEST(SingleCopy, AStartRightAfterTheQuitSignalRunsOnceTheQuittingCopyHasEnded)
{
    AppSandbox sandbox;
    ASSERT_TRUE(sandbox.valid());
    sandbox.setSetting(QStringLiteral("onboardingComplete"), true);

    auto running = sandbox.start();
    ASSERT_TRUE(running->waitForOutput("applicationDidFinishLaunching", 60000)) << running->output().toStdString();
    for (int attempt = 1; attempt <= 8; ++attempt) {
        SCOPED_TRACE(attempt);
        running->signal(SIGTERM);
        auto next = sandbox.start();
        EXPECT_EQ(running->waitForExit(20000), 0) << running->output().toStdString();
        EXPECT_FALSE(running->output().contains("another start asked this copy to come forward"))
            << running->output().toStdString();
        ASSERT_TRUE(next->waitForOutput("applicationDidFinishLaunching", 60000)) << next->output().toStdString();
        EXPECT_EQ(next->process().state(), QProcess::Running) << next->output().toStdString();
        running = std::move(next);
    }
    running->signal(SIGTERM);
    EXPECT_EQ(running->waitForExit(20000), 0) << running->output().toStdString();
}

} // namespace tolm::test
