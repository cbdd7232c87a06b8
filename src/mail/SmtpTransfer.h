#pragma once

#include "mail/SmtpError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

namespace tolm {

// How long a transfer may wait, and which certificates it trusts.
struct SmtpTransferLimits {
    int connectTimeoutSeconds = 30; // to open the connection and finish the TLS handshake
    int stallTimeoutSeconds = 60;   // a transfer that moves no byte for this long is given up
    int totalTimeoutSeconds = 600;  // the whole exchange, a large attachment on a slow line included
    // A file of CA certificates to trust in place of the system's (tests with their own certificates).
    QString caFile;
};

// One exchange with the SMTP server.
struct SmtpTransferRequest {
    QUrl server;         // smtps:// (TLS from the start) or smtp:// (upgraded by STARTTLS, which is required)
    QString username;    // the login, also the envelope sender
    QByteArray password; // UTF-8
    QList<QString> recipients;
    QByteArray message; // the whole MIME document
    SmtpTransferLimits limits;
};

// Runs the exchange over libcurl and blocks until it ends: TLS always (the server's certificate and
// name are checked), login with user name and password, MAIL FROM, one RCPT TO per recipient and the
// message read from memory. No error: the server accepted the message. Runs on any thread.
SmtpResult performSmtpTransfer(const SmtpTransferRequest &request);

} // namespace tolm
