#pragma once

#include "platform/Keychain.h"

#include <QMap>
#include <QPair>

#include <optional>

namespace tolm {

// A keychain kept in memory. Answers arrive on the next turn of the event loop, as a real keychain's
// do. setFailure() makes every call fail with that reason until it is cleared.
class FakeKeychain final : public Keychain {
public:
    void read(const QString &service, const QString &account, QObject *context, Done done) override;
    void write(const QString &service, const QString &account, const QString &secret, QObject *context,
               Done done) override;
    void remove(const QString &service, const QString &account, QObject *context, Done done) override;

    // What the entry holds now (set directly, without an answer).
    std::optional<QString> secret(const QString &service, const QString &account) const;
    void setSecret(const QString &service, const QString &account, const QString &secret);
    // The reason every call fails with; empty: calls work.
    void setFailure(const QString &reason) { m_failure = reason; }
    // Calls made so far.
    int reads() const { return m_reads; }
    int writes() const { return m_writes; }

private:
    void answer(QObject *context, Done done, KeychainResult result);

    QMap<QPair<QString, QString>, QString> m_entries;
    QString m_failure;
    int m_reads = 0;
    int m_writes = 0;
};

} // namespace tolm
