#pragma once
// Daten neben den zwanzig Tabellen, vom Textsetzer aus inhalt/vorsicht.txt,
// inhalt/suchwoerter.txt und den Listen erzeugt: die persönliche Vorsicht je Pflanze und
// Nahrungsmittel, die Alltagswörter der Suche und die Belegstufe jedes Verweises. Zur Laufzeit
// wird nichts gelesen.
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

// Wie gut ein Verweis der Krankheits- oder Beschwerdenliste belegt ist; die Reihenfolge ist
// die der Kennwörter in den Listen.
enum class Belegstufe : quint8 { Monographie, Studien, Erfahrung, Abgeraten };
inline constexpr int BelegstufenAnzahl = 4;
// Die Kennwörter, wie krankheiten.txt und beschwerden.txt sie in Klammern schreiben.
inline constexpr std::array<const char*, BelegstufenAnzahl> BelegstufenKennung{
    "Monographie", "Studien", "Erfahrung", "abgeraten"};

// Die Stufe eines Verweises: liste ist Pflanze (Pflanze nummer unter Krankheit wofuer) oder
// Nahrung (Nahrungsmittel nummer unter Beschwerde wofuer), beide Nummern 1-basiert. grund nur
// bei abgeraten: ein Satz für den Hinweis.
struct BelegEintrag {
    Liste liste;
    qint16 wofuer;
    qint16 nummer;
    Belegstufe stufe;
    QStringView grund;
};
// Nach Liste, wofuer und nummer geordnet; jeder Verweis genau einmal.
std::span<const BelegEintrag> BelegEintraege();
