#pragma once
// Woraus die Suche schöpft: die Tabellen (einmal je Programmlauf aufgenommen, sie ändern sich
// nie) und die eigenen Einträge (bei jedem Öffnen neu aus "Eigene.Dat" gelesen, ohne deren
// Sperre: das Fenster der eigenen Einträge soll davon nichts merken).
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

#include "search/Suchindex.h"

namespace Suche {

// Die Monatsnamen wie auf den Knöpfen des Monatskalenders.
QString Monatsname(int m);

// Alle Tabellen als Sachen, mit den Alltagswörtern.
void TabellenAufnehmen(Suchindex& ix);
// Der Index der Tabellen; beim ersten Aufruf gebaut.
const Suchindex& Tabellenindex();

// Die Einträge der Datei (ganzer Pfad); fehlt sie oder ist sie keine gewöhnliche Datei (Pipe,
// Gerät, Ordner), ist der Index leer. Gelesen wird stückweise und nie wartend. abbrechen wird
// zwischen den Einträgen gefragt: wahr heißt aufhören (der Index bleibt dann unvollständig).
void EintraegeAufnehmen(Suchindex& ix, const QString& datei,
                        const std::function<bool()>& abbrechen = {});

// Tabellen und eigene Einträge zusammen, nach Rang geordnet.
QList<Fund> Finden(const QString& anfrage, const Suchindex& eigene, int hoechstens = 300);

// Merkt sich, welche Datei dort stand, um ein Neulesen nur bei Änderung zu tun. Größe und Zeit
// allein genügen nicht: ein Abgleichprogramm ersetzt eine Datei gern durch eine gleich große mit
// derselben Zeit. Eine ersetzte Datei hat aber eine neue Dateinummer, eine überschriebene eine
// neue Zeit der letzten Statusänderung, die kein Programm zurückstellen kann.
struct Dateistand {
    bool vorhanden = false;
    qint64 groesse = 0;
    QDateTime geaendert;
    QDateTime status;
    quint64 nummer = 0;
    static Dateistand von(const QString& datei);
    friend bool operator==(const Dateistand&, const Dateistand&) = default;
};

}  // namespace Suche
