#include "Pflanzenteile.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>
#include <numbers>
#include <vector>

namespace Bildwerk {
namespace {

constexpr double pi = std::numbers::pi;

QPointF bezier(QPointF a, QPointF b, QPointF c, double t) {
    const double u = 1 - t;
    return a * (u * u) + b * (2 * u * t) + c * (t * t);
}

QPointF normale(QPointF d) {
    const double l = std::hypot(d.x(), d.y());
    return l > 0 ? QPointF(-d.y() / l, d.x() / l) : QPointF(0, 0);
}

// Setzt den Maler so, dass x entlang der Blattachse zeigt.
void aufAchse(QPainter& p, QPointF ansatz, double winkel) {
    p.translate(ansatz);
    p.rotate(-winkel);
}

}  // namespace

void stiel(QPainter& p, QPointF a, QPointF b, QPointF c, double breite, const QColor& farbe,
           bool hohl) {
    // Ein Stiel ist ein Band entlang der Kurve; Schattenseite links, Licht rechts.
    constexpr int schritte = 48;
    std::vector<QPointF> mitte, normal;
    for (int i = 0; i <= schritte; ++i) {
        const double t = double(i) / schritte;
        mitte.push_back(bezier(a, b, c, t));
        const QPointF d = (b - a) * (2 * (1 - t)) + (c - b) * (2 * t);
        normal.push_back(normale(d));
    }
    const auto band = [&](double von, double bis) {
        QPainterPath w;
        for (int i = 0; i <= schritte; ++i) {
            const QPointF q = mitte[i] + normal[i] * (von * breite / 2);
            i == 0 ? w.moveTo(q) : w.lineTo(q);
        }
        for (int i = schritte; i >= 0; --i) w.lineTo(mitte[i] + normal[i] * (bis * breite / 2));
        w.closeSubpath();
        return w;
    };
    p.setPen(Qt::NoPen);
    p.setBrush(farbe.darker(135));
    p.drawPath(band(-1, 1));
    p.setBrush(farbe);
    p.drawPath(band(-0.72, 0.86));
    if (hohl) {
        // Die hohle Röhre scheint in der Mitte heller durch.
        p.setBrush(mitDeckkraft(mische(farbe, Qt::white, 0.45), 0.7));
        p.drawPath(band(-0.3, 0.3));
    }
    p.setBrush(mitDeckkraft(Qt::white, 0.45));
    p.drawPath(band(0.45, 0.62));
}

// Umriss eines Blattes in Achsenkoordinaten: Grund bei x = 0, Spitze bei x = laenge.
static QPainterPath blattUmriss(const Blatt& b, Zufall& z, std::vector<double>& lappenOrte) {
    const double L = b.laenge, B = b.breite / 2;
    const auto achse = [&](double t) { return QPointF(t * L, b.biegung * L * t * t); };
    const auto quer = [&](double t) { return normale(QPointF(L, 2 * b.biegung * L * t)); };
    const auto punkt = [&](double t, double w, int seite) {
        return achse(t) + quer(t) * (w * seite);
    };
    QPainterPath w;
    if (b.form == Blattform::Gezaehnt) {
        // Rückwärts zeigende Lappen zwischen tiefen Buchten, dreieckiger Endlappen.
        const int n = std::max(2, b.lappen);
        const double von = 0.14, bis = 0.74, dt = (bis - von) / n;
        const auto huelle = [&](double t) {
            return B * (0.45 + 0.55 * std::sin(pi * 0.5 * t / bis));
        };
        for (int seite : {1, -1}) {
            std::vector<QPointF> pkt;
            pkt.push_back(punkt(0, B * 0.08, seite));
            for (int k = 0; k < n; ++k) {
                const double ta = von + k * dt + z.zwischen(-0.12, 0.12) * dt;
                const double tief = B * z.zwischen(0.16, 0.24);
                pkt.push_back(punkt(ta, tief, seite));  // Bucht
                const double spitzeT = ta - dt * z.zwischen(0.05, 0.3);
                pkt.push_back(punkt(spitzeT, huelle(ta) * z.zwischen(0.85, 1.05), seite));  // Zahn
                if (seite == 1) lappenOrte.push_back(ta);
            }
            pkt.push_back(punkt(bis + 0.02, B * 0.28, seite));
            pkt.push_back(punkt(bis - 0.03, B * 0.95, seite));  // Endlappen
            if (seite == 1) {
                w.moveTo(pkt[0]);
                for (size_t i = 1; i < pkt.size(); ++i) {
                    // Von der Zahnspitze zur nächsten Bucht leicht nach innen gewölbt.
                    if (i % 2 == 1 && i > 1) {
                        const QPointF m = (pkt[i - 1] + pkt[i]) / 2 + quer(0.5) * (-B * 0.12);
                        w.quadTo(m, pkt[i]);
                    } else {
                        w.lineTo(pkt[i]);
                    }
                }
                w.quadTo(punkt(0.9, B * 0.6, 1), achse(1.0));
            } else {
                w.quadTo(punkt(0.9, B * 0.6, -1), pkt.back());
                for (size_t i = pkt.size() - 1; i-- > 0;) {
                    if (i % 2 == 0 && i > 0) {
                        const QPointF m = (pkt[i + 1] + pkt[i]) / 2 + quer(0.5) * (B * 0.12);
                        w.quadTo(m, pkt[i]);
                    } else {
                        w.lineTo(pkt[i]);
                    }
                }
            }
        }
        w.closeSubpath();
        return w;
    }
    if (b.form == Blattform::Herz) {
        // Zwei runde Lappen reichen hinter den Stielansatz zurück, dann spitz nach vorn.
        w.moveTo(0.05 * L, 0);
        w.cubicTo(-0.06 * L, 0.25 * B, -0.1 * L, 0.9 * B, 0.15 * L, B);
        w.cubicTo(0.45 * L, 1.05 * B, 0.8 * L, 0.5 * B, L, 0);
        w.cubicTo(0.8 * L, -0.5 * B, 0.45 * L, -1.05 * B, 0.15 * L, -B);
        w.cubicTo(-0.1 * L, -0.9 * B, -0.06 * L, -0.25 * B, 0.05 * L, 0);
        w.closeSubpath();
        return w;
    }
    // Glatte Formen aus einem Breitenverlauf.
    const auto profil = [&](double t) {
        switch (b.form) {
            case Blattform::Oval:
                return std::pow(std::sin(pi * t), 0.6);
            default:
                return std::pow(std::sin(pi * std::pow(t, 0.85)), 0.9);
        }
    };
    constexpr int schritte = 60;
    const int zaehne = b.form == Blattform::Gesaegt ? std::max(3, b.lappen) : 0;
    for (int seite : {1, -1}) {
        for (int j = 0; j <= schritte; ++j) {
            const int i = seite == 1 ? j : schritte - j;
            const double t = double(i) / schritte;
            double wd = B * profil(t);
            if (zaehne > 0) {
                // Sägezahn: steigt langsam an, fällt steil ab.
                const double phase = std::fmod(t * zaehne * 2.2, 1.0);
                wd *= 1.0 - 0.16 * phase * std::sin(pi * t);
            }
            const QPointF q = punkt(t, wd, seite);
            if (seite == 1 && j == 0)
                w.moveTo(q);
            else
                w.lineTo(q);
        }
    }
    w.closeSubpath();
    return w;
}

void blatt(QPainter& p, const Blatt& b, Zufall& zufall) {
    p.save();
    aufAchse(p, b.ansatz, b.winkel);
    std::vector<double> lappenOrte;
    const QPainterPath umriss = blattUmriss(b, zufall, lappenOrte);
    const double L = b.laenge, B = b.breite / 2;
    // Licht fällt quer über das Blatt: die eine Hälfte heller.
    QLinearGradient verlauf(QPointF(0, -B), QPointF(0, B));
    verlauf.setColorAt(0, mische(b.farbe, Qt::white, 0.22));
    verlauf.setColorAt(0.5, b.farbe);
    verlauf.setColorAt(1, b.farbe.darker(118));
    QPen rand(b.farbe.darker(160), std::max(0.6, b.breite / 60));
    rand.setJoinStyle(Qt::RoundJoin);
    p.setPen(rand);
    p.setBrush(verlauf);
    p.drawPath(umriss);
    // Mittelrippe und Seitennerven.
    const QColor rippe = b.rippe.isValid() ? b.rippe : mische(b.farbe, Qt::white, 0.4);
    const auto achse = [&](double t) { return QPointF(t * L, b.biegung * L * t * t); };
    // Die Rippe folgt der gebogenen Achse.
    QPainterPath rippenweg(achse(0));
    for (int i = 1; i <= 40; ++i) rippenweg.lineTo(achse(0.95 * i / 40.0));
    p.setBrush(Qt::NoBrush);
    QPen rippenStift(rippe, std::max(0.8, b.breite / 22));
    rippenStift.setCapStyle(Qt::RoundCap);
    p.setPen(rippenStift);
    p.drawPath(rippenweg);
    QPen nerv(mitDeckkraft(b.farbe.darker(125), 0.55), std::max(0.5, b.breite / 70));
    p.setPen(nerv);
    p.setClipPath(umriss);
    const int nerven = b.form == Blattform::Gezaehnt ? static_cast<int>(lappenOrte.size()) : 7;
    for (int i = 0; i < nerven; ++i) {
        const double t = b.form == Blattform::Gezaehnt ? lappenOrte[i] : 0.12 + 0.11 * i;
        for (int seite : {1, -1}) {
            const QPointF a = achse(t);
            const QPointF e = achse(std::max(0.0, t - 0.02)) + QPointF(0.16 * L, seite * B * 0.9);
            p.drawLine(a, e);
        }
    }
    p.restore();
}

// Eine Zungenblüte als schmales Band von innen nach außen; die gestutzte Spitze trägt
// fünf winzige Zähne.
static QPainterPath zunge(double innen, double aussen, double breite, double krumm) {
    QPainterPath w;
    const double b0 = breite * 0.18, b1 = breite / 2;
    const double schulter = aussen - breite * 0.35;
    w.moveTo(innen, -b0);
    w.cubicTo(innen + (aussen - innen) * 0.45, -b1 * 0.8 + krumm * 0.5, schulter - breite,
              -b1 + krumm, schulter, -b1 + krumm);
    for (int i = 0; i < 5; ++i) {
        const double y0 = -b1 + krumm + i * (2 * b1 / 5);
        w.lineTo(aussen - (i == 2 ? 0 : breite * 0.06), y0 + b1 / 5);
        w.lineTo(aussen - breite * 0.28, y0 + 2 * b1 / 5);
    }
    w.lineTo(schulter, b1 + krumm);
    w.cubicTo(schulter - breite, b1 + krumm, innen + (aussen - innen) * 0.45,
              b1 * 0.8 + krumm * 0.5, innen, b0);
    w.closeSubpath();
    return w;
}

void korbbluete(QPainter& p, const Korbbluete& k, Zufall& z) {
    p.save();
    p.translate(k.mitte);
    const double R = k.radius;
    if (k.huelle.isValid()) {
        // Zurückgeschlagene Hüllblätter hängen unter dem Körbchen am Stiel herab.
        for (int i = 0; i < 6; ++i) {
            const double seite = i - 2.5;
            const QPointF ansatz(seite * R * 0.05, R * 0.25);
            const QPointF ende(seite * R * 0.22 + z.zwischen(-0.04, 0.04) * R,
                               R * z.zwischen(0.95, 1.12));
            const QPointF knick(seite * R * 0.2, R * 0.55);
            const QPointF n = normale(ende - ansatz) * (R * 0.055);
            QPainterPath b;
            b.moveTo(ansatz + n);
            b.quadTo(knick + n, ende);
            b.quadTo(knick - n, ansatz - n);
            b.closeSubpath();
            flaeche(p, b, i % 2 ? k.huelle : k.huelle.darker(112), R * 0.012, 0.6);
        }
    }
    p.scale(1.0, k.neigung);
    const double innenR = 0.08 * R;
    for (int lage = 0; lage < k.lagen; ++lage) {
        const double anteil = k.lagen > 1 ? double(lage) / (k.lagen - 1) : 0.0;
        const double r = R * (1.0 - 0.68 * anteil);
        const int n = std::max(8, static_cast<int>(k.strahlen * (1.0 - 0.45 * anteil)));
        const double breite = 2 * pi * r / n * (1.2 + 0.2 * anteil);
        const double versatz = z.zwischen(0, 360.0 / n);
        const QColor spitze = mische(k.farbe, k.innen, 0.5 * anteil);
        for (int i = 0; i < n; ++i) {
            const double w = versatz + 360.0 * i / n + z.zwischen(-0.3, 0.3) * 360.0 / n;
            const double laenge = r * z.zwischen(0.82, 1.04);
            // Licht von oben links: die Strahlen dort heller, unten rechts etwas dunkler.
            const double licht = 0.5 + 0.5 * std::cos((w - 135) * pi / 180);
            const QColor ton = mische(mische(spitze, k.innen, (1 - licht) * 0.4), Qt::white,
                                      licht * 0.18 + z.zwischen(0, 0.08));
            p.save();
            p.rotate(-w);
            QLinearGradient verlauf(QPointF(innenR, 0), QPointF(laenge, 0));
            verlauf.setColorAt(0, k.innen.darker(115));
            verlauf.setColorAt(0.5, mische(k.innen, ton, 0.75));
            verlauf.setColorAt(1, ton);
            p.setBrush(verlauf);
            p.setPen(QPen(mitDeckkraft(k.innen.darker(160), 0.45), std::max(0.25, R / 240)));
            p.drawPath(zunge(innenR, laenge, breite, z.zwischen(-0.6, 0.6) * breite));
            p.setPen(QPen(mitDeckkraft(k.innen.darker(130), 0.3), std::max(0.2, R / 300)));
            p.drawLine(QPointF(innenR + (laenge - innenR) * 0.35, 0),
                       QPointF(laenge - breite * 0.5, 0));
            p.restore();
        }
    }
    // Die Mitte: noch eingerollte Blüten, dicht an dicht.
    QRadialGradient mittel(QPointF(0, 0), 0.3 * R);
    mittel.setColorAt(0, k.innen.darker(120));
    mittel.setColorAt(0.6, mitDeckkraft(k.innen, 0.8));
    mittel.setColorAt(1, mitDeckkraft(k.innen, 0.0));
    p.setPen(Qt::NoPen);
    p.setBrush(mittel);
    p.drawEllipse(QPointF(0, 0), 0.3 * R, 0.3 * R);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 90; ++i) {
        const double r = 0.24 * R * std::sqrt(z.eins());
        const double w = z.zwischen(0, 360);
        const QPointF q = polar(QPointF(0, 0), r, w);
        QPen haekchen(mische(k.innen.darker(135), k.farbe, z.zwischen(0, 0.7)),
                      std::max(0.4, R / 90));
        haekchen.setCapStyle(Qt::RoundCap);
        p.setPen(haekchen);
        QPainterPath h(q);
        h.quadTo(polar(q, 0.035 * R, w + 40), polar(q, 0.05 * R, w + 130));
        p.drawPath(h);
    }
    p.restore();
}

