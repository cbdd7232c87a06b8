#pragma once

#include "platform/TaskScheduler.h"

#include <QDateTime>
#include <QList>

namespace tolm {

class FakeClock;

// A scheduler driven by a FakeClock: nothing runs until the test steps time.
//
// advance() moves the clock forward and runs every timer that falls due on the way, each at its own
// due moment (the clock reads that moment while the task runs), in due order; tasks due at the same
// moment run in the order they were scheduled. When a test sets the clock forward directly (the
// computer slept), overdue timers run once at the new time, as a real timer would. Background work
// runs on the calling thread when the scheduler drains (unless held), and its continuation is posted
// like any other task.
class FakeTaskScheduler final : public TaskScheduler {
public:
    explicit FakeTaskScheduler(FakeClock &clock);

    TimerId singleShot(QObject *context, double delaySeconds, Task task) override;
    TimerId repeating(QObject *context, double intervalSeconds, Task task) override;
    void cancel(TimerId id) override;
    void runInBackground(QObject *context, BackgroundWork work) override;

    // Moves the clock `seconds` ahead, running what falls due (and what is due now) on the way.
    void advance(double seconds);
    // Runs everything due now, including work queued by the tasks it runs, without moving the clock.
    void runPending();

    // While held, background work stays queued until runBackgroundWork() is called, so a test can
    // change the world between the start of a piece of work and its end.
    void holdBackgroundWork(bool hold) { m_holdBackground = hold; }
    int pendingBackgroundWork() const { return int(m_background.size()); }
    // Runs the oldest queued background work item now; its continuation is posted. False when none.
    bool runBackgroundWork();

    // Number of live timers (single-shot ones not yet run, repeating ones not cancelled).
    int activeTimers() const { return int(m_timers.size()); }

private:
    struct Entry {
        TimerId id;
        quint64 sequence;
        QDateTime due;
        qint64 intervalMs; // 0: single shot
        QPointer<QObject> context;
        bool hasContext;
        Task task;
    };
    struct Job {
        QPointer<QObject> context;
        bool hasContext;
        BackgroundWork work;
    };

    TimerId add(QObject *context, double seconds, bool repeat, Task task);
    bool runOneDue(const QDateTime &limit);

    FakeClock &m_clock;
    QList<Entry> m_timers;
    QList<Job> m_background;
    TimerId m_nextId = 1;
    quint64 m_sequence = 0;
    bool m_holdBackground = false;
};

} // namespace tolm
