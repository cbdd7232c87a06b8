#include "model/LegacyStoreMove.h"

#include "model/StoreLog.h"

#include <QFile>
#include <QFileInfo>

namespace tolm {

namespace {

bool exists(const QString &path) { return QFileInfo::exists(path); }

bool rename(const QString &from, const QString &to) { return QFile::rename(from, to); }

} // namespace

LegacyStoreMove moveLegacyStore(const StoreLocation &location, const FileMove &mover)
{
    const auto move = [&mover](const QString &from, const QString &to) {
        if ((mover ? mover : FileMove(rename))(from, to))
            return true;
        qCWarning(lcStore) << "could not move" << from << "to" << to;
        return false;
    };
    const QString target = location.storeFile();
    if (exists(target))
        return LegacyStoreMove::NotNeeded;
    const QString former = location.formerStoreFile();
    const QString source = exists(former) ? former : location.defaultStoreFile();

    // Companions without their store belong to no database; a log left there would be replayed into
    // whatever store comes next: a moved one, a restored backup or a new, empty one.
    bool straysRemoved = true;
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString stray = target + QLatin1String(suffix);
        if (exists(stray) && !QFile::remove(stray)) {
            qCWarning(lcStore) << "could not remove the stray store companion" << stray;
            straysRemoved = false;
        }
    }
    if (!exists(source))
        return LegacyStoreMove::NotNeeded;
    if (!straysRemoved)
        return LegacyStoreMove::Failed;

    if (!move(source, target))
        return LegacyStoreMove::Failed;
    const QString log = source + QStringLiteral("-wal");
    if (exists(log) && !move(log, target + QStringLiteral("-wal"))) {
        if (!move(target, source))
            qCWarning(lcStore) << "the former store stays at" << target << "without its log" << log;
        return LegacyStoreMove::Failed;
    }
    // The shared-memory index is rebuilt from the log when it is missing, so a failure here is harmless.
    const QString index = source + QStringLiteral("-shm");
    if (exists(index))
        move(index, target + QStringLiteral("-shm"));
    return LegacyStoreMove::Moved;
}

} // namespace tolm
