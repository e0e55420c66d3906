// Gefäße mit Inhalt, Löffel, Brot und Hefe.
#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <cmath>

#include "Speisen.h"
#include "SpeisenTeile.h"

namespace Bildwerk {

using namespace Speise;

namespace {

QPainterPath ellipse(QPointF m, double rx, double ry) {
    QPainterPath e;
    e.addEllipse(m, rx, ry);
    return e;
}

// Oberfläche des Inhalts: Brei mit Flocken, Kraut in feinen Streifen, glatte Flüssigkeit.
void inhalt(QPainter& p, const QPainterPath& flaecheWeg, const QColor& f, const QString& textur,
            Zufall& z) {
    const QRectF r = flaecheWeg.boundingRect();
    QRadialGradient g(r.center() + QPointF(-r.width() * 0.15, -r.height() * 0.2), r.width() * 0.6);
    g.setColorAt(0, mische(f, Qt::white, 0.3));
    g.setColorAt(0.7, f);
    g.setColorAt(1, f.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(flaecheWeg);
    p.save();
    p.setClipPath(flaecheWeg, Qt::IntersectClip);
    const double w = r.width();
    if (textur == u"brei") {
        for (int i = 0; i < 140; ++i) {
            const QPointF q(z.zwischen(r.left(), r.right()), z.zwischen(r.top(), r.bottom()));
            const QColor ton = z.eins() < 0.5 ? f.darker(112) : mische(f, Qt::white, 0.35);
            p.setBrush(mitDeckkraft(ton, 0.8));
            p.setPen(QPen(mitDeckkraft(f.darker(140), 0.35), w * 0.002));
            p.drawEllipse(q, w * z.zwischen(0.012, 0.024), w * z.zwischen(0.008, 0.014));
        }
    } else if (textur == u"kraut") {
        for (int i = 0; i < 160; ++i) {
            const QPointF q(z.zwischen(r.left(), r.right()), z.zwischen(r.top(), r.bottom()));
            const double a = z.zwischen(0, 2 * pi), l = w * z.zwischen(0.05, 0.12);
            QPainterPath s(q);
            s.quadTo(q + QPointF(std::cos(a + 0.8) * l * 0.5, std::sin(a + 0.8) * l * 0.3),
                     q + QPointF(std::cos(a) * l, std::sin(a) * l * 0.5));
            const QColor ton = z.eins() < 0.4 ? f.darker(118) : mische(f, Qt::white, 0.4);
            linie(p, s, mitDeckkraft(f.darker(150), 0.5), w * 0.011);
            linie(p, s, ton, w * 0.007);
        }
        for (int i = 0; i < 14; ++i) {
            const QPointF q(z.zwischen(r.left(), r.right()), z.zwischen(r.top(), r.bottom()));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x5a, 0x44, 0x28));
            p.drawEllipse(q, w * 0.008, w * 0.004);
        }
    } else if (textur == u"senf") {
        for (int i = 0; i < 3; ++i) {
            QPainterPath s(r.center() + QPointF(-w * 0.3 + i * w * 0.1, 0));
            s.quadTo(r.center() + QPointF(0, -r.height() * (0.3 - i * 0.1)),
                     r.center() + QPointF(w * 0.3 - i * w * 0.1, 0));
            linie(p, s, mitDeckkraft(Qt::white, 0.3), w * 0.02);
            linie(p, s.translated(0, w * 0.015), mitDeckkraft(f.darker(130), 0.4), w * 0.012);
        }
    }
    p.restore();
    glanzlicht(p, r.center() + QPointF(-r.width() * 0.2, -r.height() * 0.15), r.width() * 0.18,
               r.height() * 0.16, textur == u"fluessig" || textur == u"honig" ? 0.55 : 0.25);
}

void glanzstreifen(QPainter& p, QPointF oben, QPointF unten, double breite, double deckkraft) {
    QPen stift(mitDeckkraft(Qt::white, deckkraft), breite);
    stift.setCapStyle(Qt::RoundCap);
    p.setPen(stift);
    p.drawLine(oben, unten);
}

// Gefäß; x y ist die Mitte des oberen Randes.
void gefaessBefehl(Leinwand& leinwand, const Befehl& b) {
    QPainter& p = leinwand.p;
    const QString form = b.text(0);
    const QPointF m = punkt(b, 1);
    const double w = b.zahl(3), h = b.zahl(4);
    const QColor f = b.farbe(5);
    const QColor inh = b.farbe(QStringLiteral("inhalt"), QColor());
    // Das Band umläuft nur Töpfchen und Krug; bei anderen Formen ist es ein Fehler der
    // Beschreibung, weil es ungelesen bleibt.
    const bool mitBand = form == u"toepfchen" || form == u"krug";
    const QColor band = mitBand ? b.farbe(QStringLiteral("band"), QColor()) : QColor();
    const QString textur = b.wort(QStringLiteral("textur"), QStringLiteral("fluessig"),
                                  woerter("fluessig brei kraut senf honig"));
    const double fuell = b.zahl(QStringLiteral("fuellung"), 0.85);
    const double ry = w * b.zahl(QStringLiteral("neigung"), 0.2) / 2;
    const double rx = w / 2;
    Zufall z = zufallFuer(b);
    const double rand = std::max(0.7, w / 150);

    if (form == u"schale" || form == u"teller") {
        // Schale: Rand als Ellipse, der Bauch darunter, innen der Inhalt.
        const double tiefe = form == u"teller" ? h * 0.5 : h;
        QPainterPath bauch(m + QPointF(-rx, 0));
        bauch.cubicTo(m + QPointF(-rx, tiefe * 0.7), m + QPointF(-rx * 0.5, tiefe),
                      m + QPointF(0, tiefe));
        bauch.cubicTo(m + QPointF(rx * 0.5, tiefe), m + QPointF(rx, tiefe * 0.7),
                      m + QPointF(rx, 0));
        bauch.arcTo(QRectF(m.x() - rx, m.y() - ry, w, 2 * ry), 0, -180);
        bauch.closeSubpath();
        const QPainterPath fuss = ellipse(m + QPointF(0, tiefe * 0.98), rx * 0.35, ry * 0.3);
        flaeche(p, fuss, f.darker(115), rand, 0.3);
        koerper(p, bauch, f, rand, 0.35);
        const QPainterPath oeffnung = ellipse(m, rx, ry);
        flaeche(p, oeffnung, f.darker(118), rand, -0.8);
        if (inh.isValid()) {
            const QPainterPath ober =
                ellipse(m + QPointF(0, ry * (1 - fuell) * 1.2), rx * 0.93, ry * 0.88);
            p.save();
            p.setClipPath(oeffnung);
            inhalt(p, ober, inh, textur, z);
            p.restore();
        }
        QPainterPath lippe = oeffnung;
        linie(p, lippe, mische(f, Qt::white, 0.45), rand * 2.2);
        linie(p, lippe, mitDeckkraft(randVon(f), 0.6), rand * 0.6);
        return;
    }
    if (form == u"glas" || form == u"glastopf") {
        const bool topf = form == u"glastopf";
        const double unten = topf ? rx * 0.98 : rx * 0.84;
        QPainterPath koerperWeg(m + QPointF(-rx, 0));
        if (topf) {
            koerperWeg.lineTo(m + QPointF(-rx, h * 0.9));
            koerperWeg.quadTo(m + QPointF(-rx, h), m + QPointF(-rx * 0.8, h));
            koerperWeg.lineTo(m + QPointF(rx * 0.8, h));
            koerperWeg.quadTo(m + QPointF(rx, h), m + QPointF(rx, h * 0.9));
        } else {
            koerperWeg.lineTo(m + QPointF(-unten, h));
            koerperWeg.arcTo(QRectF(m.x() - unten, m.y() + h - ry * 0.85, 2 * unten, ry * 1.7), 180,
                             180);
        }
        koerperWeg.lineTo(m + QPointF(rx, 0));
        koerperWeg.arcTo(QRectF(m.x() - rx, m.y() - ry, w, 2 * ry), 0, 180);
        koerperWeg.closeSubpath();
        // Das Glas selbst: kaum Farbe, nur Tönung und Lichter.
        p.setPen(Qt::NoPen);
        p.setBrush(mitDeckkraft(f, 0.35));
        p.drawPath(koerperWeg);
        if (inh.isValid()) {
            const double pegel = h * (1 - fuell);
            const double breiteOben = rx - (rx - unten) * (pegel / h);
            QPainterPath fl(m + QPointF(-breiteOben * 0.96, pegel));
            fl.lineTo(m + QPointF(-unten * 0.96, h - ry * 0.2));
            if (topf) {
                fl.lineTo(m + QPointF(-rx * 0.78, h - rand * 2));
                fl.lineTo(m + QPointF(rx * 0.78, h - rand * 2));
            } else {
                fl.arcTo(
                    QRectF(m.x() - unten * 0.96, m.y() + h - ry * 0.95, 2 * unten * 0.96, ry * 1.5),
                    180, 180);
            }
            fl.lineTo(m + QPointF(breiteOben * 0.96, pegel));
            fl.closeSubpath();
            walze(p, fl, inh, m + QPointF(0, pegel), m + QPointF(0, h), 0, 0);
            if (textur == u"honig") {
                // Honig leuchtet innen, wo das Licht hindurchfällt.
                QRadialGradient leuchten(m + QPointF(rx * 0.15, h * 0.55), rx * 0.8);
                leuchten.setColorAt(0, mitDeckkraft(QColor(0xff, 0xe6, 0x80), 0.7));
                leuchten.setColorAt(1, mitDeckkraft(QColor(0xff, 0xe6, 0x80), 0));
                p.setBrush(leuchten);
                p.drawPath(fl);
            }
            const QPainterPath ober = ellipse(m + QPointF(0, pegel), breiteOben * 0.96, ry * 0.9);
            inhalt(p, ober, mische(inh, Qt::white, 0.15), textur, z);
        }
        // Wand: Kante, zwei senkrechte Lichter, dicker Boden.
        QPen kante(mitDeckkraft(f.darker(170), 0.75), rand);
        p.setPen(kante);
        p.setBrush(Qt::NoBrush);
        p.drawPath(koerperWeg);
        glanzstreifen(p, m + QPointF(-rx * 0.72, h * 0.12), m + QPointF(-rx * 0.68, h * 0.85),
                      w * 0.05, 0.5);
        glanzstreifen(p, m + QPointF(rx * 0.75, h * 0.2), m + QPointF(rx * 0.7, h * 0.6), w * 0.02,
                      0.4);
        if (topf) {
            // Das Gewinde unter dem Rand zeigt das Schraubglas.
            for (double yy : {0.035, 0.07}) {
                QPainterPath gewinde;
                gewinde.arcMoveTo(QRectF(m.x() - rx, m.y() + h * yy - ry, w, 2 * ry), 180);
                gewinde.arcTo(QRectF(m.x() - rx, m.y() + h * yy - ry, w, 2 * ry), 180, 180);
                linie(p, gewinde, mitDeckkraft(f.darker(140), 0.6), rand * 1.6);
                linie(p, gewinde.translated(0, rand * 1.5), mitDeckkraft(Qt::white, 0.5), rand);
            }
        }
        const QPainterPath lippe = ellipse(m, rx, ry);
        linie(p, lippe, mitDeckkraft(f.darker(150), 0.8), rand * 1.4);
        linie(p, lippe.translated(0, rand), mitDeckkraft(Qt::white, 0.7), rand);
        if (!topf) {
            const QPainterPath boden =
                ellipse(m + QPointF(0, h - ry * 0.15), unten * 0.95, ry * 0.75);
            linie(p, boden, mitDeckkraft(Qt::white, 0.5), rand * 2);
        }
        return;
    }
    if (form == u"toepfchen" || form == u"krug") {
        // Bauchiges Steingutgefäß; der Krug hat Henkel und Ausguss.
        const bool krug = form == u"krug";
        if (krug) {
            QPainterPath henkel(m + QPointF(rx * 0.85, h * 0.15));
            henkel.cubicTo(m + QPointF(rx * 1.7, h * 0.1), m + QPointF(rx * 1.6, h * 0.7),
                           m + QPointF(rx * 0.9, h * 0.75));
            linie(p, henkel, randVon(f), w * 0.14);
            linie(p, henkel, f, w * 0.1);
            linie(p, henkel.translated(-w * 0.01, -w * 0.015), mitDeckkraft(Qt::white, 0.4),
                  w * 0.025);
        }
        const double bauchig = krug ? 1.32 : 1.12;
        QPainterPath k(m + QPointF(-rx, 0));
        if (krug) {
            k.cubicTo(m + QPointF(-rx * 0.9, h * 0.2), m + QPointF(-rx * bauchig, h * 0.45),
                      m + QPointF(-rx * 1.05, h * 0.85));
        } else {
            k.cubicTo(m + QPointF(-rx * bauchig, h * 0.2), m + QPointF(-rx * bauchig, h * 0.7),
                      m + QPointF(-rx * 0.95, h * 0.95));
        }
        k.quadTo(m + QPointF(0, h * 1.04),
                 m + QPointF(krug ? rx * 1.05 : rx * 0.95, h * (krug ? 0.85 : 0.95)));
        if (krug) {
            k.cubicTo(m + QPointF(rx * bauchig, h * 0.45), m + QPointF(rx * 0.9, h * 0.2),
                      m + QPointF(rx, 0));
        } else {
            k.cubicTo(m + QPointF(rx * bauchig, h * 0.7), m + QPointF(rx * bauchig, h * 0.2),
                      m + QPointF(rx, 0));
        }
        k.arcTo(QRectF(m.x() - rx, m.y() - ry, w, 2 * ry), 0, -180);
        k.closeSubpath();
        koerper(p, k, f, rand, 0.45);
        if (band.isValid()) {
            p.save();
            p.setClipPath(k);
            for (double yy : {0.25, 0.33}) {
                QPainterPath s(m + QPointF(-rx * 1.5, h * yy));
                s.quadTo(m + QPointF(0, h * yy + ry * 0.9), m + QPointF(rx * 1.5, h * yy));
                linie(p, s, band, h * 0.04);
            }
            p.restore();
        }
        const QPainterPath oeffnung = ellipse(m, rx, ry);
        flaeche(p, oeffnung, f.darker(130), rand, -0.5);
        if (inh.isValid()) {
            p.save();
            p.setClipPath(oeffnung);
            inhalt(p, ellipse(m + QPointF(0, ry * 0.2), rx * 0.92, ry * 0.85), inh, textur, z);
            p.restore();
        }
        linie(p, oeffnung, mische(f, Qt::white, 0.4), rand * 2);
        if (krug) {
            // Ausguss links als kleine, hochgezogene Lippe am Rand.
            QPainterPath schnauze(m + QPointF(-rx * 0.8, -ry * 0.55));
            schnauze.quadTo(m + QPointF(-rx * 1.1, -ry * 0.9), m + QPointF(-rx * 1.22, -ry * 0.75));
            schnauze.quadTo(m + QPointF(-rx * 1.05, ry * 0.2), m + QPointF(-rx * 0.8, ry * 0.55));
            schnauze.quadTo(m + QPointF(-rx * 0.9, 0), m + QPointF(-rx * 0.8, -ry * 0.55));
            flaeche(p, schnauze, f, rand, 0.5);
        }
        return;
    }
    if (form == u"brett") {
        QPainterPath br;
        br.addRoundedRect(QRectF(m.x() - rx, m.y() - ry, w, 2 * ry), ry * 0.5, ry * 0.5);
        QPainterPath kante = br.translated(0, h);
        flaeche(p, kante, f.darker(125), rand, 0.3);
        QPainterPath seite;
        seite.addRect(QRectF(m.x() - rx + ry * 0.3, m.y(), w - ry * 0.6, h));
        flaeche(p, seite, f.darker(125), 0, 0.3);
        flaeche(p, br, f, rand, 0.4);
        p.save();
        p.setClipPath(br);
        for (int i = 0; i < 10; ++i) {
            const double yy = m.y() - ry + 2 * ry * z.eins();
            QPainterPath mas(QPointF(m.x() - rx, yy));
            mas.cubicTo(m.x() - rx * 0.3, yy + z.zwischen(-3, 3), m.x() + rx * 0.3,
                        yy + z.zwischen(-3, 3), m.x() + rx, yy + z.zwischen(-2, 2));
            linie(p, mas, mitDeckkraft(f.darker(140), 0.3), rand * 0.8);
        }
        p.restore();
        return;
    }
    b.fehler(QStringLiteral("Gefäßform „%1“ unbekannt").arg(form));
}

// Löffel vom Griffende x y in Richtung winkel: honig (Honigheber) oder holz (Holzlöffel).
void loeffelBefehl(Leinwand& leinwand, const Befehl& b) {
    QPainter& p = leinwand.p;
    const QString form = b.wort(0, woerter("honig holz"));
    const QPointF a = punkt(b, 1);
    const double l = b.zahl(3);
    const QTransform basis = p.worldTransform();
    p.translate(a);
    p.rotate(-b.zahl(4));  // x zeigt zum Kopf
    const QColor f = b.farbe(5);
    const QColor honig = b.farbe(QStringLiteral("tropfen"), QColor());
    const double d = l * 0.05;
    QPainterPath griff;
    griff.addRoundedRect(QRectF(0, -d / 2, l * 0.72, d), d / 2, d / 2);
    walze(p, griff, f, QPointF(0, 0), QPointF(l, 0), d * 0.1, 0.4);
    if (form == u"honig") {
        // Gerillter Kopf, über und über mit Honig, ein Tropfen fällt.
        QPainterPath kopf;
        kopf.addRoundedRect(QRectF(l * 0.68, -d * 2.2, l * 0.32, d * 4.4), d * 1.2, d * 1.2);
        walze(p, kopf, f, QPointF(l * 0.68, 0), QPointF(l, 0), d * 0.1, 0.3);
        for (int i = 0; i < 5; ++i) {
            const double x = l * (0.72 + 0.06 * i);
            QPainterPath rille(QPointF(x, -d * 2.1));
            rille.lineTo(x, d * 2.1);
            linie(p, rille, f.darker(160), d * 0.45);
        }
        if (honig.isValid()) {
            QPainterPath h;
            h.addRoundedRect(QRectF(l * 0.66, -d * 2.4, l * 0.36, d * 4.1), d * 1.3, d * 1.3);
            p.setPen(Qt::NoPen);
            p.setBrush(mitDeckkraft(honig, 0.7));
            p.drawPath(h);
            // Der Faden fällt senkrecht nach unten, gleich wie der Löffel liegt.
            const QPointF s =
                basis.inverted().map(p.worldTransform().map(QPointF(l * 0.84, d * 1.5)));
            p.setWorldTransform(basis);
            QPainterPath faden(s);
            faden.cubicTo(s + QPointF(d * 0.3, l * 0.1), s + QPointF(-d * 0.2, l * 0.2),
                          s + QPointF(0, l * 0.28));
            linie(p, faden, mitDeckkraft(honig, 0.85), d * 0.6);
            QPainterPath tropfen;
            const QPointF t = s + QPointF(0, l * 0.33);
            tropfen.moveTo(t + QPointF(0, -d * 1.6));
            tropfen.cubicTo(t + QPointF(d * 0.4, -d * 0.6), t + QPointF(d * 1.0, d * 0.6),
                            t + QPointF(0, d * 0.9));
            tropfen.cubicTo(t + QPointF(-d * 1.0, d * 0.6), t + QPointF(-d * 0.4, -d * 0.6),
                            t + QPointF(0, -d * 1.6));
            koerper(p, tropfen, honig, d * 0.1, 0.8);
            glanzlicht(p, s, d * 2, d * 1, 0.4);
        }
    } else {
        QPainterPath kelle;
        kelle.addEllipse(QPointF(l * 0.84, 0), l * 0.16, d * 2.4);
        koerper(p, kelle, f, d * 0.1, 0.4);
        QPainterPath mulde;
        mulde.addEllipse(QPointF(l * 0.85, d * 0.1), l * 0.12, d * 1.7);
        flaeche(p, mulde, honig.isValid() ? honig : f.darker(115), 0, -0.4);
    }
}

// Brot, Teig und Hefewürfel.
void laibBefehl(Leinwand& leinwand, const Befehl& b) {
    QPainter& p = leinwand.p;
    const QString form = b.text(0);
    const QPointF m = punkt(b, 1);
    const double w = b.zahl(3), h = b.zahl(4);
    const QColor f = b.farbe(5);
    Zufall z = zufallFuer(b);
    const double rand = std::max(0.7, w / 150);
    if (form == u"brot") {
        QPainterPath laib(m + QPointF(-w * 0.5, h * 0.35));
        laib.cubicTo(m + QPointF(-w * 0.56, -h * 0.45), m + QPointF(-w * 0.2, -h * 0.55),
                     m + QPointF(0, -h * 0.55));
        laib.cubicTo(m + QPointF(w * 0.2, -h * 0.55), m + QPointF(w * 0.56, -h * 0.45),
                     m + QPointF(w * 0.5, h * 0.35));
        laib.quadTo(m + QPointF(0, h * 0.55), m + QPointF(-w * 0.5, h * 0.35));
        koerper(p, laib, f, rand, 0.25);
        p.save();
        p.setClipPath(laib);
        // Einschnitte mit hellerer, aufgerissener Krume.
        for (int i = 0; i < 4; ++i) {
            const QPointF c = m + QPointF(-w * 0.3 + i * w * 0.2, -h * 0.12);
            QPainterPath s(c + QPointF(-w * 0.08, h * 0.2));
            s.quadTo(c + QPointF(-w * 0.02, -h * 0.05), c + QPointF(w * 0.08, -h * 0.25));
            linie(p, s, mische(f, QColor(0xf4, 0xdc, 0xa8), 0.7), h * 0.07);
            linie(p, s.translated(w * 0.008, h * 0.02), mitDeckkraft(f.darker(150), 0.6), h * 0.02);
        }
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 70; ++i) {
            p.setBrush(mitDeckkraft(Qt::white, z.zwischen(0.2, 0.5)));
            p.drawEllipse(m + QPointF(z.zwischen(-0.45, 0.45) * w, z.zwischen(-0.5, 0.0) * h),
                          w * 0.006, w * 0.005);
        }
        p.restore();
        return;
    }
    if (form == u"hefe") {
        // Würfel: Deckfläche hell, Vorderseite, rechte Seite dunkler; krümelige Oberfläche.
        const double t = w * 0.32;  // Tiefe nach hinten oben
        const QPointF v = m + QPointF(-w / 2, -h / 2 + t * 0.5);
        QPainterPath vorne;
        vorne.addRoundedRect(QRectF(v, QSizeF(w, h)), w * 0.03, w * 0.03);
        QPainterPath oben;
        oben.moveTo(v);
        oben.lineTo(v + QPointF(t * 0.6, -t * 0.5));
        oben.lineTo(v + QPointF(w + t * 0.6, -t * 0.5));
        oben.lineTo(v + QPointF(w, 0));
        oben.closeSubpath();
        QPainterPath seite;
        seite.moveTo(v + QPointF(w, 0));
        seite.lineTo(v + QPointF(w + t * 0.6, -t * 0.5));
        seite.lineTo(v + QPointF(w + t * 0.6, h - t * 0.5 - w * 0.02));
        seite.lineTo(v + QPointF(w, h));
        seite.closeSubpath();
        flaeche(p, seite, f.darker(118), rand, 0.2);
        flaeche(p, vorne, f, rand, 0.3);
        flaeche(p, oben, mische(f, Qt::white, 0.2), rand, 0.2);
        // Ein abgebrochenes Eck vorn rechts zeigt die krümelige Bruchfläche.
        QPainterPath bruch;
        const QPointF e = v + QPointF(w, 0);
        bruch.moveTo(e + QPointF(-w * 0.28, 0));
        bruch.lineTo(e + QPointF(-w * 0.22, h * 0.1));
        bruch.lineTo(e + QPointF(-w * 0.12, h * 0.14));
        bruch.lineTo(e + QPointF(-w * 0.05, h * 0.3));
        bruch.lineTo(e + QPointF(0, h * 0.34));
        bruch.lineTo(e + QPointF(t * 0.6, -t * 0.5 + h * 0.2));
        bruch.lineTo(e + QPointF(t * 0.6 - w * 0.2, -t * 0.5));
        bruch.closeSubpath();
        flaeche(p, bruch, f.darker(108), rand * 0.8, 0.2);
        for (const QPainterPath& fl : {vorne, oben, seite, bruch}) {
            p.save();
            p.setClipPath(fl);
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 90; ++i) {
                const QRectF r = fl.boundingRect();
                const QPointF q(z.zwischen(r.left(), r.right()), z.zwischen(r.top(), r.bottom()));
                p.setBrush(mitDeckkraft(z.eins() < 0.5 ? f.darker(125) : f.lighter(118), 0.5));
                p.drawEllipse(q, w * 0.008, w * 0.006);
            }
            p.restore();
        }
        // Krümel davor.
        for (int i = 0; i < 9; ++i) {
            const QPointF q = m + QPointF(w * z.zwischen(0.2, 0.9),
                                          h * 0.5 + t * 0.3 + w * z.zwischen(0.02, 0.12));
            QPainterPath k = ellipse(q, w * z.zwischen(0.015, 0.035), w * z.zwischen(0.012, 0.025));
            koerper(p, k, f, rand * 0.5, 0.2);
        }
        return;
    }
    if (form == u"teig") {
        QPainterPath kugel(m + QPointF(-w / 2, h * 0.3));
        kugel.cubicTo(m + QPointF(-w * 0.55, -h * 0.6), m + QPointF(w * 0.55, -h * 0.6),
                      m + QPointF(w / 2, h * 0.3));
        kugel.quadTo(m + QPointF(0, h * 0.5), m + QPointF(-w / 2, h * 0.3));
        koerper(p, kugel, f, rand, 0.3);
        p.save();
        p.setClipPath(kugel);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 40; ++i) {
            p.setBrush(mitDeckkraft(f.darker(112), 0.5));
            p.drawEllipse(m + QPointF(z.zwischen(-0.4, 0.4) * w, z.zwischen(-0.3, 0.3) * h),
                          w * 0.008, w * 0.008);
        }
        p.restore();
        return;
    }
    b.fehler(QStringLiteral("Laibform „%1“ unbekannt").arg(form));
}

}  // namespace

Befehlstabelle gefaessbefehle() {
    return {
        {QStringLiteral("gefaess"), gefaessBefehl},
        {QStringLiteral("loeffel"), loeffelBefehl},
        {QStringLiteral("laib"), laibBefehl},
    };
}

}  // namespace Bildwerk
