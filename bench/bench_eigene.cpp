// Die eigenen Einträge unter Last, offscreen:
// - Laden und Speichern eines vollen Speichers: 100 Einträge mit je 4 KB Text (Ziel: jeweils
//   unter 5 ms). Speichern wartet, bis die Datei auf dem Datenträger ist; darum läuft es
//   einmal im Temp-Ordner und einmal in /dev/shm, wo das Warten entfällt.
// - eine Datei von 50 MB, fast alles hinter den ersten 100 Einträgen: Öffnen und Speichern
//   (Ziel: unter 1 s; "Spitze_MB" ist der Speicher, den der Schritt zusätzlich belegt).
// - ein Eintrag mit 1 MB (und 2 MB) Text ohne Leerzeichen und Zeilenumbruch, gezeigt im
//   Fenster und im Editor (Ziel für 1 MB: unter 1 s).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <memory>

#include "content/Werte.h"
#include "fensterbau/Fenster.h"
#include "own_entries/EigeneDatenbank.h"
#include "own_entries/H_Eigene.h"
#include "own_entries/H_Eigene2.h"
#include "plattform/Testmodus.h"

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

// --- Speicherspitze eines Schritts (Linux: VmHWM lässt sich zurücksetzen) ---

qint64 statusKB(const char* feld) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& z : f.readAll().split('\n'))
        if (z.startsWith(feld))
            return z.mid(qstrlen(feld)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

struct Spitze {
    qint64 vorher = 0;
    Spitze() {
        QFile f(QStringLiteral("/proc/self/clear_refs"));
        if (f.open(QIODevice::WriteOnly)) f.write("5");
        vorher = statusKB("VmRSS:");
    }
    double mb() const { return double(statusKB("VmHWM:") - vorher) / 1024.0; }
};

// --- 50 MB: 10 000 angekündigte Einträge mit je 5 KB Text ---

QByteArray grosseDatei() {
    static QByteArray inhalt;
    if (!inhalt.isEmpty()) return inhalt;
    QByteArray text;
    while (text.size() < 5000) text += "Tee aus Bl\xFCten, 10 Minuten ziehen lassen.\r\n";
    inhalt = " 10000\r\n";
    inhalt.reserve(10000 * (text.size() + 40));
    for (int k = 1; k <= 10000; ++k)
        inhalt +=
            "\"Eintrag " + QByteArray::number(k) + "\"\r\n\"" + text + "\"\r\n\"dummy.jpg\"\r\n";
    return inhalt;
}

struct GrosseUmgebung {
    QTemporaryDir ordner{QDir::tempPath() + QStringLiteral("/bench_eigene-")};
    QString datei() const { return ordner.path() + QStringLiteral("/Eigene.Dat"); }
    bool anlegen() {
        AppPfad = ordner.path() + QStringLiteral("/");
        EigenePfad = AppPfad + QStringLiteral("Eigene/");
        for (const QString& n : QDir(ordner.path()).entryList(QDir::Files))
            QFile::remove(ordner.path() + u'/' + n);
        QFile f(datei());
        return f.open(QIODevice::WriteOnly) && f.write(grosseDatei()) == grosseDatei().size();
    }
};

void EigeneGrossOeffnen(benchmark::State& state) {
    GrosseUmgebung u;
    if (!u.anlegen()) return state.SkipWithError("Datei nicht angelegt");
    double spitze = 0;
    for (auto _ : state) {
        Spitze s;
        H_Eigene* f = Fenster::zeige<H_Eigene>();
        QApplication::processEvents();
        f->grab();
        spitze = std::max(spitze, s.mb());
        if (f->Daten.Anzahl != EigeneDatenbank::Kapazitaet)
            state.SkipWithError("nicht 100 geladen");
        state.PauseTiming();
        delete f;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["Datei_MB"] = double(grosseDatei().size()) / (1024.0 * 1024.0);
    state.counters["Spitze_MB"] = spitze;
}
BENCHMARK(EigeneGrossOeffnen)->Unit(benchmark::kMillisecond);

void EigeneGrossSpeichern(benchmark::State& state) {
    GrosseUmgebung u;
    double spitze = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!u.anlegen()) return state.SkipWithError("Datei nicht angelegt");
        auto db = std::make_unique<EigeneDatenbank>();
        db->Laden();
        state.ResumeTiming();
        Spitze s;
        if (!db->Speichern()) state.SkipWithError("Speichern misslang");
        spitze = std::max(spitze, s.mb());
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.counters["Spitze_MB"] = spitze;
}
BENCHMARK(EigeneGrossSpeichern)->Unit(benchmark::kMillisecond);

// --- 1 MB Text ohne Umbruchstelle ---

void EigeneLangeZeile(benchmark::State& state) {
    const bool editor = state.range(0) == 1;
    const int mb = int(state.range(1));
    QTemporaryDir ordner(QDir::tempPath() + QStringLiteral("/bench_eigene-"));
    AppPfad = ordner.path() + QStringLiteral("/");
    EigenePfad = AppPfad + QStringLiteral("Eigene/");
    const QString text(mb * 1024 * 1024, u'x');
    {
        EigeneDatenbank db;
        db.Anhaengen(QStringLiteral("Lang"), text, QStringLiteral("dummy.jpg"));
        if (!db.Speichern()) return state.SkipWithError("Speichern misslang");
    }
    for (auto _ : state) {
        QWidget* w = nullptr;
        std::unique_ptr<H_Eigene2> e;
        if (editor) {
            EintragTitel = QStringLiteral("Lang");
            EintragText = text;
            EintragBild = QStringLiteral("dummy.jpg");
            e = std::make_unique<H_Eigene2>();
            e->show();
            w = e.get();
        } else {
            w = Fenster::zeige<H_Eigene>();
        }
        QApplication::processEvents();
        w->grab();  // gezeichnet, nicht nur angelegt
        auto* t = w->findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
        if (!t || t->document()->characterCount() < text.size())
            state.SkipWithError("Text nicht gezeigt");
        state.PauseTiming();
        if (editor) {
            e.reset();
        } else {
            delete w;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(EigeneLangeZeile)
    ->ArgNames({"editor", "MB"})
    ->ArgsProduct({{0, 1}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Meldungen (etwa über die beschädigte große Datei) werden nur aufgezeichnet.
    Testmodus::einschalten();
    Testmodus::beiFehlenderAntwort([](const QString&) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
