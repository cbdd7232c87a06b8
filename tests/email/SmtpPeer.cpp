/*
 * Runs a Python SMTP server (`tests/email/smtp_peer.py`, built on aiosmtpd) as a child process
 * that tests can send to, in plain, STARTTLS or implicit-TLS mode. `start` must come first. It
 * checks that python3, aiosmtpd and, for the TLS modes, openssl are present, launches the script
 * inside a temporary folder, and learns the port from the first line the server prints. After
 * that, `settings` builds SMTP settings aimed at that port. `messages` and `commands` read back
 * what the server wrote under `received/`. The destructor closes the server's standard input,
 * waits for it to end, and kills it if it does not.
 */
#include "SmtpPeer.h"

#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace tolm::test {

namespace {
const QString kPython = QStringLiteral("/usr/bin/python3");
}

SmtpPeer::~SmtpPeer()
{
    // A peer whose `start` failed early, or was never called, has no process, so there is nothing
    // to wait for.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    // The server gets 3 seconds to exit after its input is closed. After a kill, the destructor
    // waits up to 2 more seconds so the process is reaped before the temporary folder goes away.
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

bool SmtpPeer::makeCertificate(const QString &folder, QString *error)
{
    if (!haveProgram(QStringLiteral("openssl"))) {
        *error = QStringLiteral("openssl is not installed");
        return false;
    }
    QByteArray output;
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

bool SmtpPeer::start(Mode mode, QString *error)
{
    m_mode = mode;
    if (!QFileInfo::exists(kPython)) {
        *error = QStringLiteral("/usr/bin/python3 is not installed");
        return false;
    }
    // `python3 -c "import aiosmtpd"` exits non-zero when the module cannot be imported, which is
    // taken to mean the package is missing.
    if (runProgram(kPython, {"-c", "import aiosmtpd"}) != 0) {
        *error = QStringLiteral("python3-aiosmtpd is not installed");
        return false;
    }
    if (!m_folder.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    // Only the TLS modes need a certificate; plain mode goes straight to launching the server.
    if (mode != Mode::plain && !makeCertificate(m_folder.path(), error))
        return false;
    const QString out = m_folder.filePath(QStringLiteral("received"));
    QDir().mkpath(out);

    // Translates the mode into the name that the script's `--mode` option takes.
    const char *modeName = mode == Mode::implicitTls ? "implicit" : mode == Mode::startTls ? "starttls" : "plain";
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // The server's standard error goes to `server.log`, which is read back into the error text if
    // the port never arrives.
    m_process.setStandardErrorFile(m_folder.filePath(QStringLiteral("server.log")));
    m_process.start(kPython, {sourceDir() + "/tests/email/smtp_peer.py", "--mode", modeName, "--cert",
                              m_folder.filePath("cert.pem"), "--key", m_folder.filePath("key.pem"), "--user",
                              QString::fromUtf8(kUser), "--password", QString::fromUtf8(kPassword), "--out", out});
    if (!m_process.waitForStarted(10000)) {
        *error = QStringLiteral("the SMTP server did not start");
        return false;
    }
    QByteArray line;
    const QDeadlineTimer deadline(20000);
    // Reads standard output in 100 ms slices until a full line has come, the server has exited, or
    // 20 seconds have passed, whichever happens first.
    while (!line.contains('\n') && !deadline.hasExpired() && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(100);
        line += m_process.readAllStandardOutput();
    }
    if (!line.startsWith("PORT ")) {
        QFile log(m_folder.filePath(QStringLiteral("server.log")));
        log.open(QIODevice::ReadOnly);
        *error = QStringLiteral("the SMTP server did not report its port: ") + QString::fromUtf8(log.readAll());
        return false;
    }
    // For "PORT 2525\n", `mid(5)` gives "2525\n", and trimming and converting give 2525. Text that
    // is not a number converts to 0, so `start` then returns false.
    m_port = line.mid(5).trimmed().toInt();
    return m_port > 0;
}

QString SmtpPeer::certificateFile() const
{
    return m_folder.filePath(QStringLiteral("cert.pem"));
}

SmtpSettings SmtpPeer::settings() const
{
    SmtpSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = m_port;
    settings.username = QString::fromUtf8(kUser);
    // Only implicit TLS sets `useTLS`; STARTTLS and plain both leave it false.
    settings.useTLS = m_mode == Mode::implicitTls;
    settings.fromName = QStringLiteral("Jana Nováková");
    return settings;
}

QList<QJsonObject> SmtpPeer::messages() const
{
    QList<QJsonObject> messages;
    // Reads `message-1.json`, `message-2.json` and so on, in number order. The first number whose
    // file cannot be opened ends the list, so an empty folder gives an empty list.
    for (int n = 1;; ++n) {
        QFile file(m_folder.filePath(QStringLiteral("received/message-%1.json").arg(n)));
        if (!file.open(QIODevice::ReadOnly))
            break;
        messages << QJsonDocument::fromJson(file.readAll()).object();
    }
    return messages;
}

QStringList SmtpPeer::commands() const
{
    QFile file(m_folder.filePath(QStringLiteral("received/commands.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One command per line. Empty lines are dropped, and a missing log gives an empty list.
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace tolm::test
