// Gemüseköpfe, Wurzeln, Stangen, Schoten, Nüsse, Ähren, Fiederblätter und Flocken.
#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "Pflanzenteile.h"
#include "Speisen.h"
#include "SpeisenTeile.h"

namespace Bildwerk {

using namespace Speise;

namespace {

// Ein Blatt mit gewelltem Rand, vom Grund (0,0) nach oben (Salat, Kohl).
QPainterPath wellblatt(double laenge, double breite, int wellen, double tiefe) {
    QPainterPath w(QPointF(0, 0));
    constexpr int schritte = 64;
    for (int i = 0; i <= schritte; ++i) {
        const double t = pi * i / schritte;  // von rechts über oben nach links
        const double u = std::sin(t * wellen * 2);
        const double r = 1 - tiefe * u * u;
        const double xx = std::cos(t) * breite / 2 * r;
        const double yy = -laenge * (0.15 + 0.85 * std::sin(t)) * r;
        w.lineTo(xx * (0.5 + 0.5 * std::sin(t) + 0.5 * (1 - std::sin(t))), yy);
    }
    w.closeSubpath();
    return w;
}

// Rundes, kurzgestieltes Blatt mit fein gekraustem Rand (Salat), vom Grund (0,0) nach oben.
QPainterPath rundblatt(double laenge, double breite, int wellen, double tiefe) {
    QPainterPath w(QPointF(-breite * 0.08, 0));
    const QPointF mitte(0, -laenge * 0.56);
    constexpr int schritte = 120;
    for (int i = 0; i <= schritte; ++i) {
        // Von unten links über oben nach unten rechts; unten bleibt der Stielansatz frei.
        const double t = pi * (1.35 - 1.7 * i / schritte);
        const double r = 1 + tiefe * std::sin(t * wellen);
        w.lineTo(mitte + QPointF(std::cos(t) * breite / 2 * r, -std::sin(t) * laenge * 0.46 * r));
    }
    w.lineTo(breite * 0.08, 0);
    w.closeSubpath();
    return w;
}

void nerven(QPainter& p, double laenge, double breite, const QColor& f, double staerke) {
    QPainterPath mitte(QPointF(0, 0));
    mitte.lineTo(0, -laenge * 0.85);
    linie(p, mitte, f, staerke * 2.2);
    for (int i = 1; i <= 4; ++i) {
        const double yy = -laenge * 0.18 * i;
        for (int s : {-1, 1}) {
            QPainterPath n(QPointF(0, yy));
            n.quadTo(s * breite * 0.2, yy - laenge * 0.1, s * breite * 0.42, yy - laenge * 0.22);
            linie(p, n, f, staerke);
        }
    }
}

void kohl(QPainter& p, QPointF m, double w, double h, const QColor& f, const QColor& aussen,
          Zufall& z) {
    // Äußere Blätter fächern hinter und neben dem festen Kopf auf.
    const QColor ripp = mische(aussen, Qt::white, 0.55);
    for (int i = 0; i < 6; ++i) {
        const double wi = -75 + 30 * i + z.zwischen(-6, 6);
        p.save();
        p.translate(m + QPointF(0, h * 0.2));
        p.rotate(wi);
        const QPainterPath bl = wellblatt(h * 0.78, w * 0.62, 4, 0.05);
        flaeche(p, bl, i % 2 ? aussen : aussen.darker(110), w * 0.006, 0.5);
        p.setClipPath(bl);
        nerven(p, h * 0.78, w * 0.62, mitDeckkraft(ripp, 0.8), w * 0.006);
        p.restore();
    }
    QPainterPath kopf;
    kopf.addEllipse(m, w * 0.4, h * 0.38);
    koerper(p, kopf, f, w * 0.005, 0.3);
    p.save();
    p.setClipPath(kopf);
    // Die umhüllenden Blätter wachsen vom Grund herauf und legen sich über den Kopf; jedes
    // trägt eine helle Mittelrippe mit wenigen Seitenrippen.
    const double winkel[] = {-48, 44, -20, 18, -2};
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(m + QPointF(0, h * 0.42));
        p.rotate(winkel[i]);
        const double lang = h * (0.95 - 0.06 * i);
        const QPainterPath bl = wellblatt(lang, w * (0.62 - 0.04 * i), 3, 0.03);
        QRadialGradient g(QPointF(0, -lang * 0.7), lang * 0.8);
        g.setColorAt(0, mische(f, Qt::white, 0.3));
        g.setColorAt(0.6, f);
        g.setColorAt(1, f.darker(118));
        p.setBrush(g);
        p.setPen(QPen(mische(f, Qt::white, 0.55), w * 0.007));
        p.drawPath(bl);
        p.setClipPath(bl, Qt::IntersectClip);
        nerven(p, lang, w * 0.5, mitDeckkraft(mische(f, Qt::white, 0.6), 0.8), w * 0.005);
        p.restore();
    }
    p.restore();
    randschatten(p, kopf, m + QPointF(-w * 0.1, -h * 0.12), w * 0.48, 0.28);
    Q_UNUSED(z);
}

void salat(QPainter& p, QPointF m, double w, double h, const QColor& f, const QColor& aussen,
           Zufall& z) {
    // Von der Seite: außen große, dunkle, flach ausgebreitete Blätter mit krausem Rand, nach
    // innen immer hellere, aufrechte, gewölbte Blätter um das gelbliche Herz.
    struct Kranz {
        int n;
        double facher, laenge, breite, anteil;
    };
    const Kranz kraenze[] = {{7, 140, 0.55, 0.62, 0.0},
                             {6, 120, 0.62, 0.6, 0.3},
                             {5, 76, 0.6, 0.56, 0.6},
                             {3, 36, 0.5, 0.5, 0.95}};
    const QPointF grund = m + QPointF(0, h * 0.42);
    for (const Kranz& k : kraenze) {
        for (int j = 0; j < k.n; ++j) {
            // Von außen nach innen, damit die mittleren Blätter vorn liegen.
            const int i = j % 2 ? k.n - 1 - j / 2 : j / 2;
            const double u = k.n > 1 ? double(i) / (k.n - 1) - 0.5 : 0;
            const double wi = u * k.facher + z.zwischen(-5, 5);
            const QColor ton = mische(aussen, f, k.anteil);
            p.save();
            p.translate(grund);
            p.scale(w / h * 0.75, 1);
            p.rotate(wi);
            const double lang = h * k.laenge * z.zwischen(0.92, 1.05);
            const QPainterPath bl = rundblatt(lang, h * k.breite, 22, 0.035);
            QRadialGradient g(QPointF(0, -lang * 0.75), lang * 0.9);
            g.setColorAt(0, mische(ton, Qt::white, 0.3));
            g.setColorAt(0.55, ton);
            g.setColorAt(1, mische(ton, QColor(0xf2, 0xf4, 0xd0), 0.45));
            p.setBrush(g);
            p.setPen(QPen(ton.darker(145), h * 0.005));
            p.drawPath(bl);
            p.setClipPath(bl);
            nerven(p, lang, h * k.breite, mitDeckkraft(mische(ton, Qt::white, 0.55), 0.75),
                   h * 0.004);
            p.restore();
        }
    }
    // Vorn liegen zwei äußere Blätter flach auf und verdecken den Strunk.
    for (int s : {-1, 1}) {
        p.save();
        p.translate(grund + QPointF(s * w * 0.08, 0));
        p.scale(1.0, 0.45);
        p.rotate(180 - s * 35);
        const QPainterPath bl = rundblatt(h * 0.34, h * 0.42, 14, 0.035);
        flaeche(p, bl, aussen, h * 0.005, 0.5);
        p.setClipPath(bl);
        nerven(p, h * 0.34, h * 0.42, mitDeckkraft(mische(aussen, Qt::white, 0.55), 0.7),
               h * 0.004);
        p.restore();
    }
}

// Butterkopfsalat von schräg oben: ein Kranz weicher, gewellter Außenblätter liegt offen, darin
// der runde, geschlossene Kopf aus hellen, übereinander gewölbten Blättern.
void butterkopf(QPainter& p, QPointF m, double w, double h, const QColor& f, const QColor& aussen,
                Zufall& z) {
    const QPointF grund = m + QPointF(0, h * 0.12);
    std::vector<double> winkel;
    for (int i = 0; i < 9; ++i) winkel.push_back(360.0 * i / 9 + z.zwischen(-8, 8) + 10);
    // Die hinteren Blätter zuerst, die vorderen liegen darüber.
    std::sort(winkel.begin(), winkel.end(),
              [](double x, double y) { return std::sin(x * pi / 180) > std::sin(y * pi / 180); });
    for (double wi : winkel) {
        const bool vorn = std::sin(wi * pi / 180) < 0;
        p.save();
        p.translate(grund);
        p.scale(1, 0.5);
        p.rotate(90 - wi);
        const double lang = w * 0.5 * z.zwischen(0.92, 1.05);
        const QPainterPath bl = rundblatt(lang, lang * 0.95, 18, 0.03);
        const QColor ton = vorn ? aussen : aussen.darker(112);
        QRadialGradient g(QPointF(0, -lang * 0.2), lang);
        g.setColorAt(0, mische(ton, f, 0.5));
        g.setColorAt(0.6, ton);
        g.setColorAt(1, mische(ton, Qt::white, 0.15));
        p.setBrush(g);
        p.setPen(QPen(ton.darker(140), h * 0.005));
        p.drawPath(bl);
        p.setClipPath(bl);
        nerven(p, lang, lang * 0.95, mitDeckkraft(mische(ton, Qt::white, 0.5), 0.7), h * 0.004);
        p.restore();
    }
    // Locker aufgerichtete Blätter umfassen den Kopf wie eine Schale.
    for (int i = 0; i < 6; ++i) {
        const double wi = -72 + 144.0 * (i % 2 ? 5 - i / 2 : i / 2) / 5 + z.zwischen(-5, 5);
        p.save();
        p.translate(grund);
        p.scale(1.15, 1);
        p.rotate(wi);
        const double lang = h * 0.56 * z.zwischen(0.92, 1.04);
        const QPainterPath bl = rundblatt(lang, lang * 0.95, 20, 0.03);
        const QColor ton = mische(aussen, f, 0.45);
        QRadialGradient g(QPointF(0, -lang * 0.7), lang);
        g.setColorAt(0, mische(ton, Qt::white, 0.25));
        g.setColorAt(0.7, ton);
        g.setColorAt(1, ton.darker(110));
        p.setBrush(g);
        p.setPen(QPen(ton.darker(140), h * 0.005));
        p.drawPath(bl);
        p.setClipPath(bl);
        nerven(p, lang, lang * 0.95, mitDeckkraft(mische(ton, Qt::white, 0.55), 0.7), h * 0.004);
        p.restore();
    }
    // Der Kopf: weich gerundet, darauf die Ränder der umhüllenden Blätter als Bögen.
    const QPointF k = m - QPointF(0, h * 0.02);
    const double rx = w * 0.25, ry = h * 0.25;
    QPainterPath kopf;
    kopf.addEllipse(k, rx, ry);
    koerper(p, kopf, mische(f, aussen, 0.25), h * 0.005, 0.2);
    p.save();
    p.setClipPath(kopf);
    const double lagen[][3] = {
        {-0.55, 0.95, -14}, {0.5, 0.95, 16}, {-0.2, 0.78, -6}, {0.25, 0.7, 8}, {0.0, 0.5, 0}};
    for (const auto& lage : lagen) {
        const double mx = lage[0] * rx, gr = lage[1];
        QPainterPath bl;
        const QPointF u = k + QPointF(mx, ry * 1.05);
        bl.moveTo(u + QPointF(-rx * 0.75 * gr, 0));
        for (int i = 0; i <= 24; ++i) {
            const double t = pi * i / 24;
            const double r = 1 + 0.025 * std::sin(t * 14);
            bl.lineTo(
                u + QPointF(-std::cos(t) * rx * 0.75 * gr * r, -std::sin(t) * ry * 1.55 * gr * r));
        }
        bl.closeSubpath();
        QTransform dreh;
        dreh.translate(u.x(), u.y());
        dreh.rotate(lage[2]);
        dreh.translate(-u.x(), -u.y());
        const QPainterPath gedreht = dreh.map(bl);
        const QColor ton = mische(f, aussen, 0.15 + 0.25 * std::abs(lage[0]));
        QRadialGradient g(k + QPointF(-rx * 0.3, -ry * 0.5), rx * 1.4);
        g.setColorAt(0, mische(ton, Qt::white, 0.35));
        g.setColorAt(0.6, ton);
        g.setColorAt(1, ton.darker(115));
        p.setBrush(g);
        p.setPen(QPen(mische(ton, aussen, 0.5), h * 0.006));
        p.drawPath(gedreht);
        QPainterPath rippe(u);
        rippe.quadTo(u + QPointF(0, -ry), u + QPointF(0, -ry * 1.45 * gr));
        linie(p, dreh.map(rippe), mitDeckkraft(mische(ton, Qt::white, 0.6), 0.7), h * 0.006);
    }
    p.restore();
    randschatten(p, kopf, k + QPointF(-rx * 0.3, -ry * 0.4), rx * 1.2, 0.22);
    // Vorn schlägt ein Außenblatt über den Kopfrand.
    p.save();
    p.translate(grund + QPointF(w * 0.04, h * 0.05));
    p.scale(1, 0.45);
    p.rotate(172);
    const QPainterPath vorn = rundblatt(w * 0.3, w * 0.36, 14, 0.035);
    flaeche(p, vorn, mische(aussen, f, 0.3), h * 0.005, 0.5);
    p.setClipPath(vorn);
    nerven(p, w * 0.3, w * 0.36, mitDeckkraft(mische(aussen, Qt::white, 0.55), 0.7), h * 0.004);
    p.restore();
}

void broccoli(QPainter& p, QPointF m, double w, double h, const QColor& f, const QColor& stielF,
              Zufall& z) {
    // Dicker, kurzer Strunk, der sich unter der Krone in Äste teilt; darauf dicht an dicht
    // die Röschen aus winzigen Knospen.
    const QPointF fuss = m + QPointF(0, h * 0.5);
    for (int i = -2; i <= 2; ++i) {
        const QPointF ende = m + QPointF(i * w * 0.15, h * 0.02);
        QPainterPath ast;
        const QPointF n = QPointF(w * (0.075 - 0.01 * std::abs(i)), 0);
        const QPointF mit = m + QPointF(i * w * 0.02, h * 0.3);
        ast.moveTo(fuss - n * 1.2);
        ast.quadTo(mit - n, ende - n * 0.6);
        ast.lineTo(ende + n * 0.6);
        ast.quadTo(mit + n, fuss + n * 1.2);
        ast.closeSubpath();
        walze(p, ast, i == 0 ? stielF : stielF.darker(108), fuss, ende, w * 0.004, 0.25);
    }
    QPainterPath schnitt;
    schnitt.addEllipse(fuss, w * 0.09, w * 0.028);
    flaeche(p, schnitt, mische(stielF, Qt::white, 0.4), w * 0.004, 0.2);
    // Die Krone als Kuppel; die Röschen liegen darauf und bilden den buckligen Rand.
    QPainterPath kuppel;
    kuppel.moveTo(m + QPointF(-w * 0.42, h * 0.06));
    kuppel.cubicTo(m + QPointF(-w * 0.5, -h * 0.5), m + QPointF(w * 0.5, -h * 0.5),
                   m + QPointF(w * 0.42, h * 0.06));
    kuppel.quadTo(m + QPointF(0, h * 0.14), m + QPointF(-w * 0.42, h * 0.06));
    flaeche(p, kuppel, f.darker(160), 0, 0.2);
    struct Roeschen {
        QPointF c;
        double r;
    };
    std::vector<Roeschen> rs;
    const double abstand = w * 0.095;
    for (int zeile = 0; zeile < 12; ++zeile) {
        for (int sp = -6; sp <= 6; ++sp) {
            const double xx = (sp + (zeile % 2) * 0.5) * abstand + z.zwischen(-0.2, 0.2) * abstand;
            const double yy =
                -h * 0.42 + zeile * abstand * 0.62 + z.zwischen(-0.15, 0.15) * abstand;
            const QPointF q = m + QPointF(xx, yy);
            if (!kuppel.contains(q)) continue;
            rs.push_back({q, abstand * z.zwischen(0.68, 0.82)});
        }
    }
    std::sort(rs.begin(), rs.end(),
              [](const Roeschen& a, const Roeschen& b) { return a.c.y() < b.c.y(); });
    for (const Roeschen& r : rs) {
        QPainterPath kn;
        kn.addEllipse(r.c, r.r, r.r * 0.82);
        koerper(p, kn, f, r.r * 0.05, 0);
        p.save();
        p.setClipPath(kn);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 30; ++i) {
            const double a = z.zwischen(0, 360), rr = r.r * std::sqrt(z.eins());
            const QPointF q = polar(r.c, rr, a);
            const double licht = (r.c.y() - q.y() + r.c.x() - q.x()) / (2 * r.r);
            p.setBrush(mische(mische(f.darker(118), QColor(0x4a, 0x6a, 0x5a), z.zwischen(0, 0.4)),
                              Qt::white, std::clamp(0.1 + 0.3 * licht, 0.0, 0.4)));
            p.drawEllipse(q, r.r * 0.15, r.r * 0.13);
        }
        p.restore();
    }
}

