// Speed of the Projects tab's listing with 2,000 projects in 150 jobs and 100,000 sessions: rebuilding
// the grouped, sorted, filtered list (and its item model) after a store change, and one keystroke of
// the search. Each must fit in one frame (16 ms).
#include "model/AppSettings.h"
#include "model/MemoryPreferences.h"
#include "model/ModelContext.h"
#include "model/WorkSession.h"
#include "projects/ProjectListController.h"
#include "projects/ProjectTreeModel.h"
#include "support/BenchStore.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

using namespace tolm;
using bench::firstDay;

namespace {

// With 150 jobs, about 13 projects share each job name.
constexpr int kProjects = 2000;
constexpr int kGroups = 150;
constexpr int kSessions = 100000;
constexpr int kDays = 730;

// The store is built once per run.
const QString &storePath()
{
    // The static builds the store once per process; later calls, one per Listing, reopen the same
    // file.
    static const QString path = bench::buildStore(QStringLiteral("projects.store"), [](ModelContext &store) {
        ModelContext *context = &store;
        // A fixed seed gives the same durations and project choices on every run.
        QRandomGenerator random(14);
        // Codes are taken in turn by i % 6, so every sixth project has an empty code.
        static const char *const codes[] = {"FCP", "Pr", "Ps", "Ai", "Doc", ""};
        QList<ProjectPtr> projects;
        for (int i = 0; i < kProjects; ++i) {
            // One project in twenty has no job.
            const std::optional<QString> group =
                i % 20 == 0 ? std::nullopt : std::optional<QString>(QStringLiteral("Zákazka %1").arg(i % kGroups));
            // The rate is 0 for every third project (i % 3 == 0) and 35 otherwise.
            auto project = FCPProject::create(QStringLiteral("Projekt %1").arg(i), group, QStringLiteral("#336699"),
                                              QString::fromLatin1(codes[i % 6]), i % 3 ? 35 : 0,
                                              firstDay().addSecs(qint64(i) * 3600));
            // Every seventh project is paid and every eleventh hidden, so the filters have rows to
            // drop.
            project->setIsPaid(i % 7 == 0);
            project->setIsHidden(i % 11 == 0);
            context->insert(project);
            projects.append(project);
        }
        for (int i = 0; i < kSessions; ++i) {
            // Starts are spread evenly over 730 days, 630.72 s apart, through integer division.
            // The qint64 cast is needed because 99,999 × 730 × 86,400 is about 6.3 × 10¹², far
            // past int.
            const QDateTime start = firstDay().addSecs(qint64(i) * kDays * 86400 / kSessions);
            // Durations range from 60 to 7,259 s.
            const int seconds = 60 + int(random.bounded(7200));
            auto session = WorkSession::create(projects[int(random.bounded(kProjects))], start);
            session->setEndedAt(start.addSecs(seconds));
            session->setActiveDuration(seconds);
        }
    });
    return path;
}

// Fields are destroyed in reverse order of declaration, so the model goes before the controller it
// was built on, and the controller before the context and settings. Reordering these fields
// changes that order.
struct Listing {
    Listing()
    {
        context = bench::openStore(storePath());
        settings = std::make_unique<AppSettings>(preferences);
        controller = std::make_unique<ProjectListController>(*context, *settings);
        model = std::make_unique<ProjectTreeModel>(*controller, ProjectTreeModel::Source::Groups);
        // The first 1,000 sessions are kept so that the benchmarks can change them without a query
        // inside the loop.
        sessions = context->fetch(Query<WorkSession>().limit(1000));
    }
    MemoryPreferences preferences;
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<ModelContext> context;
    std::unique_ptr<ProjectListController> controller;
    std::unique_ptr<ProjectTreeModel> model;
    QList<SessionPtr> sessions;
};

void reportFrame(benchmark::State &state)
{
    // A fixed reference line of 16 ms, one frame, to compare each reported time against.
    state.counters["frame_ms"] = 16;
}

// The tracking engine extends a session and saves; the list rebuilds.
void rebuildAfterStoreChange(benchmark::State &state, ProjectSortOrder order, bool automaticGroups)
{
    Listing listing;
    // The order and grouping are set and the list built once before timing, so the first timed
    // refresh is not also the first build.
    listing.controller->listSettings().setProjectSortOrder(order);
    listing.controller->listSettings().setGroupSortAuto(automaticGroups);
    listing.controller->refresh();
    int i = 0;
    for (auto _ : state) {
        // Changing and saving a session is excluded from the timing. Only the refresh and the
        // model's row count are measured.
        state.PauseTiming();
        // Cycles through the 1,000 kept sessions, adding 2 s to one each time.
        const auto &session = listing.sessions[i++ % listing.sessions.size()];
        session->setActiveDuration(session->activeDuration() + 2);
        listing.context->save();
        state.ResumeTiming();
        listing.controller->refresh();
        benchmark::DoNotOptimize(listing.model->rowCount());
    }
    // Read after the loop, these show the size of the list that the last refresh produced.
    state.counters["groups"] = double(listing.controller->filteredNamedGroups().size());
    state.counters["listed"] = double(listing.controller->allListedProjects().size());
    reportFrame(state);
}

void BM_RebuildAfterStoreChange_LastActivity_AutoGroups(benchmark::State &state)
{
    rebuildAfterStoreChange(state, ProjectSortOrder::LastActivity, true);
}
BENCHMARK(BM_RebuildAfterStoreChange_LastActivity_AutoGroups)->Unit(benchmark::kMillisecond);

void BM_RebuildAfterStoreChange_Name_ManualGroups(benchmark::State &state)
{
    rebuildAfterStoreChange(state, ProjectSortOrder::Name, false);
}
BENCHMARK(BM_RebuildAfterStoreChange_Name_ManualGroups)->Unit(benchmark::kMillisecond);

// A project is added: the listing syncs the groups too, and the item model resets.
void BM_RebuildAfterProjectAdded(benchmark::State &state)
{
    Listing listing;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each new project gets a unique name, a job taken in turn from the 150, and a date 800 +
        // i days after the first day.
        listing.context->insert(FCPProject::create(QStringLiteral("Nový %1").arg(i), QStringLiteral("Zákazka %1").arg(i % kGroups),
                                                   QStringLiteral("#336699"), QStringLiteral("Ps"), 0,
                                                   firstDay().addDays(800 + i)));
        ++i;
        listing.context->save();
        state.ResumeTiming();
        listing.controller->refresh();
        benchmark::DoNotOptimize(listing.model->rowCount());
    }
    reportFrame(state);
}
BENCHMARK(BM_RebuildAfterProjectAdded)->Unit(benchmark::kMillisecond);

// One keystroke in the search field: the next character narrows (or the last one is taken back).
void BM_SearchKeystroke(benchmark::State &state)
{
    Listing listing;
    // The texts cycle so that each step adds or removes one character: "projekt 1", then "2"
    // added, then removed, then "1" removed.
    const QStringList texts = {QStringLiteral("projekt 1"), QStringLiteral("projekt 12"), QStringLiteral("projekt 1"),
                               QStringLiteral("projekt")};
    int i = 0;
    for (auto _ : state) {
        listing.controller->setSearchText(texts[i++ % texts.size()]);
        benchmark::DoNotOptimize(listing.model->rowCount());
    }
    reportFrame(state);
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
