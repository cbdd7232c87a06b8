#pragma once

#include <QDateTime>

namespace tolm {

// Source of the current time. Services take one so that tests can step time instead of sleeping.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// The wall clock of the machine.
class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    // The process-wide wall clock.
    static Clock &shared();
};

} // namespace tolm
