// Laden und Speichern eines vollen Speichers: 100 Einträge mit je 4 KB Text
// (Ziel: jeweils unter 5 ms). Speichern wartet, bis die Datei auf dem Datenträger ist; darum
// läuft es einmal im Temp-Ordner und einmal in /dev/shm, wo das Warten entfällt.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "content/Werte.h"
#include "own_entries/EigeneDatenbank.h"

namespace {

QString text4k(int k) {
    // Gewöhnliche Zeilen mit Umlauten und CR LF, wie ein Benutzer sie schreibt.
    const QString zeile = QStringLiteral(
                              "Eintrag %1: Tee aus Blüten, 10 Minuten ziehen lassen – "
                              "täglich 3 Tassen.\r\n")
                              .arg(k, 3);
    QString t;
    while (t.size() + zeile.size() <= 4096) t += zeile;
    return t;
}

struct Umgebung {
    QTemporaryDir ordner;
    EigeneDatenbank voll;
    explicit Umgebung(const QString& basis) : ordner(basis + QStringLiteral("/bench_eigene-")) {
        for (int k = 1; k <= EigeneDatenbank::Kapazitaet; ++k)
            voll.Anhaengen(QStringLiteral("Überschrift %1").arg(k), text4k(k),
                           QStringLiteral("bild%1.jpg").arg(k));
    }
    bool bereit() {
        AppPfad = ordner.path() + QStringLiteral("/");
        EigenePfad = AppPfad + QStringLiteral("Eigene/");
        return ordner.isValid() && voll.Speichern();
    }
};

Umgebung& umgebung(int ort) {
    static std::unique_ptr<Umgebung> u[2];
    if (!u[ort])
        u[ort] =
            std::make_unique<Umgebung>(ort == 0 ? QDir::tempPath() : QStringLiteral("/dev/shm"));
    return *u[ort];
}

void EigeneLaden(benchmark::State& state) {
    Umgebung& u = umgebung(int(state.range(0)));
    if (!u.bereit()) return state.SkipWithError("kein beschreibbarer Ordner");
    EigeneDatenbank db;
    for (auto _ : state) {
        db.Laden();
        benchmark::DoNotOptimize(db.Anzahl);
    }
    if (db.Anzahl != EigeneDatenbank::Kapazitaet || !db.LadeHinweis().isEmpty())
        state.SkipWithError("Datei nicht vollständig gelesen");
}
BENCHMARK(EigeneLaden)->ArgName("shm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void EigeneSpeichern(benchmark::State& state) {
    Umgebung& u = umgebung(int(state.range(0)));
    if (!u.bereit()) return state.SkipWithError("kein beschreibbarer Ordner");
    for (auto _ : state)
        if (!u.voll.Speichern()) state.SkipWithError("Speichern misslang");
}
BENCHMARK(EigeneSpeichern)->ArgName("shm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
