#pragma once

#include "mail/SmtpSettings.h"
#include "support/LocalPeer.h"

#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

namespace tolm::test {

// A real SMTP server on 127.0.0.1 (tests/support/smtp_peer.py under /usr/bin/python3 with Debian's
// aiosmtpd), with a throw-away certificate made for it and login required. Stops with the object.
class SmtpPeer {
public:
    enum class Mode { implicitTls, startTls, plain };
    static constexpr const char *kUser = "freelancer@example.test";
    static constexpr const char *kPassword = "Heslo-123 ü";

    SmtpPeer() = default;
    SmtpPeer(const SmtpPeer &) = delete;
    SmtpPeer &operator=(const SmtpPeer &) = delete;

    // False with the reason when the server cannot run here (no python3-aiosmtpd, no openssl).
    bool start(Mode mode, QString *error);

    int port() const { return m_port; }
    // The certificate the server shows; trust it to reach the server.
    QString certificateFile() const;
    // Account settings for this server (TLS as the mode needs, user kUser).
    SmtpSettings settings() const;

    // The messages accepted so far, as the server parsed them (see smtp_peer.py), oldest first.
    QList<QJsonObject> messages() const;
    // The SMTP commands received so far ("EHLO", "STARTTLS", "AUTH PLAIN", "MAIL FROM:<…>", "DATA"…).
    QStringList commands() const;

private:
    QTemporaryDir m_folder;
    LocalPeerProcess m_process;
    Mode m_mode = Mode::implicitTls;
    int m_port = 0;
};

} // namespace tolm::test
