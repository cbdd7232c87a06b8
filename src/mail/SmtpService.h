#pragma once

#include "mail/EmailMessage.h"
#include "mail/SmtpError.h"
#include "mail/SmtpSettings.h"
#include "mail/SmtpTransfer.h"
#include "platform/Keychain.h"

#include <QObject>

#include <functional>

namespace tolm {

class Preferences;
class TaskScheduler;

// Whether the account can send: host, user name and a stored password (an empty one counts).
struct SmtpAccountState {
    enum class Status { ready, incomplete, keychainFailed };
    Status status = Status::incomplete;
    QString keychainError; // the keychain's reason when it could not be read

    bool isReady() const { return status == Status::ready; }
};

// The one SMTP sender of the application: it sends a message through the user's account (settings in
// the preferences, password in the desktop keychain), and reads and writes that password.
//
// Every call is made on the main thread and answers there, later, exactly once (a call never answers
// before it returns). The exchange with the server runs on a worker thread; settings and password are
// read afresh for every message, so a change in the settings window applies to the next one. Messages
// are not queued behind one another: several may be under way at once.
class SmtpService : public QObject {
    Q_OBJECT
public:
    // The keychain entry of the password.
    static constexpr const char *kKeychainService = "com.morvane.tolm.smtp";
    static constexpr const char *kKeychainAccount = "password";

    using Completion = std::function<void(const SmtpResult &)>;
    using KeychainDone = Keychain::Done;
    // Carries out one exchange on a worker thread (libcurl's performSmtpTransfer, or a test's own).
    using Transport = std::function<SmtpResult(const SmtpTransferRequest &)>;

    SmtpService(Preferences &preferences, Keychain &keychain, TaskScheduler &scheduler, SmtpTransferLimits limits = {},
                QObject *parent = nullptr);

    // The instance the application uses: the one installed with setShared, else one over the shared
    // settings with no keychain (every send then reports that the keychain is not available).
    static SmtpService &shared();
    // Installs `instance` as the shared one (nullptr uninstalls); returns the one installed before. The
    // caller keeps ownership and uninstalls it before destroying it.
    static SmtpService *setShared(SmtpService *instance);

    SmtpSettings settings() const;
    void saveSettings(const SmtpSettings &settings);

    // Sends `message`. `completion` gets no error once the server has accepted it, else the reason
    // (its description() is for the user). Addresses are checked first: a recipient or user name that
    // is not one plain address is refused without contacting the server.
    void send(const EmailMessage &message, Completion completion);

    // Ready when host and user name are filled in and the keychain holds a password.
    void checkAccount(QObject *context, std::function<void(const SmtpAccountState &)> done);

    // The stored password (notFound when there is none).
    void loadPassword(QObject *context, KeychainDone done);
    // Stores the password, replacing the former one.
    void savePassword(const QString &password, QObject *context, KeychainDone done);
    void deletePassword(QObject *context, KeychainDone done);

    // Replaces the exchange with the server (tests); an empty one restores libcurl's.
    void setTransport(Transport transport);

private:
    void transfer(const EmailMessage &message, const SmtpSettings &settings, const QUrl &server, QString password,
                  Completion completion);
    void answerLater(Completion completion, SmtpResult result);

    Preferences &m_preferences;
    Keychain &m_keychain;
    TaskScheduler &m_scheduler;
    SmtpTransferLimits m_limits;
    Transport m_transport;
};

} // namespace tolm
