// libFuzzer-Ziel für den Leser von "Eigene.Dat": beliebige Bytes dürfen nie abstürzen, was
// geladen wird, muss sich wieder speichern und unverändert zurücklesen lassen, und stückweise
// gelesen (wie das Programm eine Datei liest) ergibt sich dasselbe wie am Stück.
#include <QBuffer>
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

    // Die Stückgröße hängt am ersten Byte, so schneiden die Stücke überall.
    QByteArray kopie(eingabe.data(), eingabe.size());
    QBuffer quelle(&kopie);
    quelle.open(QIODevice::ReadOnly);
    qsizetype gesehen = 0;
    const qint64 stueck = 1 + (groesse > 0 ? daten[0] % 32 : 0);
    const EigeneDatei::Lesung stueckweise = EigeneDatei::Lesen(
        quelle, kKapazitaet, [&gesehen](QByteArrayView s) { gesehen += s.size(); }, stueck);
    if (!(stueckweise == erste) || gesehen != eingabe.size()) __builtin_trap();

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
