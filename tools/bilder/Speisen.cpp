#include "Speisen.h"

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "Pflanzenteile.h"
#include "SpeisenTeile.h"

namespace Bildwerk {

using namespace Speise;

namespace {

// Umrisse der Früchte, aufrecht um den Mittelpunkt, oben bei -h/2.
QPainterPath spiegelbild(const std::vector<QPointF>& rechts) {
    // rechts: Stützpunkte der rechten Hälfte für kubische Stücke (Start, dann je drei).
    QPainterPath w(rechts.front());
    for (size_t i = 1; i + 2 < rechts.size(); i += 3)
        w.cubicTo(rechts[i], rechts[i + 1], rechts[i + 2]);
    for (size_t i = rechts.size() - 1; i >= 3; i -= 3) {
        const auto sp = [](QPointF q) { return QPointF(-q.x(), q.y()); };
        w.cubicTo(sp(rechts[i - 1]), sp(rechts[i - 2]), sp(rechts[i - 3]));
    }
    w.closeSubpath();
    return w;
}

QPainterPath unruhig(double w, double h, Zufall& z, double staerke) {
    // Ellipse mit sanften Beulen (Kartoffel, Knolle).
    const double a1 = z.zwischen(0, 2 * pi), a2 = z.zwischen(0, 2 * pi), a3 = z.zwischen(0, 2 * pi);
    QPainterPath weg;
    for (int i = 0; i <= 72; ++i) {
        const double t = 2 * pi * i / 72;
        const double f = 1 + staerke * (0.5 * std::sin(2 * t + a1) + 0.35 * std::sin(3 * t + a2) +
                                        0.2 * std::sin(5 * t + a3));
        const QPointF q(std::cos(t) * w / 2 * f, std::sin(t) * h / 2 * f);
        i == 0 ? weg.moveTo(q) : weg.lineTo(q);
    }
    weg.closeSubpath();
    return weg;
}

QPainterPath fruchtUmriss(const QString& form, double w, double h, Zufall& z, const Befehl& b) {
    const double x = w / 2, y = h / 2;
    QPainterPath weg;
    if (form == u"apfel") {
        return spiegelbild({{0, -y * 0.72},
                            {x * 0.3, -y * 1.08},
                            {x * 1.0, -y * 1.02},
                            {x * 1.0, -y * 0.12},
                            {x * 1.0, y * 0.6},
                            {x * 0.55, y * 1.0},
                            {x * 0.22, y * 0.94},
                            {x * 0.12, y * 0.9},
                            {x * 0.05, y * 0.86},
                            {0, y * 0.86}});
    }
    if (form == u"birne") {
        return spiegelbild({{0, -y},
                            {x * 0.3, -y},
                            {x * 0.42, -y * 0.5},
                            {x * 0.55, -y * 0.1},
                            {x * 1.05, y * 0.3},
                            {x * 1.0, y},
                            {0, y}});
    }
    if (form == u"tropfen") {
        // Feige: kurzer Hals, breiter, runder Bauch.
        return spiegelbild({{0, -y},
                            {x * 0.2, -y * 0.98},
                            {x * 0.24, -y * 0.62},
                            {x * 0.62, -y * 0.3},
                            {x * 1.08, y * 0.05},
                            {x * 0.9, y * 0.98},
                            {0, y * 0.98}});
    }
    if (form == u"erdbeere") {
        return spiegelbild({{0, -y * 0.86},
                            {x * 0.45, -y * 1.05},
                            {x * 1.05, -y * 0.85},
                            {x * 0.95, -y * 0.2},
                            {x * 0.85, y * 0.4},
                            {x * 0.3, y * 0.95},
                            {0, y}});
    }
    if (form == u"himbeere") {
        return spiegelbild({{0, -y},
                            {x * 0.6, -y},
                            {x * 1.0, -y * 0.6},
                            {x * 1.0, 0},
                            {x * 1.0, y * 0.7},
                            {x * 0.55, y},
                            {0, y}});
    }
    if (form == u"paprika") {
        // Breite Schultern, fast gerade Seiten, unten drei Buckel.
        weg.moveTo(0, -y * 0.8);
        weg.cubicTo(x * 0.5, -y * 1.05, x * 1.0, -y * 1.0, x * 1.0, -y * 0.5);
        weg.cubicTo(x * 1.02, y * 0.2, x * 0.95, y * 0.85, x * 0.7, y * 0.95);
        weg.cubicTo(x * 0.55, y * 1.02, x * 0.4, y * 0.95, x * 0.3, y * 0.85);
        weg.cubicTo(x * 0.2, y * 1.02, -x * 0.2, y * 1.02, -x * 0.3, y * 0.85);
        weg.cubicTo(-x * 0.4, y * 0.95, -x * 0.55, y * 1.02, -x * 0.7, y * 0.95);
        weg.cubicTo(-x * 0.95, y * 0.85, -x * 1.02, y * 0.2, -x * 1.0, -y * 0.5);
        weg.cubicTo(-x * 1.0, -y * 1.0, -x * 0.5, -y * 1.05, 0, -y * 0.8);
        weg.closeSubpath();
        return weg;
    }
    if (form == u"zwiebel") {
        return spiegelbild({{0, -y},
                            {x * 0.08, -y * 0.8},
                            {x * 0.2, -y * 0.55},
                            {x * 0.55, -y * 0.35},
                            {x * 1.1, y * 0.0},
                            {x * 0.9, y * 0.9},
                            {0, y * 0.9}});
    }
    if (form == u"knolle") return unruhig(w, h, z, b.zahl(QStringLiteral("beulen"), 0.06));
    if (form == u"gurke" || form == u"banane") {
        // Längliche Körper entlang einer gebogenen Achse mit spitz zulaufenden Enden.
        const double bieg = b.zahl(QStringLiteral("biegung"), form == u"banane" ? 0.35 : 0.06) * w;
        const bool banane = form == u"banane";
        std::vector<QPointF> l, r;
        for (int i = 0; i <= 40; ++i) {
            const double t = double(i) / 40;
            const double yy = -y + h * t;
            const double xx = bieg * (1 - std::pow(2 * t - 1, 2));
            double prof = banane ? std::pow(std::sin(pi * (0.08 + 0.86 * t)), 0.7)
                                 : std::pow(std::sin(pi * t), 0.35);
            if (banane && t < 0.1) prof = 0.22;
            l.push_back({xx - x * prof, yy});
            r.push_back({xx + x * prof, yy});
        }
        weg.moveTo(r.front());
        for (const QPointF& q : r) weg.lineTo(q);
        for (auto it = l.rbegin(); it != l.rend(); ++it) weg.lineTo(*it);
        weg.closeSubpath();
        return weg;
    }
    weg.addEllipse(QPointF(0, 0), x, y);
    return weg;
}

// Kleine Teilfrüchte der Himbeere, hinten zuerst.
void steinchen(QPainter& p, const QPainterPath& umriss, double w, double h, const QColor& f) {
    const double r = w * 0.105;
    std::vector<QPointF> orte;
    for (int zeile = 0; zeile < 30; ++zeile) {
        const double yy = -h / 2 + r * 0.7 + zeile * r * 1.55;
        if (yy > h / 2) break;
        for (int s = -8; s <= 8; ++s) {
            const QPointF q(s * r * 1.7 + (zeile % 2) * r * 0.85, yy);
            if (umriss.contains(q)) orte.push_back(q);
        }
    }
    for (const QPointF& q : orte) {
        // Zum Rand hin kleiner und dunkler: die Kugelform.
        const double rand = std::min(1.0, std::abs(q.x()) / (w / 2));
        beere(p, q, r * (1.05 - 0.3 * rand * rand), f.darker(100 + int(30 * rand)), 0.7, false);
    }
}

void schattenBefehl(Leinwand& leinwand, const Befehl& b) {
    QPainter& p = leinwand.p;
    const QPointF m = punkt(b, 0);
    const double rx = b.zahl(2), ry = b.zahl(3);
    const double d = b.anzahl() > 4 ? b.zahl(4) : 0.3;
    p.translate(m);
    p.scale(1, ry / rx);
    QRadialGradient g(QPointF(0, 0), rx);
    g.setColorAt(0, mitDeckkraft(QColor(0x30, 0x28, 0x18), d));
    g.setColorAt(0.6, mitDeckkraft(QColor(0x30, 0x28, 0x18), d * 0.5));
    g.setColorAt(1, mitDeckkraft(QColor(0x30, 0x28, 0x18), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), rx, rx);
}

// Tischplatte von y bis zum unteren Rand, mit Kante und ruhiger Maserung.
void tischBefehl(Leinwand& leinwand, const Befehl& b) {
    QPainter& p = leinwand.p;
    const QRectF l(0, 0, leinwand.breite, leinwand.hoehe);
    const double y = b.zahl(0);
    const QColor f = b.farbe(1);
    Zufall z = zufallFuer(b);
    const QRectF platte(l.left(), y, l.width(), l.bottom() - y);
    QLinearGradient g(platte.topLeft(), platte.bottomLeft());
    g.setColorAt(0, mische(f, Qt::white, 0.15));
    g.setColorAt(1, f.darker(112));
    p.fillRect(platte, g);
    if (b.hat(QStringLiteral("maserung"))) {
        for (int i = 0; i < 14; ++i) {
            const double yy = y + platte.height() * z.zwischen(0.05, 1.0);
            QPainterPath m(QPointF(l.left(), yy));
            m.cubicTo(l.left() + l.width() * 0.3, yy + z.zwischen(-4, 4),
                      l.left() + l.width() * 0.6, yy + z.zwischen(-4, 4), l.right(),
                      yy + z.zwischen(-3, 3));
            linie(p, m, mitDeckkraft(f.darker(135), z.zwischen(0.15, 0.35)), z.zwischen(0.4, 1.2));
        }
    }
    // Die Hinterkante fängt Licht.
    QPainterPath kante(QPointF(l.left(), y));
    kante.lineTo(l.right(), y);
    linie(p, kante, mitDeckkraft(Qt::white, 0.5), 1.2);
}

void fruchtBefehl(Leinwand& leinwand, const Befehl& b) {
    QPainter& p = leinwand.p;
    // rund, oval und beere sind Ellipsen; die übrigen haben ihren eigenen Umriss.
    const QString form = b.wort(0, woerter("rund oval beere apfel birne tropfen erdbeere himbeere "
                                           "paprika zwiebel knolle gurke banane"));
    const QPointF m = punkt(b, 1);
    const double w = b.zahl(3), h = b.zahl(4);
    const QTransform t = lage(m, b.zahl(5));
    const QColor f = b.farbe(6);
    Zufall z = zufallFuer(b);
    const QPainterPath lokal = fruchtUmriss(form, w, h, z, b);
    const QPainterPath weg = t.map(lokal);
    const double rand = b.zahl(QStringLiteral("rand"), std::max(0.6, w / 110));
    const double glanz = b.zahl(QStringLiteral("glanz"), 0.55);
    const bool lang = form == u"gurke" || form == u"banane";

    if (lang) {
        const QPointF oben = t.map(QPointF(0, -h / 2)), unten = t.map(QPointF(0, h / 2));
        walze(p, weg, f, oben, unten, rand, glanz);
    } else if (form == u"himbeere") {
        koerper(p, weg, f.darker(140), 0, 0);
    } else {
        koerper(p, weg, f, rand, glanz, b.farbe(QStringLiteral("backe"), QColor()));
    }

    if (form == u"banane") {
        // Stielende oben grünbraun, Blütenrest an der Spitze dunkel.
        p.save();
        p.setTransform(t, true);
        QPainterPath st;
        st.addRoundedRect(QRectF(-w * 0.13, -h / 2 - h * 0.06, w * 0.26, h * 0.1), w * 0.05,
                          w * 0.05);
        flaeche(p, st, QColor(0x7a, 0x80, 0x3a), rand, 0.3);
        const double bieg = b.zahl(QStringLiteral("biegung"), 0.35) * w;
        QPainterPath spitze;
        spitze.addEllipse(QPointF(bieg * 0.1, h / 2 - h * 0.02), w * 0.1, h * 0.025);
        flaeche(p, spitze, QColor(0x4a, 0x3a, 0x22), 0, 0.2);
        p.restore();
    }
    p.save();
    p.setTransform(t, true);
    p.setClipPath(lokal, Qt::IntersectClip);
    if (form == u"himbeere") steinchen(p, lokal, w, h, f);
    if (b.hat(QStringLiteral("furche"))) {
        // Die Naht der Steinfrüchte: dunkle Rinne mit hellem Rand daneben.
        QPainterPath n(QPointF(-w * 0.02, -h * 0.48));
        n.cubicTo(w * 0.22, -h * 0.2, w * 0.24, h * 0.2, w * 0.06, h * 0.5);
        linie(p, n, mitDeckkraft(f.darker(150), 0.45), w * 0.018);
        linie(p, n.translated(w * 0.025, 0), mitDeckkraft(Qt::white, 0.2), w * 0.015);
    }
    if (b.hat(QStringLiteral("flaum"))) {
        // Samtiger Flaum: ein heller Schleier am Rand.
        QPen schleier(mitDeckkraft(QColor(0xff, 0xf0, 0xe0), 0.3), w * 0.06);
        p.setPen(schleier);
        p.setBrush(Qt::NoBrush);
        p.drawPath(lokal);
    }
    const QColor streifen = b.farbe(QStringLiteral("streifen"), QColor());
    if (streifen.isValid()) {
        for (int i = -4; i <= 4; ++i) {
            if (i == 0) continue;
            const double k = i / 4.2;
            QPainterPath s(QPointF(k * w * 0.05, -h / 2));
            s.quadTo(k * w * 0.62, 0, k * w * 0.1, h / 2);
            linie(p, s, mitDeckkraft(streifen, 0.45), std::max(0.5, w / 160));
        }
    }
    const QColor kerne = b.farbe(QStringLiteral("kerne"), QColor());
    if (kerne.isValid()) {
        // Nüsschen der Erdbeere in kleinen Grübchen, versetzt in Reihen.
        const double a = w * 0.11;
        for (int zeile = 0; zeile * a * 0.85 < h; ++zeile) {
            for (int s = -6; s <= 6; ++s) {
                const QPointF q(s * a + (zeile % 2) * a / 2 + z.zwischen(-0.1, 0.1) * a,
                                -h / 2 + a * 0.6 + zeile * a * 0.85);
                if (!lokal.contains(q)) continue;
                const double rand = std::abs(q.x()) / (w / 2);
                const double gr = w * 0.018 * (1 - 0.4 * rand);
                p.setPen(Qt::NoPen);
                p.setBrush(mitDeckkraft(f.darker(150), 0.55));
                p.drawEllipse(q, gr * 1.8, gr * 2.2);
                p.setBrush(kerne);
                p.drawEllipse(q + QPointF(0, -gr * 0.3), gr * (1 - 0.4 * rand), gr * 1.3);
            }
        }
    }
    if (b.hat(QStringLiteral("poren"))) {
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 220; ++i) {
            const QPointF q(z.zwischen(-w / 2, w / 2), z.zwischen(-h / 2, h / 2));
            p.setBrush(mitDeckkraft(z.eins() < 0.5 ? f.darker(118) : f.lighter(112), 0.35));
            p.drawEllipse(q, w * 0.008, w * 0.008);
        }
    }
    if (b.hat(QStringLiteral("augen"))) {
        // Die Augen der Kartoffel und feine Sprenkel auf der Schale.
        for (int i = 0; i < 6; ++i) {
            const QPointF q(z.zwischen(-0.32, 0.32) * w, z.zwischen(-0.3, 0.3) * h);
            QPainterPath a(q + QPointF(-w * 0.03, 0));
            a.quadTo(q + QPointF(0, w * 0.02), q + QPointF(w * 0.03, -w * 0.004));
            linie(p, a, mitDeckkraft(f.darker(190), 0.8), w * 0.012);
        }
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 60; ++i) {
            p.setBrush(mitDeckkraft(f.darker(150), 0.35));
            p.drawEllipse(QPointF(z.zwischen(-0.45, 0.45) * w, z.zwischen(-0.45, 0.45) * h),
                          w * 0.006, w * 0.005);
        }
    }
    if (b.hat(QStringLiteral("falten"))) {
        for (int i = 0; i < 7; ++i) {
            const double xx = z.zwischen(-0.35, 0.35) * w, yy = z.zwischen(-0.35, 0.2) * h;
            QPainterPath s(QPointF(xx, yy));
            s.cubicTo(xx + w * 0.06, yy + h * 0.08, xx - w * 0.05, yy + h * 0.16, xx + w * 0.02,
                      yy + h * z.zwischen(0.2, 0.3));
            linie(p, s, mitDeckkraft(f.darker(170), 0.5), w * 0.02);
            linie(p, s.translated(w * 0.025, 0), mitDeckkraft(Qt::white, 0.18), w * 0.012);
        }
    }
    if (b.hat(QStringLiteral("warzen"))) {
        // Gurke: helle Längsstreifen und kleine Höcker.
        for (int i = 0; i < 50; ++i) {
            const QPointF q(z.zwischen(-0.4, 0.4) * w, z.zwischen(-0.45, 0.45) * h);
            p.setPen(Qt::NoPen);
            p.setBrush(mitDeckkraft(f.lighter(150), 0.55));
            p.drawEllipse(q, w * 0.03, w * 0.025);
            p.setBrush(mitDeckkraft(f.darker(160), 0.6));
            p.drawEllipse(q + QPointF(w * 0.01, w * 0.01), w * 0.012, w * 0.012);
        }
    }
    if (b.hat(QStringLiteral("rippen"))) {
        // Kanten der Banane und Furchen der Paprika.
        for (double k : {-0.35, 0.3}) {
            QPainterPath s;
            const double bieg = form == u"banane" ? b.zahl(QStringLiteral("biegung"), 0.35) * w : 0;
            for (int i = 0; i <= 20; ++i) {
                const double tt = 0.08 + 0.84 * i / 20.0;
                const QPointF q(bieg * (1 - std::pow(2 * tt - 1, 2)) + k * w * std::sin(pi * tt),
                                -h / 2 + h * tt);
                i == 0 ? s.moveTo(q) : s.lineTo(q);
            }
            linie(p, s, mitDeckkraft(f.darker(150), 0.5), w * 0.025);
        }
    }
    if (b.hat(QStringLiteral("reif"))) {
        QRadialGradient d(QPointF(-w * 0.1, -h * 0.1), std::max(w, h) * 0.6);
        d.setColorAt(0, mitDeckkraft(QColor(0xd8, 0xdc, 0xf0), 0.35));
        d.setColorAt(1, mitDeckkraft(QColor(0xd8, 0xdc, 0xf0), 0.08));
        p.setPen(Qt::NoPen);
        p.setBrush(d);
        p.drawPath(lokal);
    }
    p.restore();