void knospe(QPainter& p, QPointF spitze, double laenge, double winkel, const QColor& huelle,
            const QColor& bluete) {
    p.save();
    p.translate(spitze);
    p.rotate(-(winkel - 180));  // x zeigt von der Spitze zum Stiel
    const double b = laenge * 0.2;
    // Ein wenig Blütenfarbe lugt an der Spitze hervor.
    QPainterPath gelb;
    gelb.moveTo(-laenge * 0.03, 0);
    gelb.cubicTo(laenge * 0.02, -b * 0.5, laenge * 0.2, -b * 0.6, laenge * 0.25, 0);
    gelb.cubicTo(laenge * 0.2, b * 0.6, laenge * 0.02, b * 0.5, -laenge * 0.03, 0);
    flaeche(p, gelb, bluete, laenge * 0.012, 0.5);
    // Spindelförmige Hülle, unten bauchig.
    QPainterPath koerper;
    koerper.moveTo(laenge * 0.08, -b * 0.35);
    koerper.cubicTo(laenge * 0.35, -b * 1.0, laenge * 0.75, -b * 1.25, laenge * 0.92, -b * 0.45);
    koerper.lineTo(laenge, 0);
    koerper.lineTo(laenge * 0.92, b * 0.45);
    koerper.cubicTo(laenge * 0.75, b * 1.25, laenge * 0.35, b * 1.0, laenge * 0.08, b * 0.35);
    koerper.closeSubpath();
    QLinearGradient verlauf(QPointF(0, -b), QPointF(0, b));
    verlauf.setColorAt(0, mische(huelle, Qt::white, 0.3));
    verlauf.setColorAt(0.6, huelle);
    verlauf.setColorAt(1, huelle.darker(125));
    p.setBrush(verlauf);
    p.setPen(QPen(huelle.darker(160), laenge * 0.015));
    p.drawPath(koerper);
    // Die Ränder der Hüllblätter als feine Linien.
    p.setPen(QPen(mitDeckkraft(huelle.darker(150), 0.7), laenge * 0.012));
    p.setBrush(Qt::NoBrush);
    for (double y : {-0.5, 0.0, 0.5}) {
        QPainterPath linie;
        linie.moveTo(laenge * 0.12, y * b * 0.4);
        linie.cubicTo(laenge * 0.4, y * b * 1.4, laenge * 0.7, y * b * 1.5, laenge * 0.9, y * b);
        p.drawPath(linie);
    }
    // Zwei zurückgeschlagene äußere Hüllblätter am Grund.
    for (int seite : {-1, 1}) {
        QPainterPath h;
        h.moveTo(laenge * 0.85, seite * b * 0.7);
        h.quadTo(laenge * 1.0, seite * b * 1.6, laenge * 1.25, seite * b * 1.5);
        h.quadTo(laenge * 1.0, seite * b * 1.2, laenge * 0.92, seite * b * 0.3);
        h.closeSubpath();
        flaeche(p, h, huelle.darker(110), laenge * 0.012, 0.5);
    }
    p.restore();
}

