#pragma once
// Bausteine der Nahrungsbilder: runde Körper mit Licht von oben links, Walzen mit Licht quer
// zur Achse, Beeren und Glanzlichter. Die Werkzeuge, die auch Pflanzen brauchen (Kurven,
// Lage, Striche, Zufall), liegen in Pinsel.h.
#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include "Pinsel.h"

namespace Bildwerk::Speise {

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

// Sternförmiger Kelch aus n spitzen Blättchen, in Aufsicht gestaucht.
void kelchstern(QPainter& p, QPointF mitte, double r, int n, const QColor& farbe, double stauchung,
                Zufall& z);

}  // namespace Bildwerk::Speise
