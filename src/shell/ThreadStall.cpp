/*
 * Keeps the time of a thread's last progress and the processor time it had used by then.
 */
#include "shell/ThreadStall.h"

namespace tolm {

ThreadStall::ThreadStall(std::chrono::milliseconds grace, Clock::time_point start, qint64 processorTimeNs)
    : m_grace(grace), m_progressedAt(start), m_usedThen(processorTimeNs)
{}

bool ThreadStall::stuck(Clock::time_point now, qint64 processorTimeNs, const std::function<bool()> &waitsForDisk)
{
    // Unknown processor time (-1) never counts as progress and skips the disk question. Otherwise,
    // for example, 3 ms used since the last progress (over the 2 ms threshold) restarts the grace.
    if (processorTimeNs >= 0 && (processorTimeNs - m_usedThen >= kWorkingNs || waitsForDisk())) {
        m_progressedAt = now;
        m_usedThen = processorTimeNs;
        return false;
    }
    return now - m_progressedAt >= m_grace;
}

} // namespace tolm
