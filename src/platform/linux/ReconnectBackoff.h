#pragma once

namespace tolm::linux_platform {

// Waits between attempts to reach a service that went away: 1 s after the first failure, doubling up to
// 30 s, back to the start after a success.
class ReconnectBackoff {
public:
    static constexpr double kFirstDelaySeconds = 1.0;
    static constexpr double kLongestDelaySeconds = 30.0;

    // The wait before the next attempt, counting this failure.
    double failed();
    void succeeded() { m_failures = 0; }
    int failures() const { return m_failures; }

private:
    int m_failures = 0;
};

} // namespace tolm::linux_platform