void artischocke(QPainter& p, QPointF m, double w, double h, const QColor& f, const QColor& spitze,
                 Zufall& z) {
    // Stiel, dann die breiten Hüllblätter wie Dachziegel: obere Reihen zuerst, in jeder Reihe
    // die Seiten vor der Mitte, damit die vorderen Schuppen die hinteren decken.
    QPainterPath st;
    st.moveTo(m + QPointF(-w * 0.09, h * 0.3));
    st.lineTo(m + QPointF(-w * 0.08, h * 0.62));
    st.lineTo(m + QPointF(w * 0.08, h * 0.62));
    st.lineTo(m + QPointF(w * 0.09, h * 0.3));
    st.closeSubpath();
    walze(p, st, f.darker(105), m + QPointF(0, h * 0.3), m + QPointF(0, h * 0.62), w * 0.005, 0.2);
    const double ry = h * 0.42, cy = -h * 0.04;
    QPainterPath grund;
    grund.addEllipse(m + QPointF(0, cy + ry * 0.1), w * 0.44, ry * 0.85);
    flaeche(p, grund, f.darker(150), 0, 0.3);
    // Die Schuppen bleiben im eiförmigen Umriss; nur ihre Spitzen dürfen etwas hinausragen.
    p.save();
    QPainterPath umriss;
    umriss.addEllipse(m + QPointF(0, cy - h * 0.02), w * 0.5, ry * 1.06);
    umriss.addRect(QRectF(m.x() - w, m.y() - h, 2 * w, h + cy));
    umriss.setFillRule(Qt::WindingFill);
    p.setClipPath(umriss.simplified(), Qt::IntersectClip);
    const int reihen = 6;
    for (int reihe = 0; reihe < reihen; ++reihe) {
        const double yy = cy - ry * 0.72 + reihe * (ry * 1.55) / (reihen - 1);
        const double halb = w * 0.46 * std::sqrt(std::max(0.1, 1 - std::pow((yy - cy) / ry, 2)));
        const int k = reihe == 0 ? 1 : 3 + (reihe % 2);
        std::vector<double> phis;
        for (int i = 0; i < k; ++i)
            phis.push_back(reihe % 2 ? -70 + 140.0 * i / (k - 1) : -75 + 150.0 * (i + 0.5) / k);
        std::sort(phis.begin(), phis.end(),
                  [](double x, double y) { return std::abs(x) > std::abs(y); });
        for (double phi : phis) {
            const double c = std::cos(phi * pi / 180);
            const double xx = halb * std::sin(phi * pi / 180);
            const double bb = halb * 0.95 * (0.45 + 0.55 * c) + w * 0.05;
            const double hh = ry * 0.6 * (0.6 + 0.4 * reihe / (reihen - 1.0));
            const QPointF g = m + QPointF(xx, yy + hh * 0.45);
            QPainterPath s1;
            s1.moveTo(g + QPointF(-bb * 0.45, hh * 0.3));
            s1.cubicTo(g + QPointF(-bb * 0.62, -hh * 0.4), g + QPointF(-bb * 0.3, -hh * 0.85),
                       g + QPointF(0, -hh * 1.08));
            s1.cubicTo(g + QPointF(bb * 0.3, -hh * 0.85), g + QPointF(bb * 0.62, -hh * 0.4),
                       g + QPointF(bb * 0.45, hh * 0.3));
            s1.closeSubpath();
            QLinearGradient verlauf(g + QPointF(0, -hh), g);
            verlauf.setColorAt(0, mische(spitze, f, 0.25 + 0.25 * z.eins()));
            verlauf.setColorAt(0.35, mische(f, Qt::white, 0.12 * c));
            verlauf.setColorAt(1, f.darker(int(125 + 40 * (1 - c) + 6 * reihe)));
            p.setBrush(verlauf);
            p.setPen(QPen(f.darker(180), w * 0.005));
            p.drawPath(s1);
            QPainterPath mittel(g + QPointF(0, -hh * 0.15));
            mittel.lineTo(g + QPointF(0, -hh * 0.8));
            linie(p, mittel, mitDeckkraft(f.darker(140), 0.35), w * 0.006);
        }
    }
    p.restore();
    glanzlicht(p, m + QPointF(-w * 0.15, cy - ry * 0.4), w * 0.12, h * 0.08, 0.25);
}

