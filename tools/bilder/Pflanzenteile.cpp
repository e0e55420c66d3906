#include "Pflanzenteile.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace Bildwerk {
namespace {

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
        normal.push_back(senkrecht(tangente(a, b, c, t)));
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

namespace {
struct Randpunkt {
    QPointF q;
    double t;
};
std::vector<Randpunkt> randpunkte(const Blatt& b, Zufall& z);
}  // namespace

// Umriss eines Blattes in Achsenkoordinaten: Grund bei x = 0, Spitze bei x = laenge.
static QPainterPath blattUmriss(const Blatt& b, Zufall& z, std::vector<double>& lappenOrte) {
    const double L = b.laenge, B = b.breite / 2;
    const auto achse = [&](double t) { return QPointF(t * L, b.biegung * L * t * t); };
    const auto quer = [&](double t) { return senkrecht(QPointF(L, 2 * b.biegung * L * t)); };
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
    const std::vector<Randpunkt> rand = randpunkte(b, z);
    w.moveTo(rand.front().q);
    for (const Randpunkt& r : rand) w.lineTo(r.q);
    w.closeSubpath();
    return w;
}

// Breite der Spreite an der Stelle t (0 = Grund, 1 = Spitze), 1 = größte Breite.
static double profil(Blattform form, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (form) {
        case Blattform::Oval:
            return std::pow(std::sin(pi * t), 0.6);
        case Blattform::Linear:
            return std::min(1.0, std::sqrt(t / 0.08)) *
                   (t < 0.75 ? 1.0 : std::sqrt((1 - t) / 0.25));
        case Blattform::Nadel:
            return std::min(1.0, t / 0.05) * (1 - std::pow(t, 3));
        case Blattform::Eifoermig:
            return std::pow(std::sin(pi * std::pow(t, 0.62)), 0.75);
        case Blattform::Verkehrt:
            return std::pow(std::sin(pi * std::pow(t, 1.6)), 0.6);
        case Blattform::Spatel:
            return 0.22 +
                   0.78 * std::pow(std::sin(pi * std::pow(t, 2.0)), 0.5) * (t > 0.2 ? 1 : t / 0.2);
        case Blattform::Rauten:
            return t < 0.35 ? 0.55 + 0.45 * std::sin(pi / 2 * t / 0.35)
                            : std::pow((1 - t) / 0.65, 1.1);
        case Blattform::Herz:
            return std::pow(std::sin(pi * std::pow(t, 0.66)), 0.75 + 0.7 * t);
        case Blattform::Rund:
        case Blattform::Schild:
            return std::pow(std::sin(pi * t), 0.5);
        default:
            return std::pow(std::sin(pi * std::pow(t, 0.85)), 0.9);
    }
}

// Wie weit herzförmige und runde Blätter mit ihren Grundlappen hinter den Ansatz reichen.
static double ohren(Blattform form, double t) {
    const double a = form == Blattform::Herz ? 0.2 : form == Blattform::Rund ? 0.1 : 0.0;
    return a * std::sqrt(std::min(1.0, t / 0.12)) * (1 - t) * (1 - t);
}

static bool rundlich(Blattform f) {
    return f == Blattform::Rund || f == Blattform::Schild || f == Blattform::Herz;
}

// Einbuchtung des Randes, 0 = keine, 1 = volle Tiefe; phase zählt die Zähne.
static double einbuchtung(Blattrand rand, double phase) {
    const double f = phase - std::floor(phase);
    switch (rand) {
        case Blattrand::Gesaegt:
            return f;
        case Blattrand::Gekerbt:
            return 1 - std::sqrt(std::sin(pi * f));
        case Blattrand::Gelappt:
            return std::pow(1 - std::sin(pi * f), 3);
        case Blattrand::Gespalten:
            return std::pow(std::abs(2 * f - 1), 0.7);
        default:
            return 0;
    }
}

namespace {

std::vector<Randpunkt> randpunkte(const Blatt& b, Zufall& z) {
    const double L = b.laenge, B = b.breite / 2;
    const auto achse = [&](double t) { return QPointF(t * L, b.biegung * L * t * t); };
    const auto quer = [&](double t) { return senkrecht(QPointF(L, 2 * b.biegung * L * t)); };
    Blattrand rand = b.rand;
    if (b.form == Blattform::Gesaegt && rand == Blattrand::Glatt) rand = Blattrand::Gesaegt;
    double tiefe = b.tiefe;
    if (tiefe < 0) {
        tiefe = rand == Blattrand::Gesaegt   ? 0.14
                : rand == Blattrand::Gekerbt ? 0.1
                : rand == Blattrand::Gelappt ? 0.5
                                             : 0.7;
    }
    const double zaehne = std::max(1, b.lappen) * (rand == Blattrand::Gesaegt ? 2.2 : 1.0);
    const QPointF mitte(L * 0.3, 0);
    const double versatz = b.form == Blattform::Schild ? -0.5 * L : 0.0;
    constexpr int schritte = 90;
    std::vector<Randpunkt> punkte;
    for (int seite : {1, -1}) {
        const double unruhe = z.zwischen(-0.04, 0.04);
        for (int j = 0; j <= schritte; ++j) {
            const int i = seite == 1 ? j : schritte - j;
            const double t = double(i) / schritte;
            const double w = B * profil(b.form, t);
            QPointF q = achse(t) + quer(t) * (w * seite) - QPointF(ohren(b.form, t) * L, 0);
            q.rx() += versatz;
            if ((rand != Blattrand::Glatt || b.zahn > 0) && t > 0.03 && t < 0.985) {
                QPointF innen;
                double weit;
                if (rundlich(b.form)) {
                    const QPointF zentrum = b.form == Blattform::Schild ? QPointF(0, 0) : mitte;
                    innen = zentrum - q;
                    weit = std::hypot(innen.x(), innen.y());
                    innen /= std::max(1e-6, weit);
                    weit *= 0.9;
                } else {
                    innen = quer(t) * -seite;
                    weit = w;
                }
                const double schutz = std::min(1.0, (1 - t) / 0.12) * std::min(1.0, t / 0.08);
                q += innen * (weit * tiefe * schutz * einbuchtung(rand, t * zaehne + unruhe));
                if (b.zahn > 0)
                    q += innen *
                         (weit * 0.12 * schutz * einbuchtung(Blattrand::Gesaegt, t * b.zahn * 2.2));
            }
            punkte.push_back({q, t});
        }
    }
    return punkte;
}

void spreiteZeichnen(QPainter& p, const Blatt& b, Zufall& zufall) {
    std::vector<double> lappenOrte;
    const QPainterPath umriss = blattUmriss(b, zufall, lappenOrte);
    const double L = b.laenge, B = b.breite / 2;
    // Licht fällt quer über das Blatt: die eine Hälfte heller.
    QLinearGradient verlauf(QPointF(0, -B), QPointF(0, B));
    verlauf.setColorAt(0, mische(b.farbe, Qt::white, 0.22));
    verlauf.setColorAt(0.5, b.farbe);
    verlauf.setColorAt(1, b.farbe.darker(118));
    QPen rand(b.farbe.darker(160), std::clamp(b.breite / 60, 0.6, 1.6));
    rand.setJoinStyle(Qt::RoundJoin);
    p.setPen(rand);
    p.setBrush(verlauf);
    p.drawPath(umriss);
    p.save();
    if (b.spitze.isValid()) {
        QLinearGradient ton(QPointF(0, 0), QPointF(L, 0));
        ton.setColorAt(0.45, mitDeckkraft(b.spitze, 0));
        ton.setColorAt(1, mitDeckkraft(b.spitze, 0.9));
        p.setPen(Qt::NoPen);
        p.setBrush(ton);
        p.drawPath(umriss);
    }
    // Nur wo Nerven in Buchten oder über runde Ränder laufen könnten, wird beschnitten;
    // das Beschneiden ist teuer.
    const bool beschneiden = b.form == Blattform::Gezaehnt || b.rand == Blattrand::Gelappt ||
                             b.rand == Blattrand::Gespalten || rundlich(b.form);
    if (beschneiden) p.setClipPath(umriss);
    const QColor rippe = b.rippe.isValid() ? b.rippe : mische(b.farbe, Qt::white, 0.4);
    const auto achse = [&](double t) { return QPointF(t * L, b.biegung * L * t * t); };
    QPen nerv(mitDeckkraft(b.farbe.darker(125), 0.55), std::clamp(b.breite / 70, 0.5, 1.3));
    p.setBrush(Qt::NoBrush);
    if (b.nerven == Nervatur::Hand ||
        (b.nerven == Nervatur::Fieder && b.form == Blattform::Schild)) {
        // Die Nerven strahlen vom Stielansatz aus.
        const QPointF grund = b.form == Blattform::Schild ? QPointF(0, 0) : QPointF(0.02 * L, 0);
        const int n = b.form == Blattform::Schild ? 9 : 5;
        QPen haupt(mitDeckkraft(rippe, 0.85), std::clamp(b.breite / 45, 0.6, 2.0));
        haupt.setCapStyle(Qt::RoundCap);
        p.setPen(haupt);
        for (int i = 0; i < n; ++i) {
            const double w =
                b.form == Blattform::Schild ? 360.0 * i / n + 20 : -70 + 140.0 * i / (n - 1);
            const double r =
                b.form == Blattform::Schild ? L * 0.48 : L * (0.85 - 0.35 * std::abs(w) / 70);
            p.drawLine(grund, grund + QPointF(r * std::cos(w * pi / 180),
                                              r * std::sin(w * pi / 180) * B / (L / 2)));
        }
    } else if (b.nerven == Nervatur::Parallel) {
        p.setPen(nerv);
        for (int k = -3; k <= 3; ++k) {
            QPainterPath linie(achse(0));
            for (int i = 1; i <= 30; ++i) {
                const double t = 0.97 * i / 30;
                linie.lineTo(achse(t) + QPointF(0, B * profil(b.form, t) * k / 4.0));
            }
            p.drawPath(linie);
        }
    } else if (b.nerven == Nervatur::Fieder) {
        QPainterPath rippenweg(achse(0));
        for (int i = 1; i <= 40; ++i) rippenweg.lineTo(achse(0.95 * i / 40.0));
        QPen rippenStift(rippe, std::clamp(b.breite / 22, 0.8, 3.0));
        rippenStift.setCapStyle(Qt::RoundCap);
        p.setPen(rippenStift);
        p.drawPath(rippenweg);
        p.setPen(nerv);
        const bool lappig = b.form == Blattform::Gezaehnt;
        const int nerven = lappig ? static_cast<int>(lappenOrte.size()) : 7;
        for (int i = 0; i < nerven; ++i) {
            const double t = lappig ? lappenOrte[i] : 0.12 + 0.11 * i;
            for (int seite : {1, -1}) {
                const QPointF a = achse(t);
                const double weit = beschneiden ? 0.9 : 0.8 * profil(b.form, t + 0.16);
                const QPointF e =
                    achse(std::max(0.0, t - 0.02)) + QPointF(0.16 * L, seite * B * weit);
                p.drawLine(a, e);
            }
        }
    } else {
        QPen rippenStift(mitDeckkraft(rippe, 0.7), std::clamp(b.breite / 10, 0.4, 1.5));
        p.setPen(rippenStift);
        p.drawLine(achse(0.02), achse(0.9));
    }
    p.restore();
}

// Fein zerteilte Blätter (Dill, Fenchel, Schafgarbe): Fäden in zwei Ordnungen, die Hülle folgt
// der Blattform.
void fadenblatt(QPainter& p, const Blatt& b, Zufall& z) {
    const double L = b.laenge, B = b.breite / 2;
    const auto achse = [&](double t) { return QPointF(t * L, b.biegung * L * t * t); };
    QPainterPath grob, fein;
    grob.moveTo(achse(0));
    for (int i = 1; i <= 24; ++i) grob.lineTo(achse(i / 24.0));
    const int paare = std::max(3, b.teile);
    for (int i = 0; i < paare; ++i) {
        const double t = 0.08 + 0.88 * i / paare;
        const double l = B * std::max(0.25, profil(b.form, t + 0.05));
        for (int seite : {1, -1}) {
            const double w = seite * z.zwischen(40, 58);
            const QPointF a = achse(t);
            const QPointF d(std::cos(w * pi / 180), std::sin(w * pi / 180));
            const QPointF e = a + d * l;
            grob.moveTo(a);
            grob.quadTo(a + d * (l * 0.5) + QPointF(l * 0.1, 0), e);
            for (int k = 1; k <= 3; ++k) {
                const QPointF q = a + d * (l * k / 4.0);
                for (int s2 : {1, -1}) {
                    const double w2 = w + s2 * z.zwischen(30, 50);
                    const double l2 = l * 0.32 * (1.1 - k / 5.0);
                    fein.moveTo(q);
                    fein.lineTo(q + QPointF(std::cos(w2 * pi / 180), std::sin(w2 * pi / 180)) * l2);
                }
            }
        }
    }
    const double staerke = std::clamp(L / 160, 0.7, 1.8);
    QPen stift(b.farbe.darker(125), staerke * 1.4);
    stift.setCapStyle(Qt::RoundCap);
    p.setBrush(Qt::NoBrush);
    p.setPen(stift);
    p.drawPath(grob);
    stift.setWidthF(staerke);
    p.drawPath(fein);
    stift.setColor(mische(b.farbe, Qt::white, 0.25));
    stift.setWidthF(staerke * 0.45);
    p.drawPath(grob);
}

}  // namespace

void blatt(QPainter& p, const Blatt& b, Zufall& zufall) {
    p.save();
    aufAchse(p, b.ansatz, b.winkel);
    if (b.blattstiel > 0) {
        QPen stift(b.farbe.darker(120), std::clamp(b.breite / 14, 1.0, 3.5));
        stift.setCapStyle(Qt::RoundCap);
        p.setPen(stift);
        p.drawLine(QPointF(0, 0), QPointF(b.blattstiel + (b.form == Blattform::Schild ? 0 : 2), 0));
        p.translate(b.blattstiel, 0);
    }
    Blatt einzeln = b;
    einzeln.ansatz = QPointF(0, 0);
    einzeln.winkel = 0;
    einzeln.blattstiel = 0;
    einzeln.teilung = Teilung::Einfach;
    const double L = b.laenge;
    const auto achse = [&](double t) { return QPointF(t * L, b.biegung * L * t * t); };
    const auto spindel = [&](double bis) {
        QPainterPath w(achse(0));
        for (int i = 1; i <= 20; ++i) w.lineTo(achse(bis * i / 20.0));
        QPen stift(b.farbe.darker(125), std::clamp(b.breite / 30, 0.8, 2.5));
        stift.setCapStyle(Qt::RoundCap);
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        p.drawPath(w);
    };
    const auto fieder = [&](QPointF ort, double winkel, double laenge, double breite) {
        einzeln.biegung = b.biegung * 0.5;
        p.save();
        p.translate(ort);
        p.rotate(-winkel);
        einzeln.laenge = laenge;
        einzeln.breite = breite;
        spreiteZeichnen(p, einzeln, zufall);
        p.restore();
    };
    switch (b.teilung) {
        case Teilung::Einfach:
            spreiteZeichnen(p, einzeln, zufall);
            break;
        case Teilung::Fein:
            fadenblatt(p, einzeln, zufall);
            break;
        case Teilung::Gefiedert: {
            // Fiederpaare entlang der Spindel und ein Endblättchen; b.breite ist die ganze Breite.
            const int n = std::max(1, b.teile);
            const double fl = b.breite * 0.55, fb = fl * (rundlich(b.form)                ? 0.9
                                                          : b.form == Blattform::Verkehrt ? 0.75
                                                                                          : 0.42);
            spindel(0.8);
            for (int i = n - 1; i >= 0; --i) {
                const double t = 0.12 + 0.68 * i / n;
                const double ww = -std::atan2(2 * b.biegung * t, 1.0) * 180 / pi;
                const double g = 0.8 + 0.2 * i / std::max(1, n);
                for (int seite : {1, -1})
                    fieder(achse(t), ww + seite * zufall.zwischen(52, 62), fl * g, fb * g);
            }
            fieder(achse(0.78), -std::atan2(2 * b.biegung * 0.78, 1.0) * 180 / pi, fl * 1.15,
                   fb * 1.15);
            break;
        }
        case Teilung::Gefingert: {
            const int n = std::max(3, b.teile);
            spindel(0.3);
            const double spanne = std::min(150.0, 38.0 * (n - 1));
            for (int i = 0; i < n; ++i) {
                const double w = -spanne / 2 + spanne * i / (n - 1);
                const double g = 1 - 0.3 * std::abs(w) / std::max(1.0, spanne / 2);
                fieder(achse(0.3), w, L * 0.7 * g, b.breite * 0.55 * g);
            }
            break;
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
            const QPointF n = senkrecht(ende - ansatz) * (R * 0.055);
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

void schalenbluete(QPainter& p, const Schale& s, Zufall& z) {
    p.save();
    p.translate(s.mitte);
    p.scale(1.0, s.neigung);
    const int n = std::max(3, s.blaetter);
    const double radius = s.radius;
    const double versatz = z.zwischen(0, 360.0 / n);
    for (int i = 0; i < n; ++i) {
        p.save();
        p.rotate(-(versatz + 360.0 * i / n));
        const double r = radius * z.zwischen(0.92, 1.02);
        const double b = 2 * pi * radius / n * 0.62 * s.breite;
        QPainterPath blatt;
        blatt.moveTo(0, 0);
        blatt.cubicTo(r * 0.35, -b * 0.9, r * 1.05, -b * 0.8, r, 0);
        blatt.cubicTo(r * 1.05, b * 0.8, r * 0.35, b * 0.9, 0, 0);
        if (s.kerbe) {
            // Kerbe vorn: ein Dreieck aus dem Blattende schneiden.
            QPainterPath kerbe;
            kerbe.moveTo(r * 1.1, -b * 0.22);
            kerbe.lineTo(r * 0.86, 0);
            kerbe.lineTo(r * 1.1, b * 0.22);
            kerbe.closeSubpath();
            blatt = blatt.subtracted(kerbe);
        }
        QRadialGradient verlauf(QPointF(0, 0), r);
        verlauf.setColorAt(0, s.farbe.darker(125));
        verlauf.setColorAt(0.5, s.farbe);
        verlauf.setColorAt(1, mische(s.farbe, Qt::white, 0.25));
        p.setBrush(verlauf);
        p.setPen(QPen(s.farbe.darker(150), std::max(0.5, radius / 80)));
        p.drawPath(blatt);
        if (s.adern.isValid()) {
            p.setPen(QPen(mitDeckkraft(s.adern, 0.8), std::max(0.5, radius / 60)));
            for (int k = -2; k <= 2; ++k)
                p.drawLine(QPointF(r * 0.08, 0), QPointF(r * 0.8, k * b * 0.18));
        } else {
            p.setPen(QPen(mitDeckkraft(s.farbe.darker(140), 0.5), std::max(0.4, radius / 120)));
            p.drawLine(QPointF(r * 0.15, 0), QPointF(r * 0.7, 0));
        }
        if (s.punkte.isValid()) {
            p.setPen(Qt::NoPen);
            p.setBrush(s.punkte);
            for (int k = 0; k < 4; ++k)
                p.drawEllipse(QPointF(r * z.zwischen(0.6, 0.92), b * z.zwischen(-0.45, 0.45)),
                              radius * 0.025, radius * 0.025);
        }
        p.restore();
    }
    p.setPen(Qt::NoPen);
    if (s.staub > 0) {
        // Lange Staubfäden mit Beuteln, dicht wie ein Pinsel.
        QPen faden(mische(s.mitte_farbe, s.farbe, 0.4), std::max(0.4, radius / 110));
        for (int i = 0; i < s.staub; ++i) {
            const double w = z.zwischen(0, 360);
            const QPointF e = polar(QPointF(0, 0), radius * z.zwischen(0.25, 0.55), w);
            p.setPen(faden);
            p.drawLine(QPointF(0, 0), e);
            p.setPen(Qt::NoPen);
            p.setBrush(s.mitte_farbe);
            p.drawEllipse(e, radius * 0.03, radius * 0.03);
        }
        p.setBrush(mische(s.mitte_farbe, Qt::darkGreen, 0.3));
        p.drawEllipse(QPointF(0, 0), radius * 0.08, radius * 0.08);
    } else {
        for (int i = 0; i < 18; ++i) {
            const QPointF q =
                polar(QPointF(0, 0), radius * z.zwischen(0.08, 0.22), z.zwischen(0, 360));
            p.setBrush(s.mitte_farbe);
            p.drawEllipse(q, radius * 0.035, radius * 0.035);
        }
    }
    p.restore();
}

void schalenbluete(QPainter& p, QPointF mitte, double radius, const QColor& farbe, int blaetter,
                   const QColor& mitteFarbe, Zufall& z) {
    Schale s;
    s.mitte = mitte;
    s.radius = radius;
    s.farbe = farbe;
    s.blaetter = blaetter;
    s.mitte_farbe = mitteFarbe;
    schalenbluete(p, s, z);
}

QPainterPath band(const Kurve& k, double breite0, double breite1, int schritte) {
    QPainterPath w;
    std::vector<QPointF> rueck;
    for (int i = 0; i <= schritte; ++i) {
        const double t = double(i) / schritte;
        const QPointF m = k.punkt(t);
        const QPointF n =
            senkrecht(tangente(k.a, k.b, k.c, t)) * ((breite0 + (breite1 - breite0) * t) / 2);
        i == 0 ? w.moveTo(m + n) : w.lineTo(m + n);
        rueck.push_back(m - n);
    }
    for (auto it = rueck.rbegin(); it != rueck.rend(); ++it) w.lineTo(*it);
    w.closeSubpath();
    return w;
}

}  // namespace Bildwerk
