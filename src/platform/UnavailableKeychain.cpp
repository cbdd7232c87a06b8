/*
 * Answers every keychain call with a failure carrying one fixed reason. The answer is queued to
 * the application object, so `done` runs later on the main thread and never inside the call that
 * asked.
 */
#include "platform/UnavailableKeychain.h"

#include <QCoreApplication>
#include <QPointer>

namespace tolm {

namespace {

void refuse(QObject *context, Keychain::Done done)
{
    // hasContext tells a call made without any context from one whose context was destroyed before
    // the queued answer runs.
    QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard, hasContext, done = std::move(done)] {
            // No answer is given when a context was passed and is gone, or when `done` is empty.
            if ((hasContext && !guard) || !done)
                return;
            done(KeychainResult::failure(UnavailableKeychain::reason()));
        },
        Qt::QueuedConnection);
}

} // namespace

QString UnavailableKeychain::reason()
{
    return QStringLiteral("no keychain service is available");
}

void UnavailableKeychain::read(const QString &, const QString &, QObject *context, Done done)
{
    refuse(context, std::move(done));
}

void UnavailableKeychain::write(const QString &, const QString &, const QString &, QObject *context, Done done)
{
    refuse(context, std::move(done));
}

void UnavailableKeychain::remove(const QString &, const QString &, QObject *context, Done done)
{
    refuse(context, std::move(done));
}

} // namespace tolm
