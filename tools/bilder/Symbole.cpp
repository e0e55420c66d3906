#include "Symbole.h"

#include <QPainterPath>
#include <QPen>
#include <cmath>
#include <functional>
#include <map>

#include "Pinsel.h"

namespace Bildwerk {
namespace {

// Grundfarben aller Symbole.
const QColor rot(0xd9, 0x46, 0x3b);
const QColor gruen(0x5a, 0xa5, 0x32);
const QColor blau(0x3b, 0x7d, 0xd8);
const QColor gelb(0xf2, 0xb7, 0x30);
const QColor braun(0xc9, 0x8d, 0x4a);
const QColor papier(0xfd, 0xfd, 0xfb);
const QColor linienGrau(0x9a, 0xa3, 0xb0);

struct Stift {
    QPainter& p;
    double s;  // Pixel je Einheit

    // Breite einer feinen Linie: bei 16 Pixeln ein Pixel, bei 32 ebenfalls ein Pixel.
    double fein() const { return s >= 2 ? 1.0 / s : 1.0; }
    // Auf die Mitte eines Gerätepixels legen, damit feine Linien scharf sind.
    double fang(double v) const { return (std::floor(v * s) + 0.5) / s; }

    void form(const QPainterPath& weg, const QColor& farbe, double licht = 1.0) {
        flaeche(p, weg, farbe, 1.0, licht);
    }
    void linie(QPointF a, QPointF b, const QColor& farbe, double breite) {
        QPen stift(farbe, breite);
        stift.setCapStyle(Qt::RoundCap);
        p.setPen(stift);
        p.drawLine(a, b);
    }
    void weg(const QPainterPath& w, const QColor& farbe, double breite) {
        QPen stift(farbe, breite);
        stift.setCapStyle(Qt::RoundCap);
        stift.setJoinStyle(Qt::RoundJoin);
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        p.drawPath(w);
    }
    // Waagrechte feine Linie, auf Pixel gefangen.
    void zeile(double x0, double x1, double y, const QColor& farbe) {
        QPen stift(farbe, fein());
        stift.setCapStyle(Qt::FlatCap);
        p.setPen(stift);
        const double yy = fang(y);
        p.drawLine(QPointF(x0, yy), QPointF(x1, yy));
    }
    void glanz(const QRectF& r, double deckkraft) {
        p.setPen(Qt::NoPen);
        p.setBrush(mitDeckkraft(Qt::white, deckkraft));
        p.drawEllipse(r);
    }
};

QPainterPath rechteck(double x0, double y0, double x1, double y1, double rund = 0) {
    QPainterPath w;
    if (rund > 0)
        w.addRoundedRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)), rund, rund);
    else
        w.addRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)));
    return w;
}

QPainterPath kreis(double x, double y, double r) {
    QPainterPath w;
    w.addEllipse(QPointF(x, y), r, r);
    return w;
}

// Ein Blatt von der Spitze zum Stielansatz, für kleine Beigaben.
QPainterPath kleinesBlatt(QPointF ansatz, QPointF spitze, double bauch) {
    const QPointF d = spitze - ansatz;
    const QPointF n(-d.y(), d.x());
    const double l = std::hypot(d.x(), d.y());
    const QPointF q = n / l * bauch;
    QPainterPath w(ansatz);
    w.cubicTo(ansatz + d * 0.25 + q, ansatz + d * 0.7 + q, spitze);
    w.cubicTo(ansatz + d * 0.7 - q, ansatz + d * 0.25 - q, ansatz);
    return w;
}

void blattMitRippe(Stift& st, QPointF ansatz, QPointF spitze, double bauch) {
    st.form(kleinesBlatt(ansatz, spitze, bauch), gruen);
    st.linie(ansatz + (spitze - ansatz) * 0.1, ansatz + (spitze - ansatz) * 0.75, gruen.darker(150),
             st.fein());
}

