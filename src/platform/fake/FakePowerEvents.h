#pragma once

#include "platform/PowerEvents.h"

namespace tolm {

// Sleep and wake on the test's command.
class FakePowerEvents final : public PowerEvents {
    Q_OBJECT
public:
    using PowerEvents::PowerEvents;

    void sleepWorkFinished() override { ++m_finished; m_holding = false; }

    // The system is about to sleep: takes the hold and emits aboutToSleep().
    void sleep() { m_holding = true; emit aboutToSleep(); }
    void wake() { emit woke(); }

    bool holding() const { return m_holding; }
    int finishedCalls() const { return m_finished; }

private:
    bool m_holding = false;
    int m_finished = 0;
};

} // namespace tolm
