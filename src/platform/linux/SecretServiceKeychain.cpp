/*
 * Reads, writes and removes secrets through QtKeychain jobs. Each operation creates a job for the
 * service, keys it by the account and passes it to run(). run() wires the job's finished signal so
 * the job is turned into a KeychainResult, failures are logged, and the result goes to the
 * caller's callback. Jobs delete themselves after finishing. The callback is skipped when a
 * context was given and has been destroyed in the meantime.
 */
#include "platform/linux/SecretServiceKeychain.h"

#include "platform/linux/PlatformLog.h"

#include <QPointer>
#include <qt6keychain/keychain.h>

namespace tolm::linux_platform {

namespace {

// The reason of a failed job, for the user (QtKeychain's own text, else one of ours).
QString failureText(const QKeychain::Job &job)
{
    // QtKeychain's own message comes first; the fixed texts cover an error that has none.
    if (!job.errorString().isEmpty())
        return job.errorString();
    switch (job.error()) {
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        return QStringLiteral("access to the keychain was denied");
    case QKeychain::NoBackendAvailable:
        return QStringLiteral("no keychain service is available");
    default:
        return QStringLiteral("the keychain failed");
    }
}

// Starts `job` and hands its outcome to `done` on the main thread, unless `context` is gone by then.
// `result` turns the finished job into the outcome.
template <class JobType, class MakeResult>
void run(JobType *job, QObject *context, Keychain::Done done, MakeResult result)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false); // never a plain-text file in place of the keychain
    QPointer<QObject> guard(context);
    // A null context means the caller gave none, so the callback runs whenever it is set. A
    // non-null context is tracked by the QPointer, which becomes null once that object is
    // destroyed.
    const bool hasContext = context != nullptr;
    // The job is the connection's context, so the connection lasts only as long as the job.
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [guard, hasContext, done = std::move(done), result](QKeychain::Job *finished) {
                         const KeychainResult outcome = result(*static_cast<JobType *>(finished));
                         // Failures are logged even when no callback will run.
                         if (outcome.isFailed())
                             qCWarning(lcPlatform) << "keychain:" << outcome.error;
                         if ((hasContext && !guard) || !done)
                             return;
                         done(outcome);
                     });
    // Started only after the finished handler is connected.
    job->start();
}

} // namespace

void SecretServiceKeychain::read(const QString &service, const QString &account, QObject *context, Done done)
{
    auto *job = new QKeychain::ReadPasswordJob(service);
    job->setKey(account);
    run(job, context, std::move(done), [](const QKeychain::ReadPasswordJob &finished) {
        switch (finished.error()) {
        case QKeychain::NoError:
            // A missing entry is reported as missing rather than as a failure.
            return KeychainResult::found(finished.textData());
        case QKeychain::EntryNotFound:
            return KeychainResult::missing();
        default:
            return KeychainResult::failure(failureText(finished));
        }
    });
}

void SecretServiceKeychain::write(const QString &service, const QString &account, const QString &secret,
                                  QObject *context, Done done)
{
    auto *job = new QKeychain::WritePasswordJob(service);
    job->setKey(account);
    job->setTextData(secret);
    run(job, context, std::move(done), [](const QKeychain::WritePasswordJob &finished) {
        return finished.error() == QKeychain::NoError ? KeychainResult::done()
                                                      : KeychainResult::failure(failureText(finished));
    });
}

void SecretServiceKeychain::remove(const QString &service, const QString &account, QObject *context, Done done)
{
    auto *job = new QKeychain::DeletePasswordJob(service);
    job->setKey(account);
    run(job, context, std::move(done), [](const QKeychain::DeletePasswordJob &finished) {
        // Removing an entry that is not there counts as done, so removing twice gives the same
        // result.
        if (finished.error() == QKeychain::NoError || finished.error() == QKeychain::EntryNotFound)
            return KeychainResult::done();
        return KeychainResult::failure(failureText(finished));
    });
}

} // namespace tolm::linux_platform
