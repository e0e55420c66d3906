#pragma once
// Gemeinsames der Fenster-Benchmarks: ein Fenster schließen und das Öffnen eines Fensters
// messen (Anlegen, Füllen, erstes Zeigen), offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "fensterbau/Fenster.h"

template <class W>
void schliessen() {
    if (Fenster::offen<W>()) Fenster::offen<W>()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Die programmweiten Werte, die das Fenster beim Laden liest, setzt der Aufrufer vorher.
template <class W>
void FensterOeffnen(benchmark::State& state) {
    for (auto _ : state) {
        W* f = Fenster::zeige<W>();
        QApplication::processEvents();
        benchmark::DoNotOptimize(f->winId());
        state.PauseTiming();
        schliessen<W>();
        state.ResumeTiming();
    }
}
