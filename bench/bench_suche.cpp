// Suche: den Index aus allen Tabellen bauen (Ziel unter 30 ms) und Anfragen über alle Inhalte
// beantworten (Ziel unter 5 ms), mit den echten Tabellen; dazu das Fenster öffnen und darin
// tippen, offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include "Fenstermessung.h"
#include "search/H_Suche.h"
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

// Ein Wort, ein Wortanfang, zwei Wörter, ein Tippfehler, ein Alltagswort aus zwei Wörtern, ein
// kurzer, häufiger Anfang (viele Treffer), zwei Buchstaben und eine Zusammensetzung, die erst
// in ihren Teilen gefunden wird.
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
BENCHMARK_CAPTURE(Anfrage, zweiBuchstaben, "ka")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Anfrage, Zusammensetzung, "Hagebuttentee")->Unit(benchmark::kMillisecond);

// Öffnen, wenn der Index schon steht (er entsteht einmal je Programmlauf).
void Oeffnen(benchmark::State& state) {
    Suche::Tabellenindex();
    Fenstermessung::oeffnen<H_Suche>(state);
}
BENCHMARK(Oeffnen)->Unit(benchmark::kMillisecond);

// Ein Wort ins Suchfeld, bis die Trefferliste neu gezeichnet ist.
void Tippen(benchmark::State& state) {
    H_Suche* f = Fenster::zeige<H_Suche>();
    auto* feld = f->findChild<QLineEdit*>(QStringLiteral("Suchtext"));
    const QStringList woerter{QStringLiteral("Kamille"), QStringLiteral("Husten Tee"),
                              QStringLiteral("Thymain")};
    int n = 0;
    for (auto _ : state) {
        feld->setText(woerter[n++ % woerter.size()]);
        QApplication::processEvents();
    }
    Fenstermessung::schliessen<H_Suche>();
}
BENCHMARK(Tippen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return Fenstermessung::ausfuehren(argc, argv);
}
