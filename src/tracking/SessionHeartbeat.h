#pragma once

#include <QDateTime>
#include <QList>
#include <QUuid>

namespace tolm {

class Preferences;

// The last moment the application saw a session alive. The session manager keeps one for the running
// session (written when it begins and every 15 seconds while it runs) and one for every ended session
// whose end has not reached the store yet (the store could not be written); each goes once the store
// holds that session's end. At the next start a session left open by a crash is closed at its own.
struct SessionHeartbeat {
    QUuid sessionId;
    QDateTime at;

    friend bool operator==(const SessionHeartbeat &, const SessionHeartbeat &) = default;
};

inline constexpr const char *kSessionHeartbeatKey = "MORVANETolm.sessionHeartbeat";

// The stored heartbeats; entries that cannot be read are left out.
QList<SessionHeartbeat> readSessionHeartbeats(const Preferences &preferences);
// Replaces the stored heartbeats; an empty list removes the key.
void writeSessionHeartbeats(Preferences &preferences, const QList<SessionHeartbeat> &heartbeats);
void clearSessionHeartbeats(Preferences &preferences);

} // namespace tolm