void ananas(QPainter& p, QPointF m, double w, double h, const QColor& f, const QColor& krone,
            Zufall& z) {
    // Krone aus steifen, spitzen Blättern hinter dem Körper.
    const QPointF kronenGrund = m + QPointF(0, -h * 0.28);
    for (int i = 0; i < 17; ++i) {
        const double wi = 90 + (i - 8) * 11 + z.zwischen(-4, 4);
        const double l = h * (0.55 - std::abs(i - 8) * 0.03) * z.zwischen(0.85, 1.05);
        Blatt bl;
        bl.form = Blattform::Lanzett;
        bl.ansatz = kronenGrund;
        bl.laenge = l;
        bl.breite = w * 0.1;
        bl.winkel = wi;
        bl.farbe = i % 2 ? krone : krone.darker(115);
        bl.biegung = (wi > 90 ? 0.12 : -0.12);
        bl.rippe = mische(krone, Qt::white, 0.3);
        blatt(p, bl, z);
    }
    const QPointF c = m + QPointF(0, h * 0.12);
    QPainterPath koerperWeg;
    koerperWeg.addEllipse(c, w * 0.42, h * 0.38);
    koerper(p, koerperWeg, f, w * 0.006, 0.15);
    p.save();
    p.setClipPath(koerperWeg);
    // Die Fruchtaugen als Rautengitter mit einem kleinen Stachel in jeder Mitte; das Licht
    // von oben links bekommt jedes Auge als eigene Farbe, ohne Verlauf je Raute.
    const double a = w * 0.11;
    for (int zeile = -6; zeile <= 6; ++zeile) {
        for (int s = -5; s <= 5; ++s) {
            const double xx = (s + (zeile % 2 ? 0.5 : 0)) * a;
            const double yy = zeile * a * 0.62;
            const double rand = std::min(1.0, std::abs(xx) / (w * 0.42));
            const QPointF q = c + QPointF(xx * (1 - 0.12 * rand * rand), yy);
            QPainterPath raute;
            raute.moveTo(q + QPointF(0, -a * 0.36));
            raute.lineTo(q + QPointF(a * 0.5 * (1 - 0.4 * rand), 0));
            raute.lineTo(q + QPointF(0, a * 0.36));
            raute.lineTo(q + QPointF(-a * 0.5 * (1 - 0.4 * rand), 0));
            raute.closeSubpath();
            const double licht = 0.45 - 0.5 * (xx + yy) / (w * 0.6);
            p.setBrush(
                mische(f.darker(120), QColor(0xf4, 0xc8, 0x50), std::clamp(licht, 0.0, 0.8)));
            p.setPen(QPen(mitDeckkraft(f.darker(210), 0.8), w * 0.006));
            p.drawPath(raute);
            QPainterPath stachel(q + QPointF(-a * 0.08, a * 0.05));
            stachel.lineTo(q + QPointF(0, -a * 0.14));
            stachel.lineTo(q + QPointF(a * 0.08, a * 0.05));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x5a, 0x6a, 0x32));
            p.drawPath(stachel);
        }
    }
    p.restore();
    // Schatten am Rand über dem Gitter, damit die Frucht rund bleibt.
    randschatten(p, koerperWeg, c + QPointF(-w * 0.12, -h * 0.1), w * 0.55, 0.35);
    glanzlicht(p, c + QPointF(-w * 0.15, -h * 0.17), w * 0.1, h * 0.07, 0.35);
}