// Ein Blatt Papier mit Zeilen und Eselsohr; frei lässt die Ecke unten rechts für ein Zeichen.
void listenblatt(Stift& st) {
    QPainterPath blatt;
    blatt.moveTo(1.5, 0.5);
    blatt.lineTo(8.5, 0.5);
    blatt.lineTo(11.5, 3.5);
    blatt.lineTo(11.5, 15.5);
    blatt.lineTo(1.5, 15.5);
    blatt.closeSubpath();
    st.p.setPen(Qt::NoPen);
    flaeche(st.p, blatt, papier, 1.0, 0.2);
    st.p.setPen(QPen(QColor(0x6f, 0x77, 0x85), 1.0));
    st.p.setBrush(Qt::NoBrush);
    st.p.drawPath(blatt);
    QPainterPath ohr;
    ohr.moveTo(8.5, 0.5);
    ohr.lineTo(8.5, 3.5);
    ohr.lineTo(11.5, 3.5);
    ohr.closeSubpath();
    st.p.setBrush(QColor(0xdd, 0xe1, 0xe7));
    st.p.drawPath(ohr);
    for (double y : {3.5, 5.5, 7.5}) st.zeile(3.5, y < 4 ? 7.0 : 10.0, y, linienGrau);
    for (double y : {9.5, 11.5, 13.5}) st.zeile(3.5, 7.0, y, linienGrau);
}

void drucker(Stift& st) {
    st.p.setPen(QPen(QColor(0x7a, 0x7a, 0x7a), 1.0));
    st.p.setBrush(papier);
    st.p.drawRect(QRectF(4.5, 1.5, 7, 5));
    st.form(rechteck(1.5, 5.5, 14.5, 12.5, 1.5), QColor(0x8d, 0x9b, 0xb3));
    st.zeile(3, 13, 7.5, QColor(0xc5, 0xcd, 0xda));
    st.p.setPen(QPen(QColor(0x7a, 0x7a, 0x7a), 1.0));
    st.p.setBrush(papier);
    st.p.drawRect(QRectF(4.5, 9.5, 7, 5));
    st.zeile(6, 10, 11.5, linienGrau);
    st.zeile(6, 9, 13, linienGrau);
    st.p.setPen(Qt::NoPen);
    st.p.setBrush(QColor(0x46, 0xc1, 0x3a));
    st.p.drawEllipse(QPointF(12.75, 8.25), 0.9, 0.9);
}

void beenden(Stift& st) {
    st.form(kreis(8, 8, 6.5), rot);
    QPainterPath bogen;
    const QRectF ring(4.4, 4.6, 7.2, 7.2);
    bogen.arcMoveTo(ring, 122);
    bogen.arcTo(ring, 122, 296);
    st.weg(bogen, Qt::white, 1.8);
    st.linie({8, 3.4}, {8, 7.6}, Qt::white, 1.8);
}

void krankheiten(Stift& st) {
    listenblatt(st);
    QPainterPath kreuz = rechteck(10.5, 8.5, 13.5, 15.5).united(rechteck(8.5, 10.5, 15.5, 13.5));
    st.form(kreuz.simplified(), rot);
}

void pflanzen(Stift& st) {
    listenblatt(st);
    st.linie({9.5, 15}, {8.2, 15.8}, gruen.darker(160), 1.0);
    blattMitRippe(st, {9.5, 15}, {15.3, 7.6}, 2.6);
}

void beschwerden(Stift& st) {
    listenblatt(st);
    st.p.save();
    st.p.translate(12, 12);
    st.p.rotate(-45);
    const QColor haut(0xf0, 0xb8, 0x80);
    st.form(rechteck(-5, -2, 5, 2, 2), haut);
    st.p.setPen(Qt::NoPen);
    st.p.setBrush(QColor(0xc8, 0x84, 0x46));
    st.p.drawRoundedRect(QRectF(-1.6, -1.4, 3.2, 2.8), 0.5, 0.5);
    st.p.restore();
}

void eigene(Stift& st) {
    const QColor block(0xff, 0xf3, 0xc2);
    st.form(rechteck(1.5, 2.5, 11.5, 15.5), block, 0.3);
    for (double y : {6.5, 8.5, 10.5, 12.5}) st.zeile(3.5, 9.5, y, QColor(0xa9, 0xb7, 0xc9));
    for (double x : {3.5, 6.5, 9.5}) st.linie({x, 1.2}, {x, 3.8}, QColor(0x55, 0x5b, 0x66), 1.0);
    // Stift schräg über dem Block
    st.p.save();
    st.p.translate(6.2, 14.3);
    st.p.rotate(-45);
    QPainterPath holz;
    holz.moveTo(0, 0);
    holz.lineTo(3, -1.6);
    holz.lineTo(3, 1.6);
    holz.closeSubpath();
    st.form(holz, QColor(0xf0, 0xd2, 0xa0), 0.2);
    st.form(rechteck(3, -1.6, 9.5, 1.6), gelb);
    st.form(rechteck(9.5, -1.6, 12, 1.6, 0.8), QColor(0xe8, 0x8a, 0x9a));
    st.p.setPen(Qt::NoPen);
    st.p.setBrush(QColor(0x40, 0x40, 0x40));
    QPainterPath mine;
    mine.moveTo(-0.2, 0);
    mine.lineTo(1.1, -0.7);
    mine.lineTo(1.1, 0.7);
    mine.closeSubpath();
    st.p.drawPath(mine);
    st.p.restore();
}

