#include "Pinsel.h"

#include <QLinearGradient>
#include <cmath>

namespace Bildwerk {

QColor mische(const QColor& a, const QColor& b, double t) {
    const auto m = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(
        static_cast<float>(m(a.redF(), b.redF())), static_cast<float>(m(a.greenF(), b.greenF())),
        static_cast<float>(m(a.blueF(), b.blueF())), static_cast<float>(m(a.alphaF(), b.alphaF())));
}

QColor mitDeckkraft(QColor farbe, double deckkraft) {
    farbe.setAlphaF(static_cast<float>(deckkraft));
    return farbe;
}

QPen stift(const QColor& farbe, double breite) {
    QPen s(farbe, breite);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    return s;
}

void linie(QPainter& p, const QPainterPath& weg, const QColor& farbe, double breite) {
    p.setPen(stift(farbe, breite));
    p.setBrush(Qt::NoBrush);
    p.drawPath(weg);
}

void flaeche(QPainter& p, const QPainterPath& weg, const QColor& farbe, double randBreite,
             double licht) {
    const QRectF r = weg.boundingRect();
    QLinearGradient verlauf(r.topLeft(), r.bottomLeft());
    verlauf.setColorAt(0.0, mische(farbe, Qt::white, 0.35 * licht));
    verlauf.setColorAt(0.55, farbe);
    verlauf.setColorAt(1.0, mische(farbe, Qt::black, 0.08 * licht));
    p.setBrush(verlauf);
    if (randBreite > 0)
        p.setPen(stift(randVon(farbe), randBreite));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(weg);
}

QPointF polar(const QPointF& mitte, double radius, double winkelGrad) {
    const double w = winkelGrad * pi / 180.0;
    return {mitte.x() + radius * std::cos(w), mitte.y() - radius * std::sin(w)};
}

QPointF richtung(double winkelGrad) {
    return {std::cos(winkelGrad * pi / 180), -std::sin(winkelGrad * pi / 180)};
}

QPointF bezier(QPointF a, QPointF b, QPointF c, double t) {
    const double u = 1 - t;
    return a * (u * u) + b * (2 * u * t) + c * (t * t);
}

QPointF tangente(QPointF a, QPointF b, QPointF c, double t) {
    return (b - a) * (2 * (1 - t)) + (c - b) * (2 * t);
}

QPointF senkrecht(QPointF d) {
    const double l = std::hypot(d.x(), d.y());
    return l > 0 ? QPointF(-d.y() / l, d.x() / l) : QPointF(0, 0);
}

QPointF Kurve::punkt(double t) const {
    return bezier(a, b, c, t);
}

double Kurve::winkel(double t) const {
    const QPointF d = tangente(a, b, c, t);
    return std::atan2(-d.y(), d.x()) * 180 / pi;
}

QTransform lage(QPointF mitte, double winkel) {
    QTransform t;
    t.translate(mitte.x(), mitte.y());
    t.rotate(90 - winkel);
    return t;
}

double Zufall::eins() {
    // xorshift32: klein, schnell und auf jedem Rechner gleich.
    zustand_ ^= zustand_ << 13;
    zustand_ ^= zustand_ >> 17;
    zustand_ ^= zustand_ << 5;
    return static_cast<double>(zustand_) / 4294967296.0;
}

Zufall zufallFuer(const Befehl& b) {
    return Zufall(static_cast<std::uint32_t>(b.zahl(QStringLiteral("saat"), b.zeile)));
}

QPointF punkt(const Befehl& b, int i) {
    return {b.zahl(i), b.zahl(i + 1)};
}

int ganz(const Befehl& b, const QString& schluessel, int vorgabe) {
    return static_cast<int>(b.zahl(schluessel, vorgabe));
}

QStringList woerter(const char* liste) {
    return QString::fromLatin1(liste).split(u' ', Qt::SkipEmptyParts);
}

}  // namespace Bildwerk