    // Oben sitzen Kelch, Krone, Stiel; unten Wurzeln (Zwiebel) und Blütenrest.
    const QColor kelch = b.farbe(QStringLiteral("kelch"), QColor());
    const double oben = form == u"apfel" ? -h * 0.36 : form == u"erdbeere" ? -h * 0.45 : -h * 0.47;
    if (form == u"zwiebel") {
        p.save();
        p.setTransform(t, true);
        for (int i = 0; i < 14; ++i) {
            QPainterPath wz(QPointF(z.zwischen(-0.08, 0.08) * w, h * 0.44));
            const double dx = z.zwischen(-0.22, 0.22) * w;
            wz.quadTo(dx * 0.5, h * 0.52, dx, h * z.zwischen(0.55, 0.62));
            linie(p, wz, QColor(0xc8, 0xb8, 0x98), w * 0.008);
        }
        QPainterPath hals(QPointF(-w * 0.03, -h * 0.46));
        hals.quadTo(w * 0.01, -h * 0.6, w * 0.05, -h * 0.66);
        linie(p, hals, f.darker(140), w * 0.025);
        p.restore();
    }
    if (kelch.isValid()) {
        const int n = ganz(b, QStringLiteral("kelchblaetter"), 8);
        const double r = b.zahl(QStringLiteral("kelchgroesse"), 0.42) * w;
        kelchstern(p, t.map(QPointF(0, oben)), r, n, kelch, 0.45, z);
    }
    if (b.hat(QStringLiteral("krone"))) {
        // Der fünfzipflige Kelchrest der Heidelbeere.
        p.save();
        p.setTransform(t, true);
        p.translate(0, -h * 0.32);
        p.scale(1, 0.5);
        QPainterPath k;
        for (int i = 0; i < 10; ++i) {
            const QPointF q = polar(QPointF(0, 0), i % 2 ? w * 0.09 : w * 0.18, 90 + 36 * i);
            i == 0 ? k.moveTo(q) : k.lineTo(q);
        }
        k.closeSubpath();
        flaeche(p, k, f.darker(170), w * 0.01, 0.2);
        p.setBrush(f.darker(260));
        p.drawEllipse(QPointF(0, 0), w * 0.07, w * 0.07);
        p.restore();
    }
    const QColor stielFarbe = b.farbe(QStringLiteral("stiel"), QColor());
    if (stielFarbe.isValid()) {
        const double sl = b.zahl(QStringLiteral("stiellaenge"), 0.3) * h;
        const QPointF a = t.map(QPointF(0, oben + h * 0.05));
        const QPointF mitte = t.map(QPointF(w * 0.02, oben - sl * 0.5));
        const QPointF e = t.map(QPointF(w * 0.08, oben - sl));
        stiel(p, a, mitte, e, std::max(1.5, w * 0.045), stielFarbe, false);
    }
}

