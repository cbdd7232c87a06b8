#pragma once

#include <QString>

namespace tolm {

// Whether idle time can be measured now, and through which source (a technical name, for the settings).
struct IdleTimeProbe {
    bool available = true;
    QString source;
};

// Time since the user's last keyboard, mouse or other input device event.
//
// Cheap; called on the main thread every few seconds. Implementations fall back from one source to
// the next on their own and never fail: with no source at all they answer 0 (never idle).
class IdleTimeSource {
public:
    virtual ~IdleTimeSource() = default;
    virtual double secondsSinceLastInput() const = 0;
    // Asks the sources now (it may wait for them as long as one reading does; not for every tick).
    virtual IdleTimeProbe probe() const { return {}; }
};

} // namespace tolm
