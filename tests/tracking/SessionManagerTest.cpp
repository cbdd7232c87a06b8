/*
 * Exercises the session manager of the tracking engine through the shared engine fixture, with
 * fake platform sources, a fake clock and a scheduler that the tests step by hand. Each test sets
 * up the front application, window titles, Final Cut Pro libraries, browser tabs or stored rows,
 * starts the engine, then moves time forward and checks the current session and project, the grace
 * period, reminders, heartbeats and today's total. Some tests call the manager directly, through
 * beginSession, endSession or shutdown, instead of letting ticks drive it. Results are read back
 * through the fixture's sessions() and projects() helpers or by querying the context.
 */
#include "EngineFixture.h"
#include "FCPFixtures.h"

#include "model/ModelContext.h"
#include "projects/ProjectActions.h"
#include "tracking/BrowserWatcher.h"
#include "tracking/FCPWatcher.h"
#include "tracking/SessionHeartbeat.h"

using namespace tolm;
using namespace tolm::test;

namespace {

// Builds a Photoshop-style window title: psTitle("Wedding") gives "Wedding.psd @ 100% (RGB/8)",
// and the tests below expect a project named "Wedding" to be detected from it.
QString psTitle(const char *name) { return QString::fromUtf8(name) + QStringLiteral(".psd @ 100% (RGB/8)"); }

class SessionManagerTest : public EngineFixture {
protected:
    // Creates a project stamped with the fake clock's time, inserts it and saves it at once, so
    // the engine finds it when it starts. A failed save counts as a test failure, but the project
    // is still returned. Browser projects below pass an empty code.
    ProjectPtr addProject(const QString &name, const QString &code, std::optional<QString> group = std::nullopt)
    {
        ProjectPtr project = FCPProject::create(name, group, QStringLiteral("#FF6B35"), code, 0.0, platform.clock.now());
        context->insert(project);
        EXPECT_TRUE(context->save());
        return project;
    }
};

} // namespace

TEST_F(SessionManagerTest, SessionsUnderThreeSecondsAreDeletedAndThreeSecondsAreKept)
{
    // The engine is only built here, not started. These rows drive the manager with direct calls
    // and move the scheduler themselves.
    makeEngine();
    struct Row {
        const char *name;
        double seconds;
        bool kept;
    };
    // The two rows sit on either side of the three-second minimum: 2.9 s is dropped and exactly
    // 3.0 s is kept.
    const Row rows[] = {{"Short", 2.9, false}, {"Exact", 3.0, true}};
    for (const Row &row : rows) {
        manager().beginSession(QString::fromUtf8(row.name), std::nullopt, QStringLiteral("Ps"), std::nullopt);
        ASSERT_TRUE(manager().currentSession()) << row.name;
        // Fractional seconds are used on purpose, so the boundary is tested below one whole
        // second.
        platform.scheduler.advance(row.seconds);
        manager().endSession();
        // The row is found by its start, which is now minus the row's length. For 2.9 s that is
        // now − 2900 ms, the moment beginSession stamped, so only this row's session can match.
        const auto stored = context->fetch(Query<WorkSession>().where(WorkSession::Column::startedAt, Compare::Equal,
                                                                      platform.clock.now().addMSecs(qint64(-row.seconds * 1000))));
        EXPECT_EQ(stored.size(), row.kept ? 1 : 0) << row.name;
        EXPECT_FALSE(manager().currentSession());
    }
}

TEST_F(SessionManagerTest, QuickNoteIsAskedForProjectsNamedLikeTheirApplication)
{
    makeEngine();
    struct Row {
        const char *name;
        const char *code;
        bool enabled;
        bool asked;
    };
    // A quick note is asked only when the name equals the code and the setting is on.
    // "Canva"/"Cvn" differ, and the third "Doc" row has the setting off.
    const Row rows[] = {{"Doc", "Doc", true, true}, {"Canva", "Cvn", true, false}, {"Doc", "Doc", false, false}};
    for (const Row &row : rows) {
        // Cleared before each row, so an answer left over from an earlier row cannot pass for this
        // one.
        manager().setPendingQuickNoteSession(nullptr);
        settings.quickNoteEnabled.set(row.enabled);
        manager().beginSession(QString::fromUtf8(row.name), std::nullopt, QString::fromUtf8(row.code), std::nullopt);
        platform.scheduler.advance(10);
        const SessionPtr session = manager().currentSession();
        manager().endSession();
        // Asking is seen as the pending session being exactly the session that was just ended.
        EXPECT_EQ(manager().pendingQuickNoteSession() == session, row.asked) << row.name << " " << row.code;
    }
}

