#include "tracking/AdobeWatcher.h"

#include "platform/Clock.h"
#include "platform/TaskScheduler.h"
#include "tracking/ApplicationCodes.h"
#include "tracking/CreativeOpenFiles.h"
#include "tracking/TitleParsers.h"
#include "tracking/WindowTitles.h"

#include <algorithm>

namespace tolm {

namespace {

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

} // namespace

AdobeWatcher::AdobeWatcher(const PlatformServices &platform, QObject *parent) : QObject(parent), m_platform(platform) {}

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
        if (m_lastDetectionInfo != text) {
            m_lastDetectionInfo = text;
            emit lastDetectionInfoChanged(m_lastDetectionInfo);
        }
        if (clearCache)
            m_lsofCache.reset();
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
            setDiagnosticLater(*code + QStringLiteral(" ✓ AX  ") + quoted(title), true);
            return info;
        }
    }

    const QString key = QString::number(pid) + QLatin1Char(':') + *code;
    const std::optional<CreativeAppInfo> cached = m_lsofCacheKey == key ? m_lsofCache : std::nullopt;
    refreshLsofCache(pid, *code, key);
    if (cached) {
        setDiagnosticLater(*code + QStringLiteral(" ✓ lsof  ") + quoted(cached->projectName));
        return cached;
    }

    if (*code == QLatin1String("Cvn") || *code == QLatin1String("Cap")) {
        const bool canva = *code == QLatin1String("Cvn");
        const QString name = !app->name.isEmpty() ? app->name : canva ? QStringLiteral("Canva") : QStringLiteral("CapCut");
        setDiagnosticLater((canva ? QStringLiteral("Cvn: cloud fallback → ") : QStringLiteral("Cap: fallback → ")) + quoted(name));
        return CreativeAppInfo{*code, name, std::nullopt, std::nullopt};
    }

    if (titles.isEmpty()) {
        setDiagnosticLater(*code + QStringLiteral(": žiadne okno — čakám na lsof…"));
    } else {
        QStringList shown;
        for (const QString &title : titles.mid(0, 2))
            shown << quoted(title);
        setDiagnosticLater(*code + QStringLiteral(": no match — ") + shown.join(QStringLiteral(" | ")));
    }
    return std::nullopt;
}

void AdobeWatcher::refreshLsofCache(qint64 pid, const QString &code, const QString &key)
{
    const QDateTime now = m_platform.clock->now();
    const bool fresh = key == m_lsofCacheKey && m_lsofLastRun.isValid()
        && m_lsofLastRun.msecsTo(now) <= qint64(kScanFreshness * 1000.0);
    if (m_lsofRunning || fresh)
        return;
    m_lsofRunning = true;

    const OpenFileSource *openFiles = m_platform.openFiles;
    m_platform.scheduler->runInBackground(this, [this, openFiles, pid, code, key]() -> TaskScheduler::Task {
        std::optional<CreativeAppInfo> result = scanOpenDocuments(*openFiles, pid, code);
        return [this, result = std::move(result), key] {
            m_lsofCache = result;
            m_lsofCacheKey = key;
            m_lsofLastRun = m_platform.clock->now();
            m_lsofRunning = false;
        };
    });
}

} // namespace tolm
