#pragma once

#include "platform/Keychain.h"

namespace tolm {

// The keychain of a system without one: every call fails, saying so.
class UnavailableKeychain final : public Keychain {
public:
    void read(const QString &service, const QString &account, QObject *context, Done done) override;
    void write(const QString &service, const QString &account, const QString &secret, QObject *context,
               Done done) override;
    void remove(const QString &service, const QString &account, QObject *context, Done done) override;

    // The reason every call gives.
    static QString reason();
};

} // namespace tolm
