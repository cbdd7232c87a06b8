#pragma once

#include "platform/PlatformServices.h"
#include "platform/Workspace.h"
#include "tracking/CreativeAppInfo.h"
#include "tracking/OpenDocumentScanner.h"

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
    // `documentRoots`: where the open-file scan looks for documents (see userDocumentRoots()).
    AdobeWatcher(const PlatformServices &platform, QStringList documentRoots, QObject *parent = nullptr);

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
    const OpenDocumentScanner &openDocumentScanner() const { return m_scanner; }

signals:
    void lastDetectionInfoChanged(const QString &text);

private:
    void setDiagnosticLater(QString text, bool clearCache = false);

    PlatformServices m_platform;
    QString m_lastDetectionInfo = QStringLiteral("—");
    OpenDocumentScanner m_scanner;
};

} // namespace tolm