void schalenbluete(QPainter& p, QPointF mitte, double radius, const QColor& farbe, int blaetter,
                   const QColor& mitteFarbe, Zufall& z) {
    p.save();
    p.translate(mitte);
    const int n = std::max(3, blaetter);
    const double versatz = z.zwischen(0, 360.0 / n);
    for (int i = 0; i < n; ++i) {
        p.save();
        p.rotate(-(versatz + 360.0 * i / n));
        const double r = radius * z.zwischen(0.92, 1.02);
        const double b = 2 * pi * radius / n * 0.62;
        QPainterPath blatt;
        blatt.moveTo(0, 0);
        blatt.cubicTo(r * 0.35, -b * 0.9, r * 1.05, -b * 0.8, r, 0);
        blatt.cubicTo(r * 1.05, b * 0.8, r * 0.35, b * 0.9, 0, 0);
        QRadialGradient verlauf(QPointF(0, 0), r);
        verlauf.setColorAt(0, farbe.darker(125));
        verlauf.setColorAt(0.5, farbe);
        verlauf.setColorAt(1, mische(farbe, Qt::white, 0.25));
        p.setBrush(verlauf);
        p.setPen(QPen(farbe.darker(150), std::max(0.5, radius / 80)));
        p.drawPath(blatt);
        p.setPen(QPen(mitDeckkraft(farbe.darker(140), 0.5), std::max(0.4, radius / 120)));
        p.drawLine(QPointF(r * 0.15, 0), QPointF(r * 0.7, 0));
        p.restore();
    }
    // Staubgefäße als Punktkranz.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 18; ++i) {
        const QPointF q = polar(QPointF(0, 0), radius * z.zwischen(0.08, 0.22), z.zwischen(0, 360));
        p.setBrush(mitteFarbe);
        p.drawEllipse(q, radius * 0.035, radius * 0.035);
    }
    p.restore();
}

}  // namespace Bildwerk
