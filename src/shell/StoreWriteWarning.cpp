/*
 * Maps an SQLite result code to a translated reason, grouping related codes under one wording, and
 * wraps it in the translated "cannot save" sentence.
 */
#include "shell/StoreWriteWarning.h"

#include <QCoreApplication>

#include <sqlite3.h>

namespace tolm {

QString storeWriteWarning(int resultCode, const QString &storeMessage)
{
    QString reason;
    switch (resultCode) {
    case SQLITE_FULL:
        reason = QCoreApplication::translate("StoreWriteWarning", "disk je plný");
        break;
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
        reason = QCoreApplication::translate("StoreWriteWarning", "chyba pri zápise na disk");
        break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        reason = QCoreApplication::translate("StoreWriteWarning", "do súboru sa nedá zapisovať");
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        reason = QCoreApplication::translate("StoreWriteWarning", "súbor práve používa iný program");
        break;
    // Any other code, including extended result codes not listed above, shows the store's own
    // message untranslated; an empty message leaves nothing after the colon.
    default:
        reason = storeMessage;
    }
    return QCoreApplication::translate("StoreWriteWarning", "Nedá sa ukladať: %1").arg(reason);
}

} // namespace tolm
