// Bausteine der Nahrungsbilder: runde und längliche Körper mit Licht, Beeren, Glanzlichter.
#include "SpeisenTeile.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace Bildwerk {
namespace Speise {

void glanzlicht(QPainter& p, QPointF mitte, double rx, double ry, double deckkraft) {
    if (deckkraft <= 0 || rx <= 0 || ry <= 0) return;
    p.save();
    p.translate(mitte);
    p.scale(1, ry / rx);
    QRadialGradient g(QPointF(0, 0), rx);
    g.setColorAt(0, mitDeckkraft(Qt::white, deckkraft));
    g.setColorAt(0.45, mitDeckkraft(Qt::white, deckkraft * 0.45));
    g.setColorAt(1, mitDeckkraft(Qt::white, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
}

void randschatten(QPainter& p, const QPainterPath& weg, QPointF licht, double radius,
                  double deckkraft) {
    QRadialGradient g(licht, radius);
    g.setColorAt(0.52, mitDeckkraft(Qt::black, 0));
    g.setColorAt(1, mitDeckkraft(Qt::black, deckkraft));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(weg);
}

void koerper(QPainter& p, const QPainterPath& weg, const QColor& farbe, double rand, double glanz,
             const QColor& backe) {
    const QRectF r = weg.boundingRect();
    const double gross = std::max(r.width(), r.height());
    const QPointF licht(r.left() + r.width() * 0.36, r.top() + r.height() * 0.3);
    QRadialGradient g(licht, gross * 0.82);
    g.setColorAt(0, mische(farbe, Qt::white, 0.4));
    g.setColorAt(0.3, farbe);
    // Der Schatten wird etwas wärmer statt nur dunkler, sonst wird Gelb olivgrün.
    const QColor warm(0x6a, 0x2a, 0x1a);
    g.setColorAt(0.72, mische(farbe.darker(122), warm, 0.06));
    g.setColorAt(1, mische(farbe.darker(160), warm, 0.14));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(weg);
    if (backe.isValid()) {
        // Die Wange liegt auf der Lichtseite und läuft weich aus; der Schatten bleibt darüber.
        p.save();
        p.setClipPath(weg, Qt::IntersectClip);
        QRadialGradient w(QPointF(r.left() + r.width() * 0.4, r.top() + r.height() * 0.45),
                          gross * 0.55);
        w.setColorAt(0, mitDeckkraft(backe, 0.9));
        w.setColorAt(0.55, mitDeckkraft(backe, 0.6));
        w.setColorAt(1, mitDeckkraft(backe, 0));
        p.setBrush(w);
        p.drawRect(r);
        QRadialGradient s(licht, gross * 0.82);
        s.setColorAt(0, mitDeckkraft(Qt::white, 0.25));
        s.setColorAt(0.35, mitDeckkraft(Qt::black, 0));
        s.setColorAt(1, mitDeckkraft(Qt::black, 0.35));
        p.setBrush(s);
        p.drawRect(r);
        p.restore();
    }
    if (rand > 0) {
        QPen stift(mische(randVon(farbe), farbe, 0.25), rand);
        stift.setJoinStyle(Qt::RoundJoin);
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        p.drawPath(weg);
    }
    glanzlicht(p, QPointF(r.left() + r.width() * 0.33, r.top() + r.height() * 0.24),
               r.width() * 0.13, r.height() * 0.08, glanz);
}

void walze(QPainter& p, const QPainterPath& weg, const QColor& farbe, QPointF a, QPointF b,
           double rand, double glanz) {
    const QRectF r = weg.boundingRect();
    const QPointF n = senkrecht(b - a);
    const QPointF m = r.center();
    const double halb = std::abs(n.x()) * r.width() / 2 + std::abs(n.y()) * r.height() / 2;
    // Licht kommt von oben: die Normale zeigt zur beleuchteten Seite.
    const QPointF zumLicht = n.y() > 0 ? -n : n;
    QLinearGradient g(m + zumLicht * halb, m - zumLicht * halb);
    g.setColorAt(0, farbe.darker(115));
    g.setColorAt(0.18, mische(farbe, Qt::white, 0.35));
    g.setColorAt(0.45, farbe);
    g.setColorAt(1, farbe.darker(150));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(weg);
    if (rand > 0) {
        QPen stift(mische(randVon(farbe), farbe, 0.25), rand);
        stift.setJoinStyle(Qt::RoundJoin);
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        p.drawPath(weg);
    }
    if (glanz > 0) {
        p.save();
        p.setClipPath(weg, Qt::IntersectClip);
        QPen licht(mitDeckkraft(Qt::white, glanz * 0.6), halb * 0.18);
        licht.setCapStyle(Qt::RoundCap);
        p.setPen(licht);
        const QPointF v = zumLicht * (halb * 0.55);
        p.drawLine(a + (b - a) * 0.25 + v, a + (b - a) * 0.7 + v);
        p.restore();
    }
}

void beere(QPainter& p, QPointF m, double r, const QColor& farbe, double glanz, bool reif) {
    QRadialGradient g(m + QPointF(-r * 0.35, -r * 0.4), r * 1.4);
    g.setColorAt(0, mische(farbe, Qt::white, reif ? 0.45 : 0.3));
    g.setColorAt(0.35, farbe);
    g.setColorAt(1, farbe.darker(175));
    p.setBrush(g);
    p.setPen(QPen(farbe.darker(200), std::max(0.3, r * 0.08)));
    p.drawEllipse(m, r, r);
    if (reif) {
        QRadialGradient d(m, r);
        d.setColorAt(0, mitDeckkraft(QColor(0xc8, 0xd0, 0xe8), 0.35));
        d.setColorAt(1, mitDeckkraft(QColor(0xc8, 0xd0, 0xe8), 0.1));
        p.setPen(Qt::NoPen);
        p.setBrush(d);
        p.drawEllipse(m, r, r);
    }
    if (glanz > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(mitDeckkraft(Qt::white, glanz));
        p.drawEllipse(m + QPointF(-r * 0.38, -r * 0.4), r * 0.2, r * 0.14);
    }
}

void kelchstern(QPainter& p, QPointF mitte, double r, int n, const QColor& farbe, double stauchung,
                Zufall& z) {
    p.save();
    p.translate(mitte);
    p.scale(1, stauchung);
    const double versatz = z.zwischen(0, 360.0 / n);
    for (int i = 0; i < n; ++i) {
        const double w = versatz + 360.0 * i / n + z.zwischen(-8, 8);
        const double l = r * z.zwischen(0.8, 1.1);
        QPainterPath b;
        b.moveTo(polar(QPointF(0, 0), l * 0.22, w - 40));
        b.quadTo(polar(QPointF(0, 0), l * 0.6, w - 14), polar(QPointF(0, 0), l, w));
        b.quadTo(polar(QPointF(0, 0), l * 0.6, w + 14), polar(QPointF(0, 0), l * 0.22, w + 40));
        b.closeSubpath();
        flaeche(p, b, i % 2 ? farbe : farbe.darker(112), r * 0.03, 0.6);
    }
    p.restore();
}

}  // namespace Speise

}  // namespace Bildwerk
