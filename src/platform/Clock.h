#pragma once

#include <QDateTime>

namespace tolm {

// Source of the current time. Services take one so that tests can step time instead of sleeping.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // The same instant in UTC, for sums and comparisons that need no local time: the system clock then
    // skips the time zone, whose rules the C library reads from disk for every local time it makes.
    virtual QDateTime nowUtc() const { return now().toUTC(); }
};

// The wall clock of the machine.
class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    QDateTime nowUtc() const override;
    // The process-wide wall clock.
    static Clock &shared();
};

} // namespace tolm
