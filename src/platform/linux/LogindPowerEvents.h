#pragma once

#include "platform/PowerEvents.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QTimer>

namespace tolm::linux_platform {

// Sleep and wake from systemd-logind on the system bus.
//
// Holds a delay inhibitor lock ("sleep", mode "delay") while the computer is awake, so that logind
// waits for this process before suspending: PrepareForSleep(true) emits aboutToSleep(), and the lock is
// let go when sleepWorkFinished() is called or after kHoldLimitSeconds, whichever comes first (logind
// itself waits at most InhibitDelayMaxSec, 5 s by default). PrepareForSleep(false) emits woke() and
// takes a new lock. Every bus call is asynchronous. Without logind (no system bus, another init system)
// the object stays silent.
class LogindPowerEvents final : public PowerEvents {
    Q_OBJECT
public:
    static constexpr int kHoldLimitMs = 4000;

    explicit LogindPowerEvents(QDBusConnection systemBus = QDBusConnection::systemBus(), QObject *parent = nullptr);
    ~LogindPowerEvents() override;

    void sleepWorkFinished() override;

    // A delay lock is held now.
    bool holdingLock() const { return m_lock.isValid(); }
    // How long the lock is held at most once sleep is announced.
    void setHoldLimit(int milliseconds) { m_limit.setInterval(milliseconds); }

signals:
    // A lock request was answered (true: the lock is held). For tests and diagnostics.
    void lockRequestFinished(bool held);

private slots:
    void prepareForSleep(bool sleeping);

private:
    void takeLock();
    void release();

    QDBusConnection m_bus;
    QDBusUnixFileDescriptor m_lock;
    QTimer m_limit;
    bool m_requesting = false;
    bool m_sleeping = false;
};

} // namespace tolm::linux_platform
