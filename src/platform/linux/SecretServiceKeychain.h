#pragma once

#include "platform/Keychain.h"

namespace tolm::linux_platform {

// The desktop keychain through QtKeychain: the Secret Service (GNOME Keyring, KeePassXC…) over
// libsecret, or KWallet on KDE. Entries are stored as text, the service as the entry's service and the
// account as its key. There is no fallback to a file: without a keychain every call fails.
class SecretServiceKeychain final : public Keychain {
public:
    void read(const QString &service, const QString &account, QObject *context, Done done) override;
    void write(const QString &service, const QString &account, const QString &secret, QObject *context,
               Done done) override;
    void remove(const QString &service, const QString &account, QObject *context, Done done) override;
};

} // namespace tolm::linux_platform
