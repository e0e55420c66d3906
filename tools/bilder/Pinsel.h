#pragma once
// Gemeinsame Zeichenhilfen für Symbole und Bilder: ein Stil für alles, damit die
// Bilder zueinander passen (Fläche mit sanftem Licht von oben, Rand in dunklerer Eigenfarbe).
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <cstdint>
#include <functional>
#include <map>

#include "Beschreibung.h"

namespace Bildwerk {

QColor mische(const QColor& a, const QColor& b, double anteilB);
QColor mitDeckkraft(QColor farbe, double deckkraft);

// Randfarbe zu einer Füllfarbe.
inline QColor randVon(const QColor& f) {
    return f.darker(190);
}

// Fläche mit Verlauf von oben (heller) nach unten und Rand; randBreite 0 = ohne Rand.
void flaeche(QPainter& p, const QPainterPath& weg, const QColor& farbe, double randBreite,
             double licht = 1.0);

// Punkt in Polarkoordinaten; Winkel in Grad, 0 = rechts, 90 = oben.
QPointF polar(const QPointF& mitte, double radius, double winkelGrad);

// Kleiner, überall gleicher Zufall, damit jeder Bau dieselben Bilder liefert.
class Zufall {
  public:
    explicit Zufall(std::uint32_t saat) : zustand_(saat * 2654435761u + 1u) {}
    double eins();  // 0 .. 1
    double zwischen(double a, double b) { return a + (b - a) * eins(); }

  private:
    std::uint32_t zustand_;
};

// Zeichenfläche eines Bildes; Maße in Bildpunkten des fertigen Bildes.
struct Leinwand {
    QPainter& p;
    double breite, hoehe;
};

// Ein Zeichenbefehl der Beschreibungen und die Tabellen, aus denen Szene.cpp sie zusammenstellt.
using Zeichner = std::function<void(Leinwand&, const Befehl&)>;
using Befehlstabelle = std::map<QString, Zeichner>;

// Zufall eines Befehls: "saat=" oder die Zeilennummer.
Zufall zufallFuer(const Befehl& b);

// Punkt aus den Werten i und i + 1.
QPointF punkt(const Befehl& b, int i);

}  // namespace Bildwerk
