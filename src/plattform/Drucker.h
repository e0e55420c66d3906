#pragma once
// Der aktuelle Drucker des Programms und seine Einrichtung.
#include <QList>
#include <QString>
#include <QStringList>

#include "plattform/Druckziel.h"

class QPrinter;
class QWidget;

namespace Drucker {

// Der Drucker, auf den alle Ausdrucke gehen; die Druckereinrichtung ändert ihn.
QPrinter& aktueller();

// Zeigt den Druckerdialog des Systems (deutsch). Abbrechen ändert nichts. Gibt es keinen
// Drucker, erklärt ein Hinweis, wie Ausdrucke trotzdem entstehen.
void Druckereinrichtung(QWidget* eltern);

// true, wenn der Drucker einen Ausdruck annehmen kann: ein eingerichteter Drucker oder eine
// in der Druckereinrichtung gewählte PDF-Datei.
bool bereit(const QPrinter& drucker);

// Fragt nach dem Namen einer PDF-Datei; leer, wenn abgebrochen. Ohne Endung gilt ".pdf".
QString pdfDateiErfragen(QWidget* eltern);

// Testdoppel: im Testbetrieb erscheint kein Dialog.
//  - jede Druckereinrichtung wird gezählt;
//  - nurAufzeichnen: Ausdrucke gehen nicht zum Drucker, sondern nach "ausdrucke";
//    sonst gehen sie wirklich zum aktuellen Drucker bzw. in eine PDF-Datei;
//  - der PDF-Dateidialog gibt der Reihe nach "pdfDateien" zurück ("" = Abbrechen).
struct Testdoppel {
    int einrichtungen = 0;
    bool nurAufzeichnen = true;
    QList<QList<DruckZeile>> ausdrucke;
    QStringList pdfDateien;
    int pdfAbfragen = 0;
};
Testdoppel& test();

}  // namespace Drucker