void chicoree(QPainter& p, QPointF m, double w, double h, const QColor& f, const QColor& spitze) {
    // Fester, torpedoförmiger Spross: unten breit und glatt abgeschnitten, oben spitz, die
    // Blätter liegen eng übereinander; außen zuerst, die mittleren davor.
    const QPointF grund = m + QPointF(0, h * 0.5);
    const double seiten[] = {-1.0, 1.0, -0.5, 0.5, 0.0};
    for (double s : seiten) {
        const double bb = w * (0.62 - 0.14 * std::abs(s));
        const double hh = h * (0.96 - 0.1 * std::abs(s));
        const double xx = s * w * 0.2;
        const QPointF g = grund + QPointF(xx * 0.8, 0);
        QPainterPath bl;
        bl.moveTo(g + QPointF(-bb * 0.42, 0));
        bl.cubicTo(g + QPointF(-bb * 0.62, -hh * 0.3),
                   g + QPointF(-bb * 0.5 + xx * 0.3, -hh * 0.75), g + QPointF(xx * 0.2, -hh));
        bl.cubicTo(g + QPointF(bb * 0.34 + xx * 0.3, -hh * 0.8), g + QPointF(bb * 0.66, -hh * 0.3),
                   g + QPointF(bb * 0.42, 0));
        bl.closeSubpath();
        QLinearGradient v(g + QPointF(0, -hh), g);
        v.setColorAt(0, spitze);
        v.setColorAt(0.22, mische(spitze, f, 0.6));
        v.setColorAt(0.5, f);
        v.setColorAt(1, mische(f, Qt::white, 0.3));
        p.setBrush(v);
        p.setPen(QPen(mische(f, Qt::black, 0.3), w * 0.008));
        p.drawPath(bl);
        QLinearGradient q(g + QPointF(-bb * 0.5, 0), g + QPointF(bb * 0.5, 0));
        q.setColorAt(0, mitDeckkraft(Qt::black, 0.12));
        q.setColorAt(0.35, mitDeckkraft(Qt::white, 0.3));
        q.setColorAt(1, mitDeckkraft(Qt::black, 0.18));
        p.setBrush(q);
        p.setPen(Qt::NoPen);
        p.drawPath(bl);
        QPainterPath rippe(g + QPointF(0, -hh * 0.02));
        rippe.quadTo(g + QPointF(xx * 0.15, -hh * 0.5), g + QPointF(xx * 0.2, -hh * 0.85));
        linie(p, rippe, mitDeckkraft(Qt::white, 0.5), w * 0.03);
    }
    // Die helle Schnittfläche am Grund.
    QPainterPath schnitt;
    schnitt.addEllipse(grund, w * 0.36, w * 0.07);
    flaeche(p, schnitt, mische(f, QColor(0xe8, 0xd8, 0xa8), 0.3), w * 0.008, 0.2);
}

void spinat(QPainter& p, QPointF m, double w, double h, const QColor& f, const QColor& stielF,
            Zufall& z) {
    // Ein Bund: lange Stiele laufen unten zusammen, die Blätter breit eiförmig, glatt glänzend,
    // mit hellen Rippen; die äußeren zuerst.
    const QPointF grund = m + QPointF(0, h * 0.5);
    const double winkel[] = {-62, 60, -38, 36, -14, 14, 0};
    for (int i = 0; i < 7; ++i) {
        const double wi = winkel[i] + z.zwischen(-4, 4);
        const double stiel = h * z.zwischen(0.22, 0.3);
        const double lang = h * (0.5 + 0.05 * (i / 2)) * z.zwischen(0.92, 1.04);
        p.save();
        p.translate(grund);
        p.rotate(wi);
        QPainterPath st(QPointF(0, 0));
        st.lineTo(0, -stiel);
        linie(p, st, stielF.darker(115), w * 0.022);
        linie(p, st, stielF, w * 0.014);
        p.translate(0, -stiel + lang * 0.05);
        const QPainterPath bl = rundblatt(lang, lang * 0.74, 5, 0.015);
        QRadialGradient g(QPointF(-lang * 0.1, -lang * 0.7), lang * 0.8);
        g.setColorAt(0, mische(f, Qt::white, 0.28));
        g.setColorAt(0.5, f);
        g.setColorAt(1, f.darker(125));
        p.setBrush(g);
        p.setPen(QPen(f.darker(160), w * 0.004));
        p.drawPath(bl);
        p.setClipPath(bl);
        nerven(p, lang, lang * 0.78, mitDeckkraft(mische(f, Qt::white, 0.55), 0.8), w * 0.004);
        glanzlicht(p, QPointF(-lang * 0.15, -lang * 0.65), lang * 0.14, lang * 0.07, 0.3);
        p.restore();
    }
}

void sellerie(QPainter& p, QPointF m, double w, double h, const QColor& f, const QColor& gruen,
              Zufall& z) {
    // Knolle mit Wurzelgeflecht unten und Blattstielstümpfen oben.
    for (int i = 0; i < 7; ++i) {
        const double xx = (i - 3) * w * 0.045;
        QPainterPath s(m + QPointF(xx, -h * 0.2));
        s.quadTo(m + QPointF(xx * 1.6, -h * 0.5),
                 m + QPointF(xx * 2.6, -h * z.zwischen(0.62, 0.75)));
        linie(p, s, gruen.darker(115), w * 0.05);
        linie(p, s, mische(gruen, Qt::white, 0.35), w * 0.02);
    }
    for (int i = 0; i < 22; ++i) {
        const double a = z.zwischen(200, 340);
        const QPointF s = polar(m + QPointF(0, h * 0.08), w * 0.38, a);
        QPainterPath wz(s);
        wz.quadTo(polar(s, w * 0.08, a + z.zwischen(-30, 30)),
                  polar(s, w * z.zwischen(0.1, 0.22), a + z.zwischen(-40, 40)));
        linie(p, wz, f.darker(135), w * 0.008);
    }
    QPainterPath k;
    for (int i = 0; i <= 60; ++i) {
        const double t = 2 * pi * i / 60;
        const double r = 1 + 0.05 * std::sin(5 * t + 1) + 0.03 * std::sin(9 * t);
        const QPointF q =
            m + QPointF(std::cos(t) * w * 0.42 * r, std::sin(t) * h * 0.34 * r + h * 0.05);
        i == 0 ? k.moveTo(q) : k.lineTo(q);
    }
    k.closeSubpath();
    koerper(p, k, f, w * 0.006, 0.15);
    p.save();
    p.setClipPath(k);
    for (int i = 0; i < 40; ++i) {
        const QPointF q = m + QPointF(z.zwischen(-0.4, 0.4) * w, z.zwischen(-0.3, 0.4) * h);
        QPainterPath r(q);
        r.quadTo(q + QPointF(w * 0.02, w * 0.01), q + QPointF(w * 0.04, -w * 0.005));
        linie(p, r, mitDeckkraft(f.darker(150), 0.5), w * 0.006);
    }
    // Raue, knollige Schale: dunkle Narben der Wurzeln, zum Grund hin dichter.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const double yy = std::sqrt(z.eins());
        const QPointF q = m + QPointF(z.zwischen(-0.4, 0.4) * w, (yy * 0.75 - 0.3) * h);
        p.setBrush(mitDeckkraft(f.darker(z.eins() < 0.5 ? 160 : 130), 0.45));
        p.drawEllipse(q, w * z.zwischen(0.006, 0.016), w * z.zwischen(0.004, 0.01));
    }
    p.restore();
    // Das Wurzelgeflecht wächst aus der unteren Knollenhälfte und kräuselt sich nach unten.
    QPainterPath geflecht;
    for (int i = 0; i < 46; ++i) {
        const double t = z.zwischen(0.08, 0.92) * pi;
        const QPointF s0 = m + QPointF(std::cos(t) * w * 0.4, std::sin(t) * h * 0.3 + h * 0.05);
        const double lang = w * z.zwischen(0.06, 0.16);
        const double richt = pi / 2 + (std::cos(t) * 0.9) + z.zwischen(-0.4, 0.4);
        const QPointF e = s0 + QPointF(std::cos(richt), std::sin(richt) * 0.6) * lang;
        geflecht.moveTo(s0);
        geflecht.quadTo((s0 + e) / 2 + QPointF(z.zwischen(-1, 1) * lang * 0.3, lang * 0.2), e);
    }
    linie(p, geflecht, mitDeckkraft(f.darker(150), 0.85), w * 0.009);
}

