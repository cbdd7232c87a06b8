/*
 * Tests both task schedulers. The fake one runs timers only as advance moves its clock, runs
 * posted tasks only when runPending is called, and can hold background work until the test
 * releases it. The Qt one runs everything through the event loop, so its tests spin processEvents
 * with a 10-second guard. Both must skip tasks whose context object has been deleted.
 */
#include "platform/TaskScheduler.h"
#include "platform/fake/FakePlatform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using namespace tolm;

TEST(FakeTaskScheduler, RunsTimersAtTheirOwnMomentsInDueOrder)
{
    // The clock starts at 10:00, so the stamps show minutes and seconds since the start.
    FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
    FakeTaskScheduler scheduler(clock);
    QStringList log;
    auto stamp = [&](const char *name) { log << QStringLiteral("%1@%2").arg(QLatin1String(name), clock.now().toString(QStringLiteral("mm:ss"))); };

    scheduler.repeating(nullptr, 2.0, [&] { stamp("tick"); });
    scheduler.singleShot(nullptr, 3.0, [&] { stamp("once"); });
    const auto cancelled = scheduler.singleShot(nullptr, 1.0, [&] { stamp("never"); });
    scheduler.cancel(cancelled);
    // Advancing 5 s fires the 2 s repeating timer at 00:02 and 00:04 and the 3 s single shot at
    // 00:03. The cancelled 1 s timer never fires, and the clock ends at 10:00:05.
    scheduler.advance(5.0);

    EXPECT_EQ(log, (QStringList{"tick@00:02", "once@00:03", "tick@00:04"}));
    EXPECT_EQ(clock.now(), QDateTime(QDate(2026, 3, 1), QTime(10, 0, 5)));
}

TEST(FakeTaskScheduler, PostedTasksRunAfterTheCallerAndTasksOfDeadContextsDoNot)
{
    FakePlatform platform;
    int runs = 0;
    auto context = std::make_unique<QObject>();
    // post never runs a task inside the call. The first task's context is deleted before
    // runPending, so only the task with no context runs and runs becomes 1.
    platform.scheduler.post(context.get(), [&] { ++runs; });
    platform.scheduler.post(nullptr, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    context.reset();
    platform.scheduler.runPending();
    EXPECT_EQ(runs, 1);
}

TEST(FakeTaskScheduler, HeldBackgroundWorkWaitsForTheTest)
{
    FakePlatform platform;
    QStringList log;
    // While held, advancing time does not start the background work. runBackgroundWork runs it and
    // returns true, and the continuation it returns is queued until runPending.
    platform.scheduler.holdBackgroundWork(true);
    platform.scheduler.runInBackground(nullptr, [&]() -> TaskScheduler::Task {
        log << "work";
        return [&] { log << "done"; };
    });
    platform.scheduler.advance(10);
    EXPECT_TRUE(log.isEmpty());
    ASSERT_TRUE(platform.scheduler.runBackgroundWork());
    EXPECT_EQ(log, QStringList{"work"});
    platform.scheduler.runPending();
    EXPECT_EQ(log, (QStringList{"work", "done"}));
}

TEST(QtTaskScheduler, BackgroundContinuationRunsOnTheMainThread)
{
    QtTaskScheduler scheduler;
    QObject context;
    bool onMain = false;
    bool done = false;
    // The work returns a continuation, and the test checks that the continuation runs on the
    // thread of the application object.
    scheduler.runInBackground(&context, [&]() -> TaskScheduler::Task {
        return [&] {
            onMain = QThread::currentThread() == QCoreApplication::instance()->thread();
            done = true;
        };
    });
    QElapsedTimer guard;
    guard.start();
    while (!done && guard.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(done);
    EXPECT_TRUE(onMain);
}

TEST(QtTaskScheduler, PostedTasksRunLaterUnlessTheirContextOrTheirTimerIsGone)
{
    QtTaskScheduler scheduler;
    auto context = std::make_unique<QObject>();
    QStringList log;
    scheduler.post(context.get(), [&] { log << "dead"; });
    // A 0 s single shot still waits for the event loop, so cancelling it right after it is made
    // must keep it from running.
    const auto cancelled = scheduler.singleShot(nullptr, 0.0, [&] { log << "cancelled"; });
    scheduler.post(nullptr, [&] { log << "runs"; });
    scheduler.cancel(cancelled);
    EXPECT_TRUE(log.isEmpty());
    context.reset();
    QElapsedTimer guard;
    guard.start();
    while (log.isEmpty() && guard.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // One more round of events gives any leftover task a chance to run, so an extra entry would
    // show up in the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(log, QStringList{"runs"});
}
