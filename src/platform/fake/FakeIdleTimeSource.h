#pragma once

#include "platform/IdleTimeSource.h"

#include <QDateTime>

#include <optional>

namespace tolm {

class Clock;

// Idle time measured on a (fake) clock from the last input the test reports.
class FakeIdleTimeSource final : public IdleTimeSource {
public:
    explicit FakeIdleTimeSource(const Clock &clock);

    double secondsSinceLastInput() const override;
    IdleTimeProbe probe() const override { return m_probe; }
    void setProbe(const IdleTimeProbe &probe) { m_probe = probe; }

    // The user touched the keyboard now.
    void input();
    // The user's last input was at `at`.
    void setLastInput(const QDateTime &at) { m_lastInput = at; m_fixed.reset(); }
    // Answers `seconds` regardless of the clock until the next input()/setLastInput().
    void setSeconds(double seconds) { m_fixed = seconds; }

private:
    const Clock &m_clock;
    QDateTime m_lastInput;
    std::optional<double> m_fixed;
    IdleTimeProbe m_probe{true, QStringLiteral("fake")};
};

} // namespace tolm
