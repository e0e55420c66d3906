// Kleine Motive der Jahreszeiten für die Monatsbilder: sie müssen schon bei 50 Bildpunkten
// deutlich sein, darum kräftige Formen und wenige Einzelheiten.
#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include "Pflanzenteile.h"
#include "Speisen.h"
#include "SpeisenTeile.h"

namespace Bildwerk {

using namespace Speise;

namespace {

void schneestern(QPainter& p, QPointF m, double g, const QColor& f) {
    QPainterPath s;
    for (int i = 0; i < 6; ++i) {
        const double w = 90 + 60 * i;
        s.moveTo(m);
        s.lineTo(polar(m, g, w));
        for (double t : {0.45, 0.72}) {
            const QPointF a = polar(m, g * t, w);
            s.moveTo(a);
            s.lineTo(polar(a, g * 0.3 * (1.1 - t), w + 45));
            s.moveTo(a);
            s.lineTo(polar(a, g * 0.3 * (1.1 - t), w - 45));
        }
    }
    linie(p, s, f.darker(135), g * 0.16);
    linie(p, s, f, g * 0.09);
    QPainterPath mitte;
    for (int i = 0; i < 6; ++i) {
        const QPointF q = polar(m, g * 0.16, 90 + 60 * i);
        i == 0 ? mitte.moveTo(q) : mitte.lineTo(q);
    }
    mitte.closeSubpath();
    flaeche(p, mitte, f, g * 0.03, 0.3);
}

// Hängende Blüte am Stielende: drei weiße Blütenblätter, innen grün gezeichnet.
void schneegloeckchen(QPainter& p, QPointF m, double g, const QColor& f) {
    QPainterPath fruchtknoten;
    fruchtknoten.addEllipse(m + QPointF(0, g * 0.05), g * 0.1, g * 0.13);
    flaeche(p, fruchtknoten, QColor(0x6c, 0xa0, 0x48), g * 0.02, 0.4);
    for (int s : {-1, 0, 1}) {
        QPainterPath b(m + QPointF(0, g * 0.12));
        const double x = s * g * 0.32;
        b.cubicTo(m + QPointF(x - g * 0.18, g * 0.35), m + QPointF(x * 1.2 - g * 0.12, g * 0.9),
                  m + QPointF(x * 1.1, g * 1.0));
        b.cubicTo(m + QPointF(x * 1.2 + g * 0.12, g * 0.9), m + QPointF(x + g * 0.18, g * 0.35),
                  m + QPointF(0, g * 0.12));
        if (s != 0) flaeche(p, b, f, g * 0.03, 0.6);
    }
    QPainterPath innen(m + QPointF(-g * 0.12, g * 0.4));
    innen.quadTo(m + QPointF(0, g * 0.9), m + QPointF(g * 0.12, g * 0.4));
    innen.closeSubpath();
    flaeche(p, innen, QColor(0xe8, 0xf0, 0xe0), g * 0.02, 0.3);
    QPainterPath mitte(m + QPointF(0, g * 0.12));
    mitte.cubicTo(m + QPointF(-g * 0.2, g * 0.4), m + QPointF(-g * 0.1, g * 0.9),
                  m + QPointF(0, g * 1.02));
    mitte.cubicTo(m + QPointF(g * 0.1, g * 0.9), m + QPointF(g * 0.2, g * 0.4),
                  m + QPointF(0, g * 0.12));
    flaeche(p, mitte, f, g * 0.03, 0.7);
}

// Eine runde Glocke mit zurückgebogenem Saum (Maiglöckchen), hängend.
void maigloeckchen(QPainter& p, QPointF m, double g, const QColor& f) {
    QPainterPath glocke(m);
    glocke.cubicTo(m + QPointF(-g * 0.55, 0), m + QPointF(-g * 0.5, g * 0.6),
                   m + QPointF(-g * 0.55, g * 0.75));
    for (int i = 0; i < 6; ++i) {
        const double x0 = -g * 0.55 + i * g * 0.22;
        glocke.quadTo(m + QPointF(x0 + g * 0.11, g * (i % 2 ? 0.82 : 0.92)),
                      m + QPointF(x0 + g * 0.22, g * 0.75));
    }
    glocke.cubicTo(m + QPointF(g * 0.5, g * 0.6), m + QPointF(g * 0.55, 0), m);
    glocke.closeSubpath();
    koerper(p, glocke, f, g * 0.05, 0.5);
}

void kaetzchen(QPainter& p, QPointF m, double g, const QColor& f, Zufall& z) {
    // Haselkätzchen hängen als Walzen aus vielen kleinen Schuppen.
    QPainterPath w;
    w.addRoundedRect(QRectF(m.x() - g * 0.14, m.y(), g * 0.28, g), g * 0.14, g * 0.14);
    walze(p, w, f, m, m + QPointF(0, g), g * 0.03, 0.2);
    p.save();
    p.setClipPath(w);
    for (int i = 0; i < 9; ++i) {
        for (int s = -1; s <= 1; ++s) {
            const QPointF q = m + QPointF(s * g * 0.1 + (i % 2) * g * 0.05, g * (0.08 + 0.1 * i));
            QPainterPath sch(q + QPointF(-g * 0.06, 0));
            sch.quadTo(q + QPointF(0, g * 0.08), q + QPointF(g * 0.06, 0));
            linie(p, sch, mitDeckkraft(f.darker(150), 0.7), g * 0.025);
        }
    }
    p.restore();
    Q_UNUSED(z);
}

void sonne(QPainter& p, QPointF m, double g, const QColor& f) {
    QRadialGradient schein(m, g * 2.0);
    schein.setColorAt(0, mitDeckkraft(f, 0.55));
    schein.setColorAt(1, mitDeckkraft(f, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(schein);
    p.drawEllipse(m, g * 2.0, g * 2.0);
    for (int i = 0; i < 12; ++i) {
        const double w = 30.0 * i;
        QPainterPath strahl(polar(m, g * 1.15, w - 9));
        strahl.lineTo(polar(m, g * (i % 2 ? 1.55 : 1.75), w));
        strahl.lineTo(polar(m, g * 1.15, w + 9));
        strahl.closeSubpath();
        flaeche(p, strahl, f, 0, 0.3);
    }
    QPainterPath scheibe;
    scheibe.addEllipse(m, g, g);
    koerper(p, scheibe, f, g * 0.04, 0.4);
}

void sonnenblume(QPainter& p, QPointF m, double g, const QColor& f, const QColor& mitte) {
    for (int lage = 0; lage < 2; ++lage) {
        for (int i = 0; i < 18; ++i) {
            const double w = 10.0 * lage + 20.0 * i;
            p.save();
            p.translate(m);
            p.rotate(-w);
            QPainterPath b(QPointF(g * 0.45, 0));
            b.cubicTo(g * 0.6, -g * 0.2, g * 0.95, -g * 0.12, g * 1.05, 0);
            b.cubicTo(g * 0.95, g * 0.12, g * 0.6, g * 0.2, g * 0.45, 0);
            flaeche(p, b, lage ? f : f.darker(112), g * 0.02, 0.4);
            p.restore();
        }
    }
    QPainterPath scheibe;
    scheibe.addEllipse(m, g * 0.52, g * 0.52);
    koerper(p, scheibe, mitte, g * 0.03, 0.1);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        // Die Kerne stehen in Spiralen: goldener Winkel.
        const double r = g * 0.48 * std::sqrt((i + 0.5) / 60.0);
        const QPointF q = polar(m, r, i * 137.5);
        p.setBrush(mitte.darker(150));
        p.drawEllipse(q, g * 0.03, g * 0.03);
    }
}

void rose(QPainter& p, QPointF m, double g, const QColor& f) {
    // Außen breite Blütenblätter, innen eng gewickelte Bögen.
    for (int i = 0; i < 5; ++i) {
        const double w = 90 + 72 * i + 20;
        p.save();
        p.translate(m);
        p.rotate(-w);
        QPainterPath b(QPointF(0, 0));
        b.cubicTo(g * 0.2, -g * 0.75, g * 1.1, -g * 0.55, g * 1.0, 0);
        b.cubicTo(g * 1.1, g * 0.55, g * 0.2, g * 0.75, 0, 0);
        QRadialGradient v(QPointF(0, 0), g);
        v.setColorAt(0, f.darker(150));
        v.setColorAt(0.6, f);
        v.setColorAt(1, mische(f, Qt::white, 0.25));
        p.setBrush(v);
        p.setPen(QPen(f.darker(170), g * 0.04));
        p.drawPath(b);
        p.restore();
    }
    QPainterPath kern;
    kern.addEllipse(m, g * 0.55, g * 0.5);
    koerper(p, kern, f, g * 0.04, 0.2);
    for (int i = 0; i < 4; ++i) {
        const double r = g * (0.45 - 0.1 * i);
        QPainterPath bogen;
        bogen.arcMoveTo(QRectF(m.x() - r, m.y() - r * 0.9, 2 * r, 1.8 * r), 200 + 70 * i);
        bogen.arcTo(QRectF(m.x() - r, m.y() - r * 0.9, 2 * r, 1.8 * r), 200 + 70 * i, 230);
        linie(p, bogen, f.darker(175), g * 0.06);
        linie(p, bogen.translated(g * 0.03, g * 0.03), mische(f, Qt::white, 0.3), g * 0.03);
    }
}

void ahorn(QPainter& p, QPointF m, double g, double winkel, const QColor& f) {
    // Handförmig mit fünf spitzen Lappen; der Stiel zeigt nach unten.
    p.save();
    p.translate(m);
    p.rotate(90 - winkel);
    QPainterPath b(QPointF(0, g * 0.15));
    const double lappen[5] = {-155, -122, -90, -58, -25};
    const double laenge[5] = {0.6, 0.88, 1.0, 0.88, 0.6};
    // Lappenwinkel in Bildkoordinaten (nach oben = -90).
    for (int i = 0; i < 5; ++i) {
        const double w = lappen[i] * pi / 180;
        const double l = g * laenge[i];
        const QPointF spitze(std::cos(w) * l, std::sin(w) * l);
        const double wl = w - 0.27, wr = w + 0.27;
        const QPointF links(std::cos(wl) * l * 0.62, std::sin(wl) * l * 0.62);
        const QPointF rechts(std::cos(wr) * l * 0.62, std::sin(wr) * l * 0.62);
        b.lineTo(links);
        b.lineTo(links + (spitze - links) * 0.5 +
                 QPointF(std::cos(wl - 1.2), std::sin(wl - 1.2)) * (l * 0.1));
        b.lineTo(spitze);
        b.lineTo(rechts + (spitze - rechts) * 0.5 +
                 QPointF(std::cos(wr + 1.2), std::sin(wr + 1.2)) * (l * 0.1));
        b.lineTo(rechts);
        if (i < 4) {
            const double wm = (lappen[i] + lappen[i + 1]) / 2 * pi / 180;
            b.lineTo(std::cos(wm) * g * 0.3, std::sin(wm) * g * 0.3);
        }
    }
    b.closeSubpath();
    b.setFillRule(Qt::WindingFill);
    flaeche(p, b, f, g * 0.03, 0.5);
    for (int i = 0; i < 5; ++i) {
        const double w = lappen[i] * pi / 180;
        QPainterPath n(QPointF(0, g * 0.1));
        n.lineTo(std::cos(w) * g * laenge[i] * 0.85, std::sin(w) * g * laenge[i] * 0.85);
        linie(p, n, mitDeckkraft(f.darker(150), 0.7), g * 0.03);
    }
    QPainterPath st(QPointF(0, g * 0.1));
    st.quadTo(g * 0.05, g * 0.35, g * 0.02, g * 0.5);
    linie(p, st, f.darker(140), g * 0.05);
    p.restore();
}

// Kahler Baum: der Stamm teilt sich immer wieder in zwei dünnere Äste.
void baum(QPainter& p, QPointF fuss, double g, const QColor& f, Zufall& z) {
    const std::function<void(QPointF, double, double, int)> ast = [&](QPointF a, double l, double w,
                                                                      int tiefe) {
        const QPointF e = polar(a, l, w);
        QPainterPath s(a);
        s.quadTo(polar(a, l * 0.5, w + z.zwischen(-8, 8)), e);
        linie(p, s, f, g * 0.05 * std::pow(0.62, 5 - tiefe) + 0.25);
        if (tiefe == 0) return;
        ast(e, l * z.zwischen(0.65, 0.8), w + z.zwischen(18, 34), tiefe - 1);
        ast(e, l * z.zwischen(0.65, 0.8), w - z.zwischen(18, 34), tiefe - 1);
    };
    QPainterPath stamm(fuss + QPointF(-g * 0.07, 0));
    stamm.lineTo(fuss + QPointF(-g * 0.035, -g * 0.4));
    stamm.lineTo(fuss + QPointF(g * 0.035, -g * 0.4));
    stamm.lineTo(fuss + QPointF(g * 0.07, 0));
    stamm.closeSubpath();
    flaeche(p, stamm, f, 0, 0.2);
    ast(fuss + QPointF(0, -g * 0.38), g * 0.3, 90 + z.zwischen(-20, -8), 4);
    ast(fuss + QPointF(0, -g * 0.38), g * 0.3, 90 + z.zwischen(8, 20), 4);
}

void nebel(QPainter& p, QPointF m, double g, const QColor& f) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        const QPointF c = m + QPointF((i % 2 ? 0.3 : -0.3) * g, (i - 1.5) * g * 0.35);
        QLinearGradient v(c + QPointF(-g * 1.6, 0), c + QPointF(g * 1.6, 0));
        v.setColorAt(0, mitDeckkraft(f, 0));
        v.setColorAt(0.5, mitDeckkraft(f, 0.7));
        v.setColorAt(1, mitDeckkraft(f, 0));
        p.setBrush(v);
        p.drawRoundedRect(QRectF(c.x() - g * 1.6, c.y() - g * 0.08, g * 3.2, g * 0.16), g * 0.08,
                          g * 0.08);
    }
}

void kerze(QPainter& p, QPointF fuss, double g, const QColor& f) {
    const QPointF docht = fuss + QPointF(0, -g);
    QRadialGradient schein(docht + QPointF(0, -g * 0.15), g * 0.9);
    schein.setColorAt(0, QColor(0xff, 0xe8, 0x90, 170));
    schein.setColorAt(1, QColor(0xff, 0xe8, 0x90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(schein);
    p.drawEllipse(docht + QPointF(0, -g * 0.15), g * 0.9, g * 0.9);
    QPainterPath koerperWeg;
    koerperWeg.addRoundedRect(QRectF(fuss.x() - g * 0.16, docht.y(), g * 0.32, g), g * 0.04,
                              g * 0.04);
    walze(p, koerperWeg, f, docht, fuss, g * 0.025, 0.4);
    QPainterPath flamme(docht + QPointF(0, -g * 0.05));
    flamme.cubicTo(docht + QPointF(-g * 0.14, -g * 0.12), docht + QPointF(-g * 0.05, -g * 0.3),
                   docht + QPointF(0, -g * 0.42));
    flamme.cubicTo(docht + QPointF(g * 0.05, -g * 0.3), docht + QPointF(g * 0.14, -g * 0.12),
                   docht + QPointF(0, -g * 0.05));
    QRadialGradient v(docht + QPointF(0, -g * 0.1), g * 0.3);
    v.setColorAt(0, QColor(0xff, 0xff, 0xe0));
    v.setColorAt(0.5, QColor(0xff, 0xd2, 0x40));
    v.setColorAt(1, QColor(0xf0, 0x80, 0x20));
    p.setBrush(v);
    p.drawPath(flamme);
}

void tanne(QPainter& p, QPointF a, double g, double winkel, const QColor& f) {
    // Zweig mit dichten, kurzen Nadeln zu beiden Seiten.
    const QPointF e = polar(a, g, winkel);
    QPainterPath achse(a);
    achse.lineTo(e);
    linie(p, achse, QColor(0x6a, 0x4a, 0x2a), g * 0.05);
    QPen nadel(f, g * 0.035);
    nadel.setCapStyle(Qt::RoundCap);
    for (int i = 0; i < 26; ++i) {
        const double t = 0.04 + 0.96 * i / 26.0;
        const QPointF q = a + (e - a) * t;
        for (int s : {-1, 1}) {
            const double l = g * 0.2 * (1.05 - 0.35 * t);
            p.setPen(i % 2 ? nadel : QPen(f.darker(125), g * 0.035, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(q, polar(q, l, winkel + s * 55));
        }
    }
}

// Ein Stück Honigwabe: sechseckige Zellen, mit Honig gefüllt und zum Teil verdeckelt.
void wabe(QPainter& p, QPointF m, double g, const QColor& f, Zufall& z) {
    const double r = g * 0.16;
    const double dx = r * std::sqrt(3.0), dy = r * 1.5;
    QPainterPath stueck;
    stueck.addRoundedRect(QRectF(m.x() - g, m.y() - g * 0.55, 2 * g, g * 1.1), g * 0.12, g * 0.12);
    flaeche(p, stueck, f.darker(115), g * 0.02, 0.4);
    p.save();
    p.setClipPath(stueck);
    for (int zeile = -4; zeile <= 4; ++zeile) {
        for (int s = -7; s <= 7; ++s) {
            const QPointF c = m + QPointF(s * dx + (zeile % 2 ? dx / 2 : 0), zeile * dy);
            QPainterPath zelle;
            for (int k = 0; k < 6; ++k) {
                const QPointF q = polar(c, r * 0.86, 90 + 60 * k);
                k == 0 ? zelle.moveTo(q) : zelle.lineTo(q);
            }
            zelle.closeSubpath();
            const bool deckel = z.eins() < 0.3;
            const QColor ton = deckel ? mische(f, QColor(0xf4, 0xe0, 0xa0), 0.6) : f;
            QRadialGradient v(c + QPointF(-r * 0.3, -r * 0.3), r);
            v.setColorAt(0, mische(ton, Qt::white, 0.45));
            v.setColorAt(1, ton.darker(115));
            p.setBrush(v);
            p.setPen(QPen(mische(f, QColor(0xf8, 0xe8, 0xb0), 0.5), r * 0.18));
            p.drawPath(zelle);
        }
    }
    p.restore();
}

void motivBefehl(Leinwand& leinwand, const Befehl& b) {
    QPainter& p = leinwand.p;
    const QString form = b.text(0);
    const QPointF m = punkt(b, 1);
    const double g = b.zahl(3);
    const QColor f = b.farbe(4);
    const double winkel = b.zahl(QStringLiteral("winkel"), 90);
    Zufall z = zufallFuer(b);
    if (form == u"schneestern")
        schneestern(p, m, g, f);
    else if (form == u"schneegloeckchen")
        schneegloeckchen(p, m, g, f);
    else if (form == u"maigloeckchen")
        maigloeckchen(p, m, g, f);
    else if (form == u"kaetzchen")
        kaetzchen(p, m, g, f, z);
    else if (form == u"sonne")
        sonne(p, m, g, f);
    else if (form == u"sonnenblume")
        sonnenblume(p, m, g, f, b.farbe(QStringLiteral("mitte"), QColor(0x6a, 0x42, 0x1e)));
    else if (form == u"rose")
        rose(p, m, g, f);
    else if (form == u"ahorn")
        ahorn(p, m, g, winkel, f);
    else if (form == u"baum")
        baum(p, m, g, f, z);
    else if (form == u"nebel")
        nebel(p, m, g, f);
    else if (form == u"kerze")
        kerze(p, m, g, f);
    else if (form == u"tanne")
        tanne(p, m, g, winkel, f);
    else if (form == u"wabe")
        wabe(p, m, g, f, z);
    else
        b.fehler(QStringLiteral("Motiv „%1“ unbekannt").arg(form));
}

}  // namespace

Befehlstabelle motivbefehle() {
    return {
        {QStringLiteral("motiv"), motivBefehl},
    };
}

}  // namespace Bildwerk
