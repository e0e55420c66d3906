#pragma once
// Die zwanzig Texttabellen. Jede Zelle ist eine Anzeigezeile, gezählt ab 1.
// Die Lader setzen jede Zelle genau einmal; danach wird nur noch gelesen.
#include <QString>
#include <array>
#include <cassert>
#include <cstdint>

#include "content/Groessen.h"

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

inline Tabelle<Groesse::SeeleText> SeeleText;
inline Tabelle<Groesse::SeeleIndex> SeeleIndex;
inline Tabelle<Groesse::Sprichwoerter> Sprichwoerter;
inline Tabelle<Groesse::KrankheitsNamen> KrankheitsNamen;
inline Tabelle<Groesse::KrankheitsPflanzen> KrankheitsPflanzen;
inline Tabelle<Groesse::NahrungsNamen> NahrungsNamen;
inline Tabelle<Groesse::BeschwerdenNamen> BeschwerdenNamen;
inline Tabelle<Groesse::BeschwerdenNahrung> BeschwerdenNahrung;
inline Tabelle<Groesse::PflanzenNamen> PflanzenNamen;
inline Tabelle<Groesse::SprichwortBereich> SprichwortBereich;
inline Tabelle<Groesse::WeitereNahrungText> WeitereNahrungText;
inline Tabelle<Groesse::WeitereNahrungNamen> WeitereNahrungNamen;
inline Tabelle<Groesse::MonatsKalender> MonatsKalender;
inline Tabelle<Groesse::PflanzenText> PflanzenText;
inline Tabelle<Groesse::DrogenText> DrogenText;
inline Tabelle<Groesse::EinfrierText> EinfrierText;
inline Tabelle<Groesse::HinweisText> HinweisText;
inline Tabelle<Groesse::JahresKalender> JahresKalender;
inline Tabelle<Groesse::GewuerzText> GewuerzText;
inline Tabelle<Groesse::NahrungsText> NahrungsText;
