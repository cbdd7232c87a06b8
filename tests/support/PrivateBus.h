#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>

namespace tolm::test {

// A D-Bus daemon of the test's own, with no services to activate; tests register the peers they need
// (a notification service, a login manager, an idle monitor) on it.
class PrivateBus {
public:
    PrivateBus() = default;
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    // False with the reason when dbus-daemon cannot start.
    bool start(QString *error = nullptr);
    QString address() const { return m_address; }
    // A new connection to the bus under its own name (one per peer, as separate processes would have).
    QDBusConnection connect(const QString &name);

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
    QStringList m_names;
};

} // namespace tolm::test
