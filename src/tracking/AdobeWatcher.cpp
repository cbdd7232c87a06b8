/*
 * Answers which document is open in the frontmost watched application without waiting. It tries
 * window titles first, then the open-file scanner's cached result for the same process and code,
 * then a name-only answer for the codes Cvn and Cap. Every answer, a miss included, leaves a
 * diagnostic line that the scheduler applies after the current call. Each call past the titles
 * also asks the scanner to refresh in the background, so a later call can find a result this one
 * lacked.
 */
#include "tracking/AdobeWatcher.h"

#include "platform/Clock.h"
#include "platform/TaskScheduler.h"
#include "tracking/ApplicationCodes.h"
#include "tracking/TitleParsers.h"
#include "tracking/WindowTitles.h"

#include <algorithm>

namespace tolm {

namespace {

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

} // namespace

AdobeWatcher::AdobeWatcher(const PlatformServices &platform, QStringList documentRoots, QObject *parent)
    : QObject(parent), m_platform(platform),
      m_scanner(*platform.openFiles, *platform.scheduler, *platform.clock, std::move(documentRoots))
{
}

std::optional<QString> AdobeWatcher::appCode(const RunningApplication &app) const { return creativeAppCode(app); }

QStringList AdobeWatcher::windowTitles(qint64 pid) const { return windowTitlesOfProcess(*m_platform.windows, pid); }

bool AdobeWatcher::isAnyCreativeAppRunning() const
{
    const QList<RunningApplication> apps = m_platform.workspace->runningApplications();
    return std::any_of(apps.cbegin(), apps.cend(), [](const RunningApplication &app) { return creativeAppCode(app).has_value(); });
}

void AdobeWatcher::setDiagnosticLater(QString text, bool clearCache)
{
    // Diagnostics are written after the current tick, as every other published change of the watcher.
    m_platform.scheduler->post(this, [this, text = std::move(text), clearCache] {
        // The signal fires only when the text changes, so repeated identical detections stay
        // quiet.
        if (m_lastDetectionInfo != text) {
            m_lastDetectionInfo = text;
            emit lastDetectionInfoChanged(m_lastDetectionInfo);
        }
        if (clearCache)
            m_scanner.clearCachedResult();
    });
}

std::optional<CreativeAppInfo> AdobeWatcher::currentInfo()
{
    const std::optional<RunningApplication> app = m_platform.workspace->frontmostApplication();
    if (!app)
        return std::nullopt;
    const std::optional<QString> code = appCode(*app);
    if (!code)
        return std::nullopt;

    const qint64 pid = app->pid;
    const QStringList titles = windowTitles(pid);
    for (const QString &title : titles) {
        if (auto info = parseTitle(*code, title)) {
            // A title match also clears the scanner's cached result, deferred together with the
            // diagnostic.
            setDiagnosticLater(*code + QStringLiteral(" ✓ AX  ") + quoted(title), true);
            return info;
        }
    }

    const QString key = OpenDocumentScanner::cacheKey(pid, *code);
    // The cache counts only when its key matches this process and code; it is read before the
    // refresh is requested, and the refresh never waits, so a new scan can help only a later call.
    const std::optional<CreativeAppInfo> cached =
        m_scanner.cachedKey() == key ? m_scanner.cachedResult() : std::nullopt;
    refreshLsofCache(pid, *code, key);
    if (cached) {
        setDiagnosticLater(*code + QStringLiteral(" ✓ lsof  ") + quoted(cached->projectName));
        return cached;
    }

    if (*code == QLatin1String("Cvn") || *code == QLatin1String("Cap")) {
        const bool canva = *code == QLatin1String("Cvn");
        // The application's own name serves as the project name, with a fixed name per code when
        // that name is empty.
        const QString name = !app->name.isEmpty() ? app->name : canva ? QStringLiteral("Canva") : QStringLiteral("CapCut");
        setDiagnosticLater((canva ? QStringLiteral("Cvn: cloud fallback → ") : QStringLiteral("Cap: fallback → ")) + quoted(name));
        return CreativeAppInfo{*code, name, std::nullopt, std::nullopt};
    }

    if (titles.isEmpty()) {
        setDiagnosticLater(*code + QStringLiteral(": žiadne okno — čakám na lsof…"));
    } else {
        QStringList shown;
        // At most the first two titles are quoted in the diagnostic, joined by " | ".
        for (const QString &title : titles.mid(0, 2))
            shown << quoted(title);
        setDiagnosticLater(*code + QStringLiteral(": no match — ") + shown.join(QStringLiteral(" | ")));
    }
    return std::nullopt;
}

void AdobeWatcher::refreshLsofCache(qint64 pid, const QString &code, const QString &key)
{
    m_scanner.refresh(pid, code, key);
}

} // namespace tolm
