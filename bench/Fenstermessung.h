#pragma once
// Gemeinsames der Fenstermessungen: ein Fenster schließen und das Öffnen messen, bis es
// gezeichnet ist; das Schließen zählt nicht mit.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "fensterbau/Fenster.h"

template <class W>
void schliessen() {
    if (Fenster::offen<W>()) Fenster::offen<W>()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class W>
void oeffnenMessen(benchmark::State& state) {
    for (auto _ : state) {
        W* f = Fenster::zeige<W>();
        QApplication::processEvents();
        benchmark::DoNotOptimize(f->winId());
        state.PauseTiming();
        schliessen<W>();
        state.ResumeTiming();
    }
}
