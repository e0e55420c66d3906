#pragma once
// Die Befehlstafel des Hauptfensters: jede Zeile ist ein Menü, ein Trennstrich, ein Befehl oder
// ein Klappknopf der Symbolleiste. Menüleiste, Symbolleiste und ihre Klappmenüs entstehen
// allein aus dieser Tafel; ein neues Themenfenster braucht hier eine Zeile.
#include <span>

class Haupt;

namespace Befehle {

enum class Art {
    Menue,      // Menü der Menüleiste (ebene 0) oder Untermenü (ebene 1)
    Strich,     // Trennstrich im zuletzt geöffneten Menü
    Befehl,     // Menüeintrag; mit knopf > 0 auch ein Knopf der Symbolleiste
    Klappknopf  // Knopf der Symbolleiste, der nur ein Klappmenü trägt
};

// Ein Eintrag im Klappmenü eines Klappknopfs.
struct Klapp {
    int knopf = 0;          // Platz des Klappknopfs, 0 = in keinem Klappmenü
    int eintrag = 0;        // 1..n
    const char* text = "";  // Aufschrift im Klappmenü
};

struct Zeile {
    Art art;
    const char* name;  // objectName von Menü, Trennstrich oder Befehl
    const char* text = "";
    const char* taste = "";  // Tastenkürzel, "" = keins
    int ebene = 0;           // 0: Menüleiste bzw. ihr Menü; 1: Untermenü des vorigen Menüs
    int knopf = 0;           // Platz in der Symbolleiste 1..25, 0 = keiner
    int symbol = 0;          // Bild des Knopfs 1..17
    const char* tipp = "";   // Hinweis des Knopfs
    Klapp klapp = {};
    void (*tun)(Haupt&) = nullptr;
};

// Alle Zeilen in Menüreihenfolge.
std::span<const Zeile> tafel();

// Plätze der Symbolleiste; Plätze ohne Knopf sind Lücken.
constexpr int knopfPlaetze = 25;

}  // namespace Befehle
