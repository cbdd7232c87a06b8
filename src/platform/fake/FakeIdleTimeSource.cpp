/*
 * Idle time is the fake clock's distance from the last reported input, unless a fixed answer is
 * set.
 */
#include "platform/fake/FakeIdleTimeSource.h"

#include "platform/Clock.h"

namespace tolm {

FakeIdleTimeSource::FakeIdleTimeSource(const Clock &clock) : m_clock(clock), m_lastInput(clock.now()) {}

double FakeIdleTimeSource::secondsSinceLastInput() const
{
    if (m_fixed)
        return *m_fixed;
    // The millisecond difference in seconds; negative when setLastInput gave a moment after the
    // clock.
    return double(m_lastInput.msecsTo(m_clock.now())) / 1000.0;
}

void FakeIdleTimeSource::input()
{
    m_lastInput = m_clock.now();
    m_fixed.reset();
}

} // namespace tolm
