/*
 * Keeps timers in an unsorted list and background jobs in a queue; runOneDue() picks the earliest
 * due timer, breaking ties by sequence number, and moves the fake clock to its due time before
 * running it. runPending() and advance() loop until neither a due timer nor, unless held, a
 * background job remains. A background job's continuation is added as a zero-delay timer, so it
 * runs on a later step of the same drain.
 */
#include "platform/fake/FakeTaskScheduler.h"

#include "platform/fake/FakeClock.h"

#include <cmath>

namespace tolm {

FakeTaskScheduler::FakeTaskScheduler(FakeClock &clock) : m_clock(clock) {}

FakeTaskScheduler::TimerId FakeTaskScheduler::add(QObject *context, double seconds, bool repeat, Task task)
{
    // Negative delays clamp to 0; a repeating interval is at least 1 ms, so a 0 s repeating timer
    // cannot keep firing at one instant.
    const qint64 ms = std::max<qint64>(0, std::llround(seconds * 1000.0));
    const TimerId id = m_nextId++;
    m_timers.append(Entry{id, m_sequence++, m_clock.now().addMSecs(ms), repeat ? std::max<qint64>(ms, 1) : 0,
                          context, context != nullptr, std::move(task)});
    return id;
}

FakeTaskScheduler::TimerId FakeTaskScheduler::singleShot(QObject *context, double delaySeconds, Task task)
{
    return add(context, delaySeconds, false, std::move(task));
}

FakeTaskScheduler::TimerId FakeTaskScheduler::repeating(QObject *context, double intervalSeconds, Task task)
{
    return add(context, intervalSeconds, true, std::move(task));
}

void FakeTaskScheduler::cancel(TimerId id)
{
    m_timers.removeIf([id](const Entry &entry) { return entry.id == id; });
}

void FakeTaskScheduler::runInBackground(QObject *context, BackgroundWork work)
{
    m_background.append(Job{context, context != nullptr, std::move(work)});
}

bool FakeTaskScheduler::runBackgroundWork()
{
    if (m_background.isEmpty())
        return false;
    Job job = m_background.takeFirst();
    Task next = job.work();
    if (next) {
        QPointer<QObject> guard = job.context;
        const bool hasContext = job.hasContext;
        // hasContext keeps a null context, which always runs, apart from one destroyed since the
        // job was queued, which is skipped.
        add(nullptr, 0.0, false, [guard, hasContext, next = std::move(next)] {
            if (hasContext && !guard)
                return;
            next();
        });
    }
    return true;
}

bool FakeTaskScheduler::runOneDue(const QDateTime &limit)
{
    int best = -1;
    for (int i = 0; i < m_timers.size(); ++i) {
        const Entry &entry = m_timers.at(i);
        if (entry.due > limit)
            continue;
        if (best < 0 || entry.due < m_timers.at(best).due
            || (entry.due == m_timers.at(best).due && entry.sequence < m_timers.at(best).sequence))
            best = i;
    }
    if (best < 0)
        return false;
    // A copy, because the list entry is removed or rescheduled before the task runs.
    Entry entry = m_timers.at(best);
    // The clock only moves forward; an overdue timer runs at the current time.
    if (entry.due > m_clock.now())
        m_clock.set(entry.due);
    if (entry.intervalMs > 0) {
        // Like QTimer, a repeating timer that fell behind (the clock was set forward) fires once and
        // then keeps its rhythm; missed intervals are not made up.
        QDateTime next = entry.due.addMSecs(entry.intervalMs);
        while (next <= m_clock.now())
            next = next.addMSecs(entry.intervalMs);
        m_timers[best].due = next;
        // A fresh sequence puts the rescheduled timer behind others due at the same moment.
        m_timers[best].sequence = m_sequence++;
    } else {
        m_timers.removeAt(best);
    }
    // A dead context drops the timer; cancel also removes a repeating one just rescheduled.
    if (entry.hasContext && !entry.context) {
        cancel(entry.id);
        return true;
    }
    // Runs after the list is updated, so the task can cancel itself or add timers without
    // disturbing this pass.
    entry.task();
    return true;
}

void FakeTaskScheduler::runPending()
{
    for (;;) {
        if (runOneDue(m_clock.now()))
            continue;
        if (!m_holdBackground && runBackgroundWork())
            continue;
        break;
    }
}

void FakeTaskScheduler::advance(double seconds)
{
    const QDateTime target = m_clock.now().addMSecs(std::llround(seconds * 1000.0));
    for (;;) {
        // Background work goes first at each step, so its continuation, due now, runs before later
        // timers.
        if (!m_holdBackground && runBackgroundWork())
            continue;
        if (runOneDue(target))
            continue;
        break;
    }
    // The clock ends at the target even when the last timer fired earlier: advance(2.5) with a 1 s
    // repeating timer fires at 1 s and 2 s and leaves the clock at 2.5 s.
    m_clock.set(target);
}

} // namespace tolm
