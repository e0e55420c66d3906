// Suche: den Index aus allen Tabellen bauen (Ziel unter 30 ms) und Anfragen über alle Inhalte
// beantworten (Ziel unter 5 ms), mit den echten Tabellen.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "content/Lader.h"
#include "search/Suchindex.h"
#include "search/Suchquellen.h"

namespace {

void IndexBauen(benchmark::State& state) {
    for (auto _ : state) {
        Suche::Suchindex ix;
        Suche::TabellenAufnehmen(ix);
        ix.abschliessen();
        benchmark::DoNotOptimize(ix.wortschatz());
    }
}
BENCHMARK(IndexBauen)->Unit(benchmark::kMillisecond);

// Ein Wort, ein Wortanfang, zwei Wörter, ein Tippfehler, ein Alltagswort aus zwei Wörtern und
// ein kurzer, häufiger Anfang (viele Treffer).
void Anfrage(benchmark::State& state, const char* text) {
    const Suche::Suchindex& ix = Suche::Tabellenindex();
    const Suche::Suchindex eigene;
    const QString anfrage = QString::fromUtf8(text);
    for (auto _ : state) benchmark::DoNotOptimize(Suche::Finden(anfrage, eigene).size());
    benchmark::DoNotOptimize(ix.wortschatz());
}
BENCHMARK_CAPTURE(Anfrage, Kamille, "Kamille")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Anfrage, Wortanfang, "kamill")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Anfrage, zweiWoerter, "Husten Tee")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Anfrage, Tippfehler, "Thymain")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Anfrage, Alltagswort, "hoher Blutdruck")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Anfrage, haeufigerAnfang, "die")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    AlleLaden();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
