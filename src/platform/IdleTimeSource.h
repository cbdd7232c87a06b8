#pragma once

namespace tolm {

// Time since the user's last keyboard, mouse or other input device event.
//
// Cheap; called on the main thread every few seconds. Implementations fall back from one source to
// the next on their own and never fail: with no source at all they answer 0 (never idle).
class IdleTimeSource {
public:
    virtual ~IdleTimeSource() = default;
    virtual double secondsSinceLastInput() const = 0;
};

} // namespace tolm
