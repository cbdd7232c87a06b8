#pragma once

#include <QDateTime>
#include <QUuid>

#include <optional>

namespace tolm {

class Preferences;

// The last moment the application saw its running session alive. The session manager writes it when a
// session begins and then at most once a minute while it runs, and removes it when the session ends;
// at the next start a session left open by a crash is closed at this moment.
struct SessionHeartbeat {
    QUuid sessionId;
    QDateTime at;

    friend bool operator==(const SessionHeartbeat &, const SessionHeartbeat &) = default;
};

inline constexpr const char *kSessionHeartbeatKey = "MORVANETolm.sessionHeartbeat";

// Absent when none is stored or the stored text cannot be read.
std::optional<SessionHeartbeat> readSessionHeartbeat(const Preferences &preferences);
void writeSessionHeartbeat(Preferences &preferences, const SessionHeartbeat &heartbeat);
void clearSessionHeartbeat(Preferences &preferences);

} // namespace tolm
