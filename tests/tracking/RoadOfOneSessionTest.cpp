// The road of one tracked session, played end to end over fake platform sources and a fake clock:
// Final Cut Pro in front with a library open, a project created with its group, sessions that idleness,
// the grace period and sleep end, and a blip too short to keep.
#include "EngineFixture.h"
#include "FCPFixtures.h"

#include "tracking/FCPWatcher.h"
#include "tracking/ProjectNameRules.h"


using namespace tolm;
using namespace tolm::test;

namespace {

struct Span {
    QDateTime start;
    QDateTime end;
    double seconds;
};

} // namespace

class RoadOfOneSession : public EngineFixture {};

TEST_F(RoadOfOneSession, FromFinalCutInFrontToTheStoredSessions)
{
    const QString library = dir.filePath(QStringLiteral("Weddings.fcpbundle"));
    makeFCPProject(dir.path(), QStringLiteral("Weddings.fcpbundle"), QStringLiteral("Summer"), QStringLiteral("Smith"),
                   fixtureNow());
    writeFCPPreferences(fcpPreferencesFile(), {library});
    platform.windows.showSingleWindow(kFinalCut, QStringLiteral("Final Cut Pro"), QStringLiteral("Smith — Final Cut Pro"));
    front(kFinalCut, "com.apple.FinalCut", "Final Cut Pro");

    // 09:00:00 the engine starts; Final Cut Pro's first pass publishes the project and its library.
    startEngine();
    EXPECT_EQ(backups.starts, 1);
    EXPECT_EQ(engine->fcpWatcher().currentProjectName(), QStringLiteral("Smith"));
    EXPECT_EQ(engine->fcpWatcher().currentEventName(), QStringLiteral("Weddings"));
    EXPECT_EQ(engine->fcpWatcher().lastDetectionMethod(), QStringLiteral("Accessibility API ✓"));

    // 09:00:02 the first tick creates the project with its group and opens a session, saved at once.
    work(2);
    ASSERT_EQ(projects().size(), 1);
    const ProjectPtr project = projects().first();
    EXPECT_EQ(project->name(), QStringLiteral("Smith"));
    EXPECT_EQ(project->eventName(), QStringLiteral("Weddings"));
    EXPECT_EQ(project->appSource(), QStringLiteral("FCP"));
    EXPECT_TRUE(newProjectColors().contains(project->color()));
    {
        std::unique_ptr<ModelContext> reader;
        const auto stored = storedSessions(reader);
        ASSERT_EQ(stored.size(), 1);
        EXPECT_EQ(stored.first()->startedAt(), at(9, 0, 2));
        EXPECT_FALSE(stored.first()->endedAt());
    }
    ASSERT_TRUE(manager().currentSession());
    EXPECT_EQ(manager().trackingState(), TrackingState::tracking(0));

    // The live timer moves the state and today's total every second.
    states.clear();
    work(10);
    EXPECT_EQ(states.size(), 10);
    EXPECT_DOUBLE_EQ(manager().trackingState().elapsed(), 10.0);
    EXPECT_DOUBLE_EQ(manager().todayTotalSeconds(), 10.0);

    // Work until 09:10:00, then no input: the check at 09:12:10 sees 130 idle seconds and ends the
    // session there (the idle minutes before it count, as the threshold intends).
    work(588);
    away(130);
    EXPECT_TRUE(manager().userIsIdle());
    EXPECT_FALSE(manager().currentSession());
    EXPECT_EQ(manager().currentIdleStart(), at(9, 10, 0));
    away(470); // ticks do nothing while the user is away

    // 09:20:00 input returns; the check at 09:20:10 ends idleness and the tick at 09:20:12 resumes.
    work(12);
    ASSERT_TRUE(manager().currentSession());
    EXPECT_EQ(manager().currentSession()->startedAt(), at(9, 20, 12));
    EXPECT_EQ(manager().currentProject(), project);

    // 09:30:01 the user switches to the Finder while Final Cut Pro keeps running: the tick at 09:30:02
    // starts the grace period, which ends the session five minutes later.
    work(589);
    frontFinder();
    work(1);
    EXPECT_TRUE(manager().isInGracePeriod());
    states.clear();
    work(300);
    EXPECT_FALSE(manager().isInGracePeriod());
    EXPECT_FALSE(manager().currentSession());
    ASSERT_FALSE(states.isEmpty());
    EXPECT_EQ(states.last(), TrackingState::idle());

    // 09:40:01 back in Final Cut Pro: a new session at 09:40:02; at 10:00:01 the computer goes to sleep.
    work(299);
    front(kFinalCut, "com.apple.FinalCut", "Final Cut Pro");
    work(1);
    ASSERT_TRUE(manager().currentSession());
    work(1199);
    platform.power.sleep();
    platform.scheduler.runPending();
    EXPECT_FALSE(manager().currentSession());
    EXPECT_FALSE(platform.power.holding());

    // 11:00:00 it wakes with Final Cut Pro still in front: a session begins at once, Final Cut Pro quits
    // a second later and the next tick ends that 2-second blip, which is not kept.
    platform.clock.set(at(11, 0, 0));
    platform.idleTime.input();
    platform.power.wake();
    platform.scheduler.runPending();
    ASSERT_TRUE(manager().currentSession());
    EXPECT_EQ(manager().currentSession()->startedAt(), at(11, 0, 0));
    work(1);
    platform.workspace.terminate(kFinalCut);
    platform.windows.removeApplicationWindows(kFinalCut);
    platform.workspace.activate(kFinder);
    work(1);
    EXPECT_FALSE(manager().currentSession());
    EXPECT_EQ(manager().trackingState(), TrackingState::idle());
    work(2);

    const Span expected[] = {
        {at(9, 0, 2), at(9, 12, 10), 728},
        {at(9, 20, 12), at(9, 35, 2), 890},
        {at(9, 40, 2), at(10, 0, 1), 1199},
    };
    std::unique_ptr<ModelContext> reader;
    const auto stored = storedSessions(reader);
    ASSERT_EQ(stored.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stored.at(i)->startedAt(), expected[i].start) << "session " << i;
        EXPECT_EQ(stored.at(i)->endedAt(), expected[i].end) << "session " << i;
        EXPECT_DOUBLE_EQ(stored.at(i)->activeDuration(), expected[i].seconds) << "session " << i;
        EXPECT_EQ(stored.at(i)->project()->name(), QStringLiteral("Smith"));
    }
    EXPECT_DOUBLE_EQ(manager().todayTotalSeconds(), 728.0 + 890.0 + 1199.0);
    EXPECT_FALSE(manager().pendingQuickNoteSession());
    EXPECT_EQ(reader->fetch(Query<FCPProject>()).size(), 1);
}