// A tracked project renamed by the user: its document started a new project of the old name beside it.
TEST_F(SessionManagerTest, ARenamedProjectKeepsTrackingItsDocument)
{
    frontPhotoshop(psTitle("Plagát"));
    startEngine();
    work(4);
    const SessionPtr session = manager().currentSession();
    ASSERT_TRUE(session);
    const ProjectPtr project = manager().currentProject();
    // Renamed and saved while its session runs, so later detection of the old name "Plagát" must
    // still reach this project.
    project->setName(QStringLiteral("Plagát pre Nováka"));
    ASSERT_TRUE(context->save());

    work(10);
    EXPECT_EQ(manager().currentSession(), session) << "the running session goes on";

    // Back after the grace period has run out: a new session on the same project.
    frontFinder();
    // Six minutes is more than the five-minute grace period, so the first session ends before
    // Photoshop returns.
    work(6 * 60);
    ASSERT_FALSE(manager().currentSession());
    // The same document under its old name returns to the renamed project and does not create a
    // second "Plagát" project.
    frontPhotoshop(psTitle("Plagát"));
    work(4);
    ASSERT_TRUE(manager().currentSession());
    EXPECT_EQ(manager().currentProject(), project);
    EXPECT_EQ(projects().size(), 1);
    const QList<SessionPtr> all = sessions();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all.first(), session);
    // The first session ran from 09:00:02 until the grace period ran out, grace minutes included,
    // so it holds more than five minutes.
    EXPECT_GT(session->activeDuration(), 5 * 60);
}

// A project first detected as "Untitled-1" and renamed by the user took every later unsaved document of
// Photoshop, even while it still ran, and the reminder to save them stopped: its name was no placeholder.
TEST_F(SessionManagerTest, ARenamedPlaceholderProjectTakesNoLaterUnsavedDocument)
{
    frontPhotoshop(psTitle("Untitled-1"));
    startEngine();
    // The session begins on the tick at 09:00:02 and the untitled reminder follows twenty seconds
    // later.
    work(22); // 09:00:02 the session begins, 09:00:22 the reminder
    const SessionPtr first = manager().currentSession();
    ASSERT_TRUE(first);
    const ProjectPtr renamed = manager().currentProject();
    ASSERT_EQ(panel.shown, QStringList{QStringLiteral("Untitled-1")});

    // The user renames it in the main window; Photoshop keeps running behind, the session in its grace period.
    frontFinder();
    work(2);
    ASSERT_TRUE(manager().isInGracePeriod());
    // The rename happens while the session is in its grace period, before Photoshop comes back.
    renamed->setName(QStringLiteral("Plagát pre Nováka"));
    ASSERT_TRUE(context->save());

    // Back in Photoshop, with a document not saved yet: a placeholder project of its own, reminded again.
    frontPhotoshop(psTitle("Untitled-1"));
    // The same placeholder title now opens a new project, and the switch ends the renamed
    // project's session.
    work(2);
    ASSERT_TRUE(manager().currentSession());
    EXPECT_NE(manager().currentSession(), first);
    EXPECT_TRUE(first->endedAt()) << "the renamed project's session ended at the switch";
    const ProjectPtr placeholder = manager().currentProject();
    ASSERT_TRUE(placeholder);
    EXPECT_NE(placeholder, renamed);
    EXPECT_EQ(placeholder->name(), QStringLiteral("Untitled-1"));
    work(20);
    // The new placeholder project gets its own reminder, twenty seconds after its session began,
    // so both the panel and the notifier show two.
    EXPECT_EQ(panel.shown, (QStringList{QStringLiteral("Untitled-1"), QStringLiteral("Untitled-1")}));
    EXPECT_EQ(platform.notifier.posted().size(), 2);

    // Later unsaved documents go to that placeholder project, never to the renamed one.
    frontFinder();
    work(6 * 60);
    ASSERT_FALSE(manager().currentSession());
    // After the grace period has run out, the untitled document goes back to the placeholder
    // project and not to the renamed one. That is why there are still only two projects.
    frontPhotoshop(psTitle("Untitled-1"));
    work(2);
    EXPECT_EQ(manager().currentProject(), placeholder);
    EXPECT_EQ(projects().size(), 2);
    EXPECT_EQ(renamed->sessions().size(), 1);
}