void kopfBefehl(Leinwand& leinwand, const Befehl& b) {
    QPainter& p = leinwand.p;
    const QString form = b.text(0);
    const QPointF m = punkt(b, 1);
    const double w = b.zahl(3), h = b.zahl(4);
    const QColor f = b.farbe(5);
    const QColor zweite = b.farbe(QStringLiteral("zweite"), f.darker(130));
    Zufall z = zufallFuer(b);
    if (form == u"kohl")
        kohl(p, m, w, h, f, zweite, z);
    else if (form == u"salat")
        salat(p, m, w, h, f, zweite, z);
    else if (form == u"butterkopf")
        butterkopf(p, m, w, h, f, zweite, z);
    else if (form == u"broccoli")
        broccoli(p, m, w, h, f, zweite, z);
    else if (form == u"artischocke")
        artischocke(p, m, w, h, f, zweite, z);
    else if (form == u"ananas")
        ananas(p, m, w, h, f, zweite, z);
    else if (form == u"chicoree")
        chicoree(p, m, w, h, f, zweite);
    else if (form == u"sellerie")
        sellerie(p, m, w, h, f, zweite, z);
    else if (form == u"spinat")
        spinat(p, m, w, h, f, zweite, z);
    else
        b.fehler(QStringLiteral("Kopfform „%1“ unbekannt").arg(form));
}

// Pfahlwurzel vom Kopf x y in Richtung winkel: Möhre, Rettich, Meerrettich.
void wurzelBefehl(Leinwand& leinwand, const Befehl& b) {
    QPainter& p = leinwand.p;
    const QPointF kopf = punkt(b, 0);
    const double l = b.zahl(2), d = b.zahl(3);
    const double winkel = b.zahl(4);
    const QColor f = b.farbe(5);
    Zufall z = zufallFuer(b);
    const double krumm = b.zahl(QStringLiteral("biegung"), 0.05) * l;
    const double stumpf = b.zahl(QStringLiteral("stumpf"), 0.15);
    p.translate(kopf);
    p.rotate(-(winkel - 0));  // x zeigt entlang der Wurzel
    const QColor kraut = b.farbe(QStringLiteral("kraut"), QColor());
    if (kraut.isValid()) {
        // Das Kraut wächst aus dem Kopf zurück, gegen die Wurzelrichtung.
        const bool fein = b.hat(QStringLiteral("fein"));
        for (int i = 0; i < 5; ++i) {
            const double wi = 180 + (i - 2) * 16 + z.zwischen(-5, 5);
            const double kl = l * z.zwischen(0.45, 0.6) * (fein ? 1.2 : 1.0);
            const QPointF ende = polar(QPointF(0, 0), kl, -wi);
            const QPointF mitte = polar(QPointF(0, 0), kl * 0.5, -wi + z.zwischen(-8, 8));
            if (fein) {
                stiel(p, QPointF(0, 0), mitte, ende, d * 0.05, kraut.lighter(115), false);
                for (int k = 2; k <= 12; ++k) {
                    const double t = k / 12.5;
                    const QPointF q = bezier(QPointF(0, 0), mitte, ende, t);
                    const QPointF rr = tangente(QPointF(0, 0), mitte, ende, t);
                    const QPointF nn = senkrecht(rr) * (d * 0.35 * (1.1 - t));
                    const QPointF vor = rr / std::hypot(rr.x(), rr.y()) * (d * 0.25 * (1.1 - t));
                    for (int s : {-1, 1}) {
                        QPainterPath fieder(q);
                        fieder.quadTo(q + nn * s * 0.6, q + nn * s + vor);
                        linie(p, fieder, k % 2 ? kraut : kraut.darker(115), d * 0.04);
                        QPainterPath fz(q + nn * s * 0.6);
                        fz.lineTo(q + nn * s * 0.55 + vor * 1.3 + nn * s * 0.25);
                        linie(p, fz, kraut, d * 0.03);
                    }
                }
            } else {
                Blatt bl;
                bl.form = Blattform::Gezaehnt;
                bl.ansatz = QPointF(0, 0);
                bl.laenge = kl;
                bl.breite = d * 0.9;
                bl.winkel = wi;
                bl.farbe = i % 2 ? kraut : kraut.darker(112);
                bl.lappen = 4;
                bl.biegung = z.zwischen(-0.1, 0.1);
                blatt(p, bl, z);
            }
        }
    }
    // Umriss: stumpfer Kopf, dann zur Spitze verjüngt, leicht gekrümmt.
    std::vector<QPointF> o, u;
    for (int i = 0; i <= 40; ++i) {
        const double t = double(i) / 40;
        const double prof = (t < 0.06 ? std::sqrt(t / 0.06) * 0.9 + 0.1 : 1.0) *
                            std::pow(1 - t, 0.75 - stumpf) * (1 + stumpf * (1 - t));
        const double y0 = krumm * std::sin(pi * t);
        o.push_back({t * l, y0 - d / 2 * prof / (1 + stumpf)});
        u.push_back({t * l, y0 + d / 2 * prof / (1 + stumpf)});
    }
    QPainterPath weg(o.front());
    for (const QPointF& q : o) weg.lineTo(q);
    for (auto it = u.rbegin(); it != u.rend(); ++it) weg.lineTo(*it);
    weg.closeSubpath();
    // Feine Seitenwurzeln zuerst, damit sie unter dem Körper ansetzen; sie laufen nach hinten.
    for (int i = 0; i < 8; ++i) {
        const double t = z.zwischen(0.25, 0.9);
        const double s = i % 2 ? 1 : -1;
        const double rand = d * 0.5 * std::pow(1 - t, 0.6);
        const double y0 = krumm * std::sin(pi * t);
        QPainterPath fa(QPointF(t * l, y0 + s * rand * 0.7));
        fa.quadTo(
            QPointF(t * l + d * 0.4, y0 + s * (rand + d * 0.08)),
            QPointF(t * l + d * z.zwischen(0.7, 1.1), y0 + s * (rand + d * z.zwischen(0.1, 0.2))));
        linie(p, fa, f.darker(140), d * 0.018);
    }
    QPainterPath schwanz(QPointF(l * 0.98, krumm * 0.05));
    schwanz.quadTo(QPointF(l * 1.08, krumm * 0.3 + d * 0.05), QPointF(l * 1.15, d * 0.1));
    linie(p, schwanz, f.darker(130), d * 0.03);
    walze(p, weg, f, QPointF(0, 0), QPointF(l, 0), d * 0.025, 0.35);
    p.setClipPath(weg);
    // Querrillen.
    const int ringe = ganz(b, QStringLiteral("ringe"), 14);
    for (int i = 0; i < ringe; ++i) {
        const double t = z.zwischen(0.05, 0.95);
        const double y0 = krumm * std::sin(pi * t);
        const double halb = d * 0.5 * z.zwischen(0.3, 0.7);
        const double seite = z.eins() < 0.5 ? -1 : 1;
        QPainterPath r(QPointF(t * l, y0 + seite * d * 0.5));
        r.quadTo(QPointF(t * l + d * 0.05, y0 + seite * (d * 0.5 - halb * 0.6)),
                 QPointF(t * l, y0 + seite * (d * 0.5 - halb)));
        linie(p, r, mitDeckkraft(f.darker(160), 0.55), d * 0.03);
    }
    const QColor schnitt = b.farbe(QStringLiteral("schnitt"), QColor());
    p.setClipping(false);
    if (schnitt.isValid()) {
        // Angeschnittener Kopf: helle Schnittfläche mit Rindenrand.
        QPainterPath sf;
        sf.addEllipse(QPointF(0, 0), d * 0.14, d * 0.5);
        flaeche(p, sf, f.darker(115), d * 0.02, 0.2);
        QPainterPath innen;
        innen.addEllipse(QPointF(0, 0), d * 0.11, d * 0.43);
        flaeche(p, innen, schnitt, 0, 0.3);
    }
}

