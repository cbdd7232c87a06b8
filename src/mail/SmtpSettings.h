#pragma once

#include <QString>
#include <QUrl>

namespace tolm {

class Preferences;

// The user's own SMTP account, through which every e-mail of the application goes (the e-mail sheet,
// the recurring run, the settings window's test message). Kept in the preferences under the keys
// below; the password is not part of it (it lives in the keychain, see SmtpService).
//
// The user name is the account's login and also the sender's address: the envelope sender and the
// address in the "From" header.
struct SmtpSettings {
    static constexpr const char *kHostKey = "smtp.host";
    static constexpr const char *kPortKey = "smtp.port";
    static constexpr const char *kUsernameKey = "smtp.username";
    static constexpr const char *kUseTlsKey = "smtp.tls";
    static constexpr const char *kFromNameKey = "smtp.fromName";

    // Read when the key holds nothing (a stored port 0 also reads as the default port). Implicit TLS
    // is the default because the default port is the implicit-TLS port 465.
    static constexpr int kDefaultPort = 465;
    static constexpr bool kDefaultUseTls = true;

    QString host; // as the user typed it
    int port = kDefaultPort;
    QString username;             // login and sender address
    bool useTLS = kDefaultUseTls; // true: TLS from the start (smtps); false: plain SMTP upgraded by STARTTLS
    QString fromName;             // the sender's display name; empty: none

    static SmtpSettings load(const Preferences &preferences);
    // Writes all five keys together.
    void save(Preferences &preferences) const;

    // Host and user name are filled in (a stored password is the third thing a working account needs).
    bool hasAccount() const { return !host.isEmpty() && !username.isEmpty(); }

    // The server's address: "smtps://host:port" with TLS, else "smtp://host:port". Invalid when the
    // host is not a host name or address.
    QUrl serverUrl() const;

    friend bool operator==(const SmtpSettings &, const SmtpSettings &) = default;
};

} // namespace tolm
