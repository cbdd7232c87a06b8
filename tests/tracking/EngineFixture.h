/*
 * Builds a TrackingEngine from a Setup holding the fake platform's services, the store context,
 * the settings and two fakes, and records each state the session manager reports. The settings sit
 * over in-memory preferences, and the fakes stand for the reminder panel and the backup schedule.
 * Tests bring applications to the front with front() and then let fake time pass with work() or
 * away(). The store must be open before makeEngine, because the Setup takes the raw context
 * pointer. Derived tests reset the engine before the context so it never outlives it.
 */
#pragma once

// A tracking engine over fake platform sources, a fake clock, an in-memory settings store and a store
// file in a temporary folder.
#include "model/AppSettings.h"
#include "model/FCPProject.h"
#include "model/MemoryPreferences.h"
#include "model/ModelContext.h"
#include "model/WorkSession.h"
#include "FCPPreferencesFile.h"
#include "platform/fake/FakePlatform.h"
#include "tracking/EngineHooks.h"
#include "tracking/SessionManager.h"
#include "tracking/TrackingEngine.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tolm::test {

// Records every project name shown and the last disable callback, so a test can call it. It also
// tracks whether the panel is up and counts dismissals.
struct FakeReminderPanel final : UntitledReminderPresenter {
    void show(const QString &projectName, std::function<void()> onDisable) override
    {
        shown << projectName;
        disable = std::move(onDisable);
        visible = true;
    }
    void dismiss() override
    {
        ++dismissals;
        visible = false;
    }
    QStringList shown;
    std::function<void()> disable;
    bool visible = false;
    int dismissals = 0;
};

// Counts how often the backup schedule was started.
struct FakeBackups final : BackupSchedule {
    void start() override { ++starts; }
    int starts = 0;
};

inline RunningApplication app(qint64 pid, const char *bundleId, const char *name)
{
    return RunningApplication{QString::fromUtf8(bundleId), pid, QString::fromUtf8(name), true, false};
}

// Applications the tests bring to the front.
inline constexpr qint64 kFinder = 1;
inline constexpr qint64 kFinalCut = 300;
inline constexpr qint64 kPhotoshop = 400;
inline constexpr qint64 kWord = 500;
inline constexpr qint64 kChrome = 600;

class EngineFixture : public ::testing::Test {
protected:
    // The settings initializer uses platform.clock. This works because platform and preferences
    // are declared, and so constructed, before settings.
    explicit EngineFixture(QDateTime start = QDateTime(QDate(2026, 1, 5), QTime(9, 0)))
        : platform(std::move(start)), settings(preferences, platform.clock)
    {
        settings.idleThresholdMinutes.set(2);
        settings.fcpGracePeriodMinutes.set(5);
        // Only Finder runs at first; front() launches any other application on demand.
        platform.workspace.setRunningApplications({app(kFinder, "com.apple.finder", "Finder")});
        openStore();
    }

    void openStore()
    {
        QString error;
        context = ModelContext::open(storePath(), &error);
        // A failed ASSERT here returns only from this helper; the calling test goes on with a null
        // context.
        ASSERT_TRUE(context) << error.toStdString();
    }
    QString storePath() const { return dir.filePath(QStringLiteral("test.store")); }
    QString fcpPreferencesFile() const { return dir.filePath(QStringLiteral("com.apple.FinalCut.plist")); }

    void makeEngine()
    {
        TrackingEngine::Setup setup;
        setup.platform = platform.services();
        setup.context = context.get();
        setup.settings = &settings;
        setup.reminderPanel = &panel;
        setup.backups = &backups;
        setup.fcpPreferencesFile = fcpPreferencesFile();
        engine = std::make_unique<TrackingEngine>(setup);
        // Each reported state is appended, so tests can check the whole sequence.
        QObject::connect(&manager(), &SessionManager::sessionStateChanged,
                         [this](const TrackingState &state) { states << state; });
    }
    void startEngine()
    {
        makeEngine();
        manager().start();
        // Running pending work lets what start() queued happen before the test continues.
        platform.scheduler.runPending();
    }
    SessionManager &manager() { return engine->sessionManager(); }

    // Brings an application to the front (launching it when needed) with one window titled `title`.
    void front(qint64 pid, const char *bundleId, const char *name, const QString &title = QString())
    {
        const auto running = platform.workspace.runningApplications();
        const bool known = std::any_of(running.cbegin(), running.cend(),
                                       [pid](const RunningApplication &a) { return a.pid == pid; });
        // Only an unknown pid is launched; fronting a known one again just activates it.
        if (!known)
            platform.workspace.launch(app(pid, bundleId, name));
        platform.workspace.activate(pid);
        // An empty title leaves the application's windows as they were.
        if (!title.isEmpty())
            platform.windows.showSingleWindow(pid, QString::fromUtf8(name), title);
        // Pending work runs so the watchers react to the activation before the test goes on.
        platform.scheduler.runPending();
    }
    void frontPhotoshop(const QString &title) { front(kPhotoshop, "com.adobe.Photoshop", "Adobe Photoshop 2025", title); }
    void frontFinder() { front(kFinder, "com.apple.finder", "Finder"); }

    // The user keeps working for `seconds`: input at the end of every second.
    void work(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            platform.scheduler.advance(1.0);
            platform.idleTime.input();
        }
    }
    // Time passes without input.
    void away(int seconds) { platform.scheduler.advance(seconds); }

    // The day defaults to the fixture's start day; at(9, 0, 0, 8) is three days after it.
    QDateTime at(int h, int m, int s, int day = 5) const { return QDateTime(QDate(2026, 1, day), QTime(h, m, s)); }

    QList<ProjectPtr> projects() { return context->fetch(Query<FCPProject>()); }
    // Ordered by start, so first() is the earliest session.
    QList<SessionPtr> sessions() { return context->fetch(Query<WorkSession>().orderBy(WorkSession::Column::startedAt)); }
    // The sessions as written to the file, read through a second connection.
    QList<SessionPtr> storedSessions(std::unique_ptr<ModelContext> &reader)
    {
        QString error;
        reader = ModelContext::open(storePath(), &error);
        // The reader comes back through the parameter so its connection stays open while the
        // sessions are used. If the store cannot be opened, the list is empty.
        return reader ? reader->fetch(Query<WorkSession>().orderBy(WorkSession::Column::startedAt)) : QList<SessionPtr>{};
    }

    // The folder is declared first and destroyed last, so the store file outlives the context, and
    // the engine goes before the context it uses.
    QTemporaryDir dir;
    FakePlatform platform;
    MemoryPreferences preferences;
    AppSettings settings;
    std::unique_ptr<ModelContext> context;
    FakeReminderPanel panel;
    FakeBackups backups;
    std::unique_ptr<TrackingEngine> engine;
    QList<TrackingState> states;
};

} // namespace tolm::test