// A real document whose name begins like a placeholder keeps the project the user renamed for it: its
// later time goes on to the project with the client and the rate.
TEST_F(SessionManagerTest, ARenamedProjectOfARealNameThatBeginsLikeAPlaceholderKeepsItsDocument)
{
    frontPhotoshop(psTitle("Dokumentarny film"));
    startEngine();
    work(22);
    const SessionPtr first = manager().currentSession();
    ASSERT_TRUE(first);
    const ProjectPtr renamed = manager().currentProject();
    ASSERT_EQ(renamed->name(), QStringLiteral("Dokumentarny film"));
    // This name brings up the reminder panel just as "Untitled-1" does.
    EXPECT_EQ(panel.shown, QStringList{QStringLiteral("Dokumentarny film")}) << "the reminder asks as before";

    // Renamed while Photoshop stays in front: the same session goes on.
    renamed->setName(QStringLiteral("Tatry pre klienta"));
    ASSERT_TRUE(context->save());
    work(10);
    EXPECT_EQ(manager().currentSession(), first);
    EXPECT_EQ(manager().currentProject(), renamed);

    // Away until the session ends, then back to the same document: the renamed project again.
    frontFinder();
    work(6 * 60);
    ASSERT_FALSE(manager().currentSession());
    // The unchanged title after a new session leads back to the renamed project, which now holds
    // two sessions.
    frontPhotoshop(psTitle("Dokumentarny film"));
    work(2);
    EXPECT_EQ(manager().currentProject(), renamed);
    EXPECT_EQ(projects().size(), 1);
    EXPECT_EQ(renamed->sessions().size(), 2);
}

// Final Cut Pro without readable window titles: the project comes from the open library, its newest event
// file and then the event files Final Cut Pro holds open. The user renames the project while it is in
// front; the ticks that follow keep its session.
TEST_F(SessionManagerTest, ARenamedFinalCutProjectFoundThroughItsLibraryKeepsItsSession)
{
    const QString library = QStringLiteral("Weddings.fcpbundle");
    // Two events in one library: "Spring" modified an hour back and "Summer" a minute back. The
    // newer one is expected to name the project "Smith".
    makeFCPProject(dir.path(), library, QStringLiteral("Spring"), QStringLiteral("Novák"), fixtureNow() - 3600);
    const QString smith = makeFCPProject(dir.path(), library, QStringLiteral("Summer"), QStringLiteral("Smith"),
                                         fixtureNow() - 60, fixtureNow());
    writeFCPPreferences(fcpPreferencesFile(), {dir.filePath(library)});
    front(kFinalCut, "com.apple.FinalCut", "Final Cut Pro"); // no window title to read
    startEngine();
    work(4);
    const FCPWatcher &watcher = engine->fcpWatcher();
    // This is the method label the watcher reports when no window title is readable and the
    // modification-time route is used.
    ASSERT_EQ(watcher.lastDetectionMethod(), QStringLiteral("Čas zmeny ⚠️"));
    const SessionPtr session = manager().currentSession();
    ASSERT_TRUE(session);
    const ProjectPtr project = manager().currentProject();
    ASSERT_EQ(project->name(), QStringLiteral("Smith"));
    EXPECT_EQ(project->eventName(), QStringLiteral("Weddings"));

    // The project is renamed through ProjectActions, as the main window does.
    ProjectActions(*context, platform.clock).renameProject(project, QStringLiteral("Svadba Smithovcov"));
    work(60);
    // The watcher still publishes "Smith" after the rename, yet the manager keeps the renamed
    // project and its session.
    EXPECT_EQ(watcher.currentProjectName(), QStringLiteral("Smith"));
    EXPECT_EQ(manager().currentSession(), session);
    EXPECT_EQ(manager().currentProject(), project);
    EXPECT_TRUE(manager().trackingState().isTracking());

    // Final Cut Pro's open event files take over as the route: still the same session.
    platform.openFiles.setOpenFiles(kFinalCut, QStringList{smith + QStringLiteral("/CurrentVersion.fcpevent-wal")});
    work(60);
    ASSERT_EQ(watcher.lastDetectionMethod(), QStringLiteral("lsof ⚠️ (udeľ Accessibility)"));
    EXPECT_EQ(manager().currentSession(), session);
    EXPECT_FALSE(session->endedAt());

    // After both routes and the rename there is still one session and one project, with the group
    // kept.
    EXPECT_EQ(sessions(), QList<SessionPtr>{session});
    EXPECT_EQ(projects(), QList<ProjectPtr>{project});
    EXPECT_EQ(project->name(), QStringLiteral("Svadba Smithovcov"));
    EXPECT_EQ(project->eventName(), QStringLiteral("Weddings"));
}

