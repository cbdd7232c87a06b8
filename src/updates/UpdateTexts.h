#pragma once

#include <QString>
#include <QStringList>

namespace tolm {

struct AppRelease;
struct RunningVersion;

// The update checker's texts, in the interface language.
namespace update_texts {

// The offer.
QString offerTitle(const AppRelease &release); // "Dostupná nová verzia FENNRO Tolm 1.5"
QString offerText(const AppRelease &release);  // the release notes, or the default text
QString updateNowButton();                     // "Aktualizovať teraz"
QString skipButton();                          // "Preskočiť túto verziu"
QString laterButton();                         // "Neskôr"
// Added to the offer when this copy cannot replace itself (the package manager owns it).
QString packageManagerNote();

// The download window.
QString windowTitle(const AppRelease &release); // "Aktualizácia FENNRO Tolm 1.5"
QString downloading();                          // "Sťahujem aktualizáciu…"
QString downloadProgress(qint64 written, qint64 expected);
QString unpacking(); // "Rozbaľujem a inštalujem…"
QString backingUp();
QString installing();   // "Inštalujem aktualizáciu…"
QString cancelButton(); // "Zrušiť"

// Info alerts: titles.
QString upToDateTitle();
QString downloadErrorTitle();
QString installErrorTitle();
QString invalidBundleTitle();
QString notPossibleTitle();
QString checkFailedTitle();
QString noFeedTitle();

// Info alerts: texts.
QString upToDateText(const RunningVersion &running);
QString noFeedText(); // a build without an update feed
QString unpackFailed();  // "Nepodarilo sa rozbaliť aktualizáciu."
// The bundle is not one folder named after the version, or that folder lacks the program.
QString missingVersionFolder(const QString &version);
QString missingProgram(const QString &version);
QString notInstalled();
QString readOnlyLocation(const QString &manualPage);
QString packageManaged();
QString withManualHint(const QString &description, const QString &manualPage);
QString checkFailed(const QString &reason);

// Reasons (the descriptions inside the alerts).
QString noSignature();
QString badSignature();
QString notHttps();
QString unsafeEntry(const QString &name);
QString bundleTooLarge();
QString downloadTooLarge();
// The connection ended before the announced size had arrived.
QString downloadInterrupted(qint64 received, qint64 expected);
// Nothing arrived for `seconds`.
QString downloadStalled(int seconds);
QString httpStatus(int status);
QString feedUnreadable();
QString backupFailed(const QString &message);
QString launchFailed();

} // namespace update_texts
} // namespace tolm
