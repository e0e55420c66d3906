// libFuzzer-Ziel für den Leser von "Eigene.Dat": beliebige Bytes dürfen nie abstürzen, und
// was geladen wird, muss sich wieder speichern und unverändert zurücklesen lassen.
#include <cstddef>
#include <cstdint>

#include "own_entries/EigeneDatei.h"

namespace {
constexpr int kKapazitaet = 100;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArrayView eingabe(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const EigeneDatei::Lesung erste = EigeneDatei::Lesen(eingabe, kKapazitaet);
    if (erste.eintraege.size() > kKapazitaet) __builtin_trap();
    if (erste.beschaedigt() == erste.maengel().isEmpty()) __builtin_trap();

    QByteArray geschrieben;
    QString grund;
    if (!EigeneDatei::Schreiben(erste.eintraege, geschrieben, grund)) __builtin_trap();
    const EigeneDatei::Lesung zweite = EigeneDatei::Lesen(geschrieben, kKapazitaet);
    if (zweite.beschaedigt() || zweite.eintraege != erste.eintraege) __builtin_trap();

    // Was das Programm selbst schreibt, liest und schreibt es Byte für Byte gleich zurück.
    QByteArray nochmal;
    if (!EigeneDatei::Schreiben(zweite.eintraege, nochmal, grund) || nochmal != geschrieben)
        __builtin_trap();
    return 0;
}
