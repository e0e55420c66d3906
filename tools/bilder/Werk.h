#pragma once
// Alles, was das Bildwerk herstellt: die Symbole der Werkzeugleiste und die beschriebenen
// Bilder, jeweils mit ihrem Zielpfad.
#include <QImage>
#include <QString>
#include <vector>

#include "Beschreibung.h"

namespace Bildwerk {

struct Stueck {
    QString name;  // für die Bildtafel
    Ziel ziel;
    QString pfad;   // relativ zum Ressourcen- bzw. Programmordner
    int qualitaet;  // JPEG
    QImage bild;
    int symbolNummer;  // 0 bei Bildern
};

// Liest symbole.txt und alle *.bild unter daten und zeichnet alles.
std::vector<Stueck> fertige(const QString& daten);

// Schreibt alle Stücke mit diesem Ziel unter ordner; wirft Fehler, wenn etwas misslingt.
void schreibe(const std::vector<Stueck>& stuecke, Ziel ziel, const QString& ordner);

}  // namespace Bildwerk
