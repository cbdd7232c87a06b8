#pragma once

#include "platform/PlatformServices.h"
#include "platform/TaskScheduler.h"
#include "tracking/RunningSessionMark.h"
#include "tracking/SessionHeartbeat.h"
#include "tracking/TrackingState.h"

#include <QDateTime>
#include <QHash>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace tolm {

class AdobeWatcher;
class AppSettings;
class BackupSchedule;
class BrowserWatcher;
class FCPProject;
class FCPWatcher;
class IdleDetector;
class ModelContext;
class UntitledReminderPresenter;
class WorkSession;

// Name of the application-wide notification of the tracking state; SessionManager::sessionStateChanged
// is that notification.
inline constexpr const char *kSessionStateChangedNotification = "MORVANETolm.sessionStateChanged";

// Turns what the watchers report into work sessions. Every 2 seconds it asks the creative-application
// watcher, then Final Cut Pro's, then the browser's, and keeps the running session going, ends it and
// begins one for another project, gives a grace period after the user switches away, and stops tracking
// when nothing trackable is in front. Idleness and sleep end the running session. While a session runs,
// a 1-second live timer refreshes the tracking state and today's total.
//
// All of its work runs on the main thread, one piece at a time: timers, idle reports and the sleep
// handler hand their work on as tasks of the scheduler.
class SessionManager : public QObject {
    Q_OBJECT
public:
    struct Services {
        PlatformServices platform;
        ModelContext *context = nullptr;
        AppSettings *settings = nullptr;
        AdobeWatcher *adobeWatcher = nullptr;
        FCPWatcher *fcpWatcher = nullptr;
        BrowserWatcher *browserWatcher = nullptr;
        IdleDetector *idle = nullptr;
        UntitledReminderPresenter *reminderPanel = nullptr; // optional
        BackupSchedule *backups = nullptr;                  // optional
    };

    static constexpr double kTickInterval = 2.0;
    static constexpr double kLiveInterval = 1.0;
    static constexpr double kMinimumSessionSeconds = 3.0;
    static constexpr double kLibraryGroupsDelay = 3.0;
    static constexpr double kUntitledReminderDelay = 20.0;
    // A crash loses at most this much of the running session: the heartbeat is one small settings write.
    static constexpr qint64 kHeartbeatIntervalSeconds = 15;

    explicit SessionManager(const Services &services, QObject *parent = nullptr);
    ~SessionManager() override;

    // Called once at launch: starts Final Cut Pro's watcher, the backup schedule, idle and sleep
    // handling, repairs the store (closing what an earlier run left open), schedules the group fill-in,
    // the idle checks and the 2-second tick, and asks for permission to post notifications.
    void start();
    // Called when the application quits normally: ends the running session now and stops the timers.
    void shutdown();

    // The task of the 2-second tick: browser refresh, syncTick, and today's total while nothing runs.
    void tick();
    void syncTick();
    // Begins a session for a detected document (creative application, Final Cut Pro).
    void beginSession(const QString &name, const std::optional<QString> &groupName, const QString &appCode,
                      const std::optional<QString> &filePath);
    // Begins a session for an existing project (browser tab).
    void beginSession(const std::shared_ptr<FCPProject> &project);
    void endSession();
    // Before the user edits or deletes `session`: when it is the running one, ends it now and keeps it
    // however short it is, since the user's edit gives it its span. Tracking stops as after a switch
    // away (no grace period, idle state) and the next tick goes on from what is in front.
    void releaseSession(const std::shared_ptr<WorkSession> &session);
    void startGracePeriod();
    void cancelGracePeriod();
    void startLiveTimer();
    void stopLiveTimer();
    void updateTrackingState();
    double computeTodayTotal(const QDateTime &current) const;
    void systemWillSleep();
    void systemDidWake();
    // The idle detector's reports (handed on as tasks).
    void idleStarted(const QDateTime &lastInput);
    void idleEnded(const QDateTime &at);
    void scheduleUntitledReminder(const QString &name);
    void showUntitledReminder(const QString &name);
    // The user chose an action on one of our notifications.
    void notificationActionInvoked(const QString &notificationId, const QString &actionId);

