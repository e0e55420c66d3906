// Blüten und Früchte, aus denen Blüten- und Fruchtstände zusammengesetzt werden.
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "Pflanzenteile.h"

namespace Bildwerk {
namespace {

// Runde, glänzende Kugel mit Licht von links oben.
void kugel(QPainter& p, QPointF m, double r, const QColor& farbe, double glanz) {
    QRadialGradient g(m + QPointF(-r * 0.35, -r * 0.4), r * 1.3);
    g.setColorAt(0, mische(farbe, Qt::white, 0.35));
    g.setColorAt(0.5, farbe);
    g.setColorAt(1, farbe.darker(170));
    p.setBrush(g);
    p.setPen(stift(farbe.darker(200), std::max(0.3, r / 14)));
    p.drawEllipse(m, r, r);
    if (glanz > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(mitDeckkraft(Qt::white, glanz));
        p.drawEllipse(m + QPointF(-r * 0.38, -r * 0.4), r * 0.22, r * 0.16);
    }
}

// Ein Strahl: schmal am Grund, vorn rund oder gestutzt mit Zähnen.
QPainterPath strahl(double innen, double aussen, double breite, int zaehne) {
    QPainterPath w;
    const double b = breite / 2, schulter = aussen - breite * 0.5;
    w.moveTo(innen, -b * 0.3);
    w.cubicTo(innen + (aussen - innen) * 0.4, -b, schulter - b, -b, schulter, -b);
    if (zaehne > 0) {
        for (int i = 0; i < zaehne; ++i) {
            const double y0 = -b + 2 * b * i / zaehne;
            w.lineTo(aussen, y0 + b / zaehne);
            w.lineTo(aussen - breite * 0.22, y0 + 2 * b / zaehne);
        }
    } else {
        w.cubicTo(aussen + b * 0.3, -b, aussen + b * 0.3, b, schulter, b);
    }
    w.lineTo(schulter, b);
    w.cubicTo(schulter - b, b, innen + (aussen - innen) * 0.4, b, innen, b * 0.3);
    w.closeSubpath();
    return w;
}

void kelch(QPainter& p, double laenge, double breite, const QColor& farbe) {
    QPainterPath k;
    k.moveTo(0, -breite * 0.3);
    k.lineTo(laenge, -breite * 0.6);
    k.lineTo(laenge * 0.85, 0);
    k.lineTo(laenge, breite * 0.6);
    k.lineTo(0, breite * 0.3);
    k.closeSubpath();
    flaeche(p, k, farbe, std::max(0.3, breite / 10), 0.6);
}

void lippe(QPainter& p, double s, const QColor& farbe, const QColor& fleck, const QColor& kelchF,
           const QColor& adern) {
    // Röhre, darüber die helmförmige Oberlippe, darunter die dreilappige Unterlippe.
    QPainterPath roehre;
    roehre.moveTo(s * 0.1, -s * 0.06);
    roehre.lineTo(s * 0.55, -s * 0.12);
    roehre.lineTo(s * 0.55, s * 0.1);
    roehre.lineTo(s * 0.1, s * 0.06);
    roehre.closeSubpath();
    flaeche(p, roehre, mische(farbe, Qt::white, 0.25), s * 0.02);
    QPainterPath ober;
    ober.moveTo(s * 0.5, -s * 0.1);
    ober.cubicTo(s * 0.6, -s * 0.45, s * 0.95, -s * 0.5, s * 0.98, -s * 0.22);
    ober.cubicTo(s * 0.9, -s * 0.1, s * 0.7, -s * 0.05, s * 0.55, s * 0.02);
    ober.closeSubpath();
    flaeche(p, ober, farbe, s * 0.025);
    QPainterPath unter;
    unter.moveTo(s * 0.52, s * 0.05);
    unter.cubicTo(s * 0.62, s * 0.02, s * 0.75, s * 0.05, s * 0.8, s * 0.12);
    unter.cubicTo(s * 0.98, s * 0.08, s * 1.05, s * 0.22, s * 0.92, s * 0.3);
    unter.cubicTo(s * 0.95, s * 0.45, s * 0.78, s * 0.5, s * 0.7, s * 0.38);
    unter.cubicTo(s * 0.62, s * 0.48, s * 0.5, s * 0.4, s * 0.55, s * 0.28);
    unter.cubicTo(s * 0.45, s * 0.25, s * 0.45, s * 0.12, s * 0.52, s * 0.05);
    flaeche(p, unter, mische(farbe, Qt::white, 0.1), s * 0.025);
    if (fleck.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(fleck);
        p.drawEllipse(QPointF(s * 0.72, s * 0.2), s * 0.07, s * 0.05);
        p.drawEllipse(QPointF(s * 0.62, s * 0.16), s * 0.04, s * 0.03);
    }
    if (adern.isValid()) {
        p.setPen(stift(adern, s * 0.018));
        for (const auto& [a, e] : {std::pair{QPointF(0.58, 0.12), QPointF(0.86, 0.36)},
                                   {QPointF(0.6, 0.1), QPointF(0.95, 0.2)},
                                   {QPointF(0.57, 0.14), QPointF(0.68, 0.4)},
                                   {QPointF(0.62, -0.12), QPointF(0.86, -0.34)},
                                   {QPointF(0.64, -0.1), QPointF(0.93, -0.2)}})
            p.drawLine(a * s, e * s);
    }
    kelch(p, s * 0.32, s * 0.2, kelchF);
}

void glocke(QPainter& p, double s, const QColor& farbe, const QColor& kelchF, int zipfel) {
    QPainterPath g;
    const double b0 = s * 0.1, b1 = s * 0.3;
    g.moveTo(s * 0.15, -b0);
    g.cubicTo(s * 0.5, -b0 * 1.3, s * 0.75, -b1 * 0.9, s * 0.95, -b1);
    const int n = std::max(3, zipfel);
    for (int i = 0; i < n; ++i) {
        const double y0 = -b1 + 2 * b1 * i / n, y1 = -b1 + 2 * b1 * (i + 1) / n;
        g.quadTo(s * 1.08, (y0 + y1) / 2, s * 0.95, y1);
    }
    g.cubicTo(s * 0.75, b1 * 0.9, s * 0.5, b0 * 1.3, s * 0.15, b0);
    g.closeSubpath();
    QLinearGradient v(QPointF(0, -b1), QPointF(0, b1));
    v.setColorAt(0, mische(farbe, Qt::white, 0.35));
    v.setColorAt(0.5, farbe);
    v.setColorAt(1, farbe.darker(130));
    p.setBrush(v);
    p.setPen(stift(farbe.darker(160), s * 0.025));
    p.drawPath(g);
    p.setPen(stift(mitDeckkraft(farbe.darker(140), 0.5), s * 0.015));
    for (double y : {-0.5, 0.0, 0.5})
        p.drawLine(QPointF(s * 0.3, y * b0), QPointF(s * 0.9, y * b1));
    kelch(p, s * 0.26, s * 0.22, kelchF);
}

void urne(QPainter& p, double s, const QColor& farbe, const QColor& saum) {
    QPainterPath u;
    u.addEllipse(QPointF(s * 0.55, 0), s * 0.42, s * 0.33);
    flaeche(p, u, farbe, s * 0.025);
    QPainterPath m;
    m.addEllipse(QPointF(s * 0.96, 0), s * 0.06, s * 0.12);
    flaeche(p, m, saum, s * 0.02);
    kelch(p, s * 0.2, s * 0.22, QColor(0x8a, 0x6a, 0x52));
}

void roehre(QPainter& p, double s, const QColor& farbe, const QColor& spitze) {
    QPainterPath r;
    r.moveTo(-s * 0.2, 0);
    r.cubicTo(-s * 0.2, -s * 0.16, s * 0.6, -s * 0.16, s * 0.95, -s * 0.1);
    r.lineTo(s * 0.95, s * 0.1);
    r.cubicTo(s * 0.6, s * 0.16, -s * 0.2, s * 0.16, -s * 0.2, 0);
    flaeche(p, r, farbe, s * 0.025);
    QPainterPath k;
    k.moveTo(s * 0.72, -s * 0.13);
    k.quadTo(s * 1.05, -s * 0.14, s * 1.02, 0);
    k.quadTo(s * 1.05, s * 0.14, s * 0.72, s * 0.13);
    k.closeSubpath();
    flaeche(p, k, spitze, s * 0.02);
}

void sporn(QPainter& p, double s, const QColor& farbe, const QColor& gaumen) {
    // Der lange Sporn zeigt zurück nach unten.
    QPainterPath sp;
    sp.moveTo(s * 0.05, -s * 0.08);
    sp.cubicTo(-s * 0.3, -s * 0.02, -s * 0.5, s * 0.2, -s * 0.55, s * 0.45);
    sp.cubicTo(-s * 0.4, s * 0.2, -s * 0.2, s * 0.12, s * 0.05, s * 0.1);
    sp.closeSubpath();
    flaeche(p, sp, farbe, s * 0.02);
    QPainterPath ober;
    ober.moveTo(0, -s * 0.1);
    ober.cubicTo(s * 0.3, -s * 0.2, s * 0.6, -s * 0.5, s * 0.8, -s * 0.35);
    ober.cubicTo(s * 0.95, -s * 0.25, s * 0.85, -s * 0.08, s * 0.7, -s * 0.02);
    ober.lineTo(0, s * 0.02);
    ober.closeSubpath();
    flaeche(p, ober, farbe, s * 0.025);
    QPainterPath unter;
    unter.moveTo(0, 0);
    unter.cubicTo(s * 0.4, -s * 0.05, s * 0.9, -s * 0.05, s * 0.98, s * 0.12);
    unter.cubicTo(s * 1.0, s * 0.3, s * 0.5, s * 0.3, 0, s * 0.12);
    unter.closeSubpath();
    flaeche(p, unter, farbe, s * 0.025);
    QPainterPath g;
    g.addEllipse(QPointF(s * 0.66, s * 0.05), s * 0.2, s * 0.1);
    flaeche(p, g, gaumen, s * 0.02);
}

void sammel(QPainter& p, double s, const QColor& farbe, Zufall& z, bool glanz) {
    // Steinfrüchtchen von hinten nach vorn, damit die vorderen die hinteren decken.
    const QPointF m(s * 0.5, 0);
    const double rx = s * 0.48, ry = s * 0.4, r = s * 0.1;
    QPainterPath grund;
    grund.addEllipse(m, rx * 0.95, ry * 0.95);
    flaeche(p, grund, farbe.darker(140), 0);
    for (int ring = 2; ring >= 0; --ring) {
        const int n = ring == 0 ? 1 : 6 * ring + 1;
        for (int i = 0; i < n; ++i) {
            const double w = 360.0 * i / n + ring * 17 + z.zwischen(-8, 8);
            const double a = ring / 2.6;
            const QPointF q =
                m + QPointF(std::cos(w * pi / 180) * rx * a, std::sin(w * pi / 180) * ry * a);
            kugel(p, q, r * (1.15 - 0.15 * ring), mische(farbe, Qt::black, 0.08 * ring),
                  glanz ? 0.7 : 0.2);
        }
    }
}

void koepfchen(QPainter& p, QPointF m, double r, const QColor& farbe, const QColor& mitte, int n) {
    for (int i = 0; i < n; ++i) {
        QPainterPath b;
        const QPointF e = polar(m, r, 360.0 * i / n + 15);
        b.addEllipse((m + e) / 2, r * 0.42, r * 0.42);
        flaeche(p, b, farbe, r * 0.06, 0.5);
    }
    kugel(p, m, r * 0.35, mitte, 0.2);
}

void stern(QPainter& p, QPointF m, double r, const QColor& farbe, const QColor& mitte, int n) {
    // Alle Blütenblätter in einem Weg: ein Verlauf, ein Rand, wenig Aufwand bei vielen Blüten.
    const double w = std::min(r * 0.5, 2 * pi * r / n * 0.38);
    QPainterPath blatt;
    blatt.moveTo(0, 0);
    blatt.cubicTo(r * 0.3, -w, r * 1.0, -w, r, 0);
    blatt.cubicTo(r * 1.0, w, r * 0.3, w, 0, 0);
    QPainterPath alle;
    alle.setFillRule(Qt::WindingFill);
    for (int i = 0; i < n; ++i) {
        QTransform t;
        t.translate(m.x(), m.y());
        t.rotate(360.0 * i / n + 10);
        alle.addPath(t.map(blatt));
    }
    flaeche(p, alle, farbe, std::max(0.3, r / 18), 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(mitte);
    p.drawEllipse(m, r * 0.22, r * 0.22);
}

// Winziges Köpfchen von der Seite: unten die gewölbte Hülle aus Schuppen, vorn die Blütchen.
void koerbchen(QPainter& p, double s, const QColor& farbe, const QColor& huelle) {
    QPainterPath kopf;
    kopf.addEllipse(QPointF(s * 0.55, 0), s * 0.42, s * 0.38);
    flaeche(p, kopf, farbe, s * 0.04, 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(mitDeckkraft(farbe.darker(140), 0.7));
    for (int i = -1; i <= 1; ++i) p.drawEllipse(QPointF(s * 0.8, i * s * 0.14), s * 0.05, s * 0.05);
    QPainterPath h;
    h.moveTo(s * 0.04, 0);
    h.cubicTo(s * 0.06, -s * 0.3, s * 0.28, -s * 0.4, s * 0.42, -s * 0.34);
    h.quadTo(s * 0.34, 0, s * 0.42, s * 0.34);
    h.cubicTo(s * 0.28, s * 0.4, s * 0.06, s * 0.3, s * 0.04, 0);
    flaeche(p, h, huelle, s * 0.04, 0.4);
}

// Krugblüte: bauchig, vorn eingeschnürt, mit fünf kleinen zurückgebogenen Zipfeln.
void krug(QPainter& p, double s, const QColor& farbe, const QColor& saum) {
    QPainterPath k;
    k.moveTo(s * 0.08, -s * 0.16);
    k.cubicTo(s * 0.2, -s * 0.44, s * 0.7, -s * 0.42, s * 0.8, -s * 0.14);
    k.lineTo(s * 0.9, -s * 0.17);
    k.lineTo(s * 0.9, s * 0.17);
    k.lineTo(s * 0.8, s * 0.14);
    k.cubicTo(s * 0.7, s * 0.42, s * 0.2, s * 0.44, s * 0.08, s * 0.16);
    k.closeSubpath();
    QLinearGradient v(QPointF(0, -s * 0.4), QPointF(0, s * 0.4));
    v.setColorAt(0, mische(farbe, Qt::white, 0.5));
    v.setColorAt(0.55, farbe);
    v.setColorAt(1, mische(farbe, saum, 0.35));
    p.setBrush(v);
    p.setPen(stift(saum.darker(130), s * 0.03));
    p.drawPath(k);
    QPainterPath zipfel;
    for (int i = -2; i <= 2; ++i) {
        const QPointF a(s * 0.88, i * s * 0.07);
        zipfel.moveTo(a + QPointF(0, -s * 0.035));
        zipfel.quadTo(a + QPointF(s * 0.14, i * s * 0.04), a + QPointF(0, s * 0.035));
    }
    flaeche(p, zipfel, saum, s * 0.02);
    p.setPen(stift(mitDeckkraft(saum, 0.5), s * 0.03));
    p.drawLine(QPointF(s * 0.35, -s * 0.25), QPointF(s * 0.75, -s * 0.12));
    kelch(p, s * 0.18, s * 0.24, QColor(0x9a, 0x5a, 0x48));
}

// Langer Sporn, hinter der Blüte beginnend, dünn und leicht gebogen auslaufend.
void horn(QPainter& p, double s, const QColor& farbe, const QColor& spitze) {
    QPainterPath h;
    h.moveTo(0, -s * 0.13);
    h.cubicTo(s * 0.4, -s * 0.12, s * 0.75, -s * 0.06, s, s * 0.12);
    h.cubicTo(s * 0.72, s * 0.02, s * 0.4, s * 0.1, 0, s * 0.13);
    h.closeSubpath();
    QLinearGradient v(QPointF(0, 0), QPointF(s, 0));
    v.setColorAt(0, farbe);
    v.setColorAt(1, spitze);
    p.setBrush(v);
    p.setPen(stift(farbe.darker(150), s * 0.02));
    p.drawPath(h);
    p.setPen(stift(mitDeckkraft(Qt::white, 0.35), s * 0.025));
    p.drawLine(QPointF(s * 0.05, -s * 0.06), QPointF(s * 0.6, -s * 0.04));
}

// Spaltfrüchte der Doldenblütler: Umriss je nach Art, darauf helle Längsrippen.
void spaltfrucht(QPainter& p, double s, Einheit art, const QColor& farbe, const QColor& rippen) {
    QPainterPath f;
    if (art == Einheit::Birnfrucht) {
        f.moveTo(0, 0);
        f.cubicTo(s * 0.15, -s * 0.1, s * 0.35, -s * 0.32, s * 0.7, -s * 0.3);
        f.cubicTo(s * 1.02, -s * 0.26, s * 1.02, s * 0.26, s * 0.7, s * 0.3);
        f.cubicTo(s * 0.35, s * 0.32, s * 0.15, s * 0.1, 0, 0);
    } else if (art == Einheit::Sichelfrucht) {
        f.moveTo(0, 0);
        f.cubicTo(s * 0.25, -s * 0.3, s * 0.75, -s * 0.34, s, -s * 0.02);
        f.cubicTo(s * 0.75, -s * 0.1, s * 0.3, s * 0.04, 0, 0);
    } else {
        f.addEllipse(QPointF(s * 0.5, 0), s * 0.48, s * 0.46);
    }
    flaeche(p, f, farbe, s * 0.025, 0.6);
    p.save();
    p.setClipPath(f);
    p.setBrush(Qt::NoBrush);
    p.setPen(stift(mitDeckkraft(rippen, 0.8), s * 0.018));
    for (int i = -2; i <= 2; ++i) {
        QPainterPath r;
        if (art == Einheit::Sichelfrucht) {
            r.moveTo(0, 0);
            r.cubicTo(s * 0.28, -s * (0.12 + 0.035 * i), s * 0.75, -s * (0.19 + 0.035 * i), s,
                      -s * 0.02);
        } else if (art == Einheit::Birnfrucht) {
            r.moveTo(0, 0);
            r.cubicTo(s * 0.3, i * s * 0.12, s * 0.8, i * s * 0.14, s * 0.97, i * s * 0.05);
        } else {
            r.moveTo(s * 0.04, 0);
            r.cubicTo(s * 0.2, i * s * 0.22, s * 0.8, i * s * 0.22, s * 0.96, 0);
        }
        p.drawPath(r);
    }
    p.restore();
}

// Randblüte einer Dolde: die nach außen zeigenden Blütenblätter sind viel größer.
void randstern(QPainter& p, double s, const QColor& farbe, const QColor& mitte) {
    const QPointF m(s * 0.3, 0);
    QPainterPath alle;
    alle.setFillRule(Qt::WindingFill);
    const double winkel[] = {0, 62, -62, 140, -140};
    const double groesse[] = {1.0, 0.75, 0.75, 0.4, 0.4};
    for (int i = 0; i < 5; ++i) {
        const double r = s * 0.7 * groesse[i], w = r * 0.55;
        QPainterPath b;
        b.moveTo(0, 0);
        b.cubicTo(r * 0.2, -w, r * 1.05, -w * 1.1, r, 0);
        b.cubicTo(r * 1.05, w * 1.1, r * 0.2, w, 0, 0);
        if (i == 0) {
            QPainterPath kerbe;
            kerbe.moveTo(r * 1.1, -w * 0.25);
            kerbe.lineTo(r * 0.82, 0);
            kerbe.lineTo(r * 1.1, w * 0.25);
            kerbe.closeSubpath();
            b = b.subtracted(kerbe);
        }
        QTransform t;
        t.translate(m.x(), m.y());
        t.rotate(winkel[i]);
        alle.addPath(t.map(b));
    }
    flaeche(p, alle, farbe, std::max(0.3, s / 30), 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(mitte);
    p.drawEllipse(m, s * 0.1, s * 0.1);
}

}  // namespace

void teil(QPainter& p, const Teil& t, QPointF ort, double s, double winkel, Zufall& z) {
    p.save();
    p.translate(ort);
    p.rotate(-winkel);
    // Blüten, die nach links zeigen, werden gespiegelt, damit die Oberlippe oben bleibt.
    const double w = std::fmod(std::fmod(winkel, 360) + 360, 360);
    if (w > 90 && w < 270) p.scale(1, -1);
    const QColor f2 = t.farbe2;
    const QColor gruen(0x6f, 0x94, 0x4a);
    const auto oder = [&](const QColor& vorgabe) { return f2.isValid() ? f2 : vorgabe; };
    switch (t.art) {
        case Einheit::Stern:
            stern(p, QPointF(s * 0.45, 0), s * 0.45, t.farbe, oder(QColor(0xf0, 0xd0, 0x40)),
                  t.blaetter);
            break;
        case Einheit::Koepfchen:
            koepfchen(p, QPointF(s * 0.45, 0), s * 0.45, t.farbe, oder(QColor(0xe8, 0xd8, 0x90)),
                      t.blaetter);
            break;
        case Einheit::Kugel:
            kugel(p, QPointF(s * 0.45, 0), s * 0.45, t.farbe, 0.15);
            break;
        case Einheit::Lippe:
            lippe(p, s, t.farbe, f2, gruen, t.adern);
            break;
        case Einheit::Glocke:
            glocke(p, s, t.farbe, oder(gruen), t.blaetter);
            break;
        case Einheit::Urne:
            urne(p, s, t.farbe, oder(t.farbe.darker(130)));
            break;
        case Einheit::Roehre:
            roehre(p, s, t.farbe, oder(t.farbe.darker(220)));
            break;
        case Einheit::Sporn:
            sporn(p, s, t.farbe, oder(QColor(0xf0, 0x90, 0x20)));
            break;
        case Einheit::Staub: {
            p.setPen(stift(mische(t.farbe, Qt::white, 0.3), std::max(0.3, s * 0.05)));
            p.drawLine(QPointF(0, 0), QPointF(s * 0.8, 0));
            QPainterPath beutel;
            beutel.addEllipse(QPointF(s * 0.85, 0), s * 0.15, s * 0.09);
            flaeche(p, beutel, t.farbe, s * 0.02);
            break;
        }
        case Einheit::Beere:
            kugel(p, QPointF(s * 0.5, 0), s * 0.5, t.farbe, 0.75);
            if (f2.isValid()) {
                p.setPen(stift(f2, s * 0.05));
                for (int i = 0; i < 5; ++i)
                    p.drawLine(QPointF(s * 0.98, 0),
                               polar(QPointF(s * 0.98, 0), s * 0.1, 72.0 * i));
            }
            break;
        case Einheit::Bereift: {
            const QPointF m(s * 0.5, 0);
            kugel(p, m, s * 0.5, t.farbe, 0.0);
            QRadialGradient reif(m + QPointF(-s * 0.1, -s * 0.15), s * 0.5);
            reif.setColorAt(0, mitDeckkraft(oder(QColor(0xc8, 0xd4, 0xe8)), 0.75));
            reif.setColorAt(1, mitDeckkraft(oder(QColor(0xc8, 0xd4, 0xe8)), 0.1));
            p.setPen(Qt::NoPen);
            p.setBrush(reif);
            p.drawEllipse(m, s * 0.47, s * 0.47);
            break;
        }
        case Einheit::Sammel:
            sammel(p, s, t.farbe, z, t.farbe.lightness() < 90);
            break;
        case Einheit::Hagebutte: {
            QPainterPath h;
            h.moveTo(0, 0);
            h.cubicTo(s * 0.1, -s * 0.42, s * 0.9, -s * 0.38, s * 0.98, -s * 0.06);
            h.lineTo(s * 0.98, s * 0.06);
            h.cubicTo(s * 0.9, s * 0.38, s * 0.1, s * 0.42, 0, 0);
            QRadialGradient g(QPointF(s * 0.35, -s * 0.15), s * 0.7);
            g.setColorAt(0, mische(t.farbe, Qt::white, 0.4));
            g.setColorAt(0.5, t.farbe);
            g.setColorAt(1, t.farbe.darker(160));
            p.setBrush(g);
            p.setPen(stift(t.farbe.darker(200), s * 0.02));
            p.drawPath(h);
            p.setPen(stift(oder(QColor(0x4a, 0x3a, 0x20)), s * 0.035));
            for (int i = 0; i < 5; ++i) {
                const double a = -60 + 30 * i;
                p.drawLine(QPointF(s * 0.97, 0), polar(QPointF(s * 0.97, 0), s * 0.28, -a));
            }
            break;
        }
        case Einheit::Apfel: {
            const QPointF m(s * 0.5, 0);
            QPainterPath a;
            a.addEllipse(m, s * 0.5, s * 0.44);
            p.setPen(Qt::NoPen);
            kugel(p, m, s * 0.46, t.farbe, 0.6);
            p.setBrush(oder(QColor(0x3a, 0x20, 0x18)));
            p.drawEllipse(QPointF(s * 0.93, 0), s * 0.06, s * 0.12);
            break;
        }
        case Einheit::Eichel: {
            QPainterPath nuss;
            nuss.moveTo(s * 0.25, -s * 0.22);
            nuss.cubicTo(s * 0.6, -s * 0.26, s * 0.95, -s * 0.15, s * 1.0, 0);
            nuss.cubicTo(s * 0.95, s * 0.15, s * 0.6, s * 0.26, s * 0.25, s * 0.22);
            nuss.closeSubpath();
            flaeche(p, nuss, t.farbe, s * 0.02);
            p.setPen(Qt::NoPen);
            p.setBrush(mitDeckkraft(Qt::white, 0.35));
            p.drawEllipse(QPointF(s * 0.6, -s * 0.1), s * 0.18, s * 0.05);
            QPainterPath becher;
            becher.moveTo(0, -s * 0.08);
            becher.cubicTo(s * 0.05, -s * 0.28, s * 0.3, -s * 0.3, s * 0.42, -s * 0.26);
            becher.lineTo(s * 0.42, s * 0.26);
            becher.cubicTo(s * 0.3, s * 0.3, s * 0.05, s * 0.28, 0, s * 0.08);
            becher.closeSubpath();
            const QColor bf = oder(QColor(0x9a, 0x80, 0x50));
            flaeche(p, becher, bf, s * 0.02);
            p.setPen(stift(bf.darker(150), s * 0.015));
            for (int i = 0; i < 4; ++i)
                for (int k = -2; k <= 2; ++k)
                    p.drawArc(
                        QRectF(s * (0.08 + 0.09 * i), s * (k * 0.1 - 0.05), s * 0.08, s * 0.1),
                        90 * 16, -180 * 16);
            break;
        }
        case Einheit::Zapfen: {
            // Dachziegelig deckende Schuppen, von der Spitze zum Grund gemalt.
            for (int reihe = 5; reihe >= 0; --reihe) {
                const double x = s * (0.12 + 0.15 * reihe);
                const double weite = s * 0.3 * std::sin(pi * (0.15 + 0.75 * (reihe + 0.5) / 6));
                for (int k = -1; k <= 1; ++k) {
                    QPainterPath sch;
                    const QPointF m(x + s * 0.05, k * weite * 0.6);
                    sch.addEllipse(m, s * 0.13, weite * 0.55);
                    flaeche(p, sch, mische(t.farbe, Qt::white, 0.1 * (k + 1)), s * 0.015, 0.6);
                }
            }
            break;
        }
        case Einheit::Schote: {
            QPainterPath sch;
            sch.moveTo(0, 0);
            sch.cubicTo(s * 0.3, -s * 0.1, s * 0.8, -s * 0.45, s * 0.95, -s * 0.35);
            sch.quadTo(s * 0.9, -s * 0.05, s * 0.78, 0);
            sch.quadTo(s * 0.9, s * 0.05, s * 0.95, s * 0.35);
            sch.cubicTo(s * 0.8, s * 0.45, s * 0.3, s * 0.1, 0, 0);
            flaeche(p, sch, t.farbe, s * 0.03);
            p.setPen(stift(t.farbe.darker(140), s * 0.02));
            p.drawLine(QPointF(s * 0.05, 0), QPointF(s * 0.78, 0));
            break;
        }
        case Einheit::Kaetzchen: {
            const Kurve k{QPointF(0, 0), QPointF(s * 0.5, s * 0.06), QPointF(s, 0)};
            const QPainterPath koerper = band(k, s * 0.09, s * 0.06);
            flaeche(p, koerper, t.farbe, s * 0.015);
            p.setPen(stift(t.farbe.darker(150), s * 0.012));
            for (int i = 1; i < 18; ++i) {
                const QPointF q = k.punkt(i / 18.0);
                p.drawArc(QRectF(q.x() - s * 0.03, q.y() - s * 0.055, s * 0.05, s * 0.11), 90 * 16,
                          -180 * 16);
            }
            break;
        }
        case Einheit::Knospe: {
            QPainterPath k;
            k.moveTo(0, 0);
            k.cubicTo(s * 0.3, -s * 0.3, s * 0.75, -s * 0.2, s, 0);
            k.cubicTo(s * 0.75, s * 0.2, s * 0.3, s * 0.3, 0, 0);
            flaeche(p, k, t.farbe, s * 0.03);
            kelch(p, s * 0.3, s * 0.3, oder(gruen));
            break;
        }
        case Einheit::Zehe: {
            QPainterPath k;
            k.moveTo(0, s * 0.05);
            k.cubicTo(s * 0.05, -s * 0.45, s * 0.7, -s * 0.3, s, -s * 0.05);
            k.cubicTo(s * 0.7, s * 0.05, s * 0.3, s * 0.25, 0, s * 0.05);
            flaeche(p, k, t.farbe, s * 0.02);
            p.setPen(stift(mitDeckkraft(oder(QColor(0xb0, 0x80, 0xa0)), 0.7), s * 0.015));
            p.setBrush(Qt::NoBrush);
            for (double y : {-0.15, -0.05, 0.05}) {
                QPainterPath l(QPointF(s * 0.05, y * s));
                l.quadTo(s * 0.5, (y - 0.12) * s, s * 0.95, -s * 0.05);
                p.drawPath(l);
            }
            break;
        }
        case Einheit::Schirm: {
            p.setPen(stift(mitDeckkraft(t.farbe, 0.9), std::max(0.3, s * 0.02)));
            p.drawLine(QPointF(s * 0.12, 0), QPointF(s * 0.85, 0));
            for (int i = -3; i <= 3; ++i)
                p.drawLine(QPointF(s * 0.85, 0),
                           QPointF(s * 0.85, 0) +
                               QPointF(std::cos(i * 0.35), std::sin(i * 0.35)) * (s * 0.18));
            QPainterPath same;
            same.addEllipse(QPointF(s * 0.08, 0), s * 0.08, s * 0.025);
            flaeche(p, same, oder(QColor(0x8a, 0x6a, 0x40)), s * 0.01);
            break;
        }
        case Einheit::Koerbchen:
            koerbchen(p, s, t.farbe, oder(QColor(0xa8, 0xb0, 0x98)));
            break;
        case Einheit::Krug:
            krug(p, s, t.farbe, oder(QColor(0xd8, 0x7a, 0x8a)));
            break;
        case Einheit::Horn:
            horn(p, s, t.farbe, oder(mische(t.farbe, QColor(0x80, 0xa0, 0x40), 0.5)));
            break;
        case Einheit::Randstern:
            randstern(p, s, t.farbe, oder(QColor(0xe0, 0xd0, 0x90)));
            break;
        case Einheit::Birnfrucht:
        case Einheit::Sichelfrucht:
        case Einheit::Kugelfrucht:
            spaltfrucht(p, s, t.art, t.farbe, oder(mische(t.farbe, Qt::white, 0.45)));
            break;
        case Einheit::Frucht: {
            QPainterPath f;
            f.addEllipse(QPointF(s * 0.5, 0), s * 0.5, s * 0.2);
            flaeche(p, f, t.farbe, s * 0.03);
            p.setPen(stift(mische(t.farbe, Qt::white, 0.5), s * 0.03));
            p.drawLine(QPointF(s * 0.1, -s * 0.05), QPointF(s * 0.9, -s * 0.05));
            break;
        }
    }
    p.restore();
}

void strahlenbluete(QPainter& p, const Strahlenbluete& s, Zufall& z) {
    p.save();
    p.translate(s.mitte);
    p.scale(1.0, s.neigung);
    const double R = s.radius, rs = R * s.scheibenAnteil;
    const int n = std::max(5, s.strahlen);
    const double breite = 2 * pi * R * 0.62 / n * s.breite * 1.6;
    const double versatz = z.zwischen(0, 360.0 / n);
    // Erst die hinteren Strahlen (oben), dann die vorderen, dann die Scheibe darüber.
    for (int lage = 0; lage < 2; ++lage) {
        for (int i = 0; i < n; ++i) {
            if ((i % 2) != lage) continue;
            const double w = versatz + 360.0 * i / n + z.zwischen(-1, 1) * s.unruhe * 180.0 / n;
            const double l = R * (1 - s.unruhe * z.zwischen(0, 0.25)) * z.zwischen(0.94, 1.02);
            p.save();
            p.rotate(-w);
            const double licht = 0.5 + 0.5 * std::cos((w - 120) * pi / 180);
            const QColor ton = mische(s.strahl, Qt::white, 0.12 * licht);
            QLinearGradient v(QPointF(rs * 0.6, 0), QPointF(l, 0));
            v.setColorAt(0, ton.darker(112));
            v.setColorAt(0.35, ton);
            v.setColorAt(1, s.spitze.isValid() ? s.spitze : mische(ton, Qt::black, 0.04));
            p.setBrush(v);
            p.setPen(stift(mitDeckkraft(s.strahl.darker(160), 0.55), std::max(0.3, R / 110)));
            const double b = breite * z.zwischen(0.85, 1.1) * (1 - 0.3 * s.unruhe * z.eins());
            p.rotate(z.zwischen(-1, 1) * s.unruhe * 8);
            p.drawPath(strahl(rs * 0.6, l, b, s.zaehne));
            p.setPen(stift(mitDeckkraft(s.strahl.darker(135), 0.35), std::max(0.25, R / 200)));
            p.drawLine(QPointF(rs + (l - rs) * 0.2, -b * 0.18), QPointF(l - b * 0.6, -b * 0.18));
            p.drawLine(QPointF(rs + (l - rs) * 0.2, b * 0.18), QPointF(l - b * 0.6, b * 0.18));
            p.restore();
        }
    }
    // Scheibe, bei der Kamille hoch gewölbt.
    const double hoch = s.kegel * rs / std::max(0.2, s.neigung);
    QPainterPath scheibe;
    if (hoch > 0) {
        scheibe.moveTo(-rs, 0);
        scheibe.cubicTo(-rs, -hoch * 1.3, rs, -hoch * 1.3, rs, 0);
        scheibe.arcTo(QRectF(-rs, -rs, 2 * rs, 2 * rs), 0, -180);
        scheibe.closeSubpath();
    } else {
        scheibe.addEllipse(QPointF(0, 0), rs, rs);
    }
    QRadialGradient g(QPointF(-rs * 0.3, -rs * 0.35 - hoch * 0.5), rs * 1.5 + hoch);
    g.setColorAt(0, mische(s.scheibe, Qt::white, 0.35));
    g.setColorAt(0.55, s.scheibe);
    g.setColorAt(1, s.scheibe.darker(150));
    p.setBrush(g);
    p.setPen(stift(s.scheibe.darker(170), std::max(0.4, R / 90)));
    p.drawPath(scheibe);
    // Röhrenblüten als Punkte in Spiralen, wie sie im Körbchen wirklich stehen.
    const int punkte = std::clamp(static_cast<int>(rs * rs / 6), 20, 160);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < punkte; ++i) {
        const double a = std::sqrt((i + 0.5) / punkte);
        const double w = i * goldenerWinkel * pi / 180;
        const double x = std::cos(w) * a * rs * 0.92, y0 = std::sin(w) * a * rs * 0.92;
        const double h = hoch * 1.0 * (1 - a * a);
        const QPointF q(x, y0 * (hoch > 0 ? 0.35 : 1) - h);
        p.setBrush(
            mitDeckkraft(mische(s.scheibe.darker(135), Qt::white, (y0 < 0 ? 0.15 : 0)), 0.8));
        p.drawEllipse(q, rs * 0.05, rs * 0.05);
    }
    p.restore();
}

void veilchen(QPainter& p, QPointF mitte, double r, const QColor& oben, const QColor& seiten,
              const QColor& unten, Zufall& z) {
    p.save();
    p.translate(mitte);
    const auto blatt = [&](double winkel, double laenge, double breite, const QColor& f,
                           bool linien) {
        p.save();
        p.rotate(-winkel + z.zwischen(-4, 4));
        QPainterPath b;
        b.moveTo(0, 0);
        b.cubicTo(laenge * 0.2, -breite, laenge * 1.05, -breite * 1.05, laenge, 0);
        b.cubicTo(laenge * 1.05, breite * 1.05, laenge * 0.2, breite, 0, 0);
        QRadialGradient g(QPointF(0, 0), laenge);
        g.setColorAt(0, f.darker(120));
        g.setColorAt(0.6, f);
        g.setColorAt(1, mische(f, Qt::white, 0.15));
        p.setBrush(g);
        p.setPen(stift(f.darker(160), r / 60));
        p.drawPath(b);
        if (linien) {
            p.setPen(stift(QColor(0x40, 0x20, 0x50), r / 55));
            for (int k = -2; k <= 2; ++k)
                p.drawLine(QPointF(r * 0.08, 0),
                           QPointF(laenge * (0.45 - 0.05 * std::abs(k)), k * breite * 0.2));
        }
        p.restore();
    };
    blatt(115, r * 1.0, r * 0.5, oben, false);
    blatt(65, r * 1.0, r * 0.5, oben, false);
    blatt(170, r * 0.85, r * 0.42, seiten, true);
    blatt(10, r * 0.85, r * 0.42, seiten, true);
    blatt(-90, r * 0.95, r * 0.62, unten, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf6, 0xe0, 0x50));
    p.drawEllipse(QPointF(0, r * 0.04), r * 0.12, r * 0.1);
    p.setBrush(QColor(0x6c, 0x9a, 0x40));
    p.drawEllipse(QPointF(0, r * 0.02), r * 0.05, r * 0.05);
    p.restore();
}

}  // namespace Bildwerk
