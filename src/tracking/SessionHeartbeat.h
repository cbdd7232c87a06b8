#pragma once

#include <QDateTime>
#include <QList>
#include <QUuid>

#include <optional>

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

// One heartbeat, "<session id> <milliseconds since 1970 UTC>": the running session's, or while none
// runs the latest unsaved end. Earlier versions read this key in exactly that form, and a user may go
// back to one of them.
inline constexpr const char *kSessionHeartbeatKey = "MORVANETolm.sessionHeartbeat";
// Every unsaved end, entries of the same form separated by ";".
inline constexpr const char *kUnsavedSessionEndsKey = "MORVANETolm.unsavedSessionEnds";

// The stored heartbeats, each once; entries that cannot be read are left out.
QList<SessionHeartbeat> readSessionHeartbeats(const Preferences &preferences);
// Replaces the stored heartbeats; with neither, both keys go.
void writeSessionHeartbeats(Preferences &preferences, const std::optional<SessionHeartbeat> &running,
                            const QList<SessionHeartbeat> &unsavedEnds = {});
void clearSessionHeartbeats(Preferences &preferences);

} // namespace tolm
