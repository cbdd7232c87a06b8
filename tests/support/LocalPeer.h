#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tolm::test {

// A self-signed certificate for 127.0.0.1 (and localhost): <folder>/cert.pem and <folder>/key.pem.
bool makeLocalCertificate(const QString &folder, QString *error);

// A peer server written in Python (Debian's /usr/bin/python3), listening on 127.0.0.1: it prints
// "PORT <n>" on its first line once it listens; its error output goes to a log file. It stops with the
// object (its standard input closes first, so that it can end by itself).
class LocalPeerProcess {
public:
    ~LocalPeerProcess();
    // Starts `script` (a path below the source folder) with `arguments`; the port, or 0 with `error`.
    int start(const QString &script, const QStringList &arguments, const QString &logFile, QString *error);

private:
    QProcess m_process;
};

} // namespace tolm::test
