#pragma once

#include "platform/PlatformServices.h"
#include "platform/Workspace.h"
#include "tracking/CreativeAppInfo.h"

#include <QDateTime>
#include <QObject>

#include <optional>

namespace tolm {

// Tells which document is open in the creative or office application in front (every watched
// application except Final Cut Pro and the browsers): its window titles first, then the result of the
// last open-file scan of that process, then, for Canva and CapCut, the application's own name.
// Leaves a one-line diagnostic of each answer in lastDetectionInfo().
class AdobeWatcher : public QObject {
    Q_OBJECT
public:
    explicit AdobeWatcher(const PlatformServices &platform, QObject *parent = nullptr);

    // Seconds after a finished scan during which the same process and code are not scanned again.
    static constexpr double kScanFreshness = 4.0;

    // The detection for the application in front; never waits for background work.
    std::optional<CreativeAppInfo> currentInfo();
    // The application code of `app`, or none when it is not a watched application.
    std::optional<QString> appCode(const RunningApplication &app) const;
    // The window titles of a process in the order they are tried.
    QStringList windowTitles(qint64 pid) const;
    // True when a watched application runs (Final Cut Pro and the browsers do not count).
    bool isAnyCreativeAppRunning() const;
    // Starts a background scan of the open files of `pid` unless one runs or the cached one for `key`
    // is fresh. Returns at once.
    void refreshLsofCache(qint64 pid, const QString &code, const QString &key);

    QString lastDetectionInfo() const { return m_lastDetectionInfo; }
    std::optional<CreativeAppInfo> lsofCache() const { return m_lsofCache; }
    QString lsofCacheKey() const { return m_lsofCacheKey; }
    bool lsofRunning() const { return m_lsofRunning; }

signals:
    void lastDetectionInfoChanged(const QString &text);

private:
    void setDiagnosticLater(QString text, bool clearCache = false);

    PlatformServices m_platform;
    QString m_lastDetectionInfo = QStringLiteral("—");
    std::optional<CreativeAppInfo> m_lsofCache;
    QString m_lsofCacheKey;
    QDateTime m_lsofLastRun; // invalid: never
    bool m_lsofRunning = false;
};

} // namespace tolm
