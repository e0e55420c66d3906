#pragma once
// Gemeinsames der Fenster-Benchmarks: ein Fenster schließen und sein Öffnen messen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QSlider>

#include "content/Lader.h"
#include "fensterbau/Fenster.h"

namespace Fenstermessung {

template <class W>
void schliessen() {
    if (Fenster::offen<W>()) Fenster::offen<W>()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Öffnet W je Durchgang neu, bis es gezeichnet werden kann; das Schließen zählt nicht.
template <class W>
void oeffnen(benchmark::State& state) {
    for (auto _ : state) {
        W* f = Fenster::zeige<W>();
        QApplication::processEvents();
        benchmark::DoNotOptimize(f->winId());
        state.PauseTiming();
        schliessen<W>();
        state.ResumeTiming();
    }
}

// Wählt je Durchgang den nächsten Namen im Namensfeld Combo1 des offenen Fensters W, wie der
// Benutzer es tut, und schließt W danach.
template <class W>
void namenBlaettern(benchmark::State& state) {
    W* f = Fenster::zeige<W>();
    QApplication::processEvents();
    auto* namen = f->template findChild<QComboBox*>(QStringLiteral("Combo1"));
    int n = 0;
    for (auto _ : state) namen->setCurrentIndex(n++ % namen->count());
    schliessen<W>();
}

// Stellt je Durchgang den Schieberegler Slider1 von W eine Stelle weiter und schließt W danach.
template <class W>
void schieberBlaettern(benchmark::State& state) {
    W* f = Fenster::zeige<W>();
    QApplication::processEvents();
    auto* schieber = f->template findChild<QSlider*>(QStringLiteral("Slider1"));
    const int stellen = schieber->maximum() - schieber->minimum() + 1;
    int n = 0;
    for (auto _ : state) schieber->setValue(schieber->minimum() + n++ % stellen);
    schliessen<W>();
}

// Hauptprogramm eines Fenster-Benchmarks: offscreen, alle Tabellen geladen. vorbereiten()
// richtet davor ein, was die Messung braucht (etwa die Bilder), und bricht mit false ab.
template <class F>
int ausfuehren(int argc, char** argv, F vorbereiten) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AlleLaden();
    if (!vorbereiten()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
inline int ausfuehren(int argc, char** argv) {
    return ausfuehren(argc, argv, [] { return true; });
}

}  // namespace Fenstermessung
