// Persönliche Vorsicht: eine Liste von 60 Namen markieren (Ziel unter 1 ms), dasselbe ohne
// Wahl (soll nichts kosten) und das erste Lesen der gespeicherten Wahl.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include "Fenstermessung.h"
#include "content/Tabellen.h"
#include "content/Werte.h"
#include "fensterbau/Warnzeichen.h"

namespace {

QStringList pflanzen() {
    QStringList n;
    for (int k = 1; k <= PflanzenNamen.Groesse; ++k) n += PflanzenNamen(k);
    return n;
}

void waehle(std::initializer_list<Lage> lagen) {
    Vorsicht::zuruecksetzen();
    AppPfad.clear();  // nichts speichern
    for (Lage l : lagen) Vorsicht::instanz().setze(l, true);
}

// Jeder Durchgang setzt Zeichen und Hinweis aller 60 Zeilen neu.
void NamensfeldMarkieren(benchmark::State& state) {
    waehle({Lage::Schwangerschaft, Lage::Gerinnung, Lage::Pille});
    QComboBox feld;
    feld.addItems(pflanzen());
    for (auto _ : state) Warnzeichen::markiere(&feld, Liste::Pflanze);
}
BENCHMARK(NamensfeldMarkieren)->Unit(benchmark::kMicrosecond);

void ListeMarkieren(benchmark::State& state) {
    waehle({Lage::Schwangerschaft, Lage::Gerinnung, Lage::Pille});
    QListWidget liste;
    liste.addItems(pflanzen());
    for (auto _ : state) Warnzeichen::markiere(&liste, Liste::Pflanze);
}
BENCHMARK(ListeMarkieren)->Unit(benchmark::kMicrosecond);

// Ohne Wahl: ein nie markiertes Feld bleibt unberührt.
void NamensfeldOhneWahl(benchmark::State& state) {
    waehle({});
    QComboBox feld;
    feld.addItems(pflanzen());
    for (auto _ : state) Warnzeichen::markiere(&feld, Liste::Pflanze);
}
BENCHMARK(NamensfeldOhneWahl)->Unit(benchmark::kMicrosecond);

// Was das Hauptfenster nach dem Start einmal tut: die Wahl lesen, hier mit drei Lagen.
void WahlLesen(benchmark::State& state) {
    QTemporaryDir ordner;
    AppPfad = ordner.path() + QLatin1Char('/');
    QFile f(AppPfad + QStringLiteral("Vorsicht.txt"));
    if (f.open(QIODevice::WriteOnly))
        f.write("Velmor Vorsicht 1\r\nSchwangerschaft\r\nPille\r\nNiere\r\n");
    f.close();
    for (auto _ : state) {
        Vorsicht::zuruecksetzen();
        benchmark::DoNotOptimize(Vorsicht::instanz().maske());
    }
    AppPfad.clear();
}
BENCHMARK(WahlLesen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return Fenstermessung::ausfuehren(argc, argv);
}
