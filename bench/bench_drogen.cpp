// Drogenkunde und Gewürze: eine andere Gruppe oder ein anderes Gewürz zeigen (Ziel unter 2 ms)
// und jedes der drei Fenster öffnen (Ziel unter 20 ms), offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>

#include "Fenstermessung.h"
#include "content/Lader.h"
#include "content/Werte.h"
#include "fensterbau/Fenster.h"
#include "panels/H_Droge.h"
#include "panels/H_Info1.h"
#include "panels/H_Infobox.h"

namespace {

// Gewählt wird wie vom Benutzer: über die Auswahlliste des Fensters.
template <class W>
void Wechseln(benchmark::State& state, const char* auswahl) {
    DrogenWahl = 1;
    GewuerzWahl = 1;
    W* f = Fenster::zeige<W>();
    QApplication::processEvents();
    auto* combo = f->template findChild<QComboBox*>(QLatin1String(auswahl));
    const int anzahl = combo->count();
    int n = 1;
    for (auto _ : state) {
        combo->setCurrentIndex(n % anzahl);
        ++n;
    }
    Fenstermessung::schliessen<W>();
}
void GruppeWechseln(benchmark::State& state) {
    Wechseln<H_Droge>(state, "Combo1");
}
BENCHMARK(GruppeWechseln)->Unit(benchmark::kMillisecond);
void GewuerzWechseln(benchmark::State& state) {
    Wechseln<H_Infobox>(state, "SagInfo");
}
BENCHMARK(GewuerzWechseln)->Unit(benchmark::kMillisecond);

template <class W>
void Oeffnen(benchmark::State& state) {
    DrogenWahl = 10;
    GewuerzWahl = 4;
    Fenstermessung::oeffnen<W>(state);
}
BENCHMARK(Oeffnen<H_Droge>)->Name("Oeffnen/H_Droge")->Unit(benchmark::kMillisecond);
BENCHMARK(Oeffnen<H_Infobox>)->Name("Oeffnen/H_Infobox")->Unit(benchmark::kMillisecond);
BENCHMARK(Oeffnen<H_Info1>)->Name("Oeffnen/H_Info1")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return Fenstermessung::ausfuehren(argc, argv);
}