TEST_F(SessionManagerTest, LeavingARunningApplicationStartsTheGracePeriodAndComingBackKeepsTheSession)
{
    frontPhotoshop(psTitle("Wedding"));
    startEngine();
    work(2);
    const SessionPtr session = manager().currentSession();
    ASSERT_TRUE(session);
    EXPECT_EQ(manager().currentProject()->name(), QStringLiteral("Wedding"));

    frontFinder();
    work(2);
    EXPECT_TRUE(manager().isInGracePeriod());
    // 120 seconds away stays inside the grace period, so returning to the same document keeps the
    // session.
    work(120);
    frontPhotoshop(psTitle("Wedding"));
    work(2);
    EXPECT_FALSE(manager().isInGracePeriod());
    EXPECT_EQ(manager().currentSession(), session);
}

TEST_F(SessionManagerTest, WithoutGraceMinutesLeavingEndsTheSessionAtOnce)
{
    // With zero grace minutes, leaving Photoshop ends the session on the next tick, and the state
    // goes straight to idle.
    settings.fcpGracePeriodMinutes.set(0);
    frontPhotoshop(psTitle("Wedding"));
    startEngine();
    work(2);
    frontFinder();
    work(2);
    EXPECT_FALSE(manager().currentSession());
    EXPECT_FALSE(manager().isInGracePeriod());
    EXPECT_EQ(manager().trackingState(), TrackingState::idle());
    EXPECT_EQ(states.last(), TrackingState::idle());
}

TEST_F(SessionManagerTest, QuittingTheOnlyCreativeApplicationEndsTheSessionWithoutGrace)
{
    frontPhotoshop(psTitle("Wedding"));
    startEngine();
    work(10);
    // Photoshop quits at 09:00:10 and the Finder comes to the front. The tick at 09:00:12 ends the
    // session there, with no grace because no creative application is left running.
    platform.workspace.terminate(kPhotoshop);
    platform.workspace.activate(kFinder);
    work(2);
    EXPECT_FALSE(manager().currentSession());
    EXPECT_FALSE(manager().isInGracePeriod());
    ASSERT_EQ(sessions().size(), 1);
    EXPECT_EQ(sessions().first()->endedAt(), at(9, 0, 12));
}

