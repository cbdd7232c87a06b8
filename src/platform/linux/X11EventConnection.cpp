#include "platform/linux/X11EventConnection.h"

#include "platform/linux/X11Connection.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <cstdlib>
#include <vector>

namespace tolm::linux_platform {

X11EventConnection::X11EventConnection(QByteArray display, QObject *parent)
    : QObject(parent), m_link(std::move(display))
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &X11EventConnection::attempt);
}

X11EventConnection::~X11EventConnection() { delete m_notifier; }

void X11EventConnection::start() { attempt(); }

void X11EventConnection::attempt()
{
    if (m_notifier || !m_link.hasDisplay())
        return;
    QPointer<X11EventConnection> guard(this);
    const bool started = m_link.connectInBackground([guard](bool ok) {
        QCoreApplication *application = QCoreApplication::instance();
        if (!application)
            return; // the application is shutting down
        QMetaObject::invokeMethod(application, [guard, ok] {
            if (guard)
                guard->attemptFinished(ok);
        }, Qt::QueuedConnection);
    });
    if (!started && !m_link.connected())
        scheduleRetry();
}

void X11EventConnection::attemptFinished(bool ok)
{
    int fd = -1;
    if (ok)
        m_link.withConnection([&](X11Connection &connection) { fd = connection.fileDescriptor(); });
    if (fd < 0) {
        scheduleRetry();
        return;
    }
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11EventConnection::readEvents);
    emit connected();
    readEvents();
}

void X11EventConnection::readEvents()
{
    if (!m_notifier || m_reading)
        return;
    m_reading = true;
    for (bool fromSocket = true;; fromSocket = false) {
        std::vector<xcb_generic_event_t *> events;
        const bool live = m_link.withConnection([&](X11Connection &connection) {
            while (xcb_generic_event_t *event = fromSocket ? xcb_poll_for_event(connection.raw())
                                                           : xcb_poll_for_queued_event(connection.raw()))
                events.push_back(event);
        });
        for (xcb_generic_event_t *event : events) {
            if (eventHandler && m_notifier)
                eventHandler(*event);
            std::free(event);
        }
        if (!live || !m_link.connected()) {
            m_reading = false;
            lost();
            return;
        }
        if (events.empty() && !fromSocket)
            break;
    }
    m_reading = false;
}

void X11EventConnection::lost()
{
    if (!m_notifier)
        return;
    delete m_notifier;
    m_notifier = nullptr;
    m_link.drop();
    emit disconnected();
    scheduleRetry();
}

void X11EventConnection::scheduleRetry()
{
    if (m_retry.isActive())
        return;
    m_retry.start(std::max(50, int(m_link.secondsUntilRetry() * 1000.0)));
}

} // namespace tolm::linux_platform
