#pragma once

#include "platform/PlatformServices.h"
#include "platform/TaskScheduler.h"
#include "platform/Workspace.h"

#include <QObject>
#include <QStringList>

#include <optional>

namespace tolm {

struct FCPPassResult;

// Follows Final Cut Pro: whether it runs and is in front, the project open in it and the library that
// holds it (published as the event name), the libraries it has open, and three diagnostic texts.
//
// While Final Cut Pro runs a detection pass starts every 2 seconds on a worker thread; passes run one
// at a time (a poll that finds a pass still under way starts none), and the result of a pass that
// started before Final Cut Pro quit or relaunched is dropped, so a name never comes back after the
// application has gone. All published values change on the main thread.
class FCPWatcher : public QObject {
    Q_OBJECT
public:
    // `preferencesFile`: Final Cut Pro's preference file listing its open libraries.
    FCPWatcher(const PlatformServices &platform, QString preferencesFile, QObject *parent = nullptr);
    ~FCPWatcher() override;

    static constexpr double kPollInterval = 2.0;

    // Follows the workspace's signals and, when Final Cut Pro already runs, starts polling.
    void start();
    void appLaunched(const RunningApplication &app);
    void appTerminated(const RunningApplication &app);
    void appActivated(const RunningApplication &app);
    // Replaces the poll timer and starts a pass at once.
    void startPolling();
    // Starts one detection pass unless one is under way.
    void pollTick();

    bool isFCPRunning() const { return m_isFCPRunning; }
    bool fcpIsActive() const { return m_fcpIsActive; }
    std::optional<QString> currentProjectName() const { return m_currentProjectName; }
    std::optional<QString> currentEventName() const { return m_currentEventName; }
    QStringList openLibraryPaths() const { return m_openLibraryPaths; }
    QString lastDetectionMethod() const { return m_lastDetectionMethod; }
    QString lastWindowTitle() const { return m_lastWindowTitle; }
    QString lastLsofCandidates() const { return m_lastLsofCandidates; }
    bool isPolling() const { return m_pollTimer != 0; }
    bool passRunning() const { return m_passRunning; }

signals:
    void runningChanged(bool running);
    void activeChanged(bool active);
    void projectChanged();
    void openLibraryPathsChanged();
    void diagnosticsChanged();

private:
    void apply(const FCPPassResult &result);
    void setRunning(bool running);
    void setActive(bool active);
    void stopPolling();
    std::optional<qint64> fcpPid() const;

    PlatformServices m_platform;
    QString m_preferencesFile;
    bool m_started = false;
    bool m_isFCPRunning = false;
    bool m_fcpIsActive = false;
    std::optional<QString> m_currentProjectName;
    std::optional<QString> m_currentEventName;
    QStringList m_openLibraryPaths;
    QString m_lastDetectionMethod = QStringLiteral("—");
    QString m_lastWindowTitle = QStringLiteral("—");
    QString m_lastLsofCandidates = QStringLiteral("—");
    TaskScheduler::TimerId m_pollTimer = 0;
    bool m_passRunning = false;
    // Changes whenever Final Cut Pro launches or quits; a pass publishes only within its own run.
    quint64 m_runGeneration = 0;
};

} // namespace tolm
