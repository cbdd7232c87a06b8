#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>

namespace tolm {

// Tells from looks at a thread whether it has been stuck for a grace: a thread makes progress while it
// uses processor time (kWorkingNs or more since its last progress) or waits for the disk, and is stuck
// once it has made none for the whole grace. Every progress starts the grace again, however long the
// thread worked before, so a thread that works for a while and then stops is stuck a grace after it
// stopped, neither sooner nor never.
class ThreadStall {
public:
    using Clock = std::chrono::steady_clock;

    // Less processor time than this over a grace counts as none: a thread that waits uses none (a
    // thread waiting for a display wakes now and then), and a thread that works uses far more even on
    // a busy machine.
    static constexpr qint64 kWorkingNs = 2000000;

    // From the first look: at `start` the thread had used `processorTimeNs` (-1 when unknown).
    ThreadStall(std::chrono::milliseconds grace, Clock::time_point start, qint64 processorTimeNs);

    // One look at `now`: the processor time the thread has used by then in nanoseconds (-1 when it
    // cannot be read: no progress), and whether it waits for the disk (asked only when the processor
    // time shows no work). True once the thread has been stuck for the grace.
    bool stuck(Clock::time_point now, qint64 processorTimeNs, const std::function<bool()> &waitsForDisk);

private:
    std::chrono::milliseconds m_grace;
    Clock::time_point m_progressedAt;
    qint64 m_usedThen;
};

} // namespace tolm
