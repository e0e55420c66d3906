#pragma once
// Ein Treffer öffnet sein Fenster an der richtigen Stelle: das Blatt, den Listeneintrag, den
// Monat, den eigenen Eintrag, und rollt, wo es passt, zur Zeile des Treffers.
#include "search/Suchindex.h"

class QWidget;

namespace Suche {

// Setzt den programmweiten Wert, zeigt das Fenster mit dem Baukasten (oder holt das offene
// nach vorn) und wählt darin die Sache wie der Benutzer. Liefert das Fenster.
QWidget* Zeigen(const Fund& f);

}  // namespace Suche
