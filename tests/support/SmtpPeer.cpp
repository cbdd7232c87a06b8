/*
 * Starts a Python SMTP server for tests in one of three modes and reads back what it received.
 * start checks for the aiosmtpd module, makes a certificate when the mode uses TLS, and launches
 * smtp_peer.py with the credentials and an output folder. messages and commands then read the
 * files the server writes there.
 */
#include "support/SmtpPeer.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace tolm::test {

bool SmtpPeer::start(Mode mode, QString *error)
{
    m_mode = mode;
    // A nonzero exit of the import means the module is missing or python3 itself did not run.
    if (runProgram(QStringLiteral("/usr/bin/python3"), {"-c", "import aiosmtpd"}) != 0) {
        *error = QStringLiteral("python3-aiosmtpd is not installed");
        return false;
    }
    if (!m_folder.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    // Plain mode needs no certificate, so openssl is not required for it.
    if (mode != Mode::plain && !makeLocalCertificate(m_folder.path(), error))
        return false;
    const QString out = m_folder.filePath(QStringLiteral("received"));
    QDir().mkpath(out);
    const char *modeName = mode == Mode::implicitTls ? "implicit" : mode == Mode::startTls ? "starttls" : "plain";
    m_port = m_process.start(QStringLiteral("tests/support/smtp_peer.py"),
                             {"--mode", modeName, "--cert", m_folder.filePath("cert.pem"), "--key",
                              m_folder.filePath("key.pem"), "--user", QString::fromUtf8(kUser), "--password",
                              QString::fromUtf8(kPassword), "--out", out},
                             m_folder.filePath(QStringLiteral("server.log")), error);
    // m_port stays 0 after a failed start, and settings then carries that 0.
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
    // Only implicitTls sets useTLS; startTls and plain both leave it false.
    settings.useTLS = m_mode == Mode::implicitTls;
    settings.fromName = QStringLiteral("Jana Nováková");
    return settings;
}

QList<QJsonObject> SmtpPeer::messages() const
{
    QList<QJsonObject> messages;
    // Reading stops at the first missing number: message-1 and message-2 present with message-3
    // missing give two objects. A file that is not valid JSON gives an empty object.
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
    // SkipEmptyParts drops the empty entry after the last line feed.
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace tolm::test