    std::shared_ptr<WorkSession> currentSession() const { return m_currentSession; }
    // The running session as any thread may read it.
    const RunningSessionMark &runningSessionMark() const { return m_runningMark; }
    std::shared_ptr<FCPProject> currentProject() const { return m_currentProject; }
    TrackingState trackingState() const { return m_trackingState; }
    double todayTotalSeconds() const { return m_todayTotalSeconds; }
    std::shared_ptr<WorkSession> pendingQuickNoteSession() const { return m_pendingQuickNoteSession; }
    // The popover clears the request when its quick-note sheet closes.
    void setPendingQuickNoteSession(const std::shared_ptr<WorkSession> &session);
    bool isInGracePeriod() const { return m_isInGracePeriod; }
    bool userIsIdle() const { return m_userIsIdle; }
    std::optional<QDateTime> currentIdleStart() const { return m_currentIdleStart; }
    bool untitledReminderPending() const { return m_untitledReminderTask != 0; }

signals:
    // "MORVANETolm.sessionStateChanged": the tracking state, at the begin of a session, every second
    // while one runs, and when tracking stops.
    void sessionStateChanged(const tolm::TrackingState &state);
    // currentSession and currentProject changed (they change together).
    void currentSessionChanged();
    void todayTotalSecondsChanged(double seconds);
    void pendingQuickNoteSessionChanged();
    void gracePeriodChanged(bool inGracePeriod);

private:
    void setTrackingState(const TrackingState &state);
    void setTodayTotal(double seconds);
    void setGrace(bool inGrace);
    void setCurrent(const std::shared_ptr<FCPProject> &project, const std::shared_ptr<WorkSession> &session);
    void endSession(bool byUser);
    void openSession(const std::shared_ptr<FCPProject> &project);
    void writeHeartbeatIfDue(bool force, const QDateTime &current);
    // Stores the heartbeats: the ends not saved yet, then the running session's.
    void writeHeartbeats();
    void markRunningSession();
    void storeSaved();
    void showUntitledReminderPanel(const QString &name);
    void assignEventsFromLibraries();
    bool save(const char *what);
    QDateTime now() const;
    QDateTime nowUtc() const;

    Services m_s;
    std::shared_ptr<WorkSession> m_currentSession;
    std::shared_ptr<FCPProject> m_currentProject;
    TrackingState m_trackingState;
    double m_todayTotalSeconds = 0;
    // Today's sessions as last read from the store, kept while no record changes (the live timer asks
    // every second while the store holds still).
    struct TodaysSessions {
        QDate day;
        QDateTime start; // of the day, in UTC
        QDateTime end;   // the start of the next day
        quint64 changeCount = 0;
        QList<std::shared_ptr<WorkSession>> sessions;
    };
    mutable std::optional<TodaysSessions> m_todaysSessions;
    std::shared_ptr<WorkSession> m_pendingQuickNoteSession;
    TaskScheduler::TimerId m_liveTimer = 0;
    TaskScheduler::TimerId m_syncTimer = 0;
    TaskScheduler::TimerId m_gracePeriodTimer = 0;
    TaskScheduler::TimerId m_untitledReminderTask = 0;
    std::optional<QDateTime> m_currentIdleStart;
    bool m_userIsIdle = false;
    bool m_isInGracePeriod = false;
    QDateTime m_lastHeartbeat;
    // Sessions ended while the store could not be written, at their ends; until a save succeeds.
    QList<SessionHeartbeat> m_unsavedEnds;
    RunningSessionMark m_runningMark;
    QHash<QString, QString> m_postedReminders; // notification identifier → the untitled project's name
};

} // namespace tolm