void schnittBefehl(Leinwand& leinwand, const Befehl& b) {
    QPainter& p = leinwand.p;
    const QString form =
        b.wort(0, woerter("zitrus feige apfel stein tomate ringe gurke kartoffel"));
    const QPointF m = punkt(b, 1);
    const double w = b.zahl(3), h = b.zahl(4);
    const QTransform t = lage(m, b.zahl(5));
    const QColor schale = b.farbe(6), fleisch = b.farbe(7);
    const QColor kern = b.farbe(QStringLiteral("kern"), QColor(0x6b, 0x43, 0x22));
    Zufall z = zufallFuer(b);
    p.setTransform(t, true);
    const double x = w / 2, y = h / 2;
    const double rand = std::max(0.6, w / 130);
    const auto scheibe = [&](double anteil, const QColor& f, double licht) {
        QPainterPath e;
        e.addEllipse(QPointF(0, 0), x * anteil, y * anteil);
        flaeche(p, e, f, 0, licht);
        return e;
    };
    QPainterPath umriss;
    if (form == u"apfel" || form == u"feige" || form == u"kartoffel") {
        const QString f = form == u"apfel"   ? QStringLiteral("apfel")
                          : form == u"feige" ? QStringLiteral("tropfen")
                                             : QStringLiteral("knolle");
        umriss = fruchtUmriss(f, w, h, z, b);
    } else {
        umriss.addEllipse(QPointF(0, 0), x, y);
    }
    // Schale als Rand, dann das Fleisch etwas nach innen versetzt.
    flaeche(p, umriss, schale, rand, 0.4);
    QTransform innen;
    innen.scale(0.93, 0.93);
    const QPainterPath fl = innen.map(umriss);
    QRadialGradient g(QPointF(-x * 0.2, -y * 0.25), std::max(x, y) * 1.2);
    g.setColorAt(0, mische(fleisch, Qt::white, 0.3));
    g.setColorAt(0.6, fleisch);
    g.setColorAt(1, fleisch.darker(112));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(fl);
    p.setClipPath(fl, Qt::IntersectClip);

    if (form == u"zitrus") {
        // Weiße Haut, dann die Schnitze mit Saftbläschen, in der Mitte ein weißer Stern.
        scheibe(0.9, mische(fleisch, Qt::white, 0.82), 0.2);
        const int n = ganz(b, QStringLiteral("schnitze"), 12);
        for (int i = 0; i < n; ++i) {
            const double a0 = 360.0 * i / n + 2.2, a1 = 360.0 * (i + 1) / n - 2.2;
            QPainterPath s;
            s.moveTo(polar(QPointF(0, 0), x * 0.1, (a0 + a1) / 2));
            const double rx = x * 0.84, ry = y * 0.84;
            for (int k = 0; k <= 8; ++k) {
                const double a = (a0 + (a1 - a0) * k / 8) * pi / 180;
                s.lineTo(rx * std::cos(a), -ry * std::sin(a));
            }
            s.closeSubpath();
            QRadialGradient sg(QPointF(0, 0), x * 0.85);
            sg.setColorAt(0, mische(fleisch, Qt::white, 0.35));
            sg.setColorAt(0.7, fleisch);
            sg.setColorAt(1, fleisch.darker(115));
            p.setBrush(sg);
            p.setPen(QPen(mitDeckkraft(fleisch.darker(130), 0.5), rand * 0.6));
            p.drawPath(s);
            for (int k = 0; k < 4; ++k) {
                const double a = a0 + (a1 - a0) * z.zwischen(0.2, 0.8);
                const double r0 = z.zwischen(0.25, 0.6);
                QPainterPath bl(
                    QPointF(x * r0 * std::cos(a * pi / 180), -y * r0 * std::sin(a * pi / 180)));
                bl.lineTo(x * (r0 + 0.18) * std::cos(a * pi / 180),
                          -y * (r0 + 0.18) * std::sin(a * pi / 180));
                linie(p, bl, mitDeckkraft(Qt::white, 0.35), w * 0.012);
            }
        }
        scheibe(0.09, mische(fleisch, Qt::white, 0.8), 0.1);
    } else if (form == u"feige") {
        // Weißes Fruchtfleisch, innen rosarot mit vielen kleinen Kernen, die zur Mitte zeigen.
        QTransform i2;
        i2.translate(0, y * 0.08);
        i2.scale(0.74, 0.72);
        const QPainterPath rot = i2.map(umriss);
        QRadialGradient rg(QPointF(0, y * 0.2), x * 0.8);
        rg.setColorAt(0, kern.lighter(130));
        rg.setColorAt(0.7, kern);
        rg.setColorAt(1, kern.darker(120));
        p.setBrush(rg);
        p.setPen(QPen(mitDeckkraft(kern.darker(140), 0.5), rand));
        p.drawPath(rot);
        for (int i = 0; i < 110; ++i) {
            const double a = z.zwischen(0, 360);
            const double r = std::sqrt(z.zwischen(0.05, 1.0));
            const QPointF q(x * 0.62 * r * std::cos(a * pi / 180),
                            y * 0.2 - y * 0.55 * r * std::sin(a * pi / 180));
            if (!rot.contains(q)) continue;
            QPainterPath faden(q);
            faden.lineTo(q * 0.8 + QPointF(0, y * 0.2) * 0.2);
            linie(p, faden, mitDeckkraft(mische(kern, Qt::white, 0.5), 0.5), w * 0.006);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xe8, 0xd2, 0x8c));
            p.drawEllipse(q, w * 0.012, w * 0.009);
        }
        p.setBrush(mitDeckkraft(mische(kern, Qt::white, 0.45), 0.7));
        p.drawEllipse(QPointF(0, y * 0.2), x * 0.14, y * 0.25);
    } else if (form == u"apfel") {
        // Kerngehäuse mit zwei Kernen, Stielgrube oben, Blütenrest unten.
        QPainterPath haus;
        haus.moveTo(0, -y * 0.35);
        haus.cubicTo(x * 0.35, -y * 0.35, x * 0.38, y * 0.3, 0, y * 0.4);
        haus.cubicTo(-x * 0.38, y * 0.3, -x * 0.35, -y * 0.35, 0, -y * 0.35);
        p.setBrush(mitDeckkraft(fleisch.darker(115), 0.6));
        p.setPen(QPen(mitDeckkraft(fleisch.darker(140), 0.7), rand));
        p.drawPath(haus);
        for (int s : {-1, 1}) {
            QPainterPath k;
            k.moveTo(s * x * 0.1, -y * 0.08);
            k.cubicTo(s * x * 0.22, -y * 0.02, s * x * 0.2, y * 0.2, s * x * 0.1, y * 0.18);
            k.cubicTo(s * x * 0.05, y * 0.12, s * x * 0.05, 0, s * x * 0.1, -y * 0.08);
            koerper(p, k, kern, rand * 0.7, 0.5);
        }
        QPainterPath stielgrube(QPointF(0, -y * 0.75));
        stielgrube.lineTo(0, -y * 0.4);
        linie(p, stielgrube, mitDeckkraft(fleisch.darker(140), 0.6), rand * 1.2);
        QPainterPath bluete(QPointF(0, y * 0.45));
        bluete.lineTo(0, y * 0.8);
        linie(p, bluete, mitDeckkraft(fleisch.darker(140), 0.6), rand * 1.2);
    } else if (form == u"stein") {
        // Steinfrucht: rötliches Fleisch um den gefurchten Stein.
        QRadialGradient rg(QPointF(0, 0), x * 0.6);
        rg.setColorAt(0, mitDeckkraft(b.farbe(QStringLiteral("roete"), kern), 0.8));
        rg.setColorAt(1, mitDeckkraft(fleisch, 0));
        p.setBrush(rg);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(0, 0), x * 0.6, y * 0.65);
        QPainterPath st;
        st.addEllipse(QPointF(0, 0), x * 0.36, y * 0.44);
        koerper(p, st, kern, rand, 0.2);
        for (int i = 0; i < 9; ++i) {
            const double yy = z.zwischen(-0.35, 0.35) * y;
            QPainterPath r(QPointF(-x * 0.25 * std::sqrt(1 - std::pow(yy / (y * 0.44), 2)), yy));
            r.cubicTo(-x * 0.05, yy + z.zwischen(-4, 4), x * 0.05, yy + z.zwischen(-4, 4),
                      x * 0.25 * std::sqrt(1 - std::pow(yy / (y * 0.44), 2)), yy);
            linie(p, r, mitDeckkraft(kern.darker(160), 0.55), w * 0.012);
        }
    } else if (form == u"tomate") {
        const int n = ganz(b, QStringLiteral("kammern"), 4);
        for (int i = 0; i < n; ++i) {
            const double a = 360.0 * (i + 0.5) / n + 45;
            const QPointF c = polar(QPointF(0, 0), x * 0.45, a);
            QPainterPath k;
            k.addEllipse(QPointF(c.x(), c.y() * y / x), x * 0.3, y * 0.27);
            p.setBrush(mische(fleisch, QColor(0xf0, 0xc0, 0x50), 0.45));
            p.setPen(QPen(mitDeckkraft(fleisch.darker(130), 0.5), rand));
            p.drawPath(k);
            for (int s = 0; s < 7; ++s) {
                const QPointF q = polar(QPointF(c.x(), c.y() * y / x), x * z.zwischen(0.05, 0.2),
                                        z.zwischen(0, 360));
                p.setBrush(QColor(0xf2, 0xe6, 0xb4));
                p.setPen(QPen(QColor(0xc8, 0xb0, 0x70), rand * 0.5));
                p.drawEllipse(q, w * 0.025, w * 0.018);
            }
        }
        scheibe(0.2, mische(fleisch, Qt::white, 0.35), 0.2);
    } else if (form == u"ringe") {
        // Zwiebel, Möhre, Rettich quer: Ringe um die Mitte.
        const int n = ganz(b, QStringLiteral("ringe"), 7);
        for (int i = 1; i <= n; ++i) {
            const double a = 0.88 * (1 - double(i) / (n + 1));
            QPainterPath r;
            r.addEllipse(QPointF(0, 0), x * a, y * a);
            linie(p, r, mitDeckkraft(fleisch.darker(135), 0.6), rand * 1.1);
            linie(p, r.translated(rand * 1.2, rand * 1.2), mitDeckkraft(Qt::white, 0.4), rand);
        }
    } else if (form == u"gurke") {
        for (int i = 0; i < 3; ++i) {
            const double a = 90 + 120 * i;
            const QPointF c = polar(QPointF(0, 0), x * 0.22, a);
            QPainterPath k;
            k.addEllipse(QPointF(c.x(), c.y() * y / x), x * 0.2, y * 0.2);
            p.setBrush(mitDeckkraft(mische(fleisch, Qt::white, 0.4), 0.8));
            p.setPen(Qt::NoPen);
            p.drawPath(k);
            for (int s = 0; s < 3; ++s) {
                const QPointF q = polar(QPointF(c.x(), c.y() * y / x), x * 0.08, a + 60 * s - 60);
                p.setBrush(QColor(0xf6, 0xf2, 0xd8));
                p.setPen(QPen(QColor(0xc8, 0xc6, 0x98), rand * 0.5));
                p.drawEllipse(q, w * 0.035, w * 0.02);
            }
        }
    } else if (form == u"kartoffel") {
        QTransform i3;
        i3.scale(0.75, 0.72);
        linie(p, i3.map(umriss), mitDeckkraft(fleisch.darker(120), 0.5), rand * 1.2);
    }
    p.setClipping(false);
    glanzlicht(p, QPointF(-x * 0.35, -y * 0.4), x * 0.3, y * 0.15, 0.35);
}

