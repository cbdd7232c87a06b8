#pragma once

#include "platform/TaskScheduler.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

namespace tolm {

class Clock;
class IdleTimeSource;

// Notices when the user has given no input for longer than the idle threshold, and when input has
// come back. Checks every 10 seconds while started; reports through two callbacks.
class IdleDetector : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(const QDateTime &)>;
    // The threshold in minutes, read at every check so that a change applies at the next one.
    using ThresholdMinutes = std::function<int()>;

    IdleDetector(const Clock &clock, TaskScheduler &scheduler, const IdleTimeSource &source,
                 ThresholdMinutes thresholdMinutes, QObject *parent = nullptr);
    ~IdleDetector() override;

    static constexpr double kCheckInterval = 10.0;

    // Called with the moment of the last input when idleness starts.
    Callback onIdleStarted;
    // Called with the time of the check that saw input again.
    Callback onIdleEnded;

    // (Re)starts the 10-second checks; the first comes one interval later. Leaves the idle state as is.
    void start();
    // Stops checking and forgets idleness without reporting an end.
    void stop();
    // One check.
    void checkIdle();

    bool isRunning() const { return m_timer != 0; }
    bool isCurrentlyIdle() const { return m_isCurrentlyIdle; }
    std::optional<QDateTime> idleStartTime() const { return m_idleStartTime; }

private:
    const Clock &m_clock;
    TaskScheduler &m_scheduler;
    const IdleTimeSource &m_source;
    ThresholdMinutes m_thresholdMinutes;
    TaskScheduler::TimerId m_timer = 0;
    bool m_isCurrentlyIdle = false;
    std::optional<QDateTime> m_idleStartTime;
};

} // namespace tolm
