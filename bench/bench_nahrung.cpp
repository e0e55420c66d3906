// Heilnahrung: ein anderes Nahrungsmittel zeigen und einen Schritt mit dem Schieberegler
// (Ziel unter 2 ms), jedes der vier Fenster öffnen (Ziel unter 20 ms), offscreen, mit den
// gezeichneten Bildern des Programmordners.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include "Fenstermessung.h"
#include "content/Lader.h"
#include "content/Werte.h"
#include "food/H_Auswahl1.h"
#include "food/H_Essen.h"
#include "food/H_Essen1.h"
#include "food/H_Mehress.h"

namespace {

constexpr qint16 appetitlosigkeit = 1;  // acht Nahrungsmittel

void EssenAnzeige(benchmark::State& state) {
    Fenstermessung::namenBlaettern<H_Essen>(state);
}
BENCHMARK(EssenAnzeige)->Unit(benchmark::kMillisecond);

void Essen1SchieberSchritt(benchmark::State& state) {
    BeschwerdenWahl = appetitlosigkeit;
    NahrungsPosition = 1;
    Fenstermessung::schieberBlaettern<H_Essen1>(state);
}
BENCHMARK(Essen1SchieberSchritt)->Unit(benchmark::kMillisecond);

template <class W>
void Oeffnen(benchmark::State& state) {
    BeschwerdenWahl = appetitlosigkeit;
    NahrungsPosition = 3;
    Fenstermessung::oeffnen<W>(state);
}
BENCHMARK(Oeffnen<H_Essen>)->Name("Oeffnen/H_Essen")->Unit(benchmark::kMillisecond);
BENCHMARK(Oeffnen<H_Auswahl1>)->Name("Oeffnen/H_Auswahl1")->Unit(benchmark::kMillisecond);
BENCHMARK(Oeffnen<H_Essen1>)->Name("Oeffnen/H_Essen1")->Unit(benchmark::kMillisecond);
BENCHMARK(Oeffnen<H_Mehress>)->Name("Oeffnen/H_Mehress")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return Fenstermessung::ausfuehren(argc, argv, [] {
        AppPfad = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../Velmor"))
                      .absolutePath() +
                  QLatin1Char('/');
        // Ohne die gezeichneten Bilder wären die Zahlen nichts wert.
        if (!QFile::exists(AppPfad + QStringLiteral("Foto/101.jpg"))) {
            QTextStream(stderr) << "Keine Bilder in " << AppPfad
                                << "Foto: zuerst das Programm bauen (Ziel velmor_programmbilder)\n";
            return false;
        }
        QTextStream(stdout) << "Bilder aus " << AppPfad << "Foto\n";
        return true;
    });
}
