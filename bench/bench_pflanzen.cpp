// Heilpflanzen: eine andere Pflanze zeigen (Ziel unter 2 ms) und jedes der drei Fenster
// öffnen (Ziel unter 20 ms), offscreen, mit Bildern in Programmgröße.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

#include "Fenstermessung.h"
#include "content/Lader.h"
#include "content/Werte.h"
#include "plants/H_Alpha.h"
#include "plants/H_Ausgabe.h"
#include "plants/H_Auswahl.h"

namespace {

constexpr qint16 husten = 25;

void AlphaAnzeige(benchmark::State& state) {
    Fenstermessung::namenBlaettern<H_Alpha>(state);
}
BENCHMARK(AlphaAnzeige)->Unit(benchmark::kMillisecond);

void AusgabeSchieberSchritt(benchmark::State& state) {
    KrankheitsWahl = husten;
    PflanzenPosition = 1;
    Fenstermessung::schieberBlaettern<H_Ausgabe>(state);
}
BENCHMARK(AusgabeSchieberSchritt)->Unit(benchmark::kMillisecond);

template <class W>
void Oeffnen(benchmark::State& state) {
    KrankheitsWahl = husten;
    PflanzenPosition = 3;
    Fenstermessung::oeffnen<W>(state);
}
BENCHMARK(Oeffnen<H_Alpha>)->Name("Oeffnen/H_Alpha")->Unit(benchmark::kMillisecond);
BENCHMARK(Oeffnen<H_Auswahl>)->Name("Oeffnen/H_Auswahl")->Unit(benchmark::kMillisecond);
BENCHMARK(Oeffnen<H_Ausgabe>)->Name("Oeffnen/H_Ausgabe")->Unit(benchmark::kMillisecond);

// Ohne gezeichnete Pflanzenbilder im Programmordner entstehen Ersatzbilder derselben Art:
// JPEG 640 × 480 mit Verlauf, damit das Entpacken so viel Arbeit macht wie bei echten Bildern.
QString bilderOrdner(QTemporaryDir& ersatz) {
    const QString programm =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../Velmor")).absolutePath() +
        QLatin1Char('/');
    if (QFile::exists(programm + QStringLiteral("Foto/1.jpg"))) return programm;
    QDir(ersatz.path()).mkpath(QStringLiteral("Foto"));
    for (int n = 1; n <= 60; ++n) {
        QImage bild(640, 480, QImage::Format_RGB32);
        QPainter maler(&bild);
        QLinearGradient verlauf(0, 0, 640, 480);
        verlauf.setColorAt(0, QColor::fromHsv(n * 6 % 360, 200, 240));
        verlauf.setColorAt(1, QColor::fromHsv((n * 6 + 120) % 360, 200, 90));
        maler.fillRect(bild.rect(), verlauf);
        maler.drawEllipse(QPoint(320, 240), 150 + n, 100);
        maler.end();
        bild.save(ersatz.filePath(QStringLiteral("Foto/%1.jpg").arg(n)), "JPEG", 85);
    }
    return ersatz.path() + QLatin1Char('/');
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir ersatz;
    return Fenstermessung::ausfuehren(argc, argv, [&ersatz] {
        AppPfad = bilderOrdner(ersatz);
        QTextStream(stdout) << "Bilder aus " << AppPfad << "Foto\n";
        return true;
    });
}
