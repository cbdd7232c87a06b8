#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace tolm {

// Why a message was not sent. description() is the text the user sees, in the interface language.
struct SmtpError {
    Q_DECLARE_TR_FUNCTIONS(tolm::SmtpError)

public:
    enum class Kind {
        transferFailed, // the SMTP exchange failed: code is libcurl's CURLcode, detail its message
        notConfigured,  // no server or no user name
        noPassword,     // the keychain holds no password for the account
        keychainFailed, // the keychain could not be read: detail is its reason
        invalidAddress, // a recipient or the sender is not a single address: detail is the address
        invalidServer,  // the host and port do not make a server address: detail is the host
    };

    Kind kind = Kind::transferFailed;
    int code = 0;
    QString detail;

    // What went wrong, in the user's words: for a failed transfer the reason its code stands for (the
    // library's own message is English and only goes to the log), with the code.
    QString description() const;

    static SmtpError transferFailed(int code, QString message)
    {
        return {Kind::transferFailed, code, std::move(message)};
    }
    static SmtpError notConfigured() { return {Kind::notConfigured, 0, {}}; }
    static SmtpError noPassword() { return {Kind::noPassword, 0, {}}; }
    static SmtpError keychainFailed(QString reason) { return {Kind::keychainFailed, 0, std::move(reason)}; }
    static SmtpError invalidAddress(QString address) { return {Kind::invalidAddress, 0, std::move(address)}; }
    static SmtpError invalidServer(QString host) { return {Kind::invalidServer, 0, std::move(host)}; }

    friend bool operator==(const SmtpError &, const SmtpError &) = default;
};

// The outcome of one send: no error means the server accepted the message.
using SmtpResult = std::optional<SmtpError>;

} // namespace tolm
