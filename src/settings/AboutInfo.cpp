/*
 * Builds the about tab's version line and a fixed list of five diagnostic rows, each read from the
 * watcher or source passed in, or "—" when it is null.
 */
#include "settings/AboutInfo.h"

#include "model/KeyText.h"
#include "platform/BrowserTabSource.h"
#include "tracking/AdobeWatcher.h"
#include "tracking/FCPWatcher.h"

namespace tolm {

QString aboutVersionText(const QString &version)
{
    // QT_TRANSLATE_NOOP only marks the key for extraction; keyText looks it up.
    return keyText(QT_TRANSLATE_NOOP("keys", "app_version_format"))
        .arg(version.isEmpty() ? QStringLiteral("1.0") : version);
}

QList<QPair<QString, QString>> aboutDiagnostics(const FCPWatcher *fcp, const AdobeWatcher *adobe,
                                                const BrowserTabSource *browserTabs)
{
    const QString none = QStringLiteral("—");
    // The browser row also falls back to "—" when the source reports an empty reason.
    const QString browser = browserTabs ? browserTabs->unavailableReason() : QString();
    // Labels are shown as they are: they name the engine's own detection steps.
    return {
        {QStringLiteral("FCP metóda"), fcp ? fcp->lastDetectionMethod() : none},
        {QStringLiteral("FCP okno"), fcp ? fcp->lastWindowTitle() : none},
        {QStringLiteral("Otvorené súbory (kandidáti)"), fcp ? fcp->lastLsofCandidates() : none},
        {QStringLiteral("Adobe detekcia"), adobe ? adobe->lastDetectionInfo() : none},
        {QStringLiteral("Karty prehliadača"), browser.isEmpty() ? none : browser},
    };
}

} // namespace tolm