TEST_F(SessionManagerTest, ARejectedTitleKeepsTheSessionAndCancelsTheGracePeriod)
{
    // An empty library directory is enough for the preferences to point at an open library.
    const QString library = dir.filePath(QStringLiteral("Lib.fcpbundle"));
    QDir().mkpath(library);
    writeFCPPreferences(fcpPreferencesFile(), {library});
    platform.windows.showSingleWindow(kFinalCut, QStringLiteral("Final Cut Pro"), QStringLiteral("Spot — Final Cut Pro"));
    front(kFinalCut, "com.apple.FinalCut", "Final Cut Pro");
    startEngine();
    work(2);
    const SessionPtr session = manager().currentSession();
    ASSERT_TRUE(session);

    frontFinder();
    work(2);
    ASSERT_TRUE(manager().isInGracePeriod());
    // The title "Export" is published by the watcher as shown on the next line, but it is not
    // taken as a project. The running session stays, and Final Cut Pro's return to the front
    // cancels the grace period.
    platform.windows.showSingleWindow(kFinalCut, QStringLiteral("Final Cut Pro"), QStringLiteral("Export"));
    front(kFinalCut, "com.apple.FinalCut", "Final Cut Pro");
    work(4);
    EXPECT_EQ(engine->fcpWatcher().currentProjectName(), QStringLiteral("Export"));
    EXPECT_FALSE(manager().isInGracePeriod());
    EXPECT_EQ(manager().currentSession(), session);
}

TEST_F(SessionManagerTest, TheLibraryFoundLaterBecomesTheGroupOfTheRunningProject)
{
    platform.windows.showSingleWindow(kFinalCut, QStringLiteral("Final Cut Pro"), QStringLiteral("Smith — Final Cut Pro"));
    front(kFinalCut, "com.apple.FinalCut", "Final Cut Pro");
    startEngine();
    work(2);
    ASSERT_TRUE(manager().currentProject());
    // Without a library in the preferences, the project detected from the title starts with no
    // group.
    EXPECT_FALSE(manager().currentProject()->eventName());

    makeFCPProject(dir.path(), QStringLiteral("Wedding.fcpbundle"), QStringLiteral("June"), QStringLiteral("Smith"), fixtureNow());
    // The library appears after the session began. The next ticks set its name as the running
    // project's group without starting a second session.
    writeFCPPreferences(fcpPreferencesFile(), {dir.filePath(QStringLiteral("Wedding.fcpbundle"))});
    work(4);
    EXPECT_EQ(manager().currentProject()->eventName(), QStringLiteral("Wedding"));
    EXPECT_EQ(sessions().size(), 1);
}

TEST_F(SessionManagerTest, ABrowserProjectGetsTheGracePeriodEvenWithoutCreativeApplications)
{
    const ProjectPtr client = addProject(QStringLiteral("Client A site"), QString());
    // The pattern "client-a" matches the URL's "Client-A", so this test expects URL patterns to
    // match regardless of case.
    client->setUrlPattern(QStringLiteral("client-a"));
    const ProjectPtr hidden = addProject(QStringLiteral("Hidden"), QString());
    hidden->setUrlPattern(QStringLiteral("x.com"));
    // "x.com" also matches the URL, but the project is hidden, so only the client project may be
    // chosen.
    hidden->setIsHidden(true);
    context->save();

    platform.browserTabs.setUrl(BrowserKind::Chrome, QStringLiteral("https://x.com/Client-A/board"));
    front(kChrome, "com.google.Chrome", "Google Chrome");
    startEngine();
    work(4); // the first tick starts the read, the next one sees its answer
    ASSERT_TRUE(manager().currentProject());
    EXPECT_EQ(manager().currentProject(), client);

    // A URL that no project matches puts the browser project into its grace period, even though no
    // creative application is running.
    platform.browserTabs.setUrl(BrowserKind::Chrome, QStringLiteral("https://news.example/"));
    work(4);
    EXPECT_TRUE(manager().isInGracePeriod());
    EXPECT_TRUE(manager().currentSession());
}

TEST_F(SessionManagerTest, IgnoredProjectsGetNoSession)
{
    const ProjectPtr ignored = addProject(QStringLiteral("Wedding"), QStringLiteral("Ps"));
    // The stored ignored project matches the Photoshop title, yet neither the ticks nor a direct
    // beginSession create a session for it.
    ignored->setIsIgnored(true);
    context->save();
    frontPhotoshop(psTitle("Wedding"));
    startEngine();
    work(6);
    EXPECT_FALSE(manager().currentSession());
    EXPECT_TRUE(sessions().isEmpty());

    manager().beginSession(ignored);
    EXPECT_FALSE(manager().currentSession());
}

