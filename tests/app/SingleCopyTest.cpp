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

} // namespace tolm::test