// Breite Stange von x0 y0 nach x1 y1, unten farbe, oben zweite (Rhabarber, Lauch, Sellerie).
void stangeBefehl(Leinwand& leinwand, const Befehl& b) {
    QPainter& p = leinwand.p;
    const QPointF a = punkt(b, 0), e = punkt(b, 2);
    const double d = b.zahl(4);
    const QColor f = b.farbe(5);
    const QColor zweite = b.farbe(QStringLiteral("zweite"), f);
    const int rippen = ganz(b, QStringLiteral("rippen"), 4);
    const double biegung = b.zahl(QStringLiteral("biegung"), 0);
    const QPointF n = senkrecht(e - a);
    const QPointF mitte = (a + e) / 2 + n * (biegung * std::hypot(e.x() - a.x(), e.y() - a.y()));
    std::vector<QPointF> l, r;
    for (int i = 0; i <= 30; ++i) {
        const double t = i / 30.0;
        const QPointF q = bezier(a, mitte, e, t);
        const QPointF nn = senkrecht(tangente(a, mitte, e, t)) * (d / 2 * (1 - 0.15 * t));
        l.push_back(q + nn);
        r.push_back(q - nn);
    }
    QPainterPath weg(l.front());
    for (const QPointF& q : l) weg.lineTo(q);
    for (auto it = r.rbegin(); it != r.rend(); ++it) weg.lineTo(*it);
    weg.closeSubpath();
    // Grundfarbe längs, dann Licht quer.
    QLinearGradient g(a, e);
    g.setColorAt(0, f);
    g.setColorAt(0.45, mische(f, zweite, 0.5));
    g.setColorAt(1, zweite);
    p.setPen(QPen(mische(f, zweite, 0.5).darker(170), std::max(0.6, d * 0.03)));
    p.setBrush(g);
    p.drawPath(weg);
    const QPointF nl = n.y() > 0 ? -n : n;
    QLinearGradient q((a + e) / 2 + nl * (d * 0.6), (a + e) / 2 - nl * (d * 0.6));
    q.setColorAt(0, mitDeckkraft(Qt::black, 0.1));
    q.setColorAt(0.25, mitDeckkraft(Qt::white, 0.35));
    q.setColorAt(0.5, mitDeckkraft(Qt::white, 0.0));
    q.setColorAt(1, mitDeckkraft(Qt::black, 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(q);
    p.drawPath(weg);
    for (int k = 1; k < rippen; ++k) {
        const double s = -1 + 2.0 * k / rippen;
        QPainterPath rl;
        for (int i = 0; i <= 30; ++i) {
            const double t = 0.02 + 0.96 * i / 30.0;
            const QPointF pt = bezier(a, mitte, e, t) + senkrecht(tangente(a, mitte, e, t)) *
                                                            (s * d / 2 * 0.9 * (1 - 0.15 * t));
            i == 0 ? rl.moveTo(pt) : rl.lineTo(pt);
        }
        linie(p, rl, mitDeckkraft(mische(f, zweite, 0.5).darker(140), 0.45), d * 0.035);
        linie(p, rl.translated(d * 0.04, d * 0.04), mitDeckkraft(Qt::white, 0.2), d * 0.025);
    }
    if (b.hat(QStringLiteral("wurzeln"))) {
        // Ein Bart feiner Wurzeln am unteren Ende (Lauch).
        Zufall z = zufallFuer(b);
        const QPointF rueck = (a - mitte) / std::hypot(a.x() - mitte.x(), a.y() - mitte.y());
        for (int i = 0; i < 18; ++i) {
            const QPointF s0 = a + n * (d * z.zwischen(-0.35, 0.35));
            const QPointF ende =
                s0 + rueck * (d * z.zwischen(0.4, 0.8)) + n * (d * z.zwischen(-0.5, 0.5));
            QPainterPath wz(s0);
            wz.quadTo((s0 + ende) / 2 + n * (d * z.zwischen(-0.15, 0.15)), ende);
            linie(p, wz, QColor(0xc8, 0xb8, 0x90), d * 0.025);
        }
    }
    if (b.hat(QStringLiteral("schnitt"))) {
        QPainterPath sf;
        const QPointF nn = senkrecht(e - a) * (d / 2);
        sf.moveTo(a + nn);
        sf.quadTo(a + (a - mitte) * (d / 2 / std::hypot(mitte.x() - a.x(), mitte.y() - a.y())),
                  a - nn);
        sf.quadTo(a, a + nn);
        flaeche(p, sf, mische(f, Qt::white, 0.55), d * 0.03, 0.3);
    }
}

// Hülsenfrucht mit behaarter Schale; die Bohnen wölben die Hülse.
void schoteBefehl(Leinwand& leinwand, const Befehl& b) {
    QPainter& p = leinwand.p;
    const QPointF m = punkt(b, 0);
    const double l = b.zahl(2), d = b.zahl(3);
    p.setTransform(lage(m, b.zahl(4)), true);
    p.rotate(-90);  // x entlang der Hülse
    const QColor f = b.farbe(5);
    const int n = ganz(b, QStringLiteral("bohnen"), 3);
    const QColor bohne = b.farbe(QStringLiteral("offen"), QColor());
    Zufall z = zufallFuer(b);
    QPainterPath weg(QPointF(-l / 2, 0));
    const double seg = l / n;
    for (int i = 0; i < n; ++i) {
        const double x0 = -l / 2 + i * seg;
        weg.cubicTo(x0 + seg * 0.1, -d * 0.55, x0 + seg * 0.9, -d * 0.55, x0 + seg, -d * 0.2);
    }
    weg.quadTo(l / 2 + d * 0.3, -d * 0.3, l / 2 + d * 0.45, -d * 0.05);  // Schnabel
    weg.quadTo(l / 2 + d * 0.1, d * 0.1, l / 2 - seg * 0.05, d * 0.22);
    for (int i = n - 1; i >= 0; --i) {
        const double x0 = -l / 2 + i * seg;
        weg.cubicTo(x0 + seg * 0.9, d * 0.58, x0 + seg * 0.1, d * 0.58, x0, d * 0.22);
    }
    weg.quadTo(-l / 2 - d * 0.2, d * 0.1, -l / 2, 0);
    weg.closeSubpath();
    // Feine Härchen rings um die Hülse.
    QPen haar(mitDeckkraft(mische(f, QColor(0xc0, 0x90, 0x50), 0.5), 0.7), d * 0.012);
    p.setPen(haar);
    for (int i = 0; i < 90; ++i) {
        const double t = z.eins();
        const QPointF q = weg.pointAtPercent(t);
        const double wi = -weg.angleAtPercent(t) + 90;
        p.drawLine(
            q, q + QPointF(std::cos(wi * pi / 180) * d * 0.12, std::sin(wi * pi / 180) * d * 0.12));
    }
    walze(p, weg, f, QPointF(-l / 2, 0), QPointF(l / 2, 0), d * 0.03, 0.3);
    const int haare = ganz(b, QStringLiteral("haare"), 0);
    if (haare > 0) {
        // Dicht behaarte Hülse (Sojabohne): kurze, schräg anliegende Härchen auf der Fläche
        // und ein heller Flaum am Umriss, in einem Weg gezeichnet.
        QPainterPath flaum;
        for (int i = 0; i < haare; ++i) {
            const QPointF q(z.zwischen(-0.5, 0.5) * l, z.zwischen(-0.45, 0.45) * d);
            if (!weg.contains(q)) continue;
            const double wi = z.zwischen(-40, 40) * pi / 180;
            flaum.moveTo(q);
            flaum.lineTo(q + QPointF(std::cos(wi), std::sin(wi)) * (d * 0.1));
        }
        for (int i = 0; i < haare / 2; ++i) {
            const double t = z.eins();
            const QPointF q = weg.pointAtPercent(t);
            const double wi = (-weg.angleAtPercent(t) + 90 + z.zwischen(-30, 30)) * pi / 180;
            flaum.moveTo(q);
            flaum.lineTo(q + QPointF(std::cos(wi), std::sin(wi)) * (d * 0.1));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(mitDeckkraft(mische(f, QColor(0xd8, 0xb0, 0x70), 0.6), 0.75), d * 0.014));
        p.drawPath(flaum);
    }
    if (bohne.isValid()) {
        // Geöffnete Hülse: die Bohnen liegen in ihren Fächern.
        for (int i = 0; i < n; ++i) {
            const QPointF c(-l / 2 + (i + 0.5) * seg, 0);
            QPainterPath fach;
            fach.addEllipse(c, seg * 0.44, d * 0.36);
            flaeche(p, fach, mische(f, Qt::white, 0.5), d * 0.02, 0.2);
            QPainterPath bo;
            bo.addEllipse(c, seg * 0.36, d * 0.3);
            koerper(p, bo, bohne, d * 0.02, 0.5);
        }
    } else {
        for (int i = 1; i < n; ++i) {
            const double x0 = -l / 2 + i * seg;
            QPainterPath e(QPointF(x0, -d * 0.22));
            e.quadTo(x0 + d * 0.05, 0, x0, d * 0.22);
            linie(p, e, mitDeckkraft(f.darker(150), 0.5), d * 0.03);
        }
    }
    QPainterPath st(QPointF(-l / 2, 0));
    st.quadTo(-l / 2 - d * 0.3, d * 0.05, -l / 2 - d * 0.5, -d * 0.15);
    linie(p, st, f.darker(130), d * 0.08);
}

// Nüsse und Bohnen: paranuss (dreikantig), kern (geschälte Paranuss), bohne (Sojabohne),
// kapsel (geöffnete Fruchtkapsel der Paranuss).
void nussBefehl(Leinwand& leinwand, const Befehl& b) {
    QPainter& p = leinwand.p;
    const QString form = b.text(0);
    const QPointF m = punkt(b, 1);
    const double g = b.zahl(3);
    p.setTransform(lage(m, b.zahl(4)), true);
    const QColor f = b.farbe(5);
    Zufall z = zufallFuer(b);
    if (form == u"paranuss" || form == u"kern") {
        // Im Querschnitt ein Dreieck: die gerade Innenkante links, der gewölbte Rücken rechts,
        // dazwischen die dritte Kante als Grat. Die beiden sichtbaren Flächen sind verschieden
        // hell, so liest man die drei Kanten.
        const double l = g, d = g * 0.5;
        const QPointF oben(0, -l / 2), unten(d * 0.1, l / 2);
        QPainterPath grat(oben);
        grat.cubicTo(d * 0.45, -l * 0.25, d * 0.55, l * 0.2, unten.x(), unten.y());
        QPainterPath links(oben);
        links.cubicTo(-d * 0.12, -l * 0.2, -d * 0.1, l * 0.25, unten.x(), unten.y());
        links.cubicTo(d * 0.55, l * 0.2, d * 0.45, -l * 0.25, oben.x(), oben.y());
        QPainterPath rechts(oben);
        rechts.cubicTo(d * 0.45, -l * 0.25, d * 0.55, l * 0.2, unten.x(), unten.y());
        rechts.cubicTo(d * 1.05, l * 0.3, d * 1.1, -l * 0.25, oben.x(), oben.y());
        const double rand = g * 0.012;
        const bool kern = form == u"kern";
        koerper(p, rechts, f.darker(128), rand, 0.1);
        koerper(p, links, kern ? f : f.lighter(112), rand, 0.3);
        const QColor rille = mitDeckkraft(f.darker(175), kern ? 0.3 : 0.6);
        // Raue Schale: feine Längsrillen auf beiden Flächen.
        for (int i = 1; i <= 3; ++i) {
            const double s = i / 4.0;
            QPainterPath r(oben + QPointF(0, l * 0.04));
            r.cubicTo(d * (0.45 * s - 0.1 * (1 - s)), -l * 0.22, d * (0.55 * s - 0.1 * (1 - s)),
                      l * 0.22, unten.x(), unten.y() - l * 0.04);
            linie(p, r, rille, g * 0.01);
            QPainterPath r2(oben + QPointF(0, l * 0.04));
            r2.cubicTo(d * (0.45 + 0.6 * s), -l * 0.25, d * (0.55 + 0.55 * s), l * 0.22, unten.x(),
                       unten.y() - l * 0.04);
            linie(p, r2, rille, g * 0.01);
        }
        if (kern) {
            // Geschälter Kern: Reste der dünnen braunen Haut.
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 10; ++i) {
                p.setBrush(mitDeckkraft(QColor(0x8a, 0x5a, 0x34), 0.45));
                p.drawEllipse(QPointF(z.zwischen(0.0, 0.6) * d, z.zwischen(-0.35, 0.35) * l),
                              g * 0.04, g * 0.02);
            }
        }
        linie(p, grat, mitDeckkraft(mische(f, Qt::white, 0.45), 0.7), g * 0.014);
    } else if (form == u"bohne") {
        QPainterPath bo;
        bo.addEllipse(QPointF(0, 0), g * 0.5, g * 0.42);
        koerper(p, bo, f, g * 0.03, 0.45);
        QPainterPath nabel;
        nabel.addEllipse(QPointF(g * 0.05, -g * 0.3), g * 0.16, g * 0.05);
        flaeche(p, nabel, f.darker(170), 0, 0.2);
    } else if (form == u"kapsel") {
        // Holzige Kugel, oben aufgebrochen; die Nüsse stecken dicht wie Orangenschnitze.
        QPainterPath aussen;
        aussen.addEllipse(QPointF(0, 0), g * 0.5, g * 0.46);
        koerper(p, aussen, f, g * 0.01, 0.1);
        p.save();
        p.setClipPath(aussen);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 80; ++i) {
            p.setBrush(mitDeckkraft(z.eins() < 0.5 ? f.darker(140) : f.lighter(125), 0.5));
            p.drawEllipse(QPointF(z.zwischen(-0.5, 0.5) * g, z.zwischen(-0.5, 0.5) * g), g * 0.01,
                          g * 0.008);
        }
        p.restore();
        QPainterPath oeffnung;
        oeffnung.addEllipse(QPointF(0, -g * 0.08), g * 0.4, g * 0.3);
        flaeche(p, oeffnung, f.darker(160), g * 0.01, 0.2);
        const QColor nuss = b.farbe(QStringLiteral("nuss"), QColor(0x7a, 0x4e, 0x2c));
        for (int i = 0; i < 12; ++i) {
            const double a = 90 + 30 * i;
            p.save();
            p.translate(0, -g * 0.08);
            p.scale(1, 0.75);
            p.rotate(-a);
            QPainterPath keil;
            keil.moveTo(g * 0.03, 0);
            keil.lineTo(g * 0.3, -g * 0.085);
            keil.quadTo(g * 0.4, 0, g * 0.3, g * 0.085);
            keil.closeSubpath();
            koerper(p, keil, nuss, g * 0.008, 0.3);
            QPainterPath kante(QPointF(g * 0.05, 0));
            kante.lineTo(g * 0.36, 0);
            linie(p, kante, mitDeckkraft(nuss.lighter(140), 0.6), g * 0.008);
            p.restore();
        }
    } else {
        b.fehler(QStringLiteral("Nussform „%1“ unbekannt").arg(form));
    }
}

