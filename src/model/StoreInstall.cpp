#include "model/StoreInstall.h"

#include "model/SqliteDatabase.h"
#include "model/StoreLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tolm {

namespace {

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Writes what the old store's log still holds into the old store, so that removing the log loses no
// committed change should the rename below never happen.
void foldLogIntoStore(const QString &store)
{
    if (!QFileInfo::exists(store) || !QFileInfo::exists(store + QStringLiteral("-wal")))
        return;
    QString error;
    auto db = SqliteDatabase::open(store, &error);
    if (!db || !db->execute("PRAGMA wal_checkpoint(TRUNCATE)"))
        qCWarning(lcStore) << "could not fold the log into the store that is being replaced:"
                           << (db ? db->lastError() : error);
}

} // namespace

QString storeStagingFile(const StoreLocation &location)
{
    const QFileInfo store(location.storeFile());
    return store.dir().filePath(QLatin1Char('.') + store.fileName() + QStringLiteral(".restoring"));
}

bool syncToDisk(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool installStagedStore(const StoreLocation &location, QString *error)
{
    const QString store = location.storeFile();
    const QString staged = storeStagingFile(location);
    const auto fail = [&](const QString &reason) {
        QFile::remove(staged);
        if (error)
            *error = reason;
        return false;
    };
    if (!syncToDisk(staged))
        return fail(QStringLiteral("cannot flush %1: %2").arg(staged, systemError()));
    // A copy that was opened for checking may have left companions; they belong to no store.
    for (const char *suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(staged + QLatin1String(suffix));

    foldLogIntoStore(store);
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString companion = store + QLatin1String(suffix);
        if (QFileInfo::exists(companion) && !QFile::remove(companion))
            return fail(QStringLiteral("cannot remove %1").arg(companion));
    }
    // rename() replaces the store in one step; QFile::rename would refuse an existing target.
    if (std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(store).constData()) != 0)
        return fail(QStringLiteral("cannot put the restored store in place: %1").arg(systemError()));
    if (!syncToDisk(QFileInfo(store).absolutePath()))
        qCWarning(lcStore) << "could not flush the store's folder after the restore";
    return true;
}

} // namespace tolm