TEST_F(SessionManagerTest, UntitledDocumentsAreRemindedAfterTwentySeconds)
{
    frontPhotoshop(psTitle("Untitled-1"));
    startEngine();
    work(2); // 09:00:02 the session begins
    ASSERT_TRUE(manager().currentProject());
    // At 09:00:21, nineteen seconds after the start, nothing has been shown yet. The next second
    // reaches twenty.
    work(19);
    EXPECT_TRUE(panel.shown.isEmpty());
    work(1);
    ASSERT_EQ(panel.shown, QStringList{QStringLiteral("Untitled-1")});
    const auto posted = platform.notifier.posted();
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.first().title, QStringLiteral("(Untitled-1)"));
    // The identifier is "untitled-", the document name, "-", and the reminder moment in epoch
    // seconds followed by ".0".
    EXPECT_EQ(posted.first().identifier,
              QStringLiteral("untitled-Untitled-1-") + QString::number(at(9, 0, 22).toSecsSinceEpoch()) + QStringLiteral(".0"));
    // One notification category is registered and authorization is asked for once by the first
    // reminder.
    EXPECT_EQ(platform.notifier.categories().size(), 1);
    EXPECT_EQ(platform.notifier.authorizationRequests(), 1);

    // The notification's action switches further reminders off.
    platform.notifier.invoke(posted.first().identifier, QStringLiteral("DISABLE_UNTITLED"));
    // The action is delivered through the scheduler, so the pending work has to run before the
    // setting changes.
    platform.scheduler.runPending();
    EXPECT_FALSE(settings.untitledReminderEnabled());
}

TEST_F(SessionManagerTest, SavingUnderARealNameWithinTwentySecondsCancelsTheReminder)
{
    frontPhotoshop(psTitle("Untitled-1"));
    startEngine();
    work(2);
    EXPECT_TRUE(manager().untitledReminderPending());
    work(10);
    // Saved under a real name at 09:00:12, before the twenty seconds are up. Nothing is shown even
    // thirty seconds later, and the project is now "Wedding".
    frontPhotoshop(psTitle("Wedding"));
    work(30);
    EXPECT_FALSE(manager().untitledReminderPending());
    EXPECT_TRUE(panel.shown.isEmpty());
    EXPECT_TRUE(platform.notifier.posted().isEmpty());
    EXPECT_EQ(manager().currentProject()->name(), QStringLiteral("Wedding"));
}

TEST_F(SessionManagerTest, NoReminderWhileNotificationsAreOff)
{
    settings.notificationsEnabled.set(false);
    frontPhotoshop(psTitle("Untitled-1"));
    startEngine();
    // Forty seconds is past the reminder moment, so the empty panel shows that the switched-off
    // notifications suppress it.
    work(40);
    EXPECT_TRUE(panel.shown.isEmpty());
    EXPECT_TRUE(platform.notifier.posted().isEmpty());
}

TEST_F(SessionManagerTest, QuittingEndsTheRunningSessionAtTheQuit)
{
    frontPhotoshop(psTitle("Wedding"));
    startEngine();
    // 09:00:02 plus an hour is 10:00:02. Shutdown ends the session there with 3600 active seconds
    // and clears the heartbeats.
    work(2 + 3600);
    manager().shutdown();
    ASSERT_EQ(sessions().size(), 1);
    EXPECT_EQ(sessions().first()->endedAt(), at(10, 0, 2));
    EXPECT_DOUBLE_EQ(sessions().first()->activeDuration(), 3600.0);
    EXPECT_TRUE(readSessionHeartbeats(preferences).isEmpty());
    EXPECT_EQ(manager().trackingState(), TrackingState::idle());
}

