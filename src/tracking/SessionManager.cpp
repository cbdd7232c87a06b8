/*
 * Drives tracking: a repeating tick checks, in a fixed order, a document in a watched application,
 * then a project of the FCP watcher, then a browser tab, and opens, keeps or ends a WorkSession on
 * the matching project. Every change of the current session goes through setCurrent, which also
 * refreshes the cross-thread RunningSessionMark. Heartbeats written to preferences record how far
 * the running session got and which ended sessions are not yet stored, so the next start can close
 * what a crash left open. Idle, sleep and wake, a grace period once the document leaves the front,
 * a live timer for the shown totals and a delayed reminder to save untitled documents all run
 * through the same scheduler.
 */
#include "tracking/SessionManager.h"

#include "model/AppSettings.h"
#include "model/FCPProject.h"
#include "model/ModelContext.h"
#include "model/NormalizedText.h"
#include "model/WorkSession.h"
#include "platform/Clock.h"
#include "platform/PowerEvents.h"
#include "platform/UserNotifier.h"
#include "platform/Workspace.h"
#include "tracking/AdobeWatcher.h"
#include "tracking/ApplicationCodes.h"
#include "tracking/BrowserWatcher.h"
#include "tracking/EngineHooks.h"
#include "tracking/EngineLog.h"
#include "tracking/FCPWatcher.h"
#include "tracking/IdleDetector.h"
#include "tracking/ProjectNameRules.h"
#include "tracking/ProjectResolution.h"
#include "tracking/SessionHeartbeat.h"
#include "tracking/StartupMaintenance.h"
#include "tracking/TextRules.h"
#include "tracking/UntitledNotification.h"

#include <cmath>

