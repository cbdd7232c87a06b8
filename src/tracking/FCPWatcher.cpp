/*
 * Follows Final Cut Pro's launch, quit and activation through workspace signals and, while it
 * runs, polls a detection pass on a worker whose result is applied back on the main thread. The
 * workspace handlers only post work through the scheduler, so every state change happens in a
 * posted task. A run generation, raised on each launch and quit, lets the completion task drop
 * results of passes started in an earlier run, and m_passRunning keeps passes from overlapping.
 * apply compares each field with the stored value and emits a signal only when something changed.
 */
#include "tracking/FCPWatcher.h"

#include "platform/Clock.h"
#include "tracking/ApplicationCodes.h"
#include "tracking/FCPDetectionPass.h"

namespace tolm {

namespace {

bool isFinalCut(const RunningApplication &app) { return app.bundleId == QLatin1String(kFinalCutBundleId); }

} // namespace

FCPWatcher::FCPWatcher(const PlatformServices &platform, QString preferencesFile, QObject *parent)
    : QObject(parent), m_platform(platform), m_preferencesFile(std::move(preferencesFile))
{
}

FCPWatcher::~FCPWatcher() { stopPolling(); }

void FCPWatcher::start()
{
    // Connections are made once; calling start again only rechecks the running applications.
    if (!m_started) {
        m_started = true;
        connect(m_platform.workspace, &Workspace::applicationLaunched, this, &FCPWatcher::appLaunched);
        connect(m_platform.workspace, &Workspace::applicationTerminated, this, &FCPWatcher::appTerminated);
        connect(m_platform.workspace, &Workspace::applicationActivated, this, &FCPWatcher::appActivated);
    }
    // Only the first Final Cut Pro entry found is used; running and active state are set in a
    // posted task, while polling starts at once.
    for (const RunningApplication &app : m_platform.workspace->runningApplications()) {
        if (!isFinalCut(app))
            continue;
        const bool active = app.active;
        m_platform.scheduler->post(this, [this, active] {
            setRunning(true);
            setActive(active);
        });
        startPolling();
        return;
    }
}

void FCPWatcher::appLaunched(const RunningApplication &app)
{
    if (!isFinalCut(app))
        return;
    // The generation is raised before polling starts, so a pass from a previous run that reports
    // later is discarded.
    m_platform.scheduler->post(this, [this] {
        ++m_runGeneration;
        setRunning(true);
        startPolling();
    });
}

void FCPWatcher::appTerminated(const RunningApplication &app)
{
    if (!isFinalCut(app))
        return;
    // Raising the generation here means a pass still in flight cannot bring the cleared project
    // name back.
    m_platform.scheduler->post(this, [this] {
        ++m_runGeneration;
        setRunning(false);
        setActive(false);
        if (m_currentProjectName) {
            m_currentProjectName.reset();
            emit projectChanged();
        }
        stopPolling();
    });
}

void FCPWatcher::appActivated(const RunningApplication &app)
{
    // Activation of any other application means Final Cut Pro is no longer in front.
    const bool active = isFinalCut(app);
    m_platform.scheduler->post(this, [this, active] { setActive(active); });
}

void FCPWatcher::startPolling()
{
    // Cancelling first keeps a single timer even when start and a launch both reach here.
    stopPolling();
    m_pollTimer = m_platform.scheduler->repeating(this, kPollInterval, [this] { pollTick(); });
    pollTick();
}

void FCPWatcher::stopPolling()
{
    if (m_pollTimer)
        m_platform.scheduler->cancel(m_pollTimer);
    m_pollTimer = 0;
}

std::optional<qint64> FCPWatcher::fcpPid() const
{
    for (const RunningApplication &app : m_platform.workspace->runningApplications())
        if (isFinalCut(app))
            return app.pid;
    return std::nullopt;
}

void FCPWatcher::pollTick()
{
    // A tick that finds a pass under way is skipped, not queued; the next timer tick tries again.
    if (m_passRunning)
        return;
    m_passRunning = true;

    // The input is filled on the main thread and captured by copy into the background lambda;
    // fcpPid is absent when Final Cut Pro is no longer listed.
    FCPPassInput input;
    input.windows = m_platform.windows;
    input.openFiles = m_platform.openFiles;
    input.preferencesFile = m_preferencesFile;
    input.fcpPid = fcpPid();
    // Milliseconds since the epoch as fractional seconds, e.g. 1500 ms gives 1.5.
    input.nowSeconds = double(m_platform.clock->now().toMSecsSinceEpoch()) / 1000.0;
    const quint64 generation = m_runGeneration;

    m_platform.scheduler->runInBackground(this, [this, input, generation]() -> TaskScheduler::Task {
        FCPPassResult result = runFCPDetectionPass(input);
        // The completion task clears m_passRunning even for a stale generation, so polling is
        // never blocked by a dropped result.
        return [this, result = std::move(result), generation] {
            m_passRunning = false;
            if (generation == m_runGeneration)
                apply(result);
        };
    });
}

void FCPWatcher::apply(const FCPPassResult &result)
{
    if (m_openLibraryPaths != result.libraryPaths) {
        m_openLibraryPaths = result.libraryPaths;
        emit openLibraryPathsChanged();
    }
    bool diagnostics = false;
    // setText records whether any diagnostic text changed, so diagnosticsChanged is emitted at
    // most once per result.
    const auto setText = [&diagnostics](QString &field, const QString &value) {
        if (field != value) {
            field = value;
            diagnostics = true;
        }
    };
    if (result.windowTitleText)
        setText(m_lastWindowTitle, *result.windowTitleText);
    if (result.candidatesText)
        setText(m_lastLsofCandidates, *result.candidatesText);

    bool project = false;
    // noLibrary clears both names but signals only if one was set; a result with neither noLibrary
    // nor a project name leaves the names and the method text unchanged.
    if (result.noLibrary) {
        project = m_currentProjectName.has_value() || m_currentEventName.has_value();
        m_currentProjectName.reset();
        m_currentEventName.reset();
        setText(m_lastDetectionMethod, result.method);
    } else if (result.projectName) {
        setText(m_lastDetectionMethod, result.method);
        if (m_currentProjectName != result.projectName) {
            m_currentProjectName = result.projectName;
            project = true;
        }
        if (m_currentEventName != result.eventName) {
            m_currentEventName = result.eventName;
            project = true;
        }
    }
    if (diagnostics)
        emit diagnosticsChanged();
    if (project)
        emit projectChanged();
}

void FCPWatcher::setRunning(bool running)
{
    // Emitting only on a real change keeps repeated posts from start and launch from signalling
    // twice.
    if (m_isFCPRunning == running)
        return;
    m_isFCPRunning = running;
    emit runningChanged(running);
}

void FCPWatcher::setActive(bool active)
{
    if (m_fcpIsActive == active)
        return;
    m_fcpIsActive = active;
    emit activeChanged(active);
}

} // namespace tolm
