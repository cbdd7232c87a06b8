/*
 * Sends a message through the account kept in the preferences and the keychain, and reads, writes
 * and removes that account's password. send checks account, server URL and addresses at once and
 * answers a failure through the scheduler's post, so the completion never runs before send
 * returns. Otherwise it reads the password asynchronously, and transfer builds the request and
 * runs the transport in background work. shared() returns the instance installed with setShared,
 * else a fallback without a keychain.
 */
#include "mail/SmtpService.h"

#include "mail/MimeMessage.h"
#include "model/AppSettings.h"
#include "platform/TaskScheduler.h"
#include "platform/UnavailableKeychain.h"

#include <atomic>

namespace tolm {

namespace {

std::atomic<SmtpService *> &installedShared()
{
    // A function-local static built on first use; because it is atomic, installing and reading the
    // pointer from different threads does not race.
    static std::atomic<SmtpService *> instance{nullptr};
    return instance;
}

// The first address of the message that may not stand in a header or an SMTP command, if any.
std::optional<QString> unsafeAddress(const EmailMessage &message, const SmtpSettings &settings)
{
    // Checked in order: the sender (the user name), the To address, then a present, non-empty Bcc;
    // the first failure is returned. Example: To "a@x, b@y" fails on its comma and blank, and that
    // whole text is what the error shows.
    QStringList addresses{settings.username, message.to};
    if (message.bcc && !message.bcc->isEmpty())
        addresses << *message.bcc;
    for (const QString &address : std::as_const(addresses)) {
        if (!isSingleEmailAddress(address))
            return address;
    }
    return std::nullopt;
}

} // namespace

SmtpService::SmtpService(Preferences &preferences, Keychain &keychain, TaskScheduler &scheduler,
                         SmtpTransferLimits limits, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_keychain(keychain), m_scheduler(scheduler),
      m_limits(std::move(limits)), m_transport(performSmtpTransfer)
{}

SmtpService &SmtpService::shared()
{
    if (SmtpService *installed = installedShared().load())
        return *installed;
    // Declared before the fallback service, so it is built first and destroyed after it, since the
    // service holds a reference to it.
    static UnavailableKeychain noKeychain;
    static SmtpService fallback(AppSettings::shared().preferences(), noKeychain, QtTaskScheduler::shared());
    return fallback;
}

SmtpService *SmtpService::setShared(SmtpService *instance)
{
    return installedShared().exchange(instance);
}

SmtpSettings SmtpService::settings() const
{
    return SmtpSettings::load(m_preferences);
}

void SmtpService::saveSettings(const SmtpSettings &settings)
{
    settings.save(m_preferences);
}

void SmtpService::setTransport(Transport transport)
{
    // An empty transport is replaced by libcurl's, so transfer never copies an empty function.
    m_transport = transport ? std::move(transport) : Transport(performSmtpTransfer);
}

void SmtpService::send(const EmailMessage &message, Completion completion)
{
    const SmtpSettings account = settings();
    if (!account.hasAccount())
        return answerLater(std::move(completion), SmtpError::notConfigured());
    const QUrl server = account.serverUrl();
    if (!server.isValid())
        return answerLater(std::move(completion), SmtpError::invalidServer(account.host));
    if (const auto address = unsafeAddress(message, account))
        return answerLater(std::move(completion), SmtpError::invalidAddress(*address));

    // Message, account and server are captured by value because the answer comes after send has
    // returned. Only notFound and a failure stop here; any other read goes on with its secret.
    m_keychain.read(QLatin1String(kKeychainService), QLatin1String(kKeychainAccount), this,
                    [this, message, account, server, completion = std::move(completion)](const KeychainResult &read) {
                        if (read.isNotFound())
                            return completion(SmtpError::noPassword());
                        if (read.isFailed())
                            return completion(SmtpError::keychainFailed(read.error));
                        transfer(message, account, server, read.secret, completion);
                    });
}

void SmtpService::transfer(const EmailMessage &message, const SmtpSettings &settings, const QUrl &server,
                           QString password, Completion completion)
{
    SmtpTransferRequest request;
    request.server = server;
    request.username = settings.username;
    request.password = password.toUtf8();
    request.recipients << message.to;
    if (message.bcc && !message.bcc->isEmpty())
        request.recipients << *message.bcc;
    // The envelope recipients include Bcc while the built message has no Bcc header, so those
    // addresses reach the server without being shown to the others.
    request.message = buildMimeMessage(message, settings);
    request.limits = m_limits;
    // The local copy is overwritten once its UTF-8 bytes are in the request; the work clears
    // request.password after the exchange.
    password.fill(u'\0');

    m_scheduler.runInBackground(
        this, [transport = m_transport, request = std::move(request), completion = std::move(completion)]() mutable {
            const SmtpResult result = transport(request);
            request.password.fill('\0');
            return TaskScheduler::Task([completion = std::move(completion), result] { completion(result); });
        });
}

void SmtpService::answerLater(Completion completion, SmtpResult result)
{
    // Posting instead of calling keeps the rule that no answer arrives before the call returns.
    m_scheduler.post(this, [completion = std::move(completion), result = std::move(result)] { completion(result); });
}

void SmtpService::checkAccount(QObject *context, std::function<void(const SmtpAccountState &)> done)
{
    if (!settings().hasAccount()) {
        m_scheduler.post(context, [done = std::move(done)] { done({SmtpAccountState::Status::incomplete, {}}); });
        return;
    }
    m_keychain.read(
        QLatin1String(kKeychainService), QLatin1String(kKeychainAccount), context,
        [done = std::move(done)](const KeychainResult &read) {
            if (read.isFailed())
                return done({SmtpAccountState::Status::keychainFailed, read.error});
            // Only an ok read counts as ready, an empty stored password included; notFound reads
            // as incomplete.
            done({read.isOk() ? SmtpAccountState::Status::ready : SmtpAccountState::Status::incomplete, {}});
        });
}

void SmtpService::loadPassword(QObject *context, KeychainDone done)
{
    // The password methods and send all use the same service and account names, so they reach one
    // keychain entry.
    m_keychain.read(QLatin1String(kKeychainService), QLatin1String(kKeychainAccount), context, std::move(done));
}

void SmtpService::savePassword(const QString &password, QObject *context, KeychainDone done)
{
    m_keychain.write(QLatin1String(kKeychainService), QLatin1String(kKeychainAccount), password, context,
                     std::move(done));
}

void SmtpService::deletePassword(QObject *context, KeychainDone done)
{
    m_keychain.remove(QLatin1String(kKeychainService), QLatin1String(kKeychainAccount), context, std::move(done));
}

} // namespace tolm
