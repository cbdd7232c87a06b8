#include "updates/UpdateTexts.h"

#include "updates/AppRelease.h"
#include "updates/InstallLayout.h"
#include "updates/VersionComparison.h"

namespace tolm::update_texts {

namespace {
const QString kProduct = QStringLiteral("FENNRO Tolm");
}

QString offerTitle(const AppRelease &release)
{
    return QStringLiteral("Dostupná nová verzia ") + kProduct + QLatin1Char(' ') + release.version;
}

QString offerText(const AppRelease &release)
{
    return release.releaseNotes.isEmpty() ? QStringLiteral("Odporúčame aktualizovať pre najlepší zážitok.")
                                          : release.releaseNotes;
}

QString updateNowButton()
{
    return QStringLiteral("Aktualizovať teraz");
}
QString skipButton()
{
    return QStringLiteral("Preskočiť túto verziu");
}
QString laterButton()
{
    return QStringLiteral("Neskôr");
}

QString packageManagerNote()
{
    return QStringLiteral("Túto kópiu FENNRO Tolm spravuje správca balíkov systému: aktualizujte ju cez neho.");
}

QString windowTitle(const AppRelease &release)
{
    return QStringLiteral("Aktualizácia ") + kProduct + QLatin1Char(' ') + release.version;
}

QString downloading()
{
    return QStringLiteral("Sťahujem aktualizáciu…");
}

QString downloadProgress(qint64 written, qint64 expected)
{
    const double megabytes = double(written) / 1048576.0;
    const double percent = double(written) / double(expected) * 100.0;
    return QStringLiteral("Sťahujem… %1 MB (%2 %)")
        .arg(QString::number(megabytes, 'f', 1), QString::number(percent, 'f', 0));
}

QString unpacking()
{
    return QStringLiteral("Rozbaľujem a inštalujem…");
}
QString backingUp()
{
    return QStringLiteral("Zálohujem dáta pred aktualizáciou…");
}
QString installing()
{
    return QStringLiteral("Inštalujem aktualizáciu…");
}
QString cancelButton()
{
    return QStringLiteral("Zrušiť");
}

QString upToDateTitle()
{
    return kProduct + QStringLiteral(" je aktuálny");
}
QString downloadErrorTitle()
{
    return QStringLiteral("Chyba pri sťahovaní");
}
QString installErrorTitle()
{
    return QStringLiteral("Chyba pri inštalácii");
}
QString invalidBundleTitle()
{
    return QStringLiteral("Chyba");
}
QString notPossibleTitle()
{
    return QStringLiteral("Aktualizácia nie je možná");
}
QString checkFailedTitle()
{
    return QStringLiteral("Kontrola aktualizácií zlyhala");
}
QString noFeedTitle()
{
    return QStringLiteral("Aktualizácie");
}

QString noFeedText()
{
    return QStringLiteral("Toto zostavenie ") + kProduct +
           QStringLiteral(" nemá adresu aktualizácií: novú verziu prinesie nové zostavenie (make install) alebo "
                          "správca balíkov systému.");
}

QString upToDateText(const RunningVersion &running)
{
    return QStringLiteral("Verzia ") + running.version + QStringLiteral(" (build ") + QString::number(running.build) +
           QStringLiteral(") je najnovšia.");
}

QString unpackFailed()
{
    return QStringLiteral("Nepodarilo sa rozbaliť aktualizáciu.");
}
QString missingVersionFolder(const QString &version)
{
    return QStringLiteral("Aktualizácia neobsahuje priečinok verzie „") + version +
           QStringLiteral("“, v ktorom by mali byť všetky jej súbory.");
}

QString missingProgram(const QString &version)
{
    return QStringLiteral("V priečinku verzie „") + version + QStringLiteral("“ v aktualizácii chýba program „") +
           QLatin1String(InstallLayout::kProgramName) + QStringLiteral("“.");
}

QString notInstalled()
{
    return kProduct +
           QStringLiteral(" nebeží z inštalácie, ktorú možno aktualizovať (spustili ste ju priamo "
                          "z priečinka zostavenia alebo z rozbaleného archívu).\n\n"
                          "✅ Riešenie — stačí urobiť toto raz:\n"
                          "1. Ukončite ") +
           kProduct +
           QStringLiteral("\n2. Nainštalujte ju pre svojho používateľa príkazom „make install“ "
                          "(do ~/.local)\n3. Spustite ju z ponuky aplikácií\n\n"
                          "Od tejto chvíle bude automatická aktualizácia fungovať normálne.");
}

QString readOnlyLocation(const QString &manualPage)
{
    return kProduct +
           QStringLiteral(" je spustená z priečinka, do ktorého nemožno zapisovať.\n\n"
                          "Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local) "
                          "a spustite ju odtiaľ.\n\nManuálne stiahnutie: ") +
           manualPage;
}

QString packageManaged()
{
    return kProduct + QStringLiteral(" je nainštalovaná správcom balíkov systému.\n\n"
                                     "Aktualizujte ju cez správcu balíkov.");
}

QString withManualHint(const QString &description, const QString &manualPage)
{
    return description + QStringLiteral("\n\nSkúste aktualizovať manuálne z ") + manualPage + QLatin1Char('.');
}

QString checkFailed(const QString &reason)
{
    return QStringLiteral("Informácie o novej verzii sa nepodarilo načítať.\n\n") + reason;
}

QString noSignature()
{
    return QStringLiteral("Aktualizácia nie je podpísaná.");
}
QString badSignature()
{
    return QStringLiteral("Podpis aktualizácie nie je platný.");
}
QString notHttps()
{
    return QStringLiteral("Aktualizáciu možno stiahnuť len cez zabezpečené spojenie (https).");
}

QString unsafeEntry(const QString &name)
{
    return QStringLiteral("Aktualizácia obsahuje nebezpečnú položku: ") + name;
}

QString bundleTooLarge()
{
    return QStringLiteral("Aktualizácia je po rozbalení príliš veľká.");
}
QString downloadTooLarge()
{
    return QStringLiteral("Stiahnutý súbor je príliš veľký.");
}

namespace {
// "5,2 MB", or "740 kB" below a megabyte.
QString sizeText(qint64 bytes)
{
    if (bytes < 1048576)
        return QString::number((bytes + 1023) / 1024) + QStringLiteral(" kB");
    return QString::number(double(bytes) / 1048576.0, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) +
           QStringLiteral(" MB");
}
} // namespace

QString downloadInterrupted(qint64 received, qint64 expected)
{
    return QStringLiteral("Spojenie so serverom sa prerušilo, prišlo len %1 z %2. Skúste to znova neskôr.")
        .arg(sizeText(received), sizeText(expected));
}

QString downloadStalled(int seconds)
{
    return QStringLiteral("Server neposlal žiadne dáta %1 s, sťahovanie sa preto zastavilo. Skúste to znova neskôr.")
        .arg(seconds);
}

QString httpStatus(int status)
{
    return QStringLiteral("Server odpovedal stavom HTTP ") + QString::number(status) + QLatin1Char('.');
}

QString feedUnreadable()
{
    return QStringLiteral("Odpoveď servera nemá očakávaný tvar.");
}

QString backupFailed(const QString &message)
{
    return QStringLiteral("Záloha dát pred aktualizáciou sa nepodarila, aktualizácia preto nepokračuje.\n\n") + message;
}

QString launchFailed()
{
    return QStringLiteral("Nová verzia je nainštalovaná, ale nepodarilo sa ju spustiť. "
                          "Spustí sa pri ďalšom štarte.");
}

} // namespace tolm::update_texts