void kalender(Stift& st) {
    st.form(rechteck(1.5, 2.5, 14.5, 14.5, 1), papier, 0.2);
    st.form(rechteck(1.5, 2.5, 14.5, 5.5, 1), rot);
    for (double x : {4.5, 11.5}) st.linie({x, 0.8}, {x, 3.8}, QColor(0x55, 0x5b, 0x66), 1.0);
    st.p.setPen(Qt::NoPen);
    st.p.setBrush(QColor(0xb0, 0xb6, 0xc0));
    for (double y : {7.0, 9.0, 11.0, 13.0})
        for (double x : {3.0, 5.0, 7.0}) st.p.drawRect(QRectF(x, y, 1, 1));
    blattMitRippe(st, {9.2, 13.4}, {13.6, 7.4}, 1.9);
}

void korb(Stift& st) {
    QPainterPath henkel;
    henkel.moveTo(3.5, 8.5);
    henkel.cubicTo(3.5, 1.5, 12.5, 1.5, 12.5, 8.5);
    st.weg(henkel, QColor(0x7a, 0x4f, 0x22), 2.2);
    st.weg(henkel, braun, 1.0);
    blattMitRippe(st, {6.5, 8.5}, {3.2, 4.3}, 1.6);
    blattMitRippe(st, {8.5, 8.5}, {10.8, 3.6}, 1.7);
    QPainterPath koerper;
    koerper.moveTo(1.5, 8.5);
    koerper.lineTo(14.5, 8.5);
    koerper.lineTo(12.5, 14.5);
    koerper.lineTo(3.5, 14.5);
    koerper.closeSubpath();
    st.form(koerper, braun);
    st.zeile(3, 13, 11.5, braun.darker(150));
    for (double x : {5.5, 8.0, 10.5})
        st.linie({x, st.fang(9.5)}, {x, st.fang(13.5)}, braun.darker(150), st.fein());
    st.form(rechteck(1, 7.5, 15, 9.5, 1), braun.darker(115));
}

void schneeflocke(Stift& st) {
    const QPointF m(8, 8);
    const QColor dunkel(0x2a, 0x6f, 0xb5), hell(0x9a, 0xd6, 0xff);
    // Bei 16 Pixeln nur einfarbige Striche, sonst verschwimmt der Stern zum Fleck.
    const bool klein = st.s < 2;
    for (int durchgang = klein ? 1 : 0; durchgang < 2; ++durchgang) {
        const QColor f = klein ? dunkel : durchgang == 0 ? dunkel : hell;
        const double b = klein ? 1.1 : durchgang == 0 ? 2.4 : 0.9;
        for (int i = 0; i < 6; ++i) {
            const double w = 90 + 60 * i;
            st.linie(m, polar(m, 6.6, w), f, b);
            const QPointF ast = polar(m, klein ? 4.2 : 3.9, w);
            const double l = klein ? 1.8 : 2.2;
            st.linie(ast, polar(ast, l, w + 50), f, b);
            st.linie(ast, polar(ast, l, w - 50), f, b);
        }
    }
}

void apfel(Stift& st) {
    st.linie({8, 4.5}, {8.8, 1.3}, QColor(0x7a, 0x4f, 0x22), 1.2);
    QPainterPath a;
    a.moveTo(8, 4.6);
    a.cubicTo(10.5, 2.8, 15.2, 3.6, 14.8, 8.8);
    a.cubicTo(14.5, 12.8, 11.5, 15.5, 8, 14.4);
    a.cubicTo(4.5, 15.5, 1.5, 12.8, 1.2, 8.8);
    a.cubicTo(0.8, 3.6, 5.5, 2.8, 8, 4.6);
    st.form(a, QColor(0xd9, 0x33, 0x2b));
    st.glanz(QRectF(3.6, 5.6, 2.4, 3.4), 0.55);
    blattMitRippe(st, {9.2, 3.2}, {14.2, 1.3}, 1.5);
}

