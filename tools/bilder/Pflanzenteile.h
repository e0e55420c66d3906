#pragma once
// Bausteine für Pflanzenbilder: Stiele, Blätter, Blüten und Knospen. Sie zeichnen in
// Bildpunkten des fertigen Bildes; Winkel in Grad, 0 = rechts, 90 = oben.
#include <QColor>
#include <QPainter>
#include <QPointF>

#include "Pinsel.h"

namespace Bildwerk {

// Gebogener Stiel von a über die Biegung b nach c; hohl = durchscheinende Röhre.
void stiel(QPainter& p, QPointF a, QPointF b, QPointF c, double breite, const QColor& farbe,
           bool hohl);

enum class Blattform {
    Lanzett,   // schmal, größte Breite vor der Mitte
    Oval,      // breit, gerundet
    Herz,      // herzförmiger Grund
    Gesaegt,   // lanzettlich mit feinen, nach vorn zeigenden Zähnen
    Gezaehnt,  // tief eingeschnitten, Lappen zeigen zum Grund (Löwenzahn)
};

struct Blatt {
    Blattform form = Blattform::Lanzett;
    QPointF ansatz;
    double laenge = 100;
    double breite = 30;
    double winkel = 90;
    QColor farbe;
    int lappen = 5;      // Zähne bzw. Lappen je Seite
    double biegung = 0;  // Krümmung der Mittelrippe, Anteil der Länge
    QColor rippe;        // ungültig = aus der Blattfarbe
};
void blatt(QPainter& p, const Blatt& b, Zufall& zufall);

// Körbchenblüte aus vielen schmalen Zungenblüten in Lagen (Löwenzahn, Ringelblume, Arnika).
struct Korbbluete {
    QPointF mitte;
    double radius = 50;
    QColor farbe;       // Spitzen der Zungenblüten
    QColor innen;       // Grund der Zungenblüten und Mitte
    QColor huelle;      // zurückgeschlagene Hüllblätter; ungültig = keine
    int strahlen = 40;  // Zungenblüten der äußersten Lage
    int lagen = 4;
    double neigung = 0.9;  // senkrechte Stauchung, wenn man schräg auf die Blüte schaut
};
void korbbluete(QPainter& p, const Korbbluete& k, Zufall& zufall);

// Geschlossene Knospe; spitze ist das obere Ende.
void knospe(QPainter& p, QPointF spitze, double laenge, double winkel, const QColor& huelle,
            const QColor& bluete);

// Schalenblüte mit n breiten Blütenblättern (Malve, Rose, Johanniskraut).
void schalenbluete(QPainter& p, QPointF mitte, double radius, const QColor& farbe, int blaetter,
                   const QColor& mitte_farbe, Zufall& zufall);

}  // namespace Bildwerk
