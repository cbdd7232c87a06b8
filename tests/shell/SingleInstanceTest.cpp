#include "shell/SingleInstance.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace tolm;

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    QString lockPath() const { return m_dir.filePath(QStringLiteral("test.store.lock")); }
    QString serverPath() const { return m_dir.filePath(QStringLiteral("tolm-test.socket")); }

    // A later start, on a thread of its own (a second process would not share this one's event loop).
    struct LaterStart {
        std::atomic<bool> done{false};
        SingleInstance::Outcome outcome = SingleInstance::Outcome::Failed;
        std::thread thread;
        ~LaterStart()
        {
            if (thread.joinable())
                thread.join();
        }
    };
    void startLater(LaterStart &later, int timeoutMs = 5000)
    {
        later.thread = std::thread([this, &later, timeoutMs] {
            SingleInstance instance(lockPath(), serverPath());
            later.outcome = instance.start(timeoutMs);
            later.done = true;
        });
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(SingleInstanceTest, TheFirstStartRunsAndALaterOneHandsOverToIt)
{
    SingleInstance first(lockPath(), serverPath());
    ASSERT_EQ(first.start(1000), SingleInstance::Outcome::Primary);
    EXPECT_TRUE(first.isPrimary());
    QSignalSpy activated(&first, &SingleInstance::activationRequested);

    LaterStart later;
    startLater(later);
    ASSERT_TRUE(test::waitUntil([&] { return later.done.load(); }, 10000));
    EXPECT_EQ(later.outcome, SingleInstance::Outcome::HandedOver);
    EXPECT_EQ(activated.count(), 1);
}

// A copy that crashed leaves its lock file and its socket behind; neither keeps the next start out.
TEST_F(SingleInstanceTest, WhatACrashedCopyLeftBehindIsNoObstacle)
{
    for (const QString &path : {lockPath(), serverPath()}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("4242\n");
    }
    SingleInstance next(lockPath(), serverPath());
    ASSERT_EQ(next.start(1000), SingleInstance::Outcome::Primary);
    QSignalSpy activated(&next, &SingleInstance::activationRequested);
    LaterStart later;
    startLater(later);
    ASSERT_TRUE(test::waitUntil([&] { return later.done.load(); }, 10000));
    EXPECT_EQ(later.outcome, SingleInstance::Outcome::HandedOver);
    EXPECT_EQ(activated.count(), 1);
}

// A start during the running copy's quit does not hand over to a copy that is going away: it waits for
// the lock and runs.
TEST_F(SingleInstanceTest, AStartWhileTheRunningCopyQuitsWaitsAndRuns)
{
    auto first = std::make_unique<SingleInstance>(lockPath(), serverPath());
    ASSERT_EQ(first->start(1000), SingleInstance::Outcome::Primary);
    first->stopListening(); // quitting

    LaterStart later;
    startLater(later);
    QThread::msleep(400);
    EXPECT_FALSE(later.done.load());
    first.reset(); // the process ends
    ASSERT_TRUE(test::waitUntil([&] { return later.done.load(); }, 10000));
    EXPECT_EQ(later.outcome, SingleInstance::Outcome::Primary);
}

// A start a few milliseconds after a termination signal was answered while the quit was still on its
// way to the main thread: the new copy ended, then the quitting one. From the signal on, no request is
// answered; the later start keeps waiting for the lock.
TEST_F(SingleInstanceTest, ARequestThatComesWhileTheCopyQuitsIsNotAnswered)
{
    SingleInstance first(lockPath(), serverPath());
    ASSERT_EQ(first.start(1000), SingleInstance::Outcome::Primary);
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    std::atomic<bool> quitting{true};
    first.setQuittingCheck([&quitting] { return quitting.load(); });

    LaterStart later;
    startLater(later, 1500);
    ASSERT_TRUE(test::waitUntil([&] { return later.done.load(); }, 20000));
    EXPECT_EQ(later.outcome, SingleInstance::Outcome::Failed); // the lock stayed taken until it gave up
    EXPECT_EQ(activated.count(), 0);
}

// A restart whose new copy could not start leaves this copy running: later starts reach it again.
TEST_F(SingleInstanceTest, AfterAQuitThatDidNotHappenLaterStartsHandOverAgain)
{
    SingleInstance first(lockPath(), serverPath());
    ASSERT_EQ(first.start(1000), SingleInstance::Outcome::Primary);
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    first.stopListening();
    EXPECT_TRUE(first.resumeListening());

    LaterStart later;
    startLater(later);
    ASSERT_TRUE(test::waitUntil([&] { return later.done.load(); }, 10000));
    EXPECT_EQ(later.outcome, SingleInstance::Outcome::HandedOver);
    EXPECT_EQ(activated.count(), 1);

    SingleInstance notHolding(lockPath(), serverPath());
    EXPECT_FALSE(notHolding.resumeListening()); // never took the lock: nothing to answer for
}

TEST_F(SingleInstanceTest, ARunningCopyThatNeverAnswersFailsTheLaterStart)
{
    SingleInstance first(lockPath(), serverPath());
    ASSERT_EQ(first.start(1000), SingleInstance::Outcome::Primary);
    first.stopListening();
    SingleInstance later(lockPath(), serverPath());
    QString error;
    EXPECT_EQ(later.start(500, &error), SingleInstance::Outcome::Failed);
    EXPECT_TRUE(error.contains(QStringLiteral("does not answer"))) << error.toStdString();
}

TEST_F(SingleInstanceTest, OnlyTheRequestToComeForwardIsHeard)
{
    SingleInstance first(lockPath(), serverPath());
    ASSERT_EQ(first.start(1000), SingleInstance::Outcome::Primary);
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    for (const QByteArray &sent : {QByteArray("quit\n"), QByteArray(200, 'x'), QByteArray("activate")}) {
        QLocalSocket peer;
        peer.connectToServer(serverPath());
        ASSERT_TRUE(peer.waitForConnected(2000));
        peer.write(sent);
        peer.flush();
        test::waitUntil([&] { return peer.state() == QLocalSocket::UnconnectedState; }, 500);
    }
    EXPECT_EQ(activated.count(), 0);
}

// Programs the running copy starts (a relaunch of itself) must not inherit its lock.
TEST_F(SingleInstanceTest, TheLockEndsWithTheProcessNotWithItsChildren)
{
    auto first = std::make_unique<SingleInstance>(lockPath(), serverPath());
    ASSERT_EQ(first->start(1000), SingleInstance::Outcome::Primary);
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(child.waitForStarted());
    first.reset();
    SingleInstance next(lockPath(), serverPath());
    EXPECT_EQ(next.start(1000), SingleInstance::Outcome::Primary);
    child.kill();
    child.waitForFinished();
}

TEST(SingleInstancePaths, OneLockAndOneSocketPerStore)
{
    const QString a = QStringLiteral("/home/eva/.local/share/MORVANETolm/morvanetolm.store");
    const QString b = QStringLiteral("/tmp/other/MORVANETolm/morvanetolm.store");
    EXPECT_EQ(SingleInstance::lockPathFor(a), a + QStringLiteral(".lock"));
    EXPECT_NE(SingleInstance::serverPathFor(a), SingleInstance::serverPathFor(b));
    EXPECT_EQ(SingleInstance::serverPathFor(a), SingleInstance::serverPathFor(a));
    EXPECT_LT(SingleInstance::serverPathFor(a).toUtf8().size(), 108); // the limit of a socket path
}