void schale(Stift& st) {
    const QColor dampf(0x9a, 0xa7, 0xb8);
    for (double x : {5.0, 8.0, 11.0}) {
        QPainterPath w;
        w.moveTo(x, 6.5);
        w.cubicTo(x - 1.4, 5.2, x + 1.4, 3.6, x, 1.5);
        st.weg(w, dampf, st.fein() * (st.s >= 2 ? 1.5 : 1.0));
    }
    QPainterPath koerper;
    koerper.moveTo(1.5, 8.5);
    koerper.lineTo(14.5, 8.5);
    koerper.cubicTo(14.5, 12.8, 11.5, 14.5, 8, 14.5);
    koerper.cubicTo(4.5, 14.5, 1.5, 12.8, 1.5, 8.5);
    st.form(rechteck(5.5, 13.0, 10.5, 15.5, 0.8), blau.darker(110));
    st.form(koerper, blau);
    QPainterPath suppe;
    suppe.addEllipse(QRectF(1.5, 7.0, 13, 3.0));
    st.form(suppe, QColor(0xf0, 0xa0, 0x30), 0.4);
    st.glanz(QRectF(3.2, 10.3, 2.2, 1.4), 0.45);
}

void chili(Stift& st) {
    QPainterPath schote;
    schote.moveTo(9.0, 4.0);
    schote.cubicTo(6.2, 5.4, 4.0, 9.5, 1.5, 14.8);
    schote.cubicTo(6.0, 12.8, 10.5, 9.8, 13.0, 6.6);
    schote.cubicTo(12.6, 4.8, 10.8, 3.4, 9.0, 4.0);
    st.form(schote, QColor(0xe0, 0x30, 0x1e));
    QPainterPath licht;
    licht.moveTo(9.2, 5.6);
    licht.cubicTo(7.5, 6.8, 5.8, 9.2, 4.6, 11.4);
    st.weg(licht, mitDeckkraft(Qt::white, 0.55), st.fein());
    QPainterPath kelch;
    kelch.moveTo(8.6, 3.8);
    kelch.cubicTo(9.8, 1.8, 12.6, 2.6, 13.4, 6.8);
    kelch.cubicTo(12.0, 5.2, 10.4, 4.8, 8.6, 3.8);
    st.form(kelch, gruen);
    QPainterPath stiel;
    stiel.moveTo(11.4, 3.4);
    stiel.cubicTo(11.8, 1.8, 13.2, 1.0, 14.6, 1.2);
    st.weg(stiel, gruen.darker(150), 1.3);
}

void moerser(Stift& st) {
    const QColor stein(0xb5, 0xae, 0xa4);
    QPainterPath oeffnung;
    oeffnung.addEllipse(QRectF(2.0, 6.0, 12, 3.0));
    st.form(oeffnung, stein.darker(160), 0.2);
    // Stößel steckt in der Schale
    st.p.save();
    st.p.translate(7.2, 8.0);
    st.p.rotate(-52);
    st.form(rechteck(-0.5, -1.3, 9.5, 1.3, 1.3), QColor(0xc0, 0x86, 0x48));
    st.p.restore();
    blattMitRippe(st, {5.0, 7.8}, {3.6, 5.4}, 1.0);
    QPainterPath koerper;
    koerper.moveTo(2.0, 7.5);
    koerper.cubicTo(2.5, 9.0, 5.0, 9.5, 8.0, 9.5);
    koerper.cubicTo(11.0, 9.5, 13.5, 9.0, 14.0, 7.5);
    koerper.cubicTo(14.0, 11.5, 12.0, 13.2, 10.5, 13.5);
    koerper.lineTo(5.5, 13.5);
    koerper.cubicTo(4.0, 13.2, 2.0, 11.5, 2.0, 7.5);
    st.form(rechteck(4.5, 12.5, 11.5, 15.5, 0.8), stein.darker(112));
    st.form(koerper, stein);
}

void kolben(Stift& st) {
    QPainterPath glas;
    glas.moveTo(6.5, 2.0);
    glas.lineTo(6.5, 6.5);
    glas.lineTo(2.0, 13.0);
    glas.quadTo(1.5, 14.5, 3.0, 14.5);
    glas.lineTo(13.0, 14.5);
    glas.quadTo(14.5, 14.5, 14.0, 13.0);
    glas.lineTo(9.5, 6.5);
    glas.lineTo(9.5, 2.0);
    glas.closeSubpath();
    st.p.setPen(Qt::NoPen);
    st.p.setBrush(QColor(0xe6, 0xf3, 0xfb));
    st.p.drawPath(glas);
    // Flüssigkeit im unteren Teil
    QPainterPath unten;
    unten.addRect(QRectF(0, 9.5, 16, 7));
    st.p.setBrush(QColor(0x5c, 0xb8, 0x4a));
    st.p.drawPath(glas.intersected(unten));
    st.zeile(4.0, 12.0, 9.5, QColor(0x8b, 0xd6, 0x7a));
    st.glanz(QRectF(6.0, 11.2, 1.4, 1.4), 0.8);
    st.glanz(QRectF(9.0, 12.3, 1.0, 1.0), 0.8);
    st.p.setBrush(Qt::NoBrush);
    QPen rand(QColor(0x4d, 0x66, 0x80), 1.0);
    rand.setJoinStyle(Qt::RoundJoin);
    st.p.setPen(rand);
    st.p.drawPath(glas);
    st.form(rechteck(5.5, 1.0, 10.5, 2.5, 0.6), QColor(0xc9, 0xd6, 0xe2));
}

