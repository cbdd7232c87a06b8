/*
 * In-memory keychain keyed by (service, account); read, write and remove all reply through
 * answer(), which posts the callback to the event loop instead of calling it at once. A set
 * failure reason short-circuits each call before the map is touched, but the call is still
 * counted.
 */
#include "platform/fake/FakeKeychain.h"

#include <QCoreApplication>
#include <QPointer>

namespace tolm {

void FakeKeychain::read(const QString &service, const QString &account, QObject *context, Done done)
{
    ++m_reads;
    if (!m_failure.isEmpty())
        return answer(context, std::move(done), KeychainResult::failure(m_failure));
    const auto entry = m_entries.constFind({service, account});
    answer(context, std::move(done),
           entry == m_entries.cend() ? KeychainResult::missing() : KeychainResult::found(*entry));
}

void FakeKeychain::write(const QString &service, const QString &account, const QString &secret, QObject *context,
                         Done done)
{
    ++m_writes;
    if (!m_failure.isEmpty())
        return answer(context, std::move(done), KeychainResult::failure(m_failure));
    m_entries.insert({service, account}, secret);
    answer(context, std::move(done), KeychainResult::done());
}

void FakeKeychain::remove(const QString &service, const QString &account, QObject *context, Done done)
{
    // Removal counts as a write.
    ++m_writes;
    if (!m_failure.isEmpty())
        return answer(context, std::move(done), KeychainResult::failure(m_failure));
    m_entries.remove({service, account});
    answer(context, std::move(done), KeychainResult::done());
}

std::optional<QString> FakeKeychain::secret(const QString &service, const QString &account) const
{
    const auto entry = m_entries.constFind({service, account});
    if (entry == m_entries.cend())
        return std::nullopt;
    return *entry;
}

void FakeKeychain::setSecret(const QString &service, const QString &account, const QString &secret)
{
    m_entries.insert({service, account}, secret);
}

void FakeKeychain::answer(QObject *context, Done done, KeychainResult result)
{
    // The guard notices a context destroyed before the queued answer runs; hasContext tells a null
    // context, which is always answered, apart from one that died, whose answer is dropped.
    QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    // Posted to the application object, so a QCoreApplication must exist and the answer runs only
    // when its event loop next turns.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard, hasContext, done = std::move(done), result = std::move(result)] {
            // An empty callback is skipped as well.
            if ((hasContext && !guard) || !done)
                return;
            done(result);
        },
        Qt::QueuedConnection);
}

} // namespace tolm
