#pragma once

#include "platform/linux/X11Link.h"

#include <QObject>
#include <QTimer>

#include <xcb/xcb.h>

#include <functional>

class QSocketNotifier;

namespace tolm::linux_platform {

// An X connection whose events are read on the main thread as they arrive, and which comes back after
// the server went away (the back-off of X11Link; a timer, never a busy loop).
//
// Owners select the events they want in their handler of connected(), which runs each time a new
// connection is ready, and take them through `eventHandler`.
class X11EventConnection : public QObject {
    Q_OBJECT
public:
    explicit X11EventConnection(QByteArray display = {}, QObject *parent = nullptr);
    ~X11EventConnection() override;

    // Starts connecting; later attempts follow on their own.
    void start();
    X11Link &link() { return m_link; }
    bool isConnected() const { return m_notifier != nullptr; }

    // Called on the main thread for each event, outside the link's lock.
    std::function<void(const xcb_generic_event_t &event)> eventHandler;

    // Reads the events that have arrived (also those read into the queue by round trips on this
    // connection). Called by the socket notifier; owners call it after their own round trips.
    void readEvents();

signals:
    void connected();
    void disconnected();

private:
    void attempt();
    void attemptFinished(bool ok);
    void lost();
    void scheduleRetry();

    X11Link m_link;
    QSocketNotifier *m_notifier = nullptr;
    QTimer m_retry;
    bool m_reading = false;
};

} // namespace tolm::linux_platform
