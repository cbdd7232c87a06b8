/*
 * Builds each update text the user sees through QCoreApplication::translate in the "UpdateTexts"
 * context, so a translation file can replace the Slovak source texts. Titles, button labels,
 * progress lines and error descriptions are separate functions, and callers combine them, for
 * example by wrapping a reason in checkFailed or withManualHint. The product name and other values
 * are filled in with arg, so each translatable text keeps its placeholders.
 */
#include "updates/UpdateTexts.h"

#include "updates/AppRelease.h"
#include "updates/InstallLayout.h"
#include "updates/VersionComparison.h"

#include <QCoreApplication>
#include <QLocale>

namespace tolm::update_texts {

namespace {
// The product name is kept outside the translatable texts and passed in through arg, so
// translators see only a placeholder.
const QString kProduct = QStringLiteral("FENNRO Tolm");
}

QString offerTitle(const AppRelease &release)
{
    //: %1 is the product's name, %2 the version
    return QCoreApplication::translate("UpdateTexts", "Dostupná nová verzia %1 %2").arg(kProduct, release.version);
}

QString offerText(const AppRelease &release)
{
    // Release notes from the feed are shown exactly as received and are not translated; only the
    // fallback sentence goes through translation.
    return release.releaseNotes.isEmpty()
               ? QCoreApplication::translate("UpdateTexts", "Odporúčame aktualizovať pre najlepší zážitok.")
               : release.releaseNotes;
}

QString updateNowButton()
{
    return QCoreApplication::translate("UpdateTexts", "Aktualizovať teraz");
}
QString skipButton()
{
    return QCoreApplication::translate("UpdateTexts", "Preskočiť túto verziu");
}
QString laterButton()
{
    return QCoreApplication::translate("UpdateTexts", "Neskôr");
}

QString packageManagerNote()
{
    return QCoreApplication::translate("UpdateTexts",
                                       "Túto kópiu %1 spravuje správca balíkov systému: aktualizujte ju cez neho.")
        .arg(kProduct);
}

QString windowTitle(const AppRelease &release)
{
    //: %1 is the product's name, %2 the version
    return QCoreApplication::translate("UpdateTexts", "Aktualizácia %1 %2").arg(kProduct, release.version);
}

QString downloading()
{
    return QCoreApplication::translate("UpdateTexts", "Sťahujem aktualizáciu…");
}

QString downloadProgress(qint64 written, qint64 expected)
{
    // Megabytes are binary (1 048 576 bytes): 2 621 440 written of 5 242 880 expected reads "2.5
    // MB (50 %)".
    const double megabytes = double(written) / 1048576.0;
    const double percent = double(written) / double(expected) * 100.0;
    // QString::number always writes a dot as the decimal sign, unlike sizeText below, which uses
    // the decimal sign of the interface locale.
    return QCoreApplication::translate("UpdateTexts", "Sťahujem… %1 MB (%2 %)")
        .arg(QString::number(megabytes, 'f', 1), QString::number(percent, 'f', 0));
}

QString unpacking()
{
    return QCoreApplication::translate("UpdateTexts", "Rozbaľujem a inštalujem…");
}
QString backingUp()
{
    return QCoreApplication::translate("UpdateTexts", "Zálohujem dáta pred aktualizáciou…");
}
QString installing()
{
    return QCoreApplication::translate("UpdateTexts", "Inštalujem aktualizáciu…");
}
QString cancelButton()
{
    return QCoreApplication::translate("UpdateTexts", "Zrušiť");
}

QString upToDateTitle()
{
    return QCoreApplication::translate("UpdateTexts", "%1 je aktuálny").arg(kProduct);
}
QString downloadErrorTitle()
{
    return QCoreApplication::translate("UpdateTexts", "Chyba pri sťahovaní");
}
QString installErrorTitle()
{
    return QCoreApplication::translate("UpdateTexts", "Chyba pri inštalácii");
}
QString invalidBundleTitle()
{
    return QCoreApplication::translate("UpdateTexts", "Chyba");
}
QString notPossibleTitle()
{
    return QCoreApplication::translate("UpdateTexts", "Aktualizácia nie je možná");
}
QString checkFailedTitle()
{
    return QCoreApplication::translate("UpdateTexts", "Kontrola aktualizácií zlyhala");
}
QString noFeedTitle()
{
    return QCoreApplication::translate("UpdateTexts", "Aktualizácie");
}

QString noFeedText()
{
    return QCoreApplication::translate("UpdateTexts",
                                       "Toto zostavenie %1 nemá adresu aktualizácií: novú verziu prinesie nové "
                                       "zostavenie (make install) alebo správca balíkov systému.")
        .arg(kProduct);
}

// The build number is printed as a plain integer after the version text, e.g. "Verzia 1.5 (build
// 42)".
QString upToDateText(const RunningVersion &running)
{
    return QCoreApplication::translate("UpdateTexts", "Verzia %1 (build %2) je najnovšia.")
        .arg(running.version, QString::number(running.build));
}

QString unpackFailed()
{
    return QCoreApplication::translate("UpdateTexts", "Nepodarilo sa rozbaliť aktualizáciu.");
}
QString missingVersionFolder(const QString &version)
{
    return QCoreApplication::translate("UpdateTexts",
                                       "Aktualizácia neobsahuje priečinok verzie „%1“, v ktorom by mali byť všetky jej "
                                       "súbory.")
        .arg(version);
}

QString missingProgram(const QString &version)
{
    // The program name comes from InstallLayout and is inserted untranslated into the second
    // placeholder.
    return QCoreApplication::translate("UpdateTexts", "V priečinku verzie „%1“ v aktualizácii chýba program „%2“.")
        .arg(version, QLatin1String(InstallLayout::kProgramName));
}

QString notInstalled()
{
    // The text uses %1 more than once; a single arg call fills every occurrence, because arg
    // replaces all instances of the lowest-numbered placeholder.
    return QCoreApplication::translate("UpdateTexts",
                                       "%1 nebeží z inštalácie, ktorú možno aktualizovať (spustili ste ju priamo "
                                       "z priečinka zostavenia alebo z rozbaleného archívu).\n\n"
                                       "✅ Riešenie — stačí urobiť toto raz:\n"
                                       "1. Ukončite %1\n"
                                       "2. Nainštalujte ju pre svojho používateľa príkazom „make "
                                       "install“ (do ~/.local)\n"
                                       "3. Spustite ju z ponuky aplikácií\n\n"
                                       "Od tejto chvíle bude automatická aktualizácia fungovať "
                                       "normálne.")
        .arg(kProduct);
}

QString readOnlyLocation(const QString &manualPage)
{
    // The manual download page is inserted exactly as given, without adding a scheme.
    return QCoreApplication::translate("UpdateTexts", "%1 je spustená z priečinka, do ktorého nemožno zapisovať.\n\n"
                                                      "Nainštalujte ju pre svojho používateľa príkazom „make "
                                                      "install“ (do ~/.local) a spustite ju odtiaľ.\n\n"
                                                      "Manuálne stiahnutie: %2")
        .arg(kProduct, manualPage);
}

QString packageManaged()
{
    return QCoreApplication::translate("UpdateTexts", "%1 je nainštalovaná správcom balíkov systému.\n\n"
                                                      "Aktualizujte ju cez správcu balíkov.")
        .arg(kProduct);
}

// Appends the manual download address to a failure description, with a blank line between them.
QString withManualHint(const QString &description, const QString &manualPage)
{
    //: %1 is the reason, %2 the address of the download page
    return QCoreApplication::translate("UpdateTexts", "%1\n\nSkúste aktualizovať manuálne z %2.")
        .arg(description, manualPage);
}

QString checkFailed(const QString &reason)
{
    // The reason is placed after a blank line, so a longer explanation stays separate from the
    // headline sentence.
    return QCoreApplication::translate("UpdateTexts", "Informácie o novej verzii sa nepodarilo načítať.\n\n%1")
        .arg(reason);
}

QString noSignature()
{
    return QCoreApplication::translate("UpdateTexts", "Aktualizácia nie je podpísaná.");
}
QString badSignature()
{
    return QCoreApplication::translate("UpdateTexts", "Podpis aktualizácie nie je platný.");
}
QString notHttps()
{
    return QCoreApplication::translate("UpdateTexts",
                                       "Aktualizáciu možno stiahnuť len cez zabezpečené spojenie (https).");
}

QString unsafeEntry(const QString &name)
{
    return QCoreApplication::translate("UpdateTexts", "Aktualizácia obsahuje nebezpečnú položku: %1").arg(name);
}

QString bundleTooLarge()
{
    return QCoreApplication::translate("UpdateTexts", "Aktualizácia je po rozbalení príliš veľká.");
}
QString downloadTooLarge()
{
    return QCoreApplication::translate("UpdateTexts", "Stiahnutý súbor je príliš veľký.");
}

namespace {
// "5,2 MB" (with the decimal sign of the interface language), or "740 kB" below a megabyte.
QString sizeText(qint64 bytes)
{
    // Sizes below 1 MiB are rounded up to whole kilobytes: 1 and 1024 bytes both show "1 kB", 1025
    // bytes shows "2 kB", and 0 bytes shows "0 kB".
    if (bytes < 1048576)
        return QString::number((bytes + 1023) / 1024) + QStringLiteral(" kB");
    // From 1 MiB up, one decimal with the locale's decimal sign: 5 452 595 bytes divides to about
    // 5.19999 and shows as "5,2 MB" in a Slovak locale.
    return QLocale().toString(double(bytes) / 1048576.0, 'f', 1) + QStringLiteral(" MB");
}
} // namespace

QString downloadInterrupted(qint64 received, qint64 expected)
{
    // Each size is formatted on its own, so the two can be in different units, e.g. "740 kB z 5,2
    // MB".
    return QCoreApplication::translate("UpdateTexts",
                                       "Spojenie so serverom sa prerušilo, prišlo len %1 z %2. Skúste to znova neskôr.")
        .arg(sizeText(received), sizeText(expected));
}

QString downloadStalled(int seconds)
{
    // The number of seconds is shown as passed in; no conversion from milliseconds happens here.
    return QCoreApplication::translate("UpdateTexts",
                                       "Server neposlal žiadne dáta %1 s, sťahovanie sa preto zastavilo. Skúste to "
                                       "znova neskôr.")
        .arg(seconds);
}

QString httpStatus(int status)
{
    // Only the numeric status is shown; no reason phrase is added.
    return QCoreApplication::translate("UpdateTexts", "Server odpovedal stavom HTTP %1.").arg(status);
}

QString feedUnreadable()
{
    return QCoreApplication::translate("UpdateTexts", "Odpoveď servera nemá očakávaný tvar.");
}

QString backupFailed(const QString &message)
{
    // The backup's own message follows after a blank line, so the reason the update stopped comes
    // first.
    return QCoreApplication::translate(
               "UpdateTexts", "Záloha dát pred aktualizáciou sa nepodarila, aktualizácia preto nepokračuje.\n\n%1")
        .arg(message);
}

QString launchFailed()
{
    // The text tells the user the new version is already installed and will start at the next
    // launch, so no further action is asked of them.
    return QCoreApplication::translate("UpdateTexts",
                                       "Nová verzia je nainštalovaná, ale nepodarilo sa ju spustiť. Spustí sa pri "
                                       "ďalšom štarte.");
}

} // namespace tolm::update_texts
