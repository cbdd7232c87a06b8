// The session manager's 2-second tick while a session runs, with 2,000 projects in the store, beside a
// bare store fetch of the current project. The tick reads only what the watchers have published (plus
// the window titles of the application in front), so it must stay in microseconds and must not grow
// with the number of stored sessions.
#include "model/AppSettings.h"
#include "model/FCPProject.h"
#include "model/MemoryPreferences.h"
#include "model/ModelContext.h"
#include "model/WorkSession.h"
#include "platform/fake/FakePlatform.h"
#include "tracking/SessionManager.h"
#include "tracking/TrackingEngine.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

using namespace tolm;

namespace {

constexpr int kProjects = 2000;
constexpr qint64 kPhotoshop = 400;

constexpr qint64 kChrome = 600;
constexpr int kBrowserWorld = -1;

// A store with 2,000 projects and `pastSessions` finished sessions spread over the last years, and an
// engine tracking a Photoshop document (or, for kBrowserWorld, a browser tab matching the URL pattern of
// one of the 200 projects that have one; the patterns are kept in memory, so that tick reads no store
// either).
struct World {
    explicit World(int pastSessions) : settings(preferences, platform.clock)
    {
        QString error;
        context = ModelContext::open(dir.filePath(QStringLiteral("bench.store")), &error);
        const QDateTime now = platform.clock.now();
        QList<ProjectPtr> projects;
        for (int i = 0; i < kProjects; ++i) {
            ProjectPtr project = FCPProject::create(QStringLiteral("Project %1").arg(i), QStringLiteral("Group %1").arg(i % 50),
                                                    QStringLiteral("#FF6B35"), QStringLiteral("Ps"), 0.0, now.addDays(-i));
            if (i % 10 == 0)
                project->setUrlPattern(QStringLiteral("example.com/board/%1").arg(i));
            context->insert(project);
            projects << project;
        }
        for (int i = 0; i < std::max(pastSessions, 0); ++i) {
            const QDateTime start = now.addSecs(-3600LL * (i + 2));
            SessionPtr session = WorkSession::create(projects.at(i % kProjects), start);
            session->setEndedAt(start.addSecs(1800));
            session->setActiveDuration(1800);
            context->insert(session);
        }
        context->save();

        const RunningApplication photoshop{QStringLiteral("com.adobe.Photoshop"), kPhotoshop,
                                           QStringLiteral("Adobe Photoshop 2025"), true, true};
        if (pastSessions == kBrowserWorld) {
            platform.workspace.setRunningApplications(
                {RunningApplication{QStringLiteral("com.google.Chrome"), kChrome, QStringLiteral("Google Chrome"), true, true}});
            platform.browserTabs.setUrl(BrowserKind::Chrome, QStringLiteral("https://example.com/board/1990/card"));
        } else {
            platform.workspace.setRunningApplications({photoshop});
            platform.windows.showSingleWindow(kPhotoshop, photoshop.name, QStringLiteral("Project 1234.psd @ 66.7% (RGB/8)"));
        }

        TrackingEngine::Setup setup;
        setup.platform = platform.services();
        setup.context = context.get();
        setup.settings = &settings;
        setup.fcpPreferencesFile = dir.filePath(QStringLiteral("none.plist"));
        engine = std::make_unique<TrackingEngine>(setup);
        engine->sessionManager().start();
        platform.scheduler.advance(4.0);
    }
    SessionManager &manager() { return engine->sessionManager(); }

    QTemporaryDir dir;
    FakePlatform platform;
    MemoryPreferences preferences;
    AppSettings settings;
    std::unique_ptr<ModelContext> context;
    std::unique_ptr<TrackingEngine> engine;
};

World &world(int pastSessions)
{
    static std::map<int, std::unique_ptr<World>> worlds;
    auto &slot = worlds[pastSessions];
    if (!slot)
        slot = std::make_unique<World>(pastSessions);
    return *slot;
}

void fetchCurrentProject(World &w)
{
    const ProjectPtr current = w.manager().currentProject();
    benchmark::DoNotOptimize(
        w.context->fetchFirst(Query<FCPProject>().where(FCPProject::Column::id, Compare::Equal, current->id())));
}

void tick(World &w)
{
    w.manager().tick();
    w.platform.scheduler.runPending(); // the diagnostics the tick queued
}

} // namespace

static void BM_TickWithRunningSession(benchmark::State &state)
{
    World &w = world(int(state.range(0)));
    if (!w.manager().currentSession()) {
        state.SkipWithError("no running session");
        return;
    }
    for (auto _ : state)
        tick(w);
}
BENCHMARK(BM_TickWithRunningSession)->Arg(0)->Arg(20000)->Arg(kBrowserWorld)->Unit(benchmark::kMicrosecond);

static void BM_LiveTimerUpdate(benchmark::State &state)
{
    World &w = world(int(state.range(0)));
    for (auto _ : state)
        w.manager().updateTrackingState();
}
BENCHMARK(BM_LiveTimerUpdate)->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);

static void BM_FetchCurrentProject(benchmark::State &state)
{
    World &w = world(int(state.range(0)));
    for (auto _ : state)
        fetchCurrentProject(w);
}
BENCHMARK(BM_FetchCurrentProject)->Arg(0)->Arg(20000)->Arg(kBrowserWorld)->Unit(benchmark::kMicrosecond);

// One tick and one bare fetch, side by side; the counter "tick/fetch" is their ratio, which must stay
// under 2 whatever is in front (a Photoshop document, or a browser tab matching a project's pattern).
static void BM_TickToFetchRatio(benchmark::State &state)
{
    World &w = world(int(state.range(0)));
    using Clock = std::chrono::steady_clock;
    Clock::duration ticks{};
    Clock::duration fetches{};
    for (auto _ : state) {
        const auto a = Clock::now();
        tick(w);
        const auto b = Clock::now();
        fetchCurrentProject(w);
        const auto c = Clock::now();
        ticks += b - a;
        fetches += c - b;
    }
    const double n = double(state.iterations());
    state.counters["tick_us"] = std::chrono::duration<double, std::micro>(ticks).count() / n;
    state.counters["fetch_us"] = std::chrono::duration<double, std::micro>(fetches).count() / n;
    state.counters["tick/fetch"] = double(ticks.count()) / double(std::max<Clock::rep>(1, fetches.count()));
}
BENCHMARK(BM_TickToFetchRatio)->Arg(0)->Arg(20000)->Arg(kBrowserWorld)->Unit(benchmark::kMicrosecond);