// Getreide: weizen (zweizeilige Ähre, mit "grannen") oder hafer (nickende Rispe).
void aehreBefehl(Leinwand& leinwand, const Befehl& b) {
    QPainter& p = leinwand.p;
    const QString form = b.text(0);
    const QPointF a = punkt(b, 1), mitte = punkt(b, 3), e = punkt(b, 5);
    const QColor f = b.farbe(7);
    const double g = b.zahl(QStringLiteral("groesse"), 10);
    Zufall z = zufallFuer(b);
    stiel(p, a, mitte, e, g * 0.22, f.darker(108), false);
    if (form == u"weizen") {
        const QPointF d = tangente(a, mitte, e, 1);
        const QPointF dn = d / std::hypot(d.x(), d.y());
        const QPointF nn = senkrecht(d);
        const int n = ganz(b, QStringLiteral("aehrchen"), 16);
        const bool grannen = b.hat(QStringLiteral("grannen"));
        for (int i = 0; i < n; ++i) {
            const double s = i % 2 ? 1 : -1;
            const QPointF q = e + dn * (i * g * 0.42);
            const QPointF korn = q + nn * (s * g * 0.32) + dn * (g * 0.4);
            if (grannen) {
                QPainterPath gr(korn + dn * (g * 0.3));
                gr.lineTo(korn + dn * (g * 3.2) + nn * (s * g * 0.9));
                linie(p, gr, mitDeckkraft(f.darker(115), 0.85), g * 0.05);
            }
            p.save();
            p.translate(korn);
            p.rotate(std::atan2(dn.y(), dn.x()) * 180 / pi + s * 18);
            QPainterPath k;
            k.addEllipse(QPointF(0, 0), g * 0.5, g * 0.3);
            koerper(p, k, f, g * 0.04, 0.4);
            QPainterPath rille(QPointF(-g * 0.35, 0));
            rille.lineTo(g * 0.35, 0);
            linie(p, rille, mitDeckkraft(f.darker(150), 0.5), g * 0.04);
            p.restore();
        }
    } else if (form == u"hafer") {
        // Dünne Rispenäste mit hängenden, spindelförmigen Ährchen.
        const int n = ganz(b, QStringLiteral("aehrchen"), 14);
        for (int i = 0; i < n; ++i) {
            const double t = 0.55 + 0.45 * i / std::max(1, n - 1);
            const QPointF q = bezier(a, mitte, e, t);
            const double s = i % 2 ? 1 : -1;
            const double weit = g * z.zwischen(2.2, 4.5) * (1.3 - 0.5 * t);
            const QPointF ast = q + QPointF(s * weit, g * z.zwischen(-0.6, 0.6));
            QPainterPath zweig(q);
            zweig.quadTo(q + QPointF(s * weit * 0.5, -g * 0.8), ast);
            linie(p, zweig, f.darker(120), g * 0.06);
            p.save();
            p.translate(ast);
            p.rotate(90 + s * z.zwischen(5, 25));
            for (int k : {-1, 1}) {
                QPainterPath spelze;
                spelze.moveTo(0, 0);
                spelze.cubicTo(g * 0.4, k * g * 0.35, g * 1.2, k * g * 0.25, g * 1.6, k * g * 0.05);
                spelze.cubicTo(g * 1.1, k * g * 0.02, g * 0.5, 0, 0, 0);
                koerper(p, spelze, k > 0 ? f : f.lighter(108), g * 0.04, 0.35);
            }
            p.restore();
        }
    } else {
        b.fehler(QStringLiteral("Getreideform „%1“ unbekannt").arg(form));
    }
}

