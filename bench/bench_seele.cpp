// Seelische Ursachen: einen anderen Bereich wählen (Ziel unter 2 ms) und das Fenster öffnen
// (Ziel unter 20 ms), offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QSlider>

#include "Fenstermessung.h"
#include "causes/H_Seele.h"
#include "content/Lader.h"
#include "fensterbau/Fenster.h"

namespace {

void schliessen() {
    if (Fenster::offen<H_Seele>()) Fenster::offen<H_Seele>()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gewählt wird wie vom Benutzer über das Namensfeld, reihum durch alle 35 Bereiche; gemessen
// bis das Fenster neu gezeichnet ist.
void BereichWaehlen(benchmark::State& state) {
    H_Seele* f = Fenster::zeige<H_Seele>();
    QApplication::processEvents();
    auto* namen = f->findChild<QComboBox*>(QStringLiteral("Combo1"));
    int n = 1;
    for (auto _ : state) {
        namen->setCurrentIndex(n % 35);
        QApplication::processEvents();
        ++n;
    }
    schliessen();
}
BENCHMARK(BereichWaehlen)->Unit(benchmark::kMillisecond);

void SprichwortBlaettern(benchmark::State& state) {
    H_Seele* f = Fenster::zeige<H_Seele>();
    QApplication::processEvents();
    auto* namen = f->findChild<QComboBox*>(QStringLiteral("Combo1"));
    namen->setCurrentIndex(namen->findText(QStringLiteral("Herz")));
    auto* schieber = f->findChild<QSlider*>(QStringLiteral("Slider1"));
    int schritt = 0;
    for (auto _ : state) {
        schieber->setValue(schritt % 8 + 1);
        QApplication::processEvents();
        ++schritt;
    }
    schliessen();
}
BENCHMARK(SprichwortBlaettern)->Unit(benchmark::kMicrosecond);

void Oeffnen(benchmark::State& state) {
    for (auto _ : state) {
        H_Seele* f = Fenster::zeige<H_Seele>();
        QApplication::processEvents();
        benchmark::DoNotOptimize(f->winId());
        state.PauseTiming();
        schliessen();
        state.ResumeTiming();
    }
}
BENCHMARK(Oeffnen)->Name("Oeffnen/H_Seele")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return Fenstermessung::ausfuehren(argc, argv);
}
