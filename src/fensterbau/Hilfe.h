#pragma once
// Die Hilfe: ein HTML-Dokument im Programmordner, ein Thema je Kontextnummer
// (Anker "k40", "k42", ...).
#include <QString>

namespace Hilfe {

// Pfad des Hilfedokuments im Programmordner (nicht im aktuellen Ordner).
QString dokumentPfad();

// F1: das programmeigene Hilfefenster beim Thema des Kontexts.
void zeigeThema(int kontext);

// "&Anleitung": die Arbeitsumgebung soll das Dokument öffnen; kann sie es nicht,
// zeigt das programmeigene Hilfefenster das Dokument.
void Anleitung();

}  // namespace Hilfe
