/*
 * Builds the translated, user-facing messages for failed backups and restores, each one a fixed
 * sentence with the caller's reason, detail or file put in for %1. Two functions map an archive
 * problem or a store-file problem to its own sentence, and the "None" value of either gives an
 * empty string, so a caller can treat empty as "nothing to report".
 */
#include "settings/BackupTexts.h"

namespace tolm::backup {

// tr() comes from Q_DECLARE_TR_FUNCTIONS in the header, so these strings are looked up under the
// "BackupTexts" context.
QString BackupTexts::folderUnavailable(const QString &folder)
{
    return tr("Do záložnej zložky „%1“ sa nedá zapisovať.").arg(folder);
}

QString BackupTexts::copyFailed(const QString &reason) { return tr("Dáta sa nepodarilo skopírovať: %1").arg(reason); }

QString BackupTexts::copyDamaged(const QString &reason)
{
    return tr("Kópia dát neprešla kontrolou: %1").arg(reason);
}

QString BackupTexts::archiveFailed(const QString &reason)
{
    return tr("Archív zálohy sa nepodarilo zapísať: %1").arg(reason);
}

QString BackupTexts::archiveRefused(ArchiveProblem problem, const QString &detail, qint64 maxBytes)
{
    // Each problem has its own sentence; only UnsafeName, NotAFile and Damaged put `detail` in,
    // and only TooLarge uses `maxBytes`.
    switch (problem) {
    case ArchiveProblem::None:
        break;
    case ArchiveProblem::Unreadable:
        return tr("Zálohu sa nepodarilo otvoriť: nie je to archív zip alebo je poškodený.");
    case ArchiveProblem::NoDatabase:
        return tr("V zálohe nie sú žiadne dáta aplikácie.");
    case ArchiveProblem::UnsafeName:
        return tr("Záloha bola odmietnutá: súbor „%1“ v nej má nebezpečnú cestu.").arg(detail);
    case ArchiveProblem::NotAFile:
        return tr("Záloha bola odmietnutá: „%1“ v nej nie je obyčajný súbor.").arg(detail);
    case ArchiveProblem::TooLarge:
        // Integer division into whole MB: a limit of 524288000 bytes reads "500 MB", and a limit
        // under 1048576 bytes would read "0 MB".
        return tr("Záloha bola odmietnutá: dáta v nej sú väčšie ako %1 MB.").arg(maxBytes / (1024 * 1024));
    case ArchiveProblem::Damaged:
        return tr("Dáta zo zálohy sa nepodarilo prečítať: %1").arg(detail);
    case ArchiveProblem::WriteFailed:
        return tr("Dáta zo zálohy sa nepodarilo uložiť: %1").arg(detail);
    }
    // Reached only through ArchiveProblem::None or a value outside the enum: no message.
    return QString();
}

QString BackupTexts::databaseRefused(StoreFileProblem problem, const QString &detail)
{
    // `detail` appears only for Unreadable and Damaged; the other refusals are fixed sentences.
    switch (problem) {
    case StoreFileProblem::None:
        break;
    case StoreFileProblem::Unreadable:
        return tr("Dáta zo zálohy sa nepodarilo otvoriť: %1").arg(detail);
    case StoreFileProblem::NotSQLite:
        return tr("Záloha bola odmietnutá: neobsahuje databázu.");
    case StoreFileProblem::Damaged:
        return tr("Záloha bola odmietnutá: dáta v nej sú poškodené (%1).").arg(detail);
    case StoreFileProblem::Foreign:
        return tr("Záloha bola odmietnutá: dáta v nej nepatria tejto aplikácii.");
    case StoreFileProblem::Newer:
        return tr("Zálohu vytvorila novšia verzia aplikácie; táto ju nevie obnoviť.");
    }
    // StoreFileProblem::None ends here with an empty string, like the archive case.
    return QString();
}

QString BackupTexts::preferencesRefused(const QString &detail)
{
    return tr("Nastavenia v zálohe sa nepodarilo prečítať (%1).").arg(detail);
}

QString BackupTexts::parkFailed(const QString &reason)
{
    return tr("Zálohu sa nepodarilo pripraviť na obnovenie: %1").arg(reason);
}

QString BackupTexts::parkedRestoreMissing(const QString &file)
{
    // `file` is the parked file's name as the caller passes it, quoted in the message.
    return tr("Záloha pripravená na obnovenie („%1“) už nie je v záložnej zložke.").arg(file);
}

QString BackupTexts::installFailed(const QString &reason)
{
    return tr("Obnovené dáta sa nepodarilo použiť: %1").arg(reason);
}

} // namespace tolm::backup
