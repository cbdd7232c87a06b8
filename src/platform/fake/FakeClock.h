#pragma once

#include "platform/Clock.h"

namespace tolm {

// A clock that stands still until a test moves it.
class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &at) { m_now = at; }
    void advance(double seconds);

private:
    QDateTime m_now;
};

} // namespace tolm
