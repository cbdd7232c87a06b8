#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace tolm {

// What a keychain call came to: done (with the secret, for a read), no such entry, or the keychain
// could not be used (locked and not unlocked, no keychain service, access refused), with its reason.
// A failure is never the same as "no entry": callers report it.
struct KeychainResult {
    enum class Status { ok, notFound, failed };

    Status status = Status::ok;
    QString secret; // the secret read; empty otherwise
    QString error;  // the keychain's reason when it failed, for the user

    bool isOk() const { return status == Status::ok; }
    bool isNotFound() const { return status == Status::notFound; }
    bool isFailed() const { return status == Status::failed; }

    static KeychainResult found(QString secret) { return {Status::ok, std::move(secret), {}}; }
    static KeychainResult done() { return {Status::ok, {}, {}}; }
    static KeychainResult missing() { return {Status::notFound, {}, {}}; }
    static KeychainResult failure(QString error) { return {Status::failed, {}, std::move(error)}; }
};

// The desktop's store of secrets (passwords), one text secret per service and account.
//
// Calls start on the main thread and return at once; `done` runs later, once, on the main thread, and
// not at all when `context` has been destroyed by then. Secrets are never logged.
class Keychain {
public:
    using Done = std::function<void(const KeychainResult &)>;

    virtual ~Keychain() = default;

    // The secret of the entry; notFound when there is none.
    virtual void read(const QString &service, const QString &account, QObject *context, Done done) = 0;
    // Stores the secret, replacing the entry's former one.
    virtual void write(const QString &service, const QString &account, const QString &secret, QObject *context,
                       Done done) = 0;
    // Removes the entry; an entry that is not there counts as removed.
    virtual void remove(const QString &service, const QString &account, QObject *context, Done done) = 0;
};

} // namespace tolm
