#pragma once
// Woraus die Suche schöpft: die Tabellen (einmal je Programmlauf aufgenommen, sie ändern sich
// nie) und die eigenen Einträge (bei jedem Öffnen neu aus "Eigene.Dat" gelesen, ohne deren
// Sperre: das Fenster der eigenen Einträge soll davon nichts merken).
#include <QDateTime>
#include <QList>
#include <QString>

#include "search/Suchindex.h"

namespace Suche {

// Die Monatsnamen wie auf den Knöpfen des Monatskalenders.
QString Monatsname(int m);

// Alle Tabellen als Sachen, mit den Alltagswörtern.
void TabellenAufnehmen(Suchindex& ix);
// Der Index der Tabellen; beim ersten Aufruf gebaut.
const Suchindex& Tabellenindex();

// Die Einträge der Datei (ganzer Pfad); fehlt sie, ist der Index leer.
void EintraegeAufnehmen(Suchindex& ix, const QString& datei);

// Tabellen und eigene Einträge zusammen, nach Rang geordnet.
QList<Fund> Finden(const QString& anfrage, const Suchindex& eigene, int hoechstens = 300);

// Merkt sich Größe und Zeit der Datei, um ein Neulesen nur bei Änderung zu tun.
struct Dateistand {
    bool vorhanden = false;
    qint64 groesse = 0;
    QDateTime geaendert;
    static Dateistand von(const QString& datei);
    friend bool operator==(const Dateistand&, const Dateistand&) = default;
};

}  // namespace Suche