// Gefiedertes Blatt entlang eines Stiels: paare Fiederblättchen und ein großes Endblättchen.
void fiederBefehl(Leinwand& leinwand, const Befehl& b) {
    QPainter& p = leinwand.p;
    const QPointF a = punkt(b, 0), mitte = punkt(b, 2), e = punkt(b, 4);
    const int paare = static_cast<int>(b.zahl(6));
    const double g = b.zahl(7);
    const QColor f = b.farbe(8);
    Zufall z = zufallFuer(b);
    stiel(p, a, mitte, e, std::max(1.0, g * 0.12), mische(f, Qt::white, 0.2), false);
    const QPointF d = tangente(a, mitte, e, 1);
    const bool gesaegt = b.hat(QStringLiteral("gesaegt"));
    const auto blaettchen = [&](QPointF ansatz, double laenge, double winkel) {
        Blatt bl;
        bl.form = gesaegt ? Blattform::Gesaegt : Blattform::Oval;
        bl.ansatz = ansatz;
        bl.laenge = laenge;
        bl.breite = laenge * (gesaegt ? 0.7 : 0.85);
        bl.lappen = 4;
        bl.winkel = winkel;
        bl.farbe = z.eins() < 0.5 ? f : f.darker(110);
        blatt(p, bl, z);
    };
    for (int i = 0; i < paare; ++i) {
        const double t = 0.35 + 0.6 * i / std::max(1, paare);
        const QPointF q = bezier(a, mitte, e, t);
        const QPointF r = tangente(a, mitte, e, t);
        const double wr = std::atan2(-r.y(), r.x()) * 180 / pi;
        for (int s : {-1, 1}) blaettchen(q, g * (0.6 + 0.4 * t), wr + s * 60);
    }
    blaettchen(e, g * 1.4, std::atan2(-d.y(), d.x()) * 180 / pi);
}

// Gestreute Flocken, Keime oder Samen in einem elliptischen Feld.
void flockenBefehl(Leinwand& leinwand, const Befehl& b) {
    QPainter& p = leinwand.p;
    const QString form = b.wort(0, woerter("hafer keime samen"));
    const QPointF m = punkt(b, 1);
    const double rx = b.zahl(3), ry = b.zahl(4);
    const int n = static_cast<int>(b.zahl(5));
    const double g = b.zahl(6);
    const QColor f = b.farbe(7);
    Zufall z = zufallFuer(b);
    std::vector<QPointF> orte;
    for (int i = 0; i < n; ++i) {
        const double a = z.zwischen(0, 2 * pi), r = std::sqrt(z.eins());
        orte.push_back(m + QPointF(std::cos(a) * rx * r, std::sin(a) * ry * r));
    }
    std::sort(orte.begin(), orte.end(), [](QPointF x, QPointF y) { return x.y() < y.y(); });
    for (const QPointF& q : orte) {
        const QColor ton = mische(f, z.eins() < 0.5 ? Qt::white : Qt::black, z.zwischen(0, 0.12));
        if (form == u"samen") {
            beere(p, q, g * z.zwischen(0.8, 1.1), ton, 0.5, false);
            continue;
        }
        p.save();
        p.translate(q);
        p.rotate(z.zwischen(0, 360));
        QPainterPath fl;
        if (form == u"hafer") {
            // Flach gewalzte Körner: unregelmäßig rund, flach, mit einer feinen Längsfalte.
            for (int k = 0; k <= 9; ++k) {
                const double t = 2 * pi * k / 9;
                const double r = g * z.zwischen(0.7, 1.0);
                const QPointF pt(std::cos(t) * r * 1.2, std::sin(t) * r * 0.95);
                k == 0 ? fl.moveTo(pt) : fl.lineTo(pt);
            }
            fl.closeSubpath();
            flaeche(p, fl, ton, g * 0.05, 0.6);
            QPainterPath falte(QPointF(-g * 0.5, g * 0.1));
            falte.quadTo(0, g * 0.25, g * 0.5, g * 0.05);
            linie(p, falte, mitDeckkraft(ton.darker(130), 0.45), g * 0.05);
        } else {
            // Weizenkeime: kleine flache, leicht gebogene Plättchen.
            fl.moveTo(-g, 0);
            fl.cubicTo(-g * 0.6, -g * 0.7, g * 0.6, -g * 0.6, g, 0);
            fl.cubicTo(g * 0.5, g * 0.35, -g * 0.5, g * 0.35, -g, 0);
            koerper(p, fl, ton, g * 0.08, 0.3);
        }
        p.restore();
    }
}

}  // namespace

Befehlstabelle gemuesebefehle() {
    return {
        {QStringLiteral("kopf"), kopfBefehl},     {QStringLiteral("wurzel"), wurzelBefehl},
        {QStringLiteral("stange"), stangeBefehl}, {QStringLiteral("schote"), schoteBefehl},
        {QStringLiteral("nuss"), nussBefehl},     {QStringLiteral("aehre"), aehreBefehl},
        {QStringLiteral("fieder"), fiederBefehl}, {QStringLiteral("flocken"), flockenBefehl},
    };
}

}  // namespace Bildwerk
