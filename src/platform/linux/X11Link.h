#pragma once

#include "platform/linux/ReconnectBackoff.h"

#include <QByteArray>

#include <functional>
#include <memory>

namespace tolm::linux_platform {

class X11Connection;

// A connection to the X server that callers on any thread share and that comes back by itself.
//
// Connecting happens on a worker thread, so no caller ever waits for it. When the server goes away the
// connection is dropped; the next attempt starts no sooner than the back-off allows (1 s, doubling up to
// 30 s), triggered by a later use or by connectInBackground(). Without a display to connect to (no
// $DISPLAY, a pure Wayland session) nothing is ever tried.
class X11Link {
public:
    // Called on the worker thread when an attempt ended (true: connected).
    using Finished = std::function<void(bool connected)>;

    explicit X11Link(QByteArray display = {});
    ~X11Link();
    X11Link(const X11Link &) = delete;
    X11Link &operator=(const X11Link &) = delete;

    // Runs `use` with the live connection under the link's lock (calls may nest on one thread). Returns
    // false without running it when there is no live connection; a broken one is dropped first, and an
    // attempt is started when the back-off allows.
    bool withConnection(const std::function<void(X11Connection &)> &use);
    bool connected() const;
    // Starts an attempt now unless one runs, a connection is live or the back-off has not run out;
    // true when it started one (`finished` is then called once).
    bool connectInBackground(Finished finished = {});
    // Seconds until the back-off allows the next attempt (0: now).
    double secondsUntilRetry() const;
    // Forgets the live connection (for example after its events showed it broke).
    void drop();
    // False when there is no display to connect to.
    bool hasDisplay() const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

} // namespace tolm::linux_platform
