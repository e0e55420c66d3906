// Suche: den Index aus allen Tabellen bauen (Ziel unter 30 ms) und Anfragen über alle Inhalte
// beantworten (Ziel unter 5 ms), mit den echten Tabellen; dazu das Fenster öffnen und darin
// tippen, offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <array>
#include <memory>
#include <vector>

#include "Fenstermessung.h"
#include "content/Werte.h"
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

// Eine große, aber erlaubte "Eigene.Dat": 100 Einträge zu je 500 KB, etwa 1,4 Millionen
// verschiedene Wörter (51 MB), dazwischen gewöhnliche Wörter. Einmal je Lauf angelegt.
const QString& grosserOrdner() {
    static std::unique_ptr<QTemporaryDir> ordner;
    static QString pfad;
    if (ordner) return pfad;
    ordner = std::make_unique<QTemporaryDir>();
    pfad = ordner->path() + u'/';
    QRandomGenerator zufall(4711);
    std::vector<QByteArray> vorrat(1'400'000);
    for (QByteArray& w : vorrat) {
        const int laenge = 4 + int(zufall.bounded(9));
        w.resize(laenge);
        for (char& c : w) c = char('a' + zufall.bounded(26));
    }
    const std::array<const char*, 8> haeufig{"und", "die",    "Kamille", "Tee",
                                             "mit", "Husten", "der",     "Wurzel"};
    QFile f(pfad + QStringLiteral("Eigene.Dat"));
    if (!f.open(QIODevice::WriteOnly)) return pfad;
    f.write(" 100\r\n");
    for (int e = 1; e <= 100; ++e) {
        QByteArray text;
        text.reserve(520'000);
        int zeile = 0;
        while (text.size() < 500'000) {
            const QByteArray& w = zufall.bounded(10) == 0
                                      ? QByteArray(haeufig[zufall.bounded(int(haeufig.size()))])
                                      : vorrat[zufall.bounded(int(vorrat.size()))];
            text += w;
            zeile += int(w.size()) + 1;
            if (zeile > 70) {
                text += "\r\n";
                zeile = 0;
            } else {
                text += ' ';
            }
        }
        f.write("\"Notiz " + QByteArray::number(e) + "\"\r\n\"" + text + "\"\r\n\"dummy.jpg\"\r\n");
    }
    return pfad;
}

// Der Index der großen Datei, wie ihn das Fenster im Hintergrund baut.
void GrosseDateiIndex(benchmark::State& state) {
    const QString datei = grosserOrdner() + QStringLiteral("Eigene.Dat");
    for (auto _ : state) {
        Suche::Suchindex ix;
        Suche::EintraegeAufnehmen(ix, datei);
        benchmark::DoNotOptimize(ix.wortschatz());
    }
}
BENCHMARK(GrosseDateiIndex)->Unit(benchmark::kMillisecond)->Iterations(1);

// Öffnen mit der großen Datei, bis das Fenster steht (Ziel: höchstens 300 ms).
void GrosseDateiOeffnen(benchmark::State& state) {
    const QString alt = AppPfad;
    AppPfad = grosserOrdner();
    Suche::Tabellenindex();
    Fenstermessung::oeffnen<H_Suche>(state);
    AppPfad = alt;
}
BENCHMARK(GrosseDateiOeffnen)->Unit(benchmark::kMillisecond)->Iterations(5);

// Tippen mit der großen Datei im Index, bis die Liste neu gezeichnet ist (Ziel: 30 ms): ein
// gewöhnliches Wort, zwei Buchstaben, ein Wort mit Tippfehler, ein zufälliges Wort der Datei,
// und das Einfügen eines langen Worts aus Umlauten.
void GrosseDateiTippen(benchmark::State& state, const QString& text) {
    const QString alt = AppPfad;
    AppPfad = grosserOrdner();
    H_Suche* f = Fenster::zeige<H_Suche>();
    while (f->liestNoch()) QApplication::processEvents(QEventLoop::AllEvents, 50);
    auto* feld = f->findChild<QLineEdit*>(QStringLiteral("Suchtext"));
    for (auto _ : state) {
        feld->setText(text);
        QApplication::processEvents();
        state.PauseTiming();
        feld->clear();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    Fenstermessung::schliessen<H_Suche>();
    AppPfad = alt;
}
BENCHMARK_CAPTURE(GrosseDateiTippen, Kamille, QStringLiteral("Kamille"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GrosseDateiTippen, zweiBuchstaben, QStringLiteral("qu"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GrosseDateiTippen, Tippfehler, QStringLiteral("Wuerzel Kamilel"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GrosseDateiTippen, langesUmlautwort, QString(32767, QChar(0xFC)))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GrosseDateiTippen, zerlegteUmlaute, QString::fromUtf16(u"Wu\u0308rzel Kamille"))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return Fenstermessung::ausfuehren(argc, argv);
}
