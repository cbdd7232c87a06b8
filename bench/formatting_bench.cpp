#include "shell/StatusIconPainter.h"

#include <benchmark/benchmark.h>

#include <QStringList>

// The tray icon is redrawn every second while a session runs.
static void BM_PaintStatusIcon(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tolm::paintStatusIcon(true, QStringLiteral("1:23")));
}
BENCHMARK(BM_PaintStatusIcon);

// As the tray sees it: 22 pixels, a new time every call.
static void BM_PaintStatusIconEverySecond(benchmark::State &state)
{
    int second = 0;
    QStringList times;
    for (int i = 0; i < 3600; ++i)
        times << QStringLiteral("%1:%2").arg(i / 60).arg(i % 60, 2, 10, QLatin1Char('0'));
    for (auto _ : state)
        benchmark::DoNotOptimize(tolm::paintStatusIcon(true, times.at(second++ % 3600), 22));
}
BENCHMARK(BM_PaintStatusIconEverySecond);
