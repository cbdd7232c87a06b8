#pragma once

// Services of the test's own, registered on a private bus where the desktop would have the real ones.

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace tolm::test {

// org.freedesktop.login1.Manager: hands out delay locks as pipes, so the test sees when one is let go.
class FakeLoginManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    explicit FakeLoginManager(QDBusConnection bus);
    ~FakeLoginManager() override;

    void announceSleep(bool sleeping);
    // The lock handed out by the `index`-th Inhibit call is still held by its client.
    bool lockHeld(int index) const;

    QList<QStringList> inhibitCalls;

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why, const QString &mode);

private:
    QDBusConnection m_bus;
    QList<int> m_readEnds;
};

// org.freedesktop.Notifications: records what it is asked to show.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown {
        QString application;
        uint replaces;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        uint id;
    };
    explicit FakeNotificationService(QDBusConnection bus);

    // The user chose `action` on notification `id`.
    void invoke(uint id, const QString &action);

    QList<Shown> shown;

public slots:
    uint Notify(const QString &application, uint replaces, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout);

private:
    QDBusConnection m_bus;
    uint m_next = 0;
};

// org.gnome.Mutter.IdleMonitor: idle time in milliseconds.
class FakeMutterIdleMonitor : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")
public:
    explicit FakeMutterIdleMonitor(QDBusConnection bus, qulonglong milliseconds);

public slots:
    qulonglong GetIdletime() { return m_milliseconds; }

private:
    qulonglong m_milliseconds;
};

// org.freedesktop.ScreenSaver: idle time in seconds.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    explicit FakeScreenSaver(QDBusConnection bus, uint seconds);

public slots:
    uint GetSessionIdleTime() { return m_seconds; }

private:
    uint m_seconds;
};

} // namespace tolm::test
