#pragma once

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>

namespace tolm {

// Turns the termination signals a desktop sends at logout or shutdown (SIGTERM, SIGHUP) and Ctrl+C
// (SIGINT) into a normal quit of the application, so that everything that runs at a normal quit
// (ending the running session) runs then too. One instance per process.
//
// A thread of its own watches for the signals, so that a signal is heard while the main thread waits
// for something that does not come: a widget repaint waits for the X server, and a frozen server never
// answers. The main thread is asked to quit and does its last work however long that takes while it
// works (a large settings file, a loaded machine). Only once it has been stuck for kMainThreadGraceMs
// before that work is done (it used next to no processor time and did not wait for the disk, as a
// thread waiting for a display does), the watcher does what matters itself (the last resort: ending
// the running session at the moment of the signal) and ends the process.
//
// Made on the main thread: the thread it watches.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    static constexpr int kMainThreadGraceMs = 1000;

    struct LastResort {
        // True once the main thread's last work is done (it then ends the process itself).
        std::function<bool()> mainThreadDone;
        // Runs on the watcher thread with the moment the signal arrived; the process ends after it.
        std::function<void(const QDateTime &signalledAt)> work;
    };

    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    bool isActive() const;
    // True from the moment a termination signal arrived, before the quit reaches the main thread; any
    // thread may ask.
    bool signalArrived() const;

    // Installs the last resort, or with an empty one removes it (before what it uses goes away): a
    // running last resort is waited for. Without one, the watcher leaves the quit to the main thread.
    void setLastResort(LastResort lastResort);

signals:
    // A termination signal arrived; emitted on the main thread.
    void quitRequested(int signalNumber);

private:
    struct Watcher;
    std::unique_ptr<Watcher> m_watcher;
};

} // namespace tolm
