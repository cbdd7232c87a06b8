// Speed of the record store at the size of several years of heavy use: 2,000 projects, 100,000
// sessions, 500 clients and 5,000 documents.
#include "model/Client.h"
#include "model/IdlePeriod.h"
#include "model/Invoice.h"
#include "model/ModelContext.h"
#include "model/StoreQueries.h"
#include "support/BenchStore.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <sqlite3.h>

using namespace tolm;
using bench::firstDay;
using bench::kDays;

namespace {

// The store is built once per run.
const QString &storePath() { return bench::heavyStorePath(); }

std::unique_ptr<ModelContext> openContext() { return bench::openStore(storePath()); }

// Reads every row of the five tables with the C API, touching every value.
qint64 plainSelectAll()
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(storePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    qint64 checksum = 0;
    for (const char *sql : {"SELECT * FROM FCPProject", "SELECT * FROM WorkSession", "SELECT * FROM IdlePeriod",
                            "SELECT * FROM Client", "SELECT * FROM Invoice"}) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        const int columns = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER:
                    checksum += sqlite3_column_int64(stmt, c);
                    break;
                case SQLITE_FLOAT:
                    checksum += qint64(sqlite3_column_double(stmt, c));
                    break;
                case SQLITE_TEXT:
                    checksum += reinterpret_cast<const char *>(sqlite3_column_text(stmt, c))[0];
                    checksum += sqlite3_column_bytes(stmt, c);
                    break;
                case SQLITE_BLOB:
                    checksum += sqlite3_column_bytes(stmt, c);
                    break;
                default:
                    break;
                }
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return checksum;
}

// Opening and loading everything through the store, against a plain SELECT of the same rows.
void BM_OpenAndLoadAllVersusPlainSelect(benchmark::State &state)
{
    storePath();
    double storeSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        {
            auto context = openContext();
            context->loadAll();
            benchmark::DoNotOptimize(context->count(Query<WorkSession>()));
            storeSeconds += timer.nsecsElapsed() / 1e9;
            timer.restart();
        } // closing is not part of the load
        timer.restart();
        benchmark::DoNotOptimize(plainSelectAll());
        plainSeconds += timer.nsecsElapsed() / 1e9;
    }
    const double n = double(state.iterations());
    state.counters["store_ms"] = storeSeconds / n * 1000;
    state.counters["plain_select_ms"] = plainSeconds / n * 1000;
    state.counters["ratio"] = storeSeconds / plainSeconds;
    std::printf("store: open+load all %.1f ms, plain SELECT %.1f ms, ratio %.2f (goal <= 3)\n",
                storeSeconds / n * 1000, plainSeconds / n * 1000, storeSeconds / plainSeconds);
}
BENCHMARK(BM_OpenAndLoadAllVersusPlainSelect)->Unit(benchmark::kMillisecond)->Iterations(5);

// Saving after one session changed: one small transaction that rewrites only that row.
void BM_SaveOneChangedSession(benchmark::State &state)
{
    auto context = openContext();
    const auto sessions = context->fetch(Query<WorkSession>().limit(1000));
    int i = 0;
    for (auto _ : state) {
        const auto &session = sessions[i++ % sessions.size()];
        session->setActiveDuration(session->activeDuration() + 1);
        if (!context->save())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveOneChangedSession)->Unit(benchmark::kMicrosecond);

Query<WorkSession> oneDay(int day)
{
    const QDateTime start = firstDay().addDays(day);
    return queries::sessionsStartedBetween(start, start.addDays(1));
}

// One day's sessions from a store that has not loaded them yet (what a screen does after a start).
void BM_FetchOneDayCold(benchmark::State &state)
{
    qint64 rows = 0;
    int day = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto context = openContext();
        state.ResumeTiming();
        rows += context->fetch(oneDay(day++ % kDays)).size();
        state.PauseTiming();
        context.reset();
        state.ResumeTiming();
    }
    state.counters["sessions_per_day"] = double(rows) / double(state.iterations());
}
BENCHMARK(BM_FetchOneDayCold)->Unit(benchmark::kMicrosecond);

// One day's sessions again (the rows are loaded; the query still runs against the store).
void BM_FetchOneDayWarm(benchmark::State &state)
{
    auto context = openContext();
    context->loadAll();
    int day = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(context->fetch(oneDay(day++ % kDays)));
}
BENCHMARK(BM_FetchOneDayWarm)->Unit(benchmark::kMicrosecond);

} // namespace
