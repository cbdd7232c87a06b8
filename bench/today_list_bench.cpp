// The popover's list of today's sessions on a day of thousands of sessions: opening it (reading the
// day from the store and laying the list out) must fit in a frame (16 ms), and so must following a
// change of the store. The list draws only the rows that show.
#include "model/FCPProject.h"
#include "model/ModelContext.h"
#include "model/WorkSession.h"
#include "platform/fake/FakeClock.h"
#include "shell/TodaySessionsView.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace tolm;

namespace {

struct Day {
    explicit Day(int sessions) : clock(QDateTime(QDate(2026, 1, 5), QTime(23, 0)))
    {
        QString error;
        context = ModelContext::open(dir.filePath(QStringLiteral("bench.store")), &error);
        const QDateTime start(QDate(2026, 1, 5), QTime(0, 0));
        ProjectPtr project = FCPProject::create(QStringLiteral("Plagát"), std::nullopt, QStringLiteral("#FF6B35"),
                                                QStringLiteral("Ps"), 0.0, start);
        context->insert(project);
        for (int i = 0; i < sessions; ++i) {
            SessionPtr session = WorkSession::create(project, start.addSecs(i * 8));
            session->setEndedAt(start.addSecs(i * 8 + 5));
            session->setActiveDuration(5);
            context->insert(session);
        }
        context->save();
    }

    QTemporaryDir dir;
    FakeClock clock;
    std::unique_ptr<ModelContext> context;
};

void BM_OpenTodaysList(benchmark::State &state)
{
    Day day(int(state.range(0)));
    for (auto _ : state) {
        TodaySessionsView view(*day.context, day.clock);
        view.resize(340, 200);
        view.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(view.sessions().size());
    }
}
BENCHMARK(BM_OpenTodaysList)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_TodaysListFollowsAChange(benchmark::State &state)
{
    Day day(int(state.range(0)));
    TodaySessionsView view(*day.context, day.clock);
    view.resize(340, 200);
    view.show();
    QApplication::processEvents();
    for (auto _ : state) {
        view.refresh();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TodaysListFollowsAChange)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
