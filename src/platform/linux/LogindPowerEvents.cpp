/*
 * Holds a logind delay lock while the computer is awake and lets it go when sleep work finishes or
 * the hold limit runs out. The constructor wires the limit timer, subscribes to PrepareForSleep
 * and asks for the first lock. prepareForSleep either starts the timer and announces sleep, or, on
 * wake, drops any lock, announces waking and asks for a new one. The lock is the file descriptor
 * logind returns, kept in m_lock. m_requesting stops a second request while one is pending.
 */
#include "platform/linux/LogindPowerEvents.h"

#include "platform/linux/PlatformLog.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace tolm::linux_platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");

} // namespace

LogindPowerEvents::LogindPowerEvents(QDBusConnection systemBus, QObject *parent)
    : PowerEvents(parent), m_bus(std::move(systemBus))
{
    m_limit.setSingleShot(true);
    m_limit.setInterval(kHoldLimitMs);
    // On timeout the lock is dropped even if the sleep work is unfinished; the warning is logged
    // only when a lock was still held.
    connect(&m_limit, &QTimer::timeout, this, [this] {
        if (m_lock.isValid())
            qCWarning(lcPlatform) << "letting the computer sleep before the session was closed";
        release();
    });
    // Without a system bus connection no signal is subscribed and no lock is requested, so neither
    // aboutToSleep() nor woke() is ever emitted.
    if (!m_bus.isConnected())
        return;
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
    takeLock();
}

LogindPowerEvents::~LogindPowerEvents()
{
    if (m_bus.isConnected())
        m_bus.disconnect(kService, kPath, kInterface, QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
}

void LogindPowerEvents::sleepWorkFinished() { release(); }

void LogindPowerEvents::prepareForSleep(bool sleeping)
{
    m_sleeping = sleeping;
    if (sleeping) {
        m_limit.start();
        emit aboutToSleep();
    } else {
        // Any lock still held is dropped before a new one is requested.
        release();
        emit woke();
        takeLock();
    }
}

void LogindPowerEvents::takeLock()
{
    if (m_requesting || m_lock.isValid())
        return;
    // The lock arrives as a file descriptor, so a bus without descriptor passing cannot carry it.
    if (!(m_bus.connectionCapabilities() & QDBusConnection::UnixFileDescriptorPassing)) {
        qCWarning(lcPlatform) << "the system bus cannot pass file descriptors; sleep is not held back";
        return;
    }
    m_requesting = true;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
    // Inhibit's four arguments: what is held back, by whom, why, and the mode.
    call << QStringLiteral("sleep") << QStringLiteral("Tolm") << QStringLiteral("Closing the running work session")
         << QStringLiteral("delay");
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_requesting = false;
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
        if (reply.isError()) {
            qCWarning(lcPlatform) << "logind refused a sleep delay lock:" << reply.error().message();
        } else if (!m_sleeping) {
            m_lock = reply.value();
        }
        // A lock granted while the computer is already going to sleep is dropped at once.
        emit lockRequestFinished(m_lock.isValid());
    });
}

void LogindPowerEvents::release()
{
    m_limit.stop();
    // Replacing the descriptor with an empty one drops this object's hold on the lock.
    m_lock = QDBusUnixFileDescriptor();
}

} // namespace tolm::linux_platform
