#pragma once
// Der aktuelle Drucker des Programms und seine Einrichtung.
class QPrinter;
class QWidget;

namespace Drucker {

// Der Drucker, auf den alle Ausdrucke gehen; die Druckereinrichtung ändert ihn.
QPrinter& aktueller();

// Zeigt den Druckerdialog des Systems (deutsch). Abbrechen ändert nichts.
void Druckereinrichtung(QWidget* eltern);

// Testdoppel: ist es aktiv, erscheint kein Dialog; gezählt wird jeder Aufruf.
struct Testdoppel {
    bool aktiv = false;
    int einrichtungen = 0;
};
Testdoppel& test();

}  // namespace Drucker
