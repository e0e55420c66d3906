#pragma once
// Daten neben den zwanzig Tabellen, vom Textsetzer aus inhalt/vorsicht.txt und
// inhalt/suchwoerter.txt erzeugt: die persönliche Vorsicht je Pflanze und Nahrungsmittel
// und die Alltagswörter der Suche. Zur Laufzeit wird nichts gelesen.
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <span>

// Die Lagen, in denen manches nicht taugt; die Reihenfolge ist die der Ankreuzfelder.
enum class Lage : quint8 {
    Schwangerschaft,
    Stillzeit,
    Kind12,
    Kleinkind2,
    Gerinnung,
    Pille,
    Arzneimittel,
    Korbbluetler,
    Sellerie,
    Leber,
    Niere,
    Geschwuer,
};
inline constexpr int LagenAnzahl = 12;
// Die Kennwörter der Lagen, wie vorsicht.txt sie schreibt (zugleich die objectNames).
inline constexpr std::array<const char*, LagenAnzahl> LagenKennung{
    "Schwangerschaft", "Stillzeit",    "Kind12",   "Kleinkind2", "Gerinnung", "Pille",
    "Arzneimittel",    "Korbbluetler", "Sellerie", "Leber",      "Niere",     "Geschwuer"};

// Die Namenslisten, auf die Vorsicht und Suchwörter zeigen.
enum class Liste : quint8 { Pflanze, Nahrung, Krankheit, Beschwerde };

// Eine Vorsicht: ein Eintrag der Pflanzen- oder Nahrungsliste (nummer 1-basiert wie in
// PflanzenNamen bzw. NahrungsNamen), eine Lage und ein Satz, der mit dem Namen beginnt.
struct VorsichtEintrag {
    Liste liste;  // nur Pflanze oder Nahrung
    qint16 nummer;
    Lage lage;
    QStringView grund;
};
// Nach Liste, Nummer und Lage geordnet.
std::span<const VorsichtEintrag> VorsichtEintraege();

// Ein Alltagswort und ein Name, zu dem es führt (nummer 1-basiert in der Liste). Ein Wort mit
// mehreren Zielen steht in mehreren Einträgen; ein Name, der in zwei Listen steht
// (Appetitlosigkeit), ergibt je Liste einen Eintrag.
struct SuchwortEintrag {
    QStringView wort;  // wie in der Quelle, auch mehrere Wörter ("hoher Blutdruck")
    Liste liste;
    qint16 nummer;
};
std::span<const SuchwortEintrag> SuchwortEintraege();
