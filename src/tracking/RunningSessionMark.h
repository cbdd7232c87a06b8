#pragma once

#include <QDateTime>
#include <QUuid>

#include <mutex>
#include <optional>

namespace tolm {

class ModelContext;

// What another thread may know of the running session: the session manager keeps it up to date on the
// main thread; the watcher of termination signals reads it when the main thread does not answer (stuck
// waiting for a display that froze) and ends the session itself.
class RunningSessionMark {
public:
    struct Session {
        QUuid id;
        QDateTime startedAt;
        double idleSeconds = 0;

        friend bool operator==(const Session &, const Session &) = default;
    };

    void set(const std::optional<Session> &session);
    std::optional<Session> get() const;

private:
    mutable std::mutex m_mutex;
    std::optional<Session> m_session;
};

// Ends `session` at `end` straight in the store, from the calling thread (see
// ModelContext::writeFromAnotherThread), as the session manager would: its active time is its span less
// its idle time, and one that comes out shorter than `minimumSeconds` is deleted. A session whose end is
// stored already is left as it is. True when the store holds the outcome.
bool endSessionFromAnotherThread(ModelContext &context, const RunningSessionMark::Session &session,
                                 const QDateTime &end, double minimumSeconds, int waitMs);

} // namespace tolm
