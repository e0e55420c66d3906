// Aufbau und Anzeige des Hauptfensters (ohne Vorspann) im Vergleich zu einem leeren Fenster,
// dazu ganze Starts von beidem in je einem eigenen Prozess: Zeit und Spitzenspeicher.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "shell/Anfang.h"
#include "shell/Haupt.h"

namespace {

void HauptAufbauen(benchmark::State& state) {
    for (auto _ : state) {
        Haupt haupt(false);
        haupt.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(haupt.winId());
    }
}
BENCHMARK(HauptAufbauen)->Unit(benchmark::kMillisecond);

void LeeresFensterAufbauen(benchmark::State& state) {
    for (auto _ : state) {
        QWidget w;
        w.resize(592, 324);
        w.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(w.winId());
    }
}
BENCHMARK(LeeresFensterAufbauen)->Unit(benchmark::kMillisecond);

// Höchster Arbeitsspeicher des Prozesses in kB (VmHWM).
long spitzenspeicher() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:")) return zeile.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

enum class Art { Leer, MitText, Velmor };

struct Lauf {
    long kb = -1;    // Spitzenspeicher
    double ms = -1;  // vom Prozessbeginn bis das Fenster gezeigt ist
};

// Ein ganzer Start in einem Kindprozess, damit jede Messung bei null anfängt: Anwendung
// anlegen, bei Velmor deutsche Texte, Hauptfenster ohne Vorspann und alle Lader.
Lauf einLauf(int argc, char** argv, Art art) {
    int rohr[2];
    if (pipe(rohr) != 0) return {};
    const pid_t kind = fork();
    if (kind == 0) {
        close(rohr[0]);
        QElapsedTimer uhr;
        uhr.start();
        QApplication app(argc, argv);
        Lauf lauf;
        if (art == Art::Velmor) {
            Anfang::DeutschEinrichten();
            const auto haupt = Anfang::Starten(false);
            QApplication::processEvents();
            lauf.ms = uhr.nsecsElapsed() / 1e6;
            lauf.kb = spitzenspeicher();
        } else {
            QWidget w;
            w.resize(592, 324);
            // Mit einer Zeile Text lädt Qt die Schriften, wie jedes echte Fenster.
            QLabel beschriftung(art == Art::MitText ? QStringLiteral("Velmor") : QString(), &w);
            w.show();
            QApplication::processEvents();
            lauf.ms = uhr.nsecsElapsed() / 1e6;
            lauf.kb = spitzenspeicher();
        }
        if (write(rohr[1], &lauf, sizeof lauf) != sizeof lauf) _exit(1);
        _exit(0);
    }
    close(rohr[1]);
    Lauf lauf;
    if (kind < 0 || read(rohr[0], &lauf, sizeof lauf) != sizeof lauf) lauf = {};
    close(rohr[0]);
    if (kind > 0) waitpid(kind, nullptr, 0);
    return lauf;
}

// Median aus mehreren ganzen Starts.
Lauf median(int argc, char** argv, Art art, int anzahl) {
    std::vector<double> zeiten;
    long kb = 0;
    for (int i = 0; i < anzahl; ++i) {
        const Lauf l = einLauf(argc, argv, art);
        zeiten.push_back(l.ms);
        kb = std::max(kb, l.kb);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return {kb, zeiten[zeiten.size() / 2]};
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    const Lauf velmor = median(argc, argv, Art::Velmor, 15);
    const Lauf leer = median(argc, argv, Art::Leer, 15);
    const Lauf text = median(argc, argv, Art::MitText, 15);
    std::printf(
        "Ganzer Start ohne Pause (Median aus 15): Velmor %.1f ms, leeres Fenster %.1f ms "
        "(Verhältnis %.2f), leeres Fenster mit einer Zeile Text %.1f ms (Verhältnis %.2f)\n",
        velmor.ms, leer.ms, velmor.ms / leer.ms, text.ms, velmor.ms / text.ms);
    std::printf(
        "Spitzenspeicher (VmHWM): Velmor %ld kB, leeres Fenster %ld kB, Unterschied %.1f MiB\n",
        velmor.kb, leer.kb, (velmor.kb - leer.kb) / 1024.0);

    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
