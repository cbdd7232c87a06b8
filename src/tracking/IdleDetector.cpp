/*
 * Compares the seconds since the last input with a threshold at each check and reports idle start
 * and end through the two callbacks, keeping the idle state between checks so each transition is
 * reported once.
 */
#include "tracking/IdleDetector.h"

#include "platform/Clock.h"
#include "platform/IdleTimeSource.h"

#include <cmath>

namespace tolm {

IdleDetector::IdleDetector(const Clock &clock, TaskScheduler &scheduler, const IdleTimeSource &source,
                           ThresholdMinutes thresholdMinutes, QObject *parent)
    : QObject(parent), m_clock(clock), m_scheduler(scheduler), m_source(source),
      m_thresholdMinutes(std::move(thresholdMinutes))
{
}

IdleDetector::~IdleDetector()
{
    if (m_timer)
        m_scheduler.cancel(m_timer);
}

void IdleDetector::start()
{
    if (m_timer)
        m_scheduler.cancel(m_timer);
    m_timer = m_scheduler.repeating(this, kCheckInterval, [this] { checkIdle(); });
}

void IdleDetector::stop()
{
    if (m_timer)
        m_scheduler.cancel(m_timer);
    m_timer = 0;
    m_isCurrentlyIdle = false;
    m_idleStartTime.reset();
}

void IdleDetector::checkIdle()
{
    // No threshold function means 2 minutes; a threshold of 5 minutes gives 300 seconds.
    const double threshold = double(m_thresholdMinutes ? m_thresholdMinutes() : 2) * 60.0;
    const double idle = m_source.secondsSinceLastInput();
    if (idle > threshold && !m_isCurrentlyIdle) {
        m_isCurrentlyIdle = true;
        // The start is back-dated by the idle time: 130.4 seconds idle gives now minus 130400 ms.
        m_idleStartTime = m_clock.now().addMSecs(-std::llround(idle * 1000.0));
        if (onIdleStarted)
            onIdleStarted(*m_idleStartTime);
        return;
    }
    // Idle time exactly equal to the threshold changes neither state.
    if (idle < threshold && m_isCurrentlyIdle) {
        m_isCurrentlyIdle = false;
        const QDateTime now = m_clock.now();
        if (onIdleEnded)
            onIdleEnded(now);
        m_idleStartTime.reset();
    }
}

} // namespace tolm