void herz(Stift& st) {
    QPainterPath h;
    h.moveTo(8, 14.5);
    h.cubicTo(2.0, 10.0, 0.8, 6.5, 1.8, 4.3);
    h.cubicTo(2.8, 1.8, 6.5, 1.5, 8, 4.5);
    h.cubicTo(9.5, 1.5, 13.2, 1.8, 14.2, 4.3);
    h.cubicTo(15.2, 6.5, 14.0, 10.0, 8, 14.5);
    st.form(h, QColor(0xe2, 0x47, 0x5b));
    st.glanz(QRectF(3.4, 4.2, 2.4, 2.0), 0.6);
}

void anleitung(Stift& st) {
    st.form(rechteck(3.5, 11.5, 13.5, 15.0), papier, 0.2);
    st.zeile(5, 13, 13.0, linienGrau);
    st.form(rechteck(2.5, 0.5, 13.5, 12.5, 0.8), blau);
    st.form(rechteck(2.5, 0.5, 4.5, 12.5, 0.8), blau.darker(125), 0.3);
    QPainterPath frage;
    frage.moveTo(6.6, 4.6);
    frage.cubicTo(6.6, 2.4, 11.0, 2.4, 11.0, 4.6);
    frage.cubicTo(11.0, 6.2, 8.8, 6.2, 8.8, 8.2);
    st.weg(frage, Qt::white, 1.7);
    st.p.setPen(Qt::NoPen);
    st.p.setBrush(Qt::white);
    st.p.drawEllipse(QPointF(8.8, 10.4), 1.0, 1.0);
}

void information(Stift& st) {
    st.form(kreis(8, 8, 6.5), blau);
    st.p.setPen(Qt::NoPen);
    st.p.setBrush(Qt::white);
    st.p.drawEllipse(QPointF(8, 4.6), 1.25, 1.25);
    st.p.drawRect(QRectF(7, 7, 2, 5.5));
    if (st.s >= 2) {
        st.p.drawRect(QRectF(6.25, 7, 1, 0.75));
        st.p.drawRect(QRectF(6.0, 11.75, 4, 0.75));
    }
}

using Motiv = std::function<void(Stift&)>;

const std::map<QString, Motiv>& motive() {
    static const std::map<QString, Motiv> alle = {
        {QStringLiteral("drucker"), drucker},
        {QStringLiteral("beenden"), beenden},
        {QStringLiteral("krankheiten"), krankheiten},
        {QStringLiteral("pflanzen"), pflanzen},
        {QStringLiteral("eigene"), eigene},
        {QStringLiteral("kalender"), kalender},
        {QStringLiteral("korb"), korb},
        {QStringLiteral("schneeflocke"), schneeflocke},
        {QStringLiteral("beschwerden"), beschwerden},
        {QStringLiteral("apfel"), apfel},
        {QStringLiteral("schale"), schale},
        {QStringLiteral("chili"), chili},
        {QStringLiteral("moerser"), moerser},
        {QStringLiteral("kolben"), kolben},
        {QStringLiteral("herz"), herz},
        {QStringLiteral("anleitung"), anleitung},
        {QStringLiteral("information"), information},
    };
    return alle;
}

}  // namespace

QStringList symbolMotive() {
    QStringList namen;
    for (const auto& [name, motiv] : motive()) namen << name;
    return namen;
}

QImage symbol(const QString& motiv, int pixel) {
    const auto it = motive().find(motiv);
    if (it == motive().end()) return {};
    QImage bild(pixel, pixel, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pixel / 16.0, pixel / 16.0);
    Stift st{p, pixel / 16.0};
    it->second(st);
    p.end();
    return bild;
}

}  // namespace Bildwerk
