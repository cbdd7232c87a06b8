#include "model/StoreSnapshot.h"

#include "model/SqliteDatabase.h"

#include <QFile>

namespace tolm {

namespace {

// How long the copy waits for a writer that holds the database (a checkpoint or recovery).
constexpr const char *kBusyTimeout = "PRAGMA busy_timeout = 10000";

} // namespace

bool snapshotStore(const QString &storeFile, const QString &copyFile, QString *error)
{
    const auto fail = [&](const QString &reason) {
        QFile::remove(copyFile);
        if (error)
            *error = reason;
        return false;
    };
    if (QFile::exists(copyFile)) {
        if (error)
            *error = QStringLiteral("the copy's file exists already");
        return false;
    }
    auto db = SqliteDatabase::open(storeFile, error, SqliteDatabase::OpenMode::ReadOnly);
    if (!db)
        return false;
    if (!db->execute(kBusyTimeout))
        return fail(db->lastError());
    // The target is bound, never spliced into the statement, so no file name can change the SQL.
    SqliteStatement vacuum = db->prepare(QStringLiteral("VACUUM INTO ?1"));
    if (!vacuum.isValid())
        return fail(db->lastError());
    vacuum.bindText(1, copyFile);
    if (!vacuum.exec())
        return fail(db->lastError());
    return true;
}

} // namespace tolm
