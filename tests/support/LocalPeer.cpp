/*
 * Runs local helper peers for tests. makeLocalCertificate calls openssl to write a short-lived
 * self-signed key pair into a folder. LocalPeerProcess starts a Python script, reads the port it
 * announces on standard output, and stops it when the object is destroyed. Failures come back as
 * text through the caller's error pointer, with false or port 0.
 */
#include "support/LocalPeer.h"

#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

namespace tolm::test {

namespace {
const QString kPython = QStringLiteral("/usr/bin/python3");
}

bool makeLocalCertificate(const QString &folder, QString *error)
{
    // Checked before running, so the error names the missing tool instead of only a status of -1.
    if (!haveProgram(QStringLiteral("openssl"))) {
        *error = QStringLiteral("openssl is not installed");
        return false;
    }
    QByteArray output;
    // The key is left without a passphrase (-nodes) so a server can load it unattended. The output
    // holds openssl's merged standard output and error, which is quoted in the error text on
    // failure.
    const int status =
        runProgram(QStringLiteral("openssl"),
                   {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2",
                    "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost", "-keyout",
                    folder + "/key.pem", "-out", folder + "/cert.pem"},
                   &output, 60000);
    if (status != 0) {
        *error = QStringLiteral("openssl could not make a certificate: ") + QString::fromUtf8(output);
        return false;
    }
    return true;
}

LocalPeerProcess::~LocalPeerProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Closing standard input first lets the script end by itself; it is killed only if it has not
    // finished within 3 s.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

int LocalPeerProcess::start(const QString &script, const QStringList &arguments, const QString &logFile, QString *error)
{
    if (!QFileInfo::exists(kPython)) {
        *error = QStringLiteral("/usr/bin/python3 is not installed");
        return 0;
    }
    // Standard output stays apart from errors, so its first line can only be the PORT
    // announcement; the error output goes to the log file.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setStandardErrorFile(logFile);
    m_process.start(kPython, QStringList{sourceDir() + u'/' + script} + arguments);
    if (!m_process.waitForStarted(10000)) {
        *error = script + QStringLiteral(" did not start");
        return 0;
    }
    QByteArray line;
    const QDeadlineTimer deadline(20000);
    // Reads until a full line has arrived, 20 s have passed or the process has exited; the 100 ms
    // waits let each of the three be noticed.
    while (!line.contains('\n') && !deadline.hasExpired() && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(100);
        line += m_process.readAllStandardOutput();
    }
    // For example "PORT 40123\n" gives 40123; any other first line, or an exit before one, gives
    // 0.
    const int port = line.startsWith("PORT ") ? line.mid(5).trimmed().toInt() : 0;
    if (port <= 0) {
        // The log holds the script's error output, so the error text shows why it did not listen.
        QFile log(logFile);
        log.open(QIODevice::ReadOnly);
        *error = script + QStringLiteral(" did not report its port: ") + QString::fromUtf8(log.readAll());
    }
    return port;
}

} // namespace tolm::test
