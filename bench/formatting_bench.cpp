#include "shell/StatusIconPainter.h"

#include <benchmark/benchmark.h>

// The tray icon is redrawn every second while a session runs.
static void BM_PaintStatusIcon(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tolm::paintStatusIcon(true, QStringLiteral("1:23")));
}
BENCHMARK(BM_PaintStatusIcon);
