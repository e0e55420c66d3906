#include "Pinsel.h"

#include <QLinearGradient>
#include <QPen>
#include <cmath>
#include <numbers>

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

void flaeche(QPainter& p, const QPainterPath& weg, const QColor& farbe, double randBreite,
             double licht) {
    const QRectF r = weg.boundingRect();
    QLinearGradient verlauf(r.topLeft(), r.bottomLeft());
    verlauf.setColorAt(0.0, mische(farbe, Qt::white, 0.35 * licht));
    verlauf.setColorAt(0.55, farbe);
    verlauf.setColorAt(1.0, mische(farbe, Qt::black, 0.08 * licht));
    p.setBrush(verlauf);
    if (randBreite > 0) {
        QPen stift(randVon(farbe), randBreite);
        stift.setJoinStyle(Qt::RoundJoin);
        stift.setCapStyle(Qt::RoundCap);
        p.setPen(stift);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.drawPath(weg);
}

QPointF polar(const QPointF& mitte, double radius, double winkelGrad) {
    const double w = winkelGrad * std::numbers::pi / 180.0;
    return {mitte.x() + radius * std::cos(w), mitte.y() - radius * std::sin(w)};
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

}  // namespace Bildwerk
