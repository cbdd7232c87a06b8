#pragma once

#include <QMetaType>

namespace tolm {

// What the status item shows: a session runs (with its active seconds so far), or none does.
// `Paused` exists for readers but the engine never produces it; it is drawn like `Idle`.
class TrackingState {
public:
    enum class Kind { Idle, Tracking, Paused };

    TrackingState() = default;
    static TrackingState idle() { return TrackingState(); }
    static TrackingState paused() { return TrackingState(Kind::Paused, 0.0); }
    static TrackingState tracking(double elapsedSeconds) { return TrackingState(Kind::Tracking, elapsedSeconds); }

    Kind kind() const { return m_kind; }
    bool isTracking() const { return m_kind == Kind::Tracking; }
    // Active seconds of the running session; 0 unless tracking.
    double elapsed() const { return m_elapsed; }

    // Two tracking states are equal when their seconds differ by less than one; other kinds are
    // equal only to themselves.
    friend bool operator==(const TrackingState &a, const TrackingState &b);

private:
    TrackingState(Kind kind, double elapsed) : m_kind(kind), m_elapsed(elapsed) {}

    Kind m_kind = Kind::Idle;
    double m_elapsed = 0.0;
};

} // namespace tolm

Q_DECLARE_METATYPE(tolm::TrackingState)
