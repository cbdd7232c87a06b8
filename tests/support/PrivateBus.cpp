/*
 * Runs a dbus-daemon of the test's own. start writes a session-type configuration into a temporary
 * folder, launches the daemon and reads the bus address it prints. connect then opens named client
 * connections to that address. The destructor closes those connections before stopping the daemon.
 */
#include "support/PrivateBus.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>

namespace tolm::test {

PrivateBus::~PrivateBus()
{
    // Qt's named connections belong to the whole process; they are closed while the daemon still
    // runs.
    for (const QString &name : std::as_const(m_names))
        QDBusConnection::disconnectFromBus(name);
    if (m_daemon.state() != QProcess::NotRunning) {
        // A terminate request first; the daemon is killed only if it has not exited after 5 s.
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000))
            m_daemon.kill();
        m_daemon.waitForFinished(2000);
    }
}

bool PrivateBus::start(QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        return fail(QStringLiteral("dbus-daemon is not installed"));
    if (!m_folder.isValid())
        return fail(QStringLiteral("no temporary folder"));
    const QString config = m_folder.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write the bus configuration"));
    // The daemon listens on a socket in the temporary folder. The policy lets any client own any
    // name and send to any destination, so test peers can register whatever they need.
    file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                              " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig>\n"
                              "  <type>session</type>\n"
                              "  <listen>unix:dir=%1</listen>\n"
                              "  <auth>EXTERNAL</auth>\n"
                              "  <policy context=\"default\">\n"
                              "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                              "    <allow eavesdrop=\"true\"/>\n"
                              "    <allow own=\"*\"/>\n"
                              "  </policy>\n"
                              "</busconfig>\n")
                   .arg(m_folder.path())
                   .toUtf8());
    file.close();

    m_daemon.setStandardErrorFile(QProcess::nullDevice());
    // --nofork keeps the daemon a child of QProcess, and --print-address=1 writes the address to
    // standard output (descriptor 1).
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(5000))
        return fail(QStringLiteral("dbus-daemon did not start"));
    const QDeadlineTimer deadline(10000);
    QByteArray output;
    // Waits up to 10 s for the first full line. The address is that line trimmed, and an empty one
    // means failure.
    while (!output.contains('\n') && !deadline.hasExpired() && m_daemon.state() == QProcess::Running) {
        m_daemon.waitForReadyRead(100);
        output += m_daemon.readAllStandardOutput();
    }
    m_address = QString::fromUtf8(output).trimmed();
    if (m_address.isEmpty())
        return fail(QStringLiteral("dbus-daemon did not report its address"));
    return true;
}

QDBusConnection PrivateBus::connect(const QString &name)
{
    // Connection names are process-wide; a fresh one per call keeps tests apart.
    static int serial = 0;
    // Calling connect("notifications") twice gives notifications-1 and notifications-2. The
    // counter is static, so it keeps rising across all PrivateBus objects.
    const QString unique = name + QLatin1Char('-') + QString::number(++serial);
    // Remembered so that the destructor can disconnect it.
    m_names << unique;
    return QDBusConnection::connectToBus(m_address, unique);
}

} // namespace tolm::test
