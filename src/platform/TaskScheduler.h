#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace tolm {

// Timers and hand-offs for services that do all their work on the main thread.
//
// Every task runs on the main thread, after the code that scheduled it has returned, and never while
// another task runs. A task bound to a `context` object does not run once that object is destroyed.
// Services take a scheduler instead of owning QTimers so that tests step time (see
// platform/fake/FakeTaskScheduler.h) instead of sleeping.
class TaskScheduler {
public:
    using TimerId = quint64;
    using Task = std::function<void()>;
    // Background work: runs on a worker thread and returns what to do next on the main thread (may be
    // empty).
    using BackgroundWork = std::function<Task()>;

    virtual ~TaskScheduler() = default;

    // Runs `task` once, `delaySeconds` from now (0: as soon as the main thread is free).
    virtual TimerId singleShot(QObject *context, double delaySeconds, Task task) = 0;
    // Runs `task` every `intervalSeconds`, the first time one interval from now.
    virtual TimerId repeating(QObject *context, double intervalSeconds, Task task) = 0;
    // Stops a timer; unknown or already finished ids are ignored.
    virtual void cancel(TimerId id) = 0;
    // Runs `work` on a worker thread; its continuation runs on the main thread, unless `context` has
    // been destroyed by then. Work items may run in parallel: callers that need one at a time keep
    // their own busy flag.
    virtual void runInBackground(QObject *context, BackgroundWork work) = 0;

    // Hands `task` on to the main thread.
    void post(QObject *context, Task task) { singleShot(context, 0.0, std::move(task)); }
};

// The scheduler of the running application: QTimer on the main thread, QThreadPool for background
// work.
class QtTaskScheduler final : public TaskScheduler {
public:
    QtTaskScheduler();
    ~QtTaskScheduler() override;

    TimerId singleShot(QObject *context, double delaySeconds, Task task) override;
    TimerId repeating(QObject *context, double intervalSeconds, Task task) override;
    void cancel(TimerId id) override;
    void runInBackground(QObject *context, BackgroundWork work) override;

    // The process-wide scheduler.
    static TaskScheduler &shared();

private:
    TimerId start(QObject *context, double seconds, bool repeat, Task task);

    struct Timers;
    Timers *m_timers;
};

} // namespace tolm
