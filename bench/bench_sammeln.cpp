// Sammelhinweise und Sammelkalender: den Monat wechseln (Ziel unter 2 ms) und jedes der drei
// Fenster öffnen (Ziel unter 20 ms), offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QToolButton>

#include "Fenstermessung.h"
#include "content/Lader.h"
#include "content/Werte.h"
#include "fensterbau/Fenster.h"
#include "panels/H_Info2.h"
#include "panels/H_Kalender.h"
#include "panels/H_MonKal.h"

namespace {

// Gewechselt wird wie vom Benutzer: mit den Monatsknöpfen, reihum durch alle zwölf; gemessen
// bis die neue Liste gezeichnet ist.
void MonatWechseln(benchmark::State& state) {
    H_MonKal* f = Fenster::zeige<H_MonKal>();
    QApplication::processEvents();
    QList<QToolButton*> knoepfe;
    for (int m = 1; m <= 12; ++m)
        knoepfe += f->findChild<QToolButton*>(QStringLiteral("Command%1").arg(m + 1));
    int n = 0;
    for (auto _ : state) {
        knoepfe[n % 12]->click();
        QApplication::processEvents();
        ++n;
    }
    Fenstermessung::schliessen<H_MonKal>();
}
BENCHMARK(MonatWechseln)->Unit(benchmark::kMillisecond);

void OeffnenSammelhinweise(benchmark::State& state) {
    InfoWahl = 1;
    Fenstermessung::oeffnen<H_Info2>(state);
}
void OeffnenEinfrieren(benchmark::State& state) {
    InfoWahl = 2;
    Fenstermessung::oeffnen<H_Info2>(state);
}
BENCHMARK(OeffnenSammelhinweise)->Name("Oeffnen/H_Info2 Sammeln")->Unit(benchmark::kMillisecond);
BENCHMARK(OeffnenEinfrieren)->Name("Oeffnen/H_Info2 Einfrieren")->Unit(benchmark::kMillisecond);
BENCHMARK(Fenstermessung::oeffnen<H_Kalender>)->Name("Oeffnen/H_Kalender")->Unit(benchmark::kMillisecond);
BENCHMARK(Fenstermessung::oeffnen<H_MonKal>)->Name("Oeffnen/H_MonKal")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return Fenstermessung::ausfuehren(argc, argv);
}