TEST_F(SessionManagerTest, ASessionLeftOpenByACrashEndsAtItsLastHeartbeat)
{
    frontPhotoshop(psTitle("Wedding"));
    startEngine();
    work(2 + 640); // 09:10:42; heartbeats at 09:00:02 and then every 15 s, the last at 09:10:32
    const auto heartbeats = readSessionHeartbeats(preferences);
    ASSERT_EQ(heartbeats.size(), 1);
    EXPECT_EQ(heartbeats.first().at, at(9, 10, 32));

    // The process dies: no shutdown. The next start is the following morning.
    engine.reset();
    context.reset();
    // The clock moves to the following morning, as the comment above says, before the store is
    // reopened.
    platform.clock.set(at(9, 0, 0, 6));
    openStore();
    frontFinder();
    startEngine();
    ASSERT_EQ(sessions().size(), 1);
    // The session is closed at its last heartbeat: 09:00:02 to 09:10:32 is 630 seconds.
    EXPECT_EQ(sessions().first()->endedAt(), at(9, 10, 32));
    EXPECT_DOUBLE_EQ(sessions().first()->activeDuration(), 630.0);
    EXPECT_TRUE(readSessionHeartbeats(preferences).isEmpty());
}

TEST_F(SessionManagerTest, AHeartbeatClosesOnlyTheSessionItNames)
{
    const SessionPtr other = WorkSession::create(addProject(QStringLiteral("Other"), QStringLiteral("Ps")), at(16, 0, 0, 4));
    const SessionPtr named = WorkSession::create(addProject(QStringLiteral("Named"), QStringLiteral("Pr")), at(17, 0, 0, 4));
    context->insert(other);
    context->insert(named);
    context->save();
    // Only the "Named" session has a heartbeat, 18:30 on the day both sessions started.
    writeSessionHeartbeats(preferences, {{named->id(), at(18, 30, 0, 4)}});

    startEngine();
    EXPECT_EQ(named->endedAt(), at(18, 30, 0, 4));
    // 17:00 to 18:30 is 5400 seconds for the named session.
    EXPECT_DOUBLE_EQ(named->activeDuration(), 5400.0);
    // The other session has no heartbeat of its own: none of the named one's time is billed to it.
    double billed = 0;
    for (const SessionPtr &session : sessions())
        billed += session->activeDuration();
    // The sum over all remaining sessions equals the named session's 5400. The other session adds
    // nothing: closed at its start, it has zero seconds and is dropped like the session in the
    // next test.
    EXPECT_DOUBLE_EQ(billed, 5400.0);
}

// Closed at its start, the session has no time: it goes, as every session shorter than the minimum.
TEST_F(SessionManagerTest, AnOpenSessionWithoutHeartbeatIsClosedAtItsStartAndGoes)
{
    const ProjectPtr project = addProject(QStringLiteral("Old"), QStringLiteral("Ps"));
    const SessionPtr session = WorkSession::create(project, at(17, 0, 0, 4));
    context->insert(session);
    context->save();
    startEngine();
    // Without a heartbeat, the end is set to the start, which gives zero active seconds, below the
    // minimum, so the session is deleted.
    EXPECT_EQ(session->endedAt(), at(17, 0, 0, 4));
    EXPECT_DOUBLE_EQ(session->activeDuration(), 0.0);
    EXPECT_TRUE(session->isDeleted());
    EXPECT_TRUE(sessions().isEmpty());
}

