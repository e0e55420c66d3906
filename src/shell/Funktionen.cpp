#include "shell/Funktionen.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace {
constexpr float TagInSekunden = 86400.0f;
// Längste Zeit zwischen zwei Ablesungen: die Uhr kann springen (Mitternacht,
// Zeitumstellung), darum nie lange am Stück schlafen.
constexpr int LaengsteRuheMs = 50;
}  // namespace

float SekundenSeitMitternacht() {
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

void Warten(float Sekunden) {
    Warten(Sekunden, SekundenSeitMitternacht);
}

void Warten(float Sekunden, const std::function<float()>& uhr) {
    const float start = uhr();
    // Der Wecker beendet das Warten auf neue Ereignisse, ohne dass die Schleife
    // den Prozessor auslastet.
    QTimer wecker;
    wecker.setSingleShot(true);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const float ablesung = uhr();
        float vergangen = ablesung - start;
        if (ablesung < start) vergangen += TagInSekunden;
        if (vergangen > Sekunden) return;

        const float rest = Sekunden - vergangen;
        const int ms =
            std::clamp(static_cast<int>(std::ceil(rest * 1000.0f)) + 1, 1, LaengsteRuheMs);
        if (QCoreApplication::instance()) {
            wecker.start(ms);
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            wecker.stop();
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        }
    }
}
