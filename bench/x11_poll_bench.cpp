// One poll of the front window and the window titles, as the tracking engine makes every two seconds,
// against an X server with a window manager that the benchmark starts itself.
#include "support/X11TestDesktop.h"

#include "platform/linux/X11Connection.h"
#include "platform/linux/X11DesktopReader.h"
#include "platform/linux/X11WindowSystem.h"
#include "platform/linux/X11Workspace.h"

#include <QCoreApplication>
#include <QThread>

#include <benchmark/benchmark.h>

using namespace tolm;
using namespace tolm::linux_platform;

namespace {

constexpr int kWindows = 30;
constexpr qint64 kFirstPid = 3950000;

// The desktop of the benchmark: 30 titled windows of 10 processes.
struct Desktop {
    test::X11TestDesktop server;
    std::unique_ptr<test::X11TestClient> client;
    bool ready = false;
    QString error;

    Desktop()
    {
        if (!server.start(true, &error))
            return;
        client = std::make_unique<test::X11TestClient>(server.display());
        for (int i = 0; i < kWindows; ++i)
            client->create({QStringLiteral("Document %1 — Application %2").arg(i).arg(i % 10), true, "app", "App",
                            kFirstPid + i % 10, {640, 480}});
        ready = true;
    }
};

Desktop &desktop()
{
    static Desktop shared;
    return shared;
}

// Both round trips of one uncached read of the managed windows.
void BM_ReadDesktopState(benchmark::State &state)
{
    if (!desktop().ready) {
        state.SkipWithError(desktop().error.toUtf8().constData());
        return;
    }
    std::unique_ptr<X11Connection> connection = X11Connection::open(desktop().server.display());
    int windows = 0;
    for (auto _ : state) {
        const std::optional<X11DesktopState> read = readDesktopState(*connection, QDeadlineTimer(500));
        windows = read ? int(read->windows.size()) : -1;
        benchmark::DoNotOptimize(windows);
    }
    state.counters["windows"] = windows;
}
BENCHMARK(BM_ReadDesktopState)->Unit(benchmark::kMicrosecond);

// What one tick asks of the window system for the front process: its windows, then the on-screen list
// (the second answer comes from the first read). The pause between ticks lets every tick read afresh.
void BM_TickWindowReads(benchmark::State &state)
{
    if (!desktop().ready) {
        state.SkipWithError(desktop().error.toUtf8().constData());
        return;
    }
    X11WindowSystem windows(desktop().server.display(), DesktopSessionKind::X11);
    while (!windows.connected())
        QThread::msleep(5);
    for (auto _ : state) {
        state.PauseTiming();
        QThread::msleep(110);
        state.ResumeTiming();
        benchmark::DoNotOptimize(windows.accessibilityTrusted());
        benchmark::DoNotOptimize(windows.applicationWindows(kFirstPid));
        benchmark::DoNotOptimize(windows.onScreenWindows());
    }
}
BENCHMARK(BM_TickWindowReads)->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace
