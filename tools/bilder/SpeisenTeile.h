#pragma once
// Gemeinsame Hilfen der Nahrungsbefehle: Lage eines Körpers, runde Körper mit Licht von
// oben links, Walzen mit Licht quer zur Achse, Beeren und Glanzlichter.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "Beschreibung.h"
#include "Pinsel.h"

namespace Bildwerk::Speise {

Zufall zufall(const Befehl& b);
QString art(const Befehl& b, int i);

// Verschiebt auf mitte und dreht so, dass "oben" des Körpers in Richtung winkel zeigt
// (90 = aufrecht).
QTransform lage(QPointF mitte, double winkel);

// Punkt und Richtung auf der quadratischen Kurve a-b-c.
QPointF kurve(QPointF a, QPointF b, QPointF c, double t);
QPointF richtung(QPointF a, QPointF b, QPointF c, double t);
QPointF senkrecht(QPointF d);  // Einheitsnormale

// Runder Körper: Verlauf von einem Lichtpunkt oben links, optional Wange, Rand und Glanz.
void koerper(QPainter& p, const QPainterPath& weg, const QColor& farbe, double rand, double glanz,
             const QColor& backe = QColor());

// Länglicher Körper (Gurke, Banane, Stange): Licht quer zur Achse von a nach b.
void walze(QPainter& p, const QPainterPath& weg, const QColor& farbe, QPointF a, QPointF b,
           double rand, double glanz);

void glanzlicht(QPainter& p, QPointF mitte, double rx, double ry, double deckkraft);

// Dunkelt den Rand einer Fläche ab, die schon ein Muster trägt, damit sie rund wirkt.
void randschatten(QPainter& p, const QPainterPath& weg, QPointF licht, double radius,
                  double deckkraft);

// Eine Beere mit Licht, Rand und kleinem scharfem Glanzpunkt; reif = matter Duft.
void beere(QPainter& p, QPointF m, double r, const QColor& farbe, double glanz, bool reif);

// Feiner Strich; für Nerven, Rillen und Fasern.
void linie(QPainter& p, const QPainterPath& weg, const QColor& farbe, double breite);

// Sternförmiger Kelch aus n spitzen Blättchen, in Aufsicht gestaucht.
void kelchstern(QPainter& p, QPointF mitte, double r, int n, const QColor& farbe, double stauchung,
                Zufall& z);

// Das ganze Bild in Bildpunkten, gleich wie der Maler vergrößert.
QRectF leinwand(const QPainter& p);

}  // namespace Bildwerk::Speise
