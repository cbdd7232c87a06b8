/*
 * Resets the application's data as a chain of steps, each started from the callback of the one
 * before: a labelled backup, the optional end of tracking, the wipe of records and preferences,
 * the optional removal of the SMTP password, and a relaunch. Because of that chain, run returns
 * before any step has finished, and m_running keeps a second call from starting a parallel reset.
 * Every path through the chain ends in finish, which clears the flag, emits runningChanged(false)
 * and hands a non-empty reason to the caller's failed callback.
 */
#include "settings/DataReset.h"

#include "mail/SmtpService.h"
#include "model/Client.h"
#include "model/FCPProject.h"
#include "model/IdlePeriod.h"
#include "model/Invoice.h"
#include "model/ModelContext.h"
#include "model/Preferences.h"
#include "model/WorkSession.h"
#include "settings/AppRelauncher.h"
#include "settings/BackupManager.h"
#include "settings/BackupNames.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcReset, "tolm.settings.reset")

namespace tolm {

namespace {

// Translates under the "DataReset" context, the same context the QT_TRANSLATE_NOOP markers at the
// call sites use, so the marked source strings and their lookups match.
QString text(const char *source)
{
    return QCoreApplication::translate("DataReset", source);
}

// Fetches the full result list first and only then removes each record, so removal never runs
// while the query result is being walked; the removals stay pending until wipe calls
// context.save().
template <class R> void removeAll(ModelContext &context)
{
    for (const std::shared_ptr<R> &record : context.fetch(Query<R>()))
        context.remove(record);
}

} // namespace

DataReset::DataReset(Setup setup, QObject *parent) : QObject(parent), m_s(std::move(setup)) {}

QStringList DataReset::keptKeys()
{
    return {QStringLiteral("backup.useCustomPath"), QStringLiteral("backup.customPath")};
}

void DataReset::run(std::function<void(const QString &)> failed)
{
    // A call made while a reset is waiting for its backup or keychain answer is dropped, and its
    // failed callback is never called.
    if (m_running)
        return;
    m_running = true;
    emit runningChanged(true);
    m_s.backups->backupNow(QString::fromLatin1(backup::kBeforeResetLabel), [this,
                                                                            failed](const BackupOutcome &outcome) {
        // Only a Failed result stops the reset, before anything has been touched; any other
        // outcome goes on to the wipe.
        if (outcome.result == BackupOutcome::Result::Failed) {
            finish(failed, text(QT_TRANSLATE_NOOP("DataReset", "Zálohu sa nepodarilo vytvoriť, preto sa nič "
                                                               "nezmazalo. %1"))
                               .arg(outcome.message));
            return;
        }
        qCInfo(lcReset) << "backup before the reset:" << outcome.archive;
        // Optional: when no callback is set, the wipe goes ahead without it.
        if (m_s.stopTracking)
            m_s.stopTracking();
        QString reason;
        // A failed wipe ends here, so the application is not relaunched and the error reaches the
        // user.
        if (!wipe(&reason)) {
            finish(failed, reason);
            return;
        }
        // Without an SMTP service there is no password to remove, so the chain goes straight to
        // the relaunch.
        if (!m_s.smtp) {
            restart(failed);
            return;
        }
        m_s.smtp->deletePassword(this, [this, failed](const KeychainResult &result) {
            // A keychain failure is only logged: the records are already gone, so the relaunch
            // still happens.
            if (result.isFailed())
                qCWarning(lcReset) << "the SMTP password could not be removed:" << result.error;
            restart(failed);
        });
    });
}

bool DataReset::wipe(QString *reason)
{
    ModelContext &context = *m_s.context;
    removeAll<WorkSession>(context);
    removeAll<IdlePeriod>(context);
    removeAll<FCPProject>(context);
    removeAll<Client>(context);
    removeAll<Invoice>(context);
    // All five removals are committed by this one save; when it fails, the function returns before
    // the preferences loop, so the preferences stay as they were.
    if (!context.save()) {
        *reason = text(QT_TRANSLATE_NOOP("DataReset", "Dáta sa nepodarilo zmazať: %1")).arg(context.writeError());
        return false;
    }
    Preferences &preferences = *m_s.preferences;
    const QStringList kept = keptKeys();
    // Every key not named by keptKeys is removed. Example: keys {backup.customPath, currency}
    // leave only backup.customPath.
    for (const QString &key : preferences.keys()) {
        if (!kept.contains(key))
            preferences.remove(key);
    }
    // Writes the removals out before the relaunch.
    preferences.sync();
    qCInfo(lcReset) << "all records and preferences deleted";
    return true;
}

void DataReset::restart(const std::function<void(const QString &)> &failed)
{
    // An empty string from relaunch means success; any other text is the error, placed in the
    // message.
    const QString error = m_s.relauncher->relaunch();
    finish(failed, error.isEmpty() ? QString()
                                   : text(QT_TRANSLATE_NOOP("DataReset", "Dáta sú zmazané, ale Tolm sa nepodarilo "
                                                                         "spustiť znova (%1). Spusti ho ručne."))
                                         .arg(error));
}

void DataReset::finish(const std::function<void(const QString &)> &failed, const QString &reason)
{
    // The flag is cleared and signalled before failed runs, so listeners already see the reset as
    // over when the reason arrives.
    m_running = false;
    emit runningChanged(false);
    // An empty reason is success: nothing is logged and failed is not called.
    if (!reason.isEmpty()) {
        qCWarning(lcReset) << reason;
        if (failed)
            failed(reason);
    }
}

} // namespace tolm
