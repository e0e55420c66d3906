// Aufbau und Anzeige des Hauptfensters (ohne Vorspann) im Vergleich zu einem leeren Fenster,
// dazu der Spitzenspeicher eines Laufs von beidem in je einem eigenen Prozess.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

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

// Ein Lauf in einem Kindprozess, damit jede Messung bei null anfängt.
long speicherEinesLaufs(int argc, char** argv, bool mitHaupt) {
    int rohr[2];
    if (pipe(rohr) != 0) return -1;
    const pid_t kind = fork();
    if (kind == 0) {
        close(rohr[0]);
        QApplication app(argc, argv);
        long kb;
        if (mitHaupt) {
            Haupt haupt(false);
            haupt.show();
            QApplication::processEvents();
            kb = spitzenspeicher();
        } else {
            QWidget w;
            w.resize(592, 324);
            w.show();
            QApplication::processEvents();
            kb = spitzenspeicher();
        }
        if (write(rohr[1], &kb, sizeof kb) != sizeof kb) _exit(1);
        _exit(0);
    }
    close(rohr[1]);
    long kb = -1;
    if (kind < 0 || read(rohr[0], &kb, sizeof kb) != sizeof kb) kb = -1;
    close(rohr[0]);
    if (kind > 0) waitpid(kind, nullptr, 0);
    return kb;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    const long hauptKb = speicherEinesLaufs(argc, argv, true);
    const long leerKb = speicherEinesLaufs(argc, argv, false);
    std::printf("Spitzenspeicher (VmHWM) eines Laufs: Hauptfenster %ld kB, leeres Fenster %ld kB\n",
                hauptKb, leerKb);

    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