TEST_F(SessionManagerTest, StartUpCleansBlenderNamesAndFillsGroupsFromLibraries)
{
    const ProjectPtr scene = addProject(QStringLiteral("*  Scene"), QStringLiteral("Bnd"));
    const ProjectPtr twice = addProject(QStringLiteral("**Rig"), QStringLiteral("Bnd"));
    const ProjectPtr other = addProject(QStringLiteral("*Note"), QStringLiteral("Doc"));
    const ProjectPtr smith = addProject(QStringLiteral("Smith"), QStringLiteral("Pr"));
    const ProjectPtr grouped = addProject(QStringLiteral("Smith"), QStringLiteral("Ps"), QString());
    scene->setAutoDetectedName(scene->name());
    other->setAutoDetectedName(other->name());
    ASSERT_TRUE(context->save());
    makeFCPProject(dir.path(), QStringLiteral("Weddings.fcpbundle"), QStringLiteral("Summer"), QStringLiteral("Smith"), fixtureNow());
    makeFCPProject(dir.path(), QStringLiteral("Weddings.fcpbundle"), QStringLiteral("__Temp"), QStringLiteral("Temp"), fixtureNow());
    writeFCPPreferences(fcpPreferencesFile(), {dir.filePath(QStringLiteral("Weddings.fcpbundle"))});
    platform.workspace.launch(app(kFinalCut, "com.apple.FinalCut", "Final Cut Pro"));

    startEngine();
    // At start-up "*  Scene" loses its star and spaces, while "**Rig" loses only one star.
    EXPECT_EQ(scene->name(), QStringLiteral("Scene"));
    EXPECT_EQ(twice->name(), QStringLiteral("*Rig"));
    // "*Note" is under the "Doc" code and is left as it was, both its name and its detected name.
    EXPECT_EQ(other->name(), QStringLiteral("*Note"));
    // The detected name is cleaned along with the name, so the project can still be matched after
    // cleaning.
    EXPECT_EQ(scene->autoDetectedName(), QStringLiteral("Scene")) << "a renamed project is still found by it";
    EXPECT_EQ(other->autoDetectedName(), QStringLiteral("*Note"));
    EXPECT_FALSE(smith->eventName());

    // Groups from libraries are not filled at start-up itself. They are filled after the scheduler
    // runs three more seconds with Final Cut Pro launched.
    platform.scheduler.advance(3.0);
    // The "Smith" project gets the library name "Weddings" as its group. "grouped", which was
    // stored with an explicit empty group, keeps it.
    EXPECT_EQ(smith->eventName(), QStringLiteral("Weddings"));
    EXPECT_EQ(grouped->eventName(), QString());
}

class MidnightTest : public EngineFixture {
protected:
    // The fixture starts ten minutes before midnight on a fixed date.
    MidnightTest() : EngineFixture(QDateTime(QDate(2026, 1, 5), QTime(23, 50))) {}
};

TEST_F(MidnightTest, ASessionBegunBeforeMidnightAddsNothingToTheNewDay)
{
    frontPhotoshop(psTitle("Night"));
    startEngine();
    // 23:50 plus 602 seconds is 00:00:02. The session began at 23:50:02, so 600 seconds are
    // tracked, all of them before midnight.
    work(2 + 600); // 00:00:02
    // None of the running session's time falls in the new day, so today's total is zero even
    // though tracking goes on.
    EXPECT_DOUBLE_EQ(manager().todayTotalSeconds(), 0.0);
    EXPECT_TRUE(manager().trackingState().isTracking());
    EXPECT_DOUBLE_EQ(manager().trackingState().elapsed(), 600.0);
}

// Today's total is kept between reads of the store, but never past a change: an earlier session
// edited or deleted while another runs shows in the next second's total.
TEST_F(SessionManagerTest, TodaysTotalFollowsEditsOfEarlierSessionsWhileTracking)
{
    frontPhotoshop(psTitle("Poster"));
    startEngine();
    work(2);
    ASSERT_TRUE(manager().currentSession());
    work(10);
    const double running = manager().trackingState().elapsed();
    // With a single running session, today's total equals its elapsed time.
    EXPECT_DOUBLE_EQ(manager().todayTotalSeconds(), running);

    const ProjectPtr project = manager().currentProject();
    const QDateTime start = platform.clock.now().addSecs(-3600);
    const SessionPtr earlier = WorkSession::create(project, start);
    earlier->setEndedAt(start.addSecs(600));
    earlier->setActiveDuration(600);
    context->insert(earlier);
    ASSERT_TRUE(context->save());
    work(1);
    // The saved earlier session adds its 600 seconds, and the tick adds one more running second.
    EXPECT_DOUBLE_EQ(manager().todayTotalSeconds(), running + 1 + 600);

    // Changed in memory without a save, the shortened session already shows as 300 seconds in the
    // next second's total.
    earlier->setEndedAt(start.addSecs(300));
    earlier->setActiveDuration(300);
    work(1);
    EXPECT_DOUBLE_EQ(manager().todayTotalSeconds(), running + 2 + 300);

    // Removed without a save, the earlier session drops out of the total, which leaves only the
    // running time.
    context->remove(earlier);
    work(1);
    EXPECT_DOUBLE_EQ(manager().todayTotalSeconds(), running + 3);
}
