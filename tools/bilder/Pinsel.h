#pragma once
// Die gemeinsame Werkzeugschicht aller Zeichenbefehle, ob Pflanze, Speise oder Grundbefehl:
// ein Stil für alles, damit die Bilder zueinander passen (Fläche mit sanftem Licht von oben,
// Rand in dunklerer Eigenfarbe), dazu Kurven, Lage, Zufall und die Form eines Befehls.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QTransform>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>

#include "Beschreibung.h"

namespace Bildwerk {

inline constexpr double pi = std::numbers::pi;
// Versatz von Blüte zu Blüte in Köpfchen und Dolden, wie in der Natur.
inline constexpr double goldenerWinkel = 137.50776;

QColor mische(const QColor& a, const QColor& b, double anteilB);
QColor mitDeckkraft(QColor farbe, double deckkraft);

// Randfarbe zu einer Füllfarbe.
inline QColor randVon(const QColor& f) {
    return f.darker(190);
}

// Stift mit runden Enden und Ecken, wie ihn Stiele, Adern und Fasern brauchen.
QPen stift(const QColor& farbe, double breite);

// Feiner Strich ohne Füllung; für Nerven, Rillen und Fasern.
void linie(QPainter& p, const QPainterPath& weg, const QColor& farbe, double breite);

// Fläche mit Verlauf von oben (heller) nach unten und Rand; randBreite 0 = ohne Rand.
void flaeche(QPainter& p, const QPainterPath& weg, const QColor& farbe, double randBreite,
             double licht = 1.0);

// Punkt in Polarkoordinaten; Winkel in Grad, 0 = rechts, 90 = oben.
QPointF polar(const QPointF& mitte, double radius, double winkelGrad);

// Einheitsvektor in Richtung winkelGrad (0 = rechts, 90 = oben).
QPointF richtung(double winkelGrad);

// Punkt und Ableitung der quadratischen Bézierkurve a-b-c bei t.
QPointF bezier(QPointF a, QPointF b, QPointF c, double t);
QPointF tangente(QPointF a, QPointF b, QPointF c, double t);
QPointF senkrecht(QPointF d);  // Einheitsnormale, (0, 0) für den Nullvektor

// Quadratische Bézierkurve von a über b nach c: Achse von Stielen, Ähren und Wurzeln.
struct Kurve {
    QPointF a, b, c;
    QPointF punkt(double t) const;
    double winkel(double t) const;  // Richtung der Tangente in Grad
};

// Verschiebt auf mitte und dreht so, dass "oben" eines Körpers in Richtung winkel zeigt
// (90 = aufrecht).
QTransform lage(QPointF mitte, double winkel);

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
// Jeder Befehl hat diese eine Form, ob er Pflanzen, Speisen oder den Hintergrund malt.
using Zeichner = std::function<void(Leinwand&, const Befehl&)>;
using Befehlstabelle = std::map<QString, Zeichner>;

// Zufall eines Befehls: "saat=" oder die Zeilennummer.
Zufall zufallFuer(const Befehl& b);

// Punkt aus den Werten i und i + 1.
QPointF punkt(const Befehl& b, int i);

// Ganze Zahl aus einem Zusatz.
int ganz(const Befehl& b, const QString& schluessel, int vorgabe);

// Wortliste aus einer Zeile wie "rund oval beere" für Befehl::wort.
QStringList woerter(const char* liste);

}  // namespace Bildwerk
