#pragma once
// Die zwanzig Texttabellen. Jede Zelle ist eine Anzeigezeile, gezählt ab 1.
// Die Lader setzen jede Zelle genau einmal; danach wird nur noch gelesen.
#include <QString>
#include <array>
#include <cassert>
#include <cstdint>

template <int N>
class Tabelle {
  public:
    static constexpr int Groesse = N;

    // Lesen außerhalb 1..N ist ein Programmierfehler: im Debug-Bau ein assert,
    // sonst eine leere Zeile.
    const QString& operator()(int i) const {
        assert(i >= 1 && i <= N);
        if (i < 1 || i > N) return leer();
        return zellen_[i - 1];
    }

    // Nur für die Lader.
    void setze(int i, const QString& text) noexcept {
        assert(i >= 1 && i <= N);
        if (i < 1 || i > N) return;
        zellen_[i - 1] = text;
        if (zaehler_[i - 1] < 255) ++zaehler_[i - 1];
    }

    // Wie oft Zelle i seit dem letzten Leeren gesetzt wurde (für Prüfungen).
    int gesetzt(int i) const { return (i >= 1 && i <= N) ? zaehler_[i - 1] : 0; }

    void leeren() {
        for (auto& z : zellen_) z.clear();
        zaehler_.fill(0);
    }

  private:
    static const QString& leer() {
        static const QString l;
        return l;
    }
    std::array<QString, N> zellen_{};
    std::array<std::uint8_t, N> zaehler_{};
};

inline Tabelle<2114> SeeleText;
inline Tabelle<35> SeeleIndex;
inline Tabelle<155> Sprichwoerter;
inline Tabelle<46> KrankheitsNamen;
inline Tabelle<46> KrankheitsPflanzen;
inline Tabelle<44> NahrungsNamen;
inline Tabelle<39> BeschwerdenNamen;
inline Tabelle<39> BeschwerdenNahrung;
inline Tabelle<60> PflanzenNamen;
inline Tabelle<35> SprichwortBereich;
inline Tabelle<112> WeitereNahrungText;
inline Tabelle<16> WeitereNahrungNamen;
inline Tabelle<360> MonatsKalender;
inline Tabelle<3600> PflanzenText;
inline Tabelle<240> DrogenText;
inline Tabelle<11> EinfrierText;
inline Tabelle<67> HinweisText;
inline Tabelle<129> JahresKalender;
inline Tabelle<242> GewuerzText;
inline Tabelle<1980> NahrungsText;