namespace tolm {

namespace {

double secondsBetween(const QDateTime &from, const QDateTime &to) { return double(from.msecsTo(to)) / 1000.0; }

// Active seconds of a running session at `now`: its span less its idle total, never below 0.
double runningSeconds(const WorkSession &session, const QDateTime &now)
{
    const double active = secondsBetween(session.startedAt(), now) - session.totalIdle();
    return active > 0 ? active : 0.0;
}

} // namespace

SessionManager::SessionManager(const Services &services, QObject *parent) : QObject(parent), m_s(services)
{
    // Any successful save of the context lets storeSaved drop the heartbeats of ends that are now
    // stored.
    connect(m_s.context, &ModelContext::saved, this, &SessionManager::storeSaved);
}

SessionManager::~SessionManager()
{
    // Both callbacks capture this, so they are cleared before the manager goes.
    m_s.idle->onIdleStarted = nullptr;
    m_s.idle->onIdleEnded = nullptr;
    TaskScheduler &scheduler = *m_s.platform.scheduler;
    // A zero id means nothing is pending; only live timers and tasks are cancelled.
    for (TaskScheduler::TimerId id : {m_liveTimer, m_syncTimer, m_gracePeriodTimer, m_untitledReminderTask})
        if (id)
            scheduler.cancel(id);
}

QDateTime SessionManager::now() const { return m_s.platform.clock->now(); }

// For sums and comparisons, which need no local time (see Clock::nowUtc()).
QDateTime SessionManager::nowUtc() const { return m_s.platform.clock->nowUtc(); }

bool SessionManager::save(const char *what)
{
    // Failures are logged; only endSession uses the result, to decide whether an end must be kept
    // as a heartbeat.
    if (m_s.context->save())
        return true;
    qCWarning(lcEngine) << "could not save the store after" << what;
    return false;
}

// ---- start and quit ----

void SessionManager::start()
{
    TaskScheduler &scheduler = *m_s.platform.scheduler;

    m_s.fcpWatcher->start();
    if (m_s.backups)
        m_s.backups->start();

    // The handling is posted rather than run inside the callback, so idleStarted and idleEnded run
    // on the manager's scheduler between ticks.
    m_s.idle->onIdleStarted = [this, &scheduler](const QDateTime &lastInput) {
        scheduler.post(this, [this, lastInput] { idleStarted(lastInput); });
    };
    m_s.idle->onIdleEnded = [this, &scheduler](const QDateTime &at) {
        scheduler.post(this, [this, at] { idleEnded(at); });
    };

    if (PowerEvents *power = m_s.platform.power) {
        connect(power, &PowerEvents::aboutToSleep, this, &SessionManager::systemWillSleep);
        connect(power, &PowerEvents::woke, this, &SessionManager::systemDidWake);
    }

    Preferences &preferences = m_s.settings->preferences();
    // The heartbeats go only once the sessions they close are saved.
    if (closeOpenSessions(*m_s.context, readSessionHeartbeats(preferences), now(), kMinimumSessionSeconds))
        clearSessionHeartbeats(preferences);
    // These run before the first tick, so no session of this run exists while stored names are
    // rewritten.
    normalizeProjectNames(*m_s.context);
    cleanBlenderProjectNames(*m_s.context);

    // Delayed so that the watcher started above has kLibraryGroupsDelay to see open libraries.
    scheduler.singleShot(this, kLibraryGroupsDelay, [this] { assignEventsFromLibraries(); });

    m_s.idle->start();

    m_syncTimer = scheduler.repeating(this, kTickInterval, [this] { tick(); });

    if (UserNotifier *notifier = m_s.platform.notifier) {
        connect(notifier, &UserNotifier::actionInvoked, this, &SessionManager::notificationActionInvoked);
        notifier->setCategories({untitledReminderCategory()});
        // Posted, so the authorisation request runs after start() has returned.
        scheduler.post(this, [notifier] { notifier->requestAuthorization(); });
    }
}

void SessionManager::shutdown()
{
    TaskScheduler &scheduler = *m_s.platform.scheduler;
    // The grace timer goes first so it cannot fire and end a session after shutdown.
    cancelGracePeriod();
    endSession();
    if (m_syncTimer)
        scheduler.cancel(m_syncTimer);
    m_syncTimer = 0;
    m_s.idle->stop();
    // Compared first so an already idle state emits no extra sessionStateChanged.
    if (m_trackingState != TrackingState::idle())
        setTrackingState(TrackingState::idle());
}

void SessionManager::assignEventsFromLibraries()
{
    const QStringList libraries = m_s.fcpWatcher->openLibraryPaths();
    if (libraries.isEmpty())
        return;
    // projectLibraryTable runs in the background; only the returned task touches the context.
    m_s.platform.scheduler->runInBackground(this, [this, libraries]() -> TaskScheduler::Task {
        QHash<QString, QString> table = projectLibraryTable(libraries);
        return [this, table = std::move(table)] { assignEventsFromTable(*m_s.context, table); };
    });
}

// ---- the tick ----

void SessionManager::tick()
{
    m_s.browserWatcher->refresh();
    syncTick();
    // While a session runs the live timer keeps the total current; without one the tick does, so a
    // turn of the day still shows.
    if (!m_currentSession)
        setTodayTotal(computeTodayTotal(nowUtc()));
}

void SessionManager::syncTick()
{
    // idleStarted has already ended the session, and nothing opens a new one until idleEnded
    // clears this flag.
    if (m_userIsIdle)
        return;

    // 1. A document in a creative or office application. Names come from other applications' titles and
    // file names: control characters in them never reach a project.
    if (std::optional<CreativeAppInfo> info = m_s.adobeWatcher->currentInfo()) {
        info->projectName = text::withoutControlCharacters(info->projectName);
        info->eventName = text::withoutControlCharacters(info->eventName);
        // Cancelled before the name is judged: even a rejected title in front, such as a dialog,
        // keeps the running session from entering the grace period.
        cancelGracePeriod();
        if (isRejectedProjectName(info->projectName))
            return;
        // Same project as now: a session opens only if none runs, as after idle ended it. Another
        // project ends the current session before the new one begins.
        if (m_currentProject && isProjectOfDetection(*m_currentProject, info->projectName, info->source)) {
            if (!m_currentSession)
                beginSession(info->projectName, info->eventName, info->source, info->filePath);
            return;
        }
        if (m_currentSession)
            endSession();
        beginSession(info->projectName, info->eventName, info->source, info->filePath);
        return;
    }

    // 2. A project in Final Cut Pro.
    const FCPWatcher &fcp = *m_s.fcpWatcher;
    const bool fcpRunning = fcp.isFCPRunning();
    const std::optional<QString> fcpName = text::withoutControlCharacters(fcp.currentProjectName());
    // All three are needed: a project name with the application in the background falls through to
    // the later steps.
    if (fcpRunning && fcp.fcpIsActive() && fcpName) {
        cancelGracePeriod();
        const std::optional<QString> event = text::withoutControlCharacters(fcp.currentEventName());
        if (isRejectedProjectName(*fcpName))
            return;
        const QString code = QStringLiteral("FCP");
        if (m_currentProject && isProjectOfDetection(*m_currentProject, *fcpName, code)) {
            if (!m_currentSession) {
                beginSession(*fcpName, event, code, std::nullopt);
                return;
            }
            // Only this source fills in a missing group while a session runs, saving it at once;
            // new projects get their group through resolveProject.
            if (!m_currentProject->eventName() && event) {
                m_currentProject->setEventName(*event);
                save("filling in a group");
            }
            return;
        }
        if (m_currentSession)
            endSession();
        beginSession(*fcpName, event, code, std::nullopt);
        return;
    }

    // 3. A browser tab that matches a project's URL pattern.
    if (m_s.browserWatcher->isBrowserActive()) {
        if (const ProjectPtr project = m_s.browserWatcher->matchingProject()) {
            cancelGracePeriod();
            // Compared by id, since the project was found by its URL pattern rather than by a
            // name.
            if (m_currentProject && m_currentProject->id() == project->id()) {
                if (!m_currentSession)
                    beginSession(project);
                return;
            }
            if (m_currentSession)
                endSession();
            beginSession(project);
            return;
        }
    }

    // 4. Nothing trackable in front.
    if (m_currentSession && m_currentProject && m_currentProject->urlPattern()) {
        // A session on a URL-pattern project always enters the grace period here, before the
        // application checks below could end it at once.
        if (!m_isInGracePeriod)
            startGracePeriod();
        return;
    }
    const std::optional<RunningApplication> front = m_s.platform.workspace->frontmostApplication();
    const bool frontIsWatched = front && m_s.adobeWatcher->appCode(*front).has_value();
    // Nothing watched is running or in front: the session ends at once, without a grace period.
    if (!fcpRunning && !frontIsWatched && !m_s.adobeWatcher->isAnyCreativeAppRunning()) {
        cancelGracePeriod();
        if (m_currentSession)
            endSession();
        setTrackingState(TrackingState::idle());
        return;
    }
    // A watched application is still around but shows nothing trackable: a running session enters
    // the grace period; without one the state is set idle again.
    if (m_currentSession && !m_isInGracePeriod)
        startGracePeriod();
    else if (!m_currentSession && !m_isInGracePeriod)
        setTrackingState(TrackingState::idle());
}

// ---- sessions ----

void SessionManager::beginSession(const QString &name, const std::optional<QString> &groupName, const QString &appCode,
                                  const std::optional<QString> &filePath)
{
    // A new project is inserted but not saved by resolveProject; the save in openSession stores it
    // with the session.
    const ProjectPtr project = resolveProject(*m_s.context, name, groupName, appCode, filePath, *m_s.platform.clock);
    if (!project)
        return;
    openSession(project);
    // The detected name decides whether a reminder is scheduled; when it fires, the current
    // project's name is checked again.
    scheduleUntitledReminder(toNfc(name));
    startLiveTimer();
    updateTrackingState();
}

// Projects found by URL pattern get no untitled reminder.
void SessionManager::beginSession(const ProjectPtr &project)
{
    if (!project || project->isIgnored())
        return;
    openSession(project);
    startLiveTimer();
    updateTrackingState();
}

void SessionManager::openSession(const ProjectPtr &project)
{
    // In UTC, as the store gives back every session: the running time is counted from it every second.
    const QDateTime start = nowUtc();
    const SessionPtr session = WorkSession::create(project, start);
    m_s.context->insert(session);
    save("beginning a session");
    setCurrent(project, session);
    // Forced, so the new session has a heartbeat at once rather than after the interval.
    writeHeartbeatIfDue(true, start);
}

void SessionManager::endSession() { endSession(false); }

void SessionManager::releaseSession(const SessionPtr &session)
{
    if (!session || session != m_currentSession)
        return;
    // As after a switch away: no grace period is left running for a session that has ended, the state
    // turns idle, and the next tick tracks whatever is in front.
    cancelGracePeriod();
    // byUser keeps the session however short and offers no quick note.
    endSession(true);
    setTrackingState(TrackingState::idle());
}

void SessionManager::endSession(bool byUser)
{
    if (!m_currentSession)
        return;
    const SessionPtr session = m_currentSession;
    session->setEndedAt(now());
    const double active = secondsBetween(session->startedAt(), now()) - session->totalIdle();
    // A negative or NaN result becomes 0, so such a session counts as too short and is deleted
    // unless the user ended it.
    session->setActiveDuration(active >= 0 && !std::isnan(active) ? active : 0.0);

    // The user ending it (to edit or delete it) keeps it however short, and is asked for no quick note:
    // the edit sheet has its own note field.
    bool saved = false;
    if (!byUser && session->activeDuration() < kMinimumSessionSeconds) {
        m_s.context->remove(session);
        saved = save("deleting a short session");
    } else {
        saved = save("ending a session");
        const ProjectPtr &project = session->project();
        // A quick note is offered only for a project whose name is the same as its application
        // code, and only when enabled in the settings.
        if (!byUser && project && text::sameName(project->name(), project->appSource())
            && m_s.settings->quickNoteEnabled())
            setPendingQuickNoteSession(session);
    }

    // Dropping the current session also cancels its pending reminder and dismisses a panel already
    // shown.
    setCurrent(nullptr, nullptr);
    if (m_untitledReminderTask)
        m_s.platform.scheduler->cancel(m_untitledReminderTask);
    m_untitledReminderTask = 0;
    if (m_s.reminderPanel)
        m_s.reminderPanel->dismiss();
    stopLiveTimer();
    // Until the end is in the store, a heartbeat is what a start after a crash closes the session at: it
    // stays, moved to the end, whatever session begins next.
    if (!saved)
        m_unsavedEnds.append(SessionHeartbeat{session->id(), *session->endedAt()});
    // An end that did not save is kept as a heartbeat entry until storeSaved clears it; the
    // invalid time stops a running entry until the next session forces one.
    m_lastHeartbeat = QDateTime();
    writeHeartbeats();
}

void SessionManager::storeSaved()
{
    // A save writes every change waiting in memory: the ends that could not be saved before are in.
    if (m_unsavedEnds.isEmpty())
        return;
    // Cleared as a whole, not per session, because any save writes all pending changes.
    m_unsavedEnds.clear();
    writeHeartbeats();
}

void SessionManager::markRunningSession()
{
    std::optional<RunningSessionMark::Session> running;
    if (m_currentSession)
        running = RunningSessionMark::Session{m_currentSession->id(), m_currentSession->startedAt(),
                                              m_currentSession->totalIdle()};
    m_runningMark.set(running);
}

void SessionManager::writeHeartbeats()
{
    std::optional<SessionHeartbeat> running;
    // An invalid m_lastHeartbeat writes no running entry; the unsaved ends are written either way.
    if (m_currentSession && m_lastHeartbeat.isValid())
        running = SessionHeartbeat{m_currentSession->id(), m_lastHeartbeat};
    writeSessionHeartbeats(m_s.settings->preferences(), running, m_unsavedEnds);
}

void SessionManager::setCurrent(const ProjectPtr &project, const SessionPtr &session)
{
    // An unchanged pair updates no mark and emits nothing.
    if (m_currentProject == project && m_currentSession == session)
        return;
    m_currentProject = project;
    m_currentSession = session;
    markRunningSession();
    emit currentSessionChanged();
}

void SessionManager::setPendingQuickNoteSession(const SessionPtr &session)
{
    if (m_pendingQuickNoteSession == session)
        return;
    m_pendingQuickNoteSession = session;
    emit pendingQuickNoteSessionChanged();
}

// ---- grace period ----

void SessionManager::startGracePeriod()
{
    // Zero or less means no grace: the session ends at once.
    const double grace = double(m_s.settings->fcpGracePeriodMinutes()) * 60.0;
    if (grace <= 0) {
        endSession();
        setTrackingState(TrackingState::idle());
        return;
    }
    setGrace(true);
    // Any earlier timer is replaced, so only one can end the session.
    if (m_gracePeriodTimer)
        m_s.platform.scheduler->cancel(m_gracePeriodTimer);
    m_gracePeriodTimer = m_s.platform.scheduler->singleShot(this, grace, [this] {
        m_gracePeriodTimer = 0;
        setGrace(false);
        endSession();
        setTrackingState(TrackingState::idle());
    });
}

void SessionManager::cancelGracePeriod()
{
    if (m_gracePeriodTimer)
        m_s.platform.scheduler->cancel(m_gracePeriodTimer);
    m_gracePeriodTimer = 0;
    setGrace(false);
}

void SessionManager::setGrace(bool inGrace)
{
    if (m_isInGracePeriod == inGrace)
        return;
    m_isInGracePeriod = inGrace;
    emit gracePeriodChanged(inGrace);
}

// ---- live state ----

void SessionManager::startLiveTimer()
{
    stopLiveTimer();
    m_liveTimer = m_s.platform.scheduler->repeating(this, kLiveInterval, [this] { updateTrackingState(); });
}

void SessionManager::stopLiveTimer()
{
    if (m_liveTimer)
        m_s.platform.scheduler->cancel(m_liveTimer);
    m_liveTimer = 0;
}

void SessionManager::updateTrackingState()
{
    const QDateTime current = nowUtc();
    setTodayTotal(computeTodayTotal(current));
    if (m_currentSession) {
        m_trackingState = TrackingState::tracking(runningSeconds(*m_currentSession, current));
        markRunningSession(); // its start or idle time may have been edited
        writeHeartbeatIfDue(false, current);
    } else {
        m_trackingState = TrackingState::idle();
    }
    emit sessionStateChanged(m_trackingState);
}

void SessionManager::setTrackingState(const TrackingState &state)
{
    m_trackingState = state;
    emit sessionStateChanged(m_trackingState);
}

void SessionManager::setTodayTotal(double seconds)
{
    // Only a changed total is emitted.
    if (m_todayTotalSeconds == seconds)
        return;
    m_todayTotalSeconds = seconds;
    emit todayTotalSecondsChanged(seconds);
}

double SessionManager::computeTodayTotal(const QDateTime &current) const
{
    // The local day is looked up only once `current` leaves the day kept, not every second. A new time
    // zone therefore moves the day's bounds at the next turn of the day.
    const bool sameDay = m_todaysSessions && current >= m_todaysSessions->start && current < m_todaysSessions->end;
    const QDate today = sameDay ? m_todaysSessions->day : current.toLocalTime().date();
    // The list is also read again when the context's change count moved, so added, edited or
    // deleted sessions are counted.
    if (!sameDay || m_todaysSessions->changeCount != m_s.context->changeCount()) {
        m_todaysSessions.reset();
        const QDateTime start = today.startOfDay().toUTC();
        // Ordered by the start so that the store reads today's rows through its start index instead
        // of scanning every session (the default order, by row, makes it walk the whole table).
        const std::optional<QList<SessionPtr>> read = m_s.context->tryFetch(
            Query<WorkSession>()
                .where(WorkSession::Column::startedAt, Compare::GreaterOrEqual, start)
                .orderBy(WorkSession::Column::startedAt));
        // A failed read returns 0 and keeps no cache, so the next call tries again.
        if (!read)
            return 0;
        // Reading may load records, which counts as a change: the count is taken after it.
        m_todaysSessions = TodaysSessions{today, start, today.addDays(1).startOfDay().toUTC(),
                                          m_s.context->changeCount(), *read};
    }
    double total = 0;
    // Ended sessions add their stored active time; one without an end adds its running time up to
    // `current`.
    for (const SessionPtr &session : std::as_const(m_todaysSessions->sessions))
        total += session->endedAt() ? session->activeDuration() : runningSeconds(*session, current);
    return total;
}

void SessionManager::writeHeartbeatIfDue(bool force, const QDateTime &current)
{
    if (!m_currentSession)
        return;
    // The live timer calls every kLiveInterval, but a heartbeat is written only once
    // kHeartbeatIntervalSeconds have passed since the last; force skips the wait.
    if (!force && m_lastHeartbeat.isValid() && m_lastHeartbeat.secsTo(current) < kHeartbeatIntervalSeconds)
        return;
    m_lastHeartbeat = current;
    writeHeartbeats();
}

// ---- idle, sleep, wake ----

void SessionManager::idleStarted(const QDateTime &lastInput)
{
    // A repeated idle start is ignored, so the first recorded input time stays.
    if (m_userIsIdle)
        return;
    m_userIsIdle = true;
    m_currentIdleStart = lastInput;
    // The grace timer goes first so it cannot fire into the next session.
    cancelGracePeriod();
    endSession();
}

void SessionManager::idleEnded(const QDateTime &)
{
    // The next tick opens a new session if something trackable is in front; the idle spell is
    // added to no session here.
    m_userIsIdle = false;
    m_currentIdleStart.reset();
}

void SessionManager::systemWillSleep()
{
    // Posted; sleepWorkFinished is sent only after the session ended and the detector stopped.
    m_s.platform.scheduler->post(this, [this] {
        cancelGracePeriod();
        endSession();
        m_s.idle->stop();
        if (PowerEvents *power = m_s.platform.power)
            power->sleepWorkFinished();
    });
}

void SessionManager::systemDidWake()
{
    m_s.idle->start();
    // Reset directly, so the next tick can track again without waiting for idleEnded.
    m_userIsIdle = false;
}

// ---- untitled-project reminder ----

void SessionManager::scheduleUntitledReminder(const QString &name)
{
    if (m_untitledReminderTask)
        m_s.platform.scheduler->cancel(m_untitledReminderTask);
    m_untitledReminderTask = 0;
    if (m_s.reminderPanel)
        m_s.reminderPanel->dismiss();
    // An earlier reminder is cleared first, so switching to a named document cancels it even with
    // reminders off.
    if (!m_s.settings->notificationsEnabled() || !m_s.settings->untitledReminderEnabled() || !isUntitledName(name))
        return;
    m_untitledReminderTask = m_s.platform.scheduler->singleShot(this, kUntitledReminderDelay, [this] {
        m_untitledReminderTask = 0;
        // Checked again when the delay runs out: if the current project now has a real name,
        // nothing is shown.
        if (m_currentProject && isUntitledName(m_currentProject->name()))
            showUntitledReminder(m_currentProject->name());
    });
}

void SessionManager::showUntitledReminder(const QString &name)
{
    showUntitledReminderPanel(name);
    if (UserNotifier *notifier = m_s.platform.notifier) {
        const UserNotification notification = untitledReminderNotification(name, now());
        // The identifier is kept with the name so a later click on this notification can reopen
        // the panel.
        m_postedReminders.insert(notification.identifier, name);
        notifier->post(notification);
    }
}

void SessionManager::showUntitledReminderPanel(const QString &name)
{
    if (m_s.reminderPanel) {
        AppSettings *settings = m_s.settings;
        m_s.reminderPanel->show(name, [settings] { settings->untitledReminderEnabled.set(false); });
    }
}

void SessionManager::notificationActionInvoked(const QString &notificationId, const QString &actionId)
{
    if (actionId == QLatin1String(kDisableUntitledAction)) {
        AppSettings *settings = m_s.settings;
        // Posted, so the setting changes on the manager's scheduler rather than inside the
        // notifier's callback.
        m_s.platform.scheduler->post(this, [settings] { settings->untitledReminderEnabled.set(false); });
        return;
    }
    // A click on the reminder itself (the way a message is dismissed) only brings up the reminder panel,
    // whose button switches the reminders off.
    if (actionId == QLatin1String(UserNotifier::kDefaultAction) && m_postedReminders.contains(notificationId)) {
        // take removes the entry, so a second click on the same notification does nothing.
        const QString name = m_postedReminders.take(notificationId);
        m_s.platform.scheduler->post(this, [this, name] {
            // Checked when the task runs: reminders switched off meanwhile show no panel.
            if (m_s.settings->untitledReminderEnabled())
                showUntitledReminderPanel(name);
        });
    }
}

} // namespace tolm