void traubeBefehl(Leinwand& leinwand, const Befehl& b) {
    QPainter& p = leinwand.p;
    const QString form = b.text(0);
    const QPointF a = punkt(b, 1), mitte = punkt(b, 3), e = punkt(b, 5);
    const int n = static_cast<int>(b.zahl(7));
    const double r = b.zahl(8);
    const QColor f = b.farbe(9), sf = b.farbe(10);
    const double glanz = b.zahl(QStringLiteral("glanz"), 0.7);
    const bool reif = b.hat(QStringLiteral("reif"));
    Zufall z = zufallFuer(b);
    struct Beere {
        QPointF m, ansatz;
        double r;
    };
    std::vector<Beere> beeren;

    if (form == u"rispe") {
        // Johannisbeeren hängen einzeln an kurzen Stielchen an der Traubenachse.
        stiel(p, a, mitte, e, std::max(1.2, r * 0.22), sf, false);
        for (int i = 0; i < n; ++i) {
            const double t = 0.18 + 0.82 * i / std::max(1, n - 1);
            const QPointF q = bezier(a, mitte, e, t);
            const QPointF nn = senkrecht(tangente(a, mitte, e, t));
            const double seite = i % 2 ? 1 : -1;
            const double rr = r * (1.0 - 0.25 * t) * z.zwischen(0.9, 1.05);
            beeren.push_back({q + nn * (seite * rr * 1.05) + QPointF(0, rr * 0.6), q, rr});
        }
    } else if (form == u"traube") {
        // Weintraube: kegelförmig dicht gepackt, oben breit.
        stiel(p, a, mitte, e, std::max(1.5, r * 0.3), sf, false);
        const QPointF achse = e - mitte;
        const double laenge = std::hypot(achse.x(), achse.y());
        const QPointF d = achse / laenge, nn = senkrecht(achse);
        // Die Beeren verteilen sich auf die Reihen der Achse, oben mehr, unten weniger.
        const int reihen = std::max(1, static_cast<int>(laenge / (r * 1.45)) + 1);
        std::vector<double> gewicht;
        double summe = 0;
        for (int reihe = 0; reihe < reihen; ++reihe) {
            gewicht.push_back(1 - reihe * r * 1.45 / (laenge + r * 2));
            summe += gewicht.back();
        }
        int gesetzt = 0;
        for (int reihe = 0; reihe < reihen && gesetzt < n; ++reihe) {
            const double s = reihe * r * 1.45;
            const int k =
                reihe == reihen - 1
                    ? n - gesetzt
                    : std::max(1, static_cast<int>(std::round(n * gewicht[reihe] / summe)));
            for (int j = 0; j < k && gesetzt < n; ++j, ++gesetzt) {
                const double quer = (j - (k - 1) / 2.0) * r * 1.7 + z.zwischen(-0.2, 0.2) * r;
                beeren.push_back({mitte + d * (s + z.zwischen(-0.2, 0.2) * r) + nn * quer,
                                  mitte + d * s, r * z.zwischen(0.9, 1.05)});
            }
        }
    } else if (form == u"dolde") {
        // Holunder: Doldenstrahlen tragen kleine Büschel schwarzer Beeren auf roten Stielchen.
        stiel(p, a, mitte, e, std::max(1.5, r * 0.5), sf, false);
        const double weite = b.zahl(QStringLiteral("weite"), r * 14);
        const int strahlen = 5;
        QPen stielStift(sf, std::max(0.8, r * 0.3));
        stielStift.setCapStyle(Qt::RoundCap);
        for (int i = 0; i < strahlen; ++i) {
            const double wi = 200 + 140.0 * i / (strahlen - 1) + z.zwischen(-6, 6);
            const QPointF s1 = polar(e, weite * z.zwischen(0.55, 0.7), wi);
            p.setPen(stielStift);
            p.drawLine(e, s1);
            for (int j = -1; j <= 1; ++j) {
                const QPointF s2 = polar(s1, weite * z.zwischen(0.25, 0.4), wi + j * 28);
                p.setPen(QPen(sf, std::max(0.6, r * 0.22)));
                p.drawLine(s1, s2);
                const int je = std::max(3, n / (strahlen * 3));
                for (int k = 0; k < je; ++k) {
                    const QPointF q = polar(s2, r * z.zwischen(1.2, 2.6), z.zwischen(0, 360));
                    beeren.push_back({q, s2, r * z.zwischen(0.85, 1.05)});
                }
            }
        }
    } else if (form == u"dicht") {
        // Sanddorn: die Beeren sitzen dicht gedrängt rings um den Zweig, dazwischen Dornen.
        stiel(p, a, mitte, e, std::max(2.0, r * 0.55), sf, false);
        if (b.hat(QStringLiteral("dornen"))) {
            for (int i = 0; i < 7; ++i) {
                const double t = 0.1 + 0.85 * i / 6;
                const QPointF q = bezier(a, mitte, e, t);
                const QPointF d = tangente(a, mitte, e, t);
                const QPointF nn = senkrecht(d) * ((i % 2) ? 1.0 : -1.0);
                const double l = std::hypot(d.x(), d.y());
                const QPointF spitze = q + nn * (r * 2.6) + d / l * (r * 1.2);
                QPainterPath dorn(q + d / l * (r * 0.4));
                dorn.lineTo(spitze);
                dorn.lineTo(q - d / l * (r * 0.4));
                dorn.closeSubpath();
                flaeche(p, dorn, sf.darker(110), r * 0.06, 0.3);
            }
        }
        for (int i = 0; i < n; ++i) {
            const double t = 0.08 + 0.8 * z.eins();
            const QPointF q = bezier(a, mitte, e, t);
            const QPointF nn = senkrecht(tangente(a, mitte, e, t));
            beeren.push_back({q + nn * (r * z.zwischen(-1.1, 1.1)), q, r * z.zwischen(0.85, 1.05)});
        }
    } else {
        b.fehler(QStringLiteral("Traubenform „%1“ unbekannt").arg(form));
    }
    std::stable_sort(beeren.begin(), beeren.end(),
                     [](const Beere& x, const Beere& y) { return x.m.y() < y.m.y(); });
    const bool rest = b.hat(QStringLiteral("kelchrest"));
    const bool adern = b.hat(QStringLiteral("adern"));
    for (const Beere& be : beeren) {
        if (form == u"rispe" || form == u"dolde") {
            QPainterPath st(be.ansatz);
            st.lineTo(be.m);
            linie(p, st, sf, std::max(0.5, r * 0.15));
        }
        const double ff = z.zwischen(-0.06, 0.06);
        const QColor ton = ff > 0 ? f.lighter(100 + int(ff * 200)) : f.darker(100 - int(ff * 200));
        if (form == u"dicht") {
            p.save();
            p.translate(be.m);
            p.scale(1.0, 1.2);
            beere(p, QPointF(0, 0), be.r, ton, glanz, reif);
            p.restore();
        } else {
            beere(p, be.m, be.r, ton, glanz, reif);
        }
        if (adern) {
            // Durchscheinende Johannisbeere: feine helle Längsadern.
            for (int s : {-1, 1}) {
                QPainterPath ad(be.m + QPointF(0, -be.r * 0.85));
                ad.quadTo(be.m + QPointF(s * be.r * 0.55, 0), be.m + QPointF(0, be.r * 0.85));
                linie(p, ad, mitDeckkraft(Qt::white, 0.22), be.r * 0.07);
            }
        }
        if (rest) {
            p.setPen(QPen(f.darker(250), be.r * 0.1));
            p.setBrush(f.darker(220));
            p.drawEllipse(be.m + QPointF(be.r * 0.1, be.r * 0.55), be.r * 0.2, be.r * 0.14);
        }
    }
}

}  // namespace

Befehlstabelle speisenbefehle() {
    return {
        {QStringLiteral("schatten"), schattenBefehl}, {QStringLiteral("tisch"), tischBefehl},
        {QStringLiteral("frucht"), fruchtBefehl},     {QStringLiteral("schnitt"), schnittBefehl},
        {QStringLiteral("traube"), traubeBefehl},
    };
}

}  // namespace Bildwerk
