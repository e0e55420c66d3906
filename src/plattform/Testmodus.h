#pragma once
// Die eine Testbetriebsart aller Plattformschichten (Meldungen, Dateidialoge, Drucker,
// Arbeitsumgebung, Zwischenablage). Ist sie an, öffnet keine Schicht ein echtes Fenster:
// vorgemerkte Antworten gelten, und ein Aufruf, der eine Antwort bräuchte und keine
// vorgemerkt hat, meldet das sofort als Fehler, statt auf einen Benutzer zu warten.
#include <QString>
#include <functional>

namespace Testmodus {

bool an();

// Schaltet die Betriebsart ein und setzt alle Testdoppel auf den Anfang zurück.
void einschalten();
// Nur zurücksetzen (bleibt an).
void zuruecksetzen();
void ausschalten();

// Was bei einer fehlenden Antwort geschieht; Tests lassen den laufenden Test scheitern.
void beiFehlenderAntwort(std::function<void(const QString&)> melden);
// Von den Schichten gerufen: "was" fragt nach einer Antwort, die nicht vorgemerkt ist.
void fehlendeAntwort(const QString& was);

}  // namespace Testmodus
