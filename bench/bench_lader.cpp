// Laufzeit der vierzehn Lader zusammen (Ziel: unter einer Millisekunde).
#include <benchmark/benchmark.h>

#include "content/Lader.h"
#include "content/Tabellen.h"

static void AlleVierzehnLader(benchmark::State& state) {
    for (auto _ : state) {
        AlleLaden();
        benchmark::DoNotOptimize(PflanzenText(1));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(AlleVierzehnLader)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
