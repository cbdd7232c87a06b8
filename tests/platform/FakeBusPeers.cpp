/*
 * Provides the fake D-Bus services the platform tests talk to in place of the desktop's own. Each
 * constructor exports the object's slots at the usual object path and claims the usual service
 * name on the connection it is given, so code under test reaches it over the bus as it would a
 * real peer. The login manager answers Inhibit with the write end of a new pipe and keeps the read
 * end, so lockHeld can poll whether the client still holds that lock. announceSleep and invoke
 * send the signals a real service would, and Notify records each request and hands out ids.
 */
#include "FakeBusPeers.h"

#include <QDBusMessage>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace tolm::test {

FakeLoginManager::FakeLoginManager(QDBusConnection bus) : m_bus(std::move(bus))
{
    m_bus.registerObject(QStringLiteral("/org/freedesktop/login1"), this, QDBusConnection::ExportAllSlots);
    m_bus.registerService(QStringLiteral("org.freedesktop.login1"));
}

FakeLoginManager::~FakeLoginManager()
{
    // Read ends are closed only here, because lockHeld finds them by the order of the Inhibit
    // calls and removing one earlier would shift every later index.
    for (const int fd : std::as_const(m_readEnds))
        ::close(fd);
}

QDBusUnixFileDescriptor FakeLoginManager::Inhibit(const QString &what, const QString &who, const QString &why,
                                                  const QString &mode)
{
    // The call is recorded before the pipe is made, so a failed pipe2 still counts in inhibitCalls
    // but adds no read end.
    inhibitCalls << QStringList{what, who, why, mode};
    int ends[2];
    // O_CLOEXEC keeps both ends out of any child process, where an extra open write end would keep
    // the pipe from ever hanging up.
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return {};
    m_readEnds << ends[0];
    const QDBusUnixFileDescriptor lock(ends[1]); // keeps its own copy
    ::close(ends[1]);
    // With this end closed, the only write ends left are the copies handed to the client, so the
    // pipe hangs up once the client drops its lock.
    return lock;
}

void FakeLoginManager::announceSleep(bool sleeping)
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                     QStringLiteral("org.freedesktop.login1.Manager"),
                                                     QStringLiteral("PrepareForSleep"));
    signal << sleeping;
    m_bus.send(signal);
}

bool FakeLoginManager::lockHeld(int index) const
{
    if (index < 0 || index >= m_readEnds.size())
        return false;
    // Every write end closed (the lock let go, and the copies in flight gone) reads as a hang-up.
    pollfd end{m_readEnds.at(index), POLLIN, 0};
    // A timeout of 0 means poll never waits. It returns 0 while the pipe is silent, so the lock
    // counts as held, and 1 once it hangs up; an error (-1) also reads as not held.
    return ::poll(&end, 1, 0) == 0;
}

FakeNotificationService::FakeNotificationService(QDBusConnection bus) : m_bus(std::move(bus))
{
    m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this, QDBusConnection::ExportAllSlots);
    m_bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
}

uint FakeNotificationService::Notify(const QString &application, uint replaces, const QString &, const QString &summary,
                                     const QString &body, const QStringList &actions, const QVariantMap &hints, int)
{
    // A nonzero replaces is returned as the id again, otherwise ids count up from 1. For example,
    // the first two calls give 1 and 2, and a third call with replaces 1 gives 1 without advancing
    // m_next.
    const uint id = replaces ? replaces : ++m_next;
    shown << Shown{application, replaces, summary, body, actions, hints, id};
    return id;
}

void FakeNotificationService::invoke(uint id, const QString &action)
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                     QStringLiteral("org.freedesktop.Notifications"),
                                                     QStringLiteral("ActionInvoked"));
    // The id comes first and the action key second, the order in which ActionInvoked carries them.
    signal << id << action;
    m_bus.send(signal);
}

FakeMutterIdleMonitor::FakeMutterIdleMonitor(QDBusConnection bus, qulonglong milliseconds) : m_milliseconds(milliseconds)
{
    // Unlike the two classes above, this one keeps no connection, since it only answers
    // GetIdletime and sends no signals; registering is all it needs.
    bus.registerObject(QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"), this, QDBusConnection::ExportAllSlots);
    bus.registerService(QStringLiteral("org.gnome.Mutter.IdleMonitor"));
}

FakeScreenSaver::FakeScreenSaver(QDBusConnection bus, uint seconds) : m_seconds(seconds)
{
    bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), this, QDBusConnection::ExportAllSlots);
    bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
}

} // namespace tolm::test
