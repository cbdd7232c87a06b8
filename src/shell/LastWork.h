#pragma once

#include <QString>

#include <atomic>
#include <functional>

namespace tolm {

// Work that must be done before the process ends: ending and saving the running session, and a last
// write of the store and the settings.
//
// At a normal quit it runs when the application is about to quit (main() calls run() after the event
// loop as well, for a quit that bypassed it). The X11 platform ends the process
// itself when the connection to the X server breaks (exit(1), which would leave the session open, to be
// closed at its last heartbeat at the next start): it says so in a warning first, and the work runs
// then, on the main thread, while everything is still in place.
//
// Once the work is done, what is left of the process's teardown gets kTeardownGraceMs: tearing down
// the X11 platform waits for the X server, which may be frozen or gone. After that the process ends
// with the status it was going to end with.
//
// One instance, living for the rest of main().
class LastWork {
public:
    static constexpr int kTeardownGraceMs = 1000;

    explicit LastWork(std::function<void()> work);
    ~LastWork();
    LastWork(const LastWork &) = delete;
    LastWork &operator=(const LastWork &) = delete;

    // Does the work now, unless it has been done; `status` is the exit status of a teardown that hangs.
    void run(int status);
    // True once the work is done; any thread may ask.
    bool isDone() const { return m_done.load(); }

    // True for the warning with which the X11 platform announces that it ends the process.
    static bool isConnectionLossWarning(const QString &message);

private:
    std::function<void()> m_work;
    std::atomic<bool> m_done{false};
};

} // namespace tolm
