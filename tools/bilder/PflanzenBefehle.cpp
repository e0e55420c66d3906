#include "PflanzenBefehle.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "Pflanzenteile.h"

namespace Bildwerk {
namespace {

Kurve kurve(const Befehl& b, int i) {
    return {punkt(b, i), punkt(b, i + 2), punkt(b, i + 4)};
}

const std::map<QString, Blattform>& blattformen() {
    static const std::map<QString, Blattform> formen = {
        {QStringLiteral("lanzett"), Blattform::Lanzett},
        {QStringLiteral("oval"), Blattform::Oval},
        {QStringLiteral("herz"), Blattform::Herz},
        {QStringLiteral("gesaegt"), Blattform::Gesaegt},
        {QStringLiteral("gezaehnt"), Blattform::Gezaehnt},
        {QStringLiteral("linear"), Blattform::Linear},
        {QStringLiteral("eifoermig"), Blattform::Eifoermig},
        {QStringLiteral("verkehrt"), Blattform::Verkehrt},
        {QStringLiteral("rund"), Blattform::Rund},
        {QStringLiteral("schild"), Blattform::Schild},
        {QStringLiteral("nadel"), Blattform::Nadel},
        {QStringLiteral("rauten"), Blattform::Rauten},
        {QStringLiteral("spatel"), Blattform::Spatel},
    };
    return formen;
}

// Zusätze, die jedes Blatt versteht, ob einzeln, am Trieb oder in der Rosette.
void blattZusaetze(const Befehl& b, Blatt& bl) {
    static const std::map<QString, Blattrand> raender = {
        {QStringLiteral("glatt"), Blattrand::Glatt},
        {QStringLiteral("gesaegt"), Blattrand::Gesaegt},
        {QStringLiteral("gekerbt"), Blattrand::Gekerbt},
        {QStringLiteral("gelappt"), Blattrand::Gelappt},
        {QStringLiteral("gespalten"), Blattrand::Gespalten},
    };
    static const std::map<QString, Nervatur> nerven = {
        {QStringLiteral("fieder"), Nervatur::Fieder},
        {QStringLiteral("hand"), Nervatur::Hand},
        {QStringLiteral("parallel"), Nervatur::Parallel},
        {QStringLiteral("keine"), Nervatur::Keine},
    };
    static const std::map<QString, Teilung> teilungen = {
        {QStringLiteral("einfach"), Teilung::Einfach},
        {QStringLiteral("fieder"), Teilung::Gefiedert},
        {QStringLiteral("finger"), Teilung::Gefingert},
        {QStringLiteral("fein"), Teilung::Fein},
    };
    bl.lappen = ganz(b, QStringLiteral("lappen"), bl.lappen);
    bl.biegung = b.zahl(QStringLiteral("biegung"), bl.biegung);
    bl.rippe = b.farbe(QStringLiteral("rippe"), QColor());
    bl.rand = b.wahl(QStringLiteral("rand"), Blattrand::Glatt, raender);
    bl.tiefe = b.zahl(QStringLiteral("tiefe"), -1);
    bl.nerven = b.wahl(QStringLiteral("nerven"),
                       bl.form == Blattform::Rund ? Nervatur::Hand : Nervatur::Fieder, nerven);
    bl.teilung = b.wahl(QStringLiteral("teilung"), Teilung::Einfach, teilungen);
    bl.teile = ganz(b, QStringLiteral("teile"), bl.teilung == Teilung::Fein ? 8 : 3);
    bl.blattstiel = b.zahl(QStringLiteral("blattstiel"), 0);
    bl.spitze = b.farbe(QStringLiteral("spitze"), QColor());
    bl.zahn = ganz(b, QStringLiteral("zahn"), 0);
}

const std::map<QString, Einheit>& einheiten() {
    static const std::map<QString, Einheit> arten = {
        {QStringLiteral("stern"), Einheit::Stern},
        {QStringLiteral("koepfchen"), Einheit::Koepfchen},
        {QStringLiteral("kugel"), Einheit::Kugel},
        {QStringLiteral("lippe"), Einheit::Lippe},
        {QStringLiteral("glocke"), Einheit::Glocke},
        {QStringLiteral("urne"), Einheit::Urne},
        {QStringLiteral("roehre"), Einheit::Roehre},
        {QStringLiteral("sporn"), Einheit::Sporn},
        {QStringLiteral("staub"), Einheit::Staub},
        {QStringLiteral("beere"), Einheit::Beere},
        {QStringLiteral("bereift"), Einheit::Bereift},
        {QStringLiteral("sammel"), Einheit::Sammel},
        {QStringLiteral("hagebutte"), Einheit::Hagebutte},
        {QStringLiteral("apfel"), Einheit::Apfel},
        {QStringLiteral("eichel"), Einheit::Eichel},
        {QStringLiteral("zapfen"), Einheit::Zapfen},
        {QStringLiteral("schote"), Einheit::Schote},
        {QStringLiteral("kaetzchen"), Einheit::Kaetzchen},
        {QStringLiteral("knospe"), Einheit::Knospe},
        {QStringLiteral("zehe"), Einheit::Zehe},
        {QStringLiteral("frucht"), Einheit::Frucht},
        {QStringLiteral("schirm"), Einheit::Schirm},
        {QStringLiteral("koerbchen"), Einheit::Koerbchen},
        {QStringLiteral("krug"), Einheit::Krug},
        {QStringLiteral("horn"), Einheit::Horn},
        {QStringLiteral("randstern"), Einheit::Randstern},
        {QStringLiteral("birnfrucht"), Einheit::Birnfrucht},
        {QStringLiteral("sichelfrucht"), Einheit::Sichelfrucht},
        {QStringLiteral("kugelfrucht"), Einheit::Kugelfrucht},
    };
    return arten;
}

Teil teilAus(const Befehl& b, Einheit vorgabe, const QColor& farbe) {
    Teil t;
    t.art = b.wahl(QStringLiteral("art"), vorgabe, einheiten());
    t.farbe = farbe;
    t.farbe2 = b.farbe(QStringLiteral("farbe2"), QColor());
    t.blaetter = ganz(b, QStringLiteral("blaetter"), 5);
    t.adern = b.farbe(QStringLiteral("adern"), QColor());
    return t;
}

// ---- Einzelteile ----

void stielBefehl(Leinwand& l, const Befehl& b) {
    stiel(l.p, punkt(b, 0), punkt(b, 2), punkt(b, 4), b.zahl(6), b.farbe(7),
          b.hat(QStringLiteral("hohl")));
}

void blattBefehl(Leinwand& l, const Befehl& b) {
    Blatt bl;
    bl.form = b.wahl(0, blattformen());
    bl.ansatz = punkt(b, 1);
    bl.laenge = b.zahl(3);
    bl.breite = b.zahl(4);
    bl.winkel = b.zahl(5);
    bl.farbe = b.farbe(6);
    blattZusaetze(b, bl);
    Zufall z = zufallFuer(b);
    blatt(l.p, bl, z);
}

void korbBefehl(Leinwand& l, const Befehl& b) {
    Korbbluete k;
    k.mitte = punkt(b, 0);
    k.radius = b.zahl(2);
    k.farbe = b.farbe(3);
    k.innen = b.farbe(4);
    k.huelle = b.farbe(QStringLiteral("huelle"), QColor());
    k.strahlen = ganz(b, QStringLiteral("strahlen"), 40);
    k.lagen = ganz(b, QStringLiteral("lagen"), 4);
    k.neigung = b.zahl(QStringLiteral("neigung"), 0.9);
    Zufall z = zufallFuer(b);
    korbbluete(l.p, k, z);
}

void strahlenBefehl(Leinwand& l, const Befehl& b) {
    Strahlenbluete s;
    s.mitte = punkt(b, 0);
    s.radius = b.zahl(2);
    s.strahl = b.farbe(3);
    s.scheibe = b.farbe(4);
    s.spitze = b.farbe(QStringLiteral("spitze"), QColor());
    s.strahlen = ganz(b, QStringLiteral("strahlen"), 20);
    s.scheibenAnteil = b.zahl(QStringLiteral("scheibe"), 0.3);
    s.breite = b.zahl(QStringLiteral("breite"), 1.0);
    s.neigung = b.zahl(QStringLiteral("neigung"), 1.0);
    s.kegel = b.zahl(QStringLiteral("kegel"), 0);
    s.zaehne = ganz(b, QStringLiteral("zaehne"), 0);
    s.unruhe = b.zahl(QStringLiteral("unruhe"), 0);
    Zufall z = zufallFuer(b);
    strahlenbluete(l.p, s, z);
}

void knospeBefehl(Leinwand& l, const Befehl& b) {
    knospe(l.p, punkt(b, 0), b.zahl(2), b.zahl(3), b.farbe(4), b.farbe(5));
}

void schaleBefehl(Leinwand& l, const Befehl& b) {
    Schale s;
    s.mitte = punkt(b, 0);
    s.radius = b.zahl(2);
    s.farbe = b.farbe(3);
    s.blaetter = static_cast<int>(b.zahl(4));
    s.mitte_farbe = b.farbe(5);
    s.adern = b.farbe(QStringLiteral("adern"), QColor());
    s.punkte = b.farbe(QStringLiteral("punkte"), QColor());
    s.kerbe = b.hat(QStringLiteral("kerbe"));
    s.staub = ganz(b, QStringLiteral("staub"), 0);
    s.neigung = b.zahl(QStringLiteral("neigung"), 1.0);
    s.breite = b.zahl(QStringLiteral("breite"), 1.0);
    Zufall z = zufallFuer(b);
    schalenbluete(l.p, s, z);
}

void teilBefehl(Leinwand& l, const Befehl& b) {
    Teil t = teilAus(b, b.wahl(0, einheiten()), b.farbe(5));
    Zufall z = zufallFuer(b);
    teil(l.p, t, punkt(b, 1), b.zahl(3), b.zahl(4), z);
}

void veilchenBefehl(Leinwand& l, const Befehl& b) {
    Zufall z = zufallFuer(b);
    veilchen(l.p, punkt(b, 0), b.zahl(2), b.farbe(3), b.farbe(4), b.farbe(5), z);
}

// ---- Anordnungen ----

// Beblätterter Trieb: Stiel oder Ast mit Blättern an Knoten, wahlweise mit Blüten in den
// Blattachseln, Dornen oder Birkenrinde.
void triebBefehl(Leinwand& l, const Befehl& b) {
    const Kurve k = kurve(b, 0);
    const double breite = b.zahl(6);
    const QColor farbe = b.farbe(7);
    Zufall z = zufallFuer(b);
    QPainter& p = l.p;
    const QString rinde = b.wort(QStringLiteral("rinde"), QString(), woerter("birke"));
    if (rinde == u"birke") {
        const QPainterPath ast = band(k, breite, breite * 0.7);
        flaeche(p, ast, QColor(0xee, 0xec, 0xe4), breite * 0.06, 0.6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0x2c, 0x28));
        // Schwarze Querrisse, am Stammgrund dichter und breiter.
        const int risse =
            static_cast<int>(std::hypot(k.c.x() - k.a.x(), k.c.y() - k.a.y()) / breite * 6);
        for (int i = 0; i < risse; ++i) {
            const double t = z.zwischen(0.02, 0.98);
            const QPointF m = k.punkt(t);
            const double w = breite * (1 - 0.3 * t) * z.zwischen(0.15, 0.6);
            const double h = breite * z.zwischen(0.03, 0.1) * (1.6 - t);
            p.save();
            p.translate(m);
            p.rotate(-k.winkel(t) + 90);
            const double x = z.eins() < 0.5 ? -breite * 0.5 : breite * 0.5 - w;
            QPainterPath riss;
            riss.moveTo(x, 0);
            riss.quadTo(x + w / 2, -h, x + w, 0);
            riss.quadTo(x + w / 2, h, x, 0);
            p.drawPath(riss);
            p.restore();
        }
    } else {
        stiel(p, k.a, k.b, k.c, breite, farbe, b.hat(QStringLiteral("hohl")));
    }
    const int dornen = ganz(b, QStringLiteral("dornen"), 0);
    for (int i = 0; i < dornen; ++i) {
        const double t = (i + 0.5) / dornen;
        const int seite = i % 2 ? 1 : -1;
        const double a = k.winkel(t);
        const QPointF m = k.punkt(t);
        const QPointF n = richtung(a + 90 * seite) * (breite * 0.45);
        QPainterPath dorn;
        dorn.moveTo(m + n + richtung(a) * (breite * 0.5));
        dorn.lineTo(m + n * 2.4 + richtung(a) * (breite * 0.9));
        dorn.lineTo(m + n - richtung(a) * (breite * 0.4));
        dorn.closeSubpath();
        flaeche(p, dorn, b.farbe(QStringLiteral("dornfarbe"), farbe.darker(130)), breite * 0.05,
                0.5);
    }
    const int knoten = ganz(b, QStringLiteral("knoten"), 0);
    if (knoten <= 0) return;
    Blatt bl;
    bl.form = b.wahl(QStringLiteral("blatt"), Blattform::Lanzett, blattformen());
    blattZusaetze(b, bl);
    bl.farbe = b.farbe(QStringLiteral("bf"), farbe);
    const double bl0 = b.zahl(QStringLiteral("bl"), 60), bb0 = b.zahl(QStringLiteral("bb"), 20);
    const double von = b.zahl(QStringLiteral("von"), 0.15),
                 bis = b.zahl(QStringLiteral("bis"), 0.9);
    const double abnahme = b.zahl(QStringLiteral("abnahme"), 0.4);
    const double spreiz = b.zahl(QStringLiteral("spreiz"), 55);
    const QString stellung =
        b.wort(QStringLiteral("stellung"), QStringLiteral("gegen"), woerter("gegen wechsel quirl"));
    const int quirl = ganz(b, QStringLiteral("quirl"), 6);
    const bool achsel = b.gibt(QStringLiteral("achsel"));
    Teil bt;
    if (achsel) {
        bt.art = b.wahl(QStringLiteral("achsel"), Einheit::Stern, einheiten());
        bt.farbe = b.farbe(QStringLiteral("af"), QColor(0xf4, 0xf2, 0xea));
        bt.farbe2 = b.farbe(QStringLiteral("af2"), QColor());
        bt.blaetter = ganz(b, QStringLiteral("blaetter"), 5);
        bt.adern = b.farbe(QStringLiteral("aadern"), QColor());
    }
    // Jedes dritte Blatt zeigt die helle Unterseite, wie vom Wind gewendet (Beifuß).
    const QColor oberseite = bl.farbe;
    const QColor unterseite = b.farbe(QStringLiteral("unterseite"), QColor());
    int gesetzt = 0;
    const double ag = b.zahl(QStringLiteral("ag"), bb0 * 0.6);
    const int an = ganz(b, QStringLiteral("an"), 6), ab = ganz(b, QStringLiteral("ab"), 0);
    const double streuung = b.zahl(QStringLiteral("streuung"), 6);
    for (int i = 0; i < knoten; ++i) {
        const double t = knoten == 1 ? von : von + (bis - von) * i / (knoten - 1);
        const double a = k.winkel(t);
        const QPointF m = k.punkt(t);
        const double g = 1 - abnahme * (knoten == 1 ? 0 : double(i) / (knoten - 1));
        const auto setze = [&](double winkel, double f) {
            bl.ansatz = m;
            bl.winkel = winkel + z.zwischen(-streuung, streuung);
            bl.laenge = bl0 * g * f * z.zwischen(0.9, 1.05);
            bl.breite = bb0 * g * std::max(0.6, f);
            const double seite = std::sin((winkel - a) * pi / 180) > 0 ? -1 : 1;
            const double biegung = b.zahl(QStringLiteral("biegung"), 0.08);
            bl.biegung = biegung * seite;
            bl.farbe = unterseite.isValid() && ++gesetzt % 3 == 0 ? unterseite : oberseite;
            blatt(p, bl, z);
        };
        if (stellung == u"wechsel") {
            setze(a + (i % 2 ? spreiz : -spreiz), 1);
        } else if (stellung == u"quirl") {
            for (int j = 0; j < quirl; ++j) {
                const double phi = 2 * pi * j / quirl + i * 0.5;
                const double c = std::cos(phi);
                setze(a + (c >= 0 ? -spreiz : spreiz) + std::sin(phi) * 12,
                      0.35 + 0.65 * std::abs(c));
            }
        } else {
            setze(a - spreiz, 1);
            setze(a + spreiz, 1);
        }
        if (achsel && i >= ab) {
            for (int j = 0; j < an; ++j) {
                const double w = a +
                                 (j % 2 ? 1 : -1) * (15 + 60.0 * (j / 2) / std::max(1, an / 2)) +
                                 z.zwischen(-8, 8);
                teil(p, bt, m + richtung(a) * (ag * 0.1), ag * z.zwischen(0.85, 1.1), w, z);
            }
        }
    }
}

// Grundblätter, die von einem Punkt aus in einem Fächer liegen.
void rosetteBefehl(Leinwand& l, const Befehl& b) {
    const QPointF m = punkt(b, 0);
    const int n = static_cast<int>(b.zahl(2));
    Blatt bl;
    bl.form = b.wahl(QStringLiteral("blatt"), Blattform::Lanzett, blattformen());
    blattZusaetze(b, bl);
    bl.farbe = b.farbe(5);
    const double L = b.zahl(3), B = b.zahl(4);
    const double von = b.zahl(QStringLiteral("von"), 15), bis = b.zahl(QStringLiteral("bis"), 165);
    Zufall z = zufallFuer(b);
    std::vector<double> winkel;
    for (int i = 0; i < n; ++i)
        winkel.push_back(von + (bis - von) * (n == 1 ? 0.5 : double(i) / (n - 1)));
    // Steil nach hinten zeigende Blätter zuerst, die flachen liegen davor.
    std::sort(winkel.begin(), winkel.end(),
              [](double x, double y) { return std::sin(x * pi / 180) > std::sin(y * pi / 180); });
    const double biegung = b.zahl(QStringLiteral("biegung"), 0.12);
    for (double w : winkel) {
        bl.ansatz = m;
        bl.winkel = w + z.zwischen(-5, 5);
        const double s = std::sin(w * pi / 180);
        bl.laenge = L * (1 - 0.3 * s) * z.zwischen(0.85, 1.05);
        bl.breite = B * z.zwischen(0.9, 1.05);
        bl.biegung = biegung * (std::cos(w * pi / 180) >= 0 ? 1 : -1);
        blatt(l.p, bl, z);
    }
}

// Dolde, von der Seite leicht von oben gesehen. x y ist der Ansatz der Doldenstrahlen.
void doldeBefehl(Leinwand& l, const Befehl& b) {
    QPainter& p = l.p;
    const QPointF grund = punkt(b, 0);
    const double R = b.zahl(2);
    const Teil t = teilAus(b, Einheit::Stern, b.farbe(3));
    const int strahlen = ganz(b, QStringLiteral("strahlen"), 12);
    const int doeldchen = ganz(b, QStringLiteral("doeldchen"), 12);
    const double H = b.zahl(QStringLiteral("hoehe"), R);
    const double g = b.zahl(QStringLiteral("groesse"), R / 7);
    const double woelbung = b.zahl(QStringLiteral("woelbung"), 0.3);
    const double neigung = b.zahl(QStringLiteral("neigung"), 0.35);
    const bool nicken = b.hat(QStringLiteral("nicken"));
    const QColor stielfarbe = b.farbe(QStringLiteral("stielfarbe"), QColor(0x6f, 0x94, 0x4a));
    std::optional<Teil> randTeil;
    if (b.gibt(QStringLiteral("randbluete"))) {
        randTeil = t;
        randTeil->art = b.wahl(QStringLiteral("randbluete"), Einheit::Stern, einheiten());
    }
    Zufall z = zufallFuer(b);
    p.save();
    p.translate(grund);
    p.rotate(-(b.zahl(QStringLiteral("winkel"), 90) - 90));
    struct Ort {
        QPointF q;
        double tiefe;
        double aussen;  // Abstand von der Mitte, 1 = Rand
        double w;       // Richtung von der Mitte aus, im Bogenmaß
    };
    const auto scheibe = [&](int n, double radius, double hoehe, QPointF mitte) {
        std::vector<Ort> orte;
        for (int i = 0; i < n; ++i) {
            const double a = n == 1 ? 0 : std::sqrt((i + 0.6) / n);
            const double w = i * goldenerWinkel * pi / 180 + z.zwischen(-0.15, 0.15);
            const double x = std::cos(w) * a * radius, tiefe = std::sin(w) * a * radius;
            orte.push_back({mitte + QPointF(x, tiefe * neigung - hoehe * woelbung * (1 - a * a)),
                            tiefe, a, w});
        }
        std::sort(orte.begin(), orte.end(),
                  [](const Ort& x, const Ort& y) { return x.tiefe < y.tiefe; });
        return orte;
    };
    const double staerke = std::max(0.6, R / 60);
    for (const Ort& o : scheibe(strahlen, R, R, QPointF(0, -H))) {
        p.setPen(stift(stielfarbe, staerke));
        p.drawLine(QPointF(0, 0), o.q);
        if (doeldchen <= 0) {
            const double w = nicken ? (o.q.x() >= 0 ? -55 : -125) + z.zwischen(-10, 10)
                                    : 90 - std::atan2(o.q.x(), -o.q.y() * 0.6) * 180 / pi * 0.8;
            teil(p, t, o.q, g * z.zwischen(0.9, 1.05), w, z);
            continue;
        }
        const double r2 = R * b.zahl(QStringLiteral("doeldchenweite"), 0.3);
        for (const Ort& o2 : scheibe(doeldchen, r2, r2, o.q - QPointF(0, r2 * 0.6))) {
            p.setPen(stift(stielfarbe, staerke * 0.5));
            p.drawLine(o.q, o2.q);
            if (randTeil && o2.aussen > 0.72) {
                // Randblüten strahlen nach außen, in der Aufsicht flach gedrückt.
                const double w = std::atan2(-std::sin(o2.w) * neigung, std::cos(o2.w)) * 180 / pi;
                teil(p, *randTeil, o2.q - QPointF(0, g * 0.2), g * 1.5 * z.zwischen(0.9, 1.05), w,
                     z);
                continue;
            }
            teil(p, t, o2.q - QPointF(0, g * 0.4), g * z.zwischen(0.85, 1.05),
                 90 + z.zwischen(-25, 25), z);
        }
    }
    p.restore();
}

struct Stand {
    Teil teil;
    double groesse;
    double abnahme;
    double stielchen;
    double spreiz;
    bool nicken, einseitig;
    QColor stielfarbe;
};

Stand standAus(const Befehl& b, const QColor& farbe, Einheit vorgabe) {
    return {teilAus(b, vorgabe, farbe),
            b.zahl(QStringLiteral("groesse"), 12),
            b.zahl(QStringLiteral("abnahme"), 0.3),
            b.zahl(QStringLiteral("stielchen"), 0),
            b.zahl(QStringLiteral("spreiz"), 50),
            b.hat(QStringLiteral("nicken")),
            b.hat(QStringLiteral("einseitig")),
            b.farbe(QStringLiteral("stielfarbe"), QColor(0x6f, 0x94, 0x4a))};
}

// Eine Blüte oder Frucht an ihrem Stielchen; achse ist die Richtung des tragenden Zweigs.
void setze(QPainter& p, const Stand& s, QPointF ort, double achse, int seite, double f, Zufall& z) {
    double w =
        s.einseitig ? achse + s.spreiz * 0.6 + z.zwischen(-15, 15) : achse + seite * s.spreiz;
    if (s.nicken) w = -90 + seite * z.zwischen(10, 30);
    if (s.stielchen > 0) {
        const QPointF ende =
            ort + richtung(s.nicken ? achse + seite * s.spreiz : w) * (s.stielchen * f);
        p.setPen(stift(s.stielfarbe, std::max(0.6, s.groesse / 14)));
        p.drawLine(ort, ende);
        ort = ende;
    }
    teil(p, s.teil, ort, s.groesse * f * z.zwischen(0.9, 1.05), w + z.zwischen(-8, 8), z);
}

// Ähre oder Traube: Blüten an Knoten entlang einer Achse, unten die größten.
void aehreBefehl(Leinwand& l, const Befehl& b) {
    const Kurve k = kurve(b, 0);
    const Stand s = standAus(b, b.farbe(6), Einheit::Stern);
    const int n = ganz(b, QStringLiteral("anzahl"), 10), je = ganz(b, QStringLiteral("je"), 2);
    Zufall z = zufallFuer(b);
    if (b.gibt(QStringLiteral("achse"))) {
        l.p.setPen(stift(b.farbe(QStringLiteral("achse"), QColor()), std::max(1.0, s.groesse / 8)));
        l.p.setBrush(Qt::NoBrush);
        QPainterPath w(k.a);
        w.quadTo(k.b, k.c);
        l.p.drawPath(w);
    }
    for (int i = 0; i < n; ++i) {
        const double t = n == 1 ? 0 : double(i) / (n - 1);
        const double a = k.winkel(t), f = 1 - s.abnahme * t;
        for (int j = 0; j < je; ++j) {
            const int seite = je == 1 ? (i % 2 ? 1 : -1) : (j % 2 ? 1 : -1);
            Stand s2 = s;
            if (je > 2)
                s2.spreiz = s.spreiz * (0.3 + 0.7 * (j / 2) / std::max(1.0, (je - 1) / 2.0));
            setze(l.p, s2, k.punkt(t), a, seite, f, z);
        }
    }
}

// Rispe: Seitenäste an einer Hauptachse, jeder mit mehreren Blüten.
void rispeBefehl(Leinwand& l, const Befehl& b) {
    QPainter& p = l.p;
    const Kurve k = kurve(b, 0);
    const Stand s = standAus(b, b.farbe(6), Einheit::Kugel);
    const int aeste = ganz(b, QStringLiteral("aeste"), 6),
              dichte = ganz(b, QStringLiteral("dichte"), 4);
    const double astlaenge = b.zahl(QStringLiteral("astlaenge"), 60);
    const double astwinkel = b.zahl(QStringLiteral("astwinkel"), 50);
    const int zweige = ganz(b, QStringLiteral("zweige"), 0);
    Zufall z = zufallFuer(b);
    const double achsbreite = b.zahl(QStringLiteral("achsbreite"), 2);
    p.setPen(stift(s.stielfarbe, achsbreite));
    p.setBrush(Qt::NoBrush);
    QPainterPath achse(k.a);
    achse.quadTo(k.b, k.c);
    p.drawPath(achse);
    for (int i = 0; i < aeste; ++i) {
        const double t = 0.08 + 0.84 * i / std::max(1, aeste - 1);
        const int seite = i % 2 ? 1 : -1;
        const double a = k.winkel(t) + seite * astwinkel;
        const double L = astlaenge * (1 - 0.55 * t) * z.zwischen(0.85, 1.1);
        const QPointF start = k.punkt(t);
        const QPointF ende = start + richtung(a) * L + QPointF(0, -L * 0.12);
        const QPointF mitte = start + richtung(a) * (L * 0.5) + QPointF(0, -L * 0.12);
        const Kurve ast{start, mitte, ende};
        p.setPen(stift(s.stielfarbe, achsbreite * 0.6));
        QPainterPath w(start);
        w.quadTo(mitte, ende);
        p.drawPath(w);
        if (zweige > 0) {
            // Lockere Rispe: kurze Zweiglein, an jedem ein paar Köpfchen auf Stielchen.
            for (int j = 0; j < zweige; ++j) {
                const double u = 0.2 + 0.75 * j / std::max(1, zweige - 1) + z.zwischen(-0.05, 0.05);
                const double wz = ast.winkel(u) + (j % 2 ? 1 : -1) * z.zwischen(35, 60);
                const QPointF q0 = ast.punkt(u);
                const double lz = L * z.zwischen(0.2, 0.32) * (1 - 0.4 * u);
                const Kurve zw{q0, q0 + richtung(wz) * (lz * 0.5), q0 + richtung(wz + 8) * lz};
                p.setPen(stift(s.stielfarbe, achsbreite * 0.45));
                QPainterPath zweig(zw.a);
                zweig.quadTo(zw.b, zw.c);
                p.drawPath(zweig);
                for (int k = 0; k < dichte; ++k) {
                    const double v = dichte == 1 ? 1 : 0.35 + 0.65 * k / (dichte - 1);
                    setze(p, s, zw.punkt(v), zw.winkel(v), k % 2 ? 1 : -1, 1 - s.abnahme * t, z);
                }
            }
            setze(p, s, ende, ast.winkel(1), 1, 1 - s.abnahme * t, z);
            continue;
        }
        for (int j = 0; j < dichte; ++j) {
            const double u = 0.3 + 0.7 * (j + 1) / dichte;
            setze(p, s, ast.punkt(u), ast.winkel(u), j % 2 ? 1 : -1, 1 - s.abnahme * t, z);
        }
    }
    for (int j = 0; j < 3; ++j)
        setze(p, s, k.punkt(0.96 + 0.02 * j), k.winkel(1), j % 2 ? 1 : -1, 1 - s.abnahme, z);
}

// Dichtes Köpfchen aus vielen kleinen Blüten (Thymian, Dost).
void kopfBefehl(Leinwand& l, const Befehl& b) {
    const QPointF m = punkt(b, 0);
    const double R = b.zahl(2);
    const Teil t = teilAus(b, Einheit::Kugel, b.farbe(3));
    const int n = ganz(b, QStringLiteral("anzahl"), 20);
    const double g = b.zahl(QStringLiteral("groesse"), R / 2.5);
    const double neigung = b.zahl(QStringLiteral("neigung"), 0.8);
    Zufall z = zufallFuer(b);
    struct Ort {
        QPointF q;
        double w;
    };
    std::vector<Ort> orte;
    for (int i = 0; i < n; ++i) {
        const double a = std::sqrt((i + 0.5) / n);
        const double w = i * goldenerWinkel;
        const QPointF d(std::cos(w * pi / 180) * a * R * 0.7,
                        -std::sin(w * pi / 180) * a * R * 0.7 * neigung);
        orte.push_back({m + d, a < 0.3 ? 90.0 : std::atan2(-d.y() - R * 0.3, d.x()) * 180 / pi});
    }
    std::sort(orte.begin(), orte.end(),
              [](const Ort& x, const Ort& y) { return x.q.y() < y.q.y(); });
    for (const Ort& o : orte)
        teil(l.p, t, o.q, g * z.zwischen(0.85, 1.05), o.w + z.zwischen(-10, 10), z);
}

// ---- Unterirdisches ----

// Spindel: dünn am Ansatz, dann dick, dann spitz auslaufend.
QPainterPath spindel(const Kurve& k, double breite, double dickste) {
    QPainterPath w;
    std::vector<QPointF> rueck;
    constexpr int schritte = 30;
    for (int i = 0; i <= schritte; ++i) {
        const double t = double(i) / schritte;
        const double b = breite * (t < dickste ? 0.55 + 0.45 * std::sin(pi / 2 * t / dickste)
                                               : std::pow(1 - (t - dickste) / (1 - dickste), 0.8));
        const QPointF m = k.punkt(t);
        const QPointF n = richtung(k.winkel(t) + 90) * (b / 2 + 0.2);
        i == 0 ? w.moveTo(m + n) : w.lineTo(m + n);
        rueck.push_back(m - n);
    }
    for (auto it = rueck.rbegin(); it != rueck.rend(); ++it) w.lineTo(*it);
    w.closeSubpath();
    return w;
}

void wurzelstrang(QPainter& p, const Kurve& k, double breite, double dickste, const QColor& f,
                  Zufall& z) {
    const QPainterPath w = spindel(k, breite, dickste);
    flaeche(p, w, f, std::max(0.5, breite / 18), 0.7);
    // Querrunzeln.
    p.setPen(stift(mitDeckkraft(f.darker(150), 0.6), std::max(0.4, breite / 25)));
    const int ringe = static_cast<int>(std::hypot(k.c.x() - k.a.x(), k.c.y() - k.a.y()) /
                                       std::max(4.0, breite * 0.5));
    for (int i = 1; i < ringe; ++i) {
        const double t = double(i) / ringe + z.zwischen(-0.02, 0.02);
        if (t > 0.9) break;
        const QPointF m = k.punkt(t);
        const QPointF n = richtung(k.winkel(t) + 90) * (breite * 0.3 * (1 - t * 0.7));
        p.drawLine(m + n * z.zwischen(0.2, 1), m - n * z.zwischen(0.2, 1));
    }
}

void fasern(QPainter& p, QPointF von, double winkel, double laenge, int anzahl, double spanne,
            const QColor& f, double staerke, Zufall& z) {
    QPainterPath w;
    for (int i = 0; i < anzahl; ++i) {
        const double a = winkel + z.zwischen(-spanne, spanne);
        const double l = laenge * z.zwischen(0.5, 1.0);
        const QPointF start = von + QPointF(z.zwischen(-1, 1) * staerke * 3, 0);
        const QPointF e = start + richtung(a) * l;
        w.moveTo(start);
        w.cubicTo(start + richtung(a + z.zwischen(-20, 20)) * (l * 0.4),
                  e + richtung(a + 90) * (l * z.zwischen(-0.15, 0.15)), e);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(stift(f.darker(115), staerke));
    p.drawPath(w);
}

void wurzelBefehl(Leinwand& l, const Befehl& b) {
    QPainter& p = l.p;
    const QString art = b.text(0);
    const QPointF m = punkt(b, 1);
    const double L = b.zahl(3), B = b.zahl(4);
    const QColor f = b.farbe(5);
    Zufall z = zufallFuer(b);
    const int aeste = ganz(b, QStringLiteral("aeste"), 3);
    const int faser = ganz(b, QStringLiteral("fasern"), 12);
    const double dick = std::max(0.6, B / 14);
    if (art == u"pfahl") {
        const Kurve k{m, m + QPointF(z.zwischen(-0.15, 0.15) * L, L * 0.5),
                      m + QPointF(z.zwischen(-0.1, 0.1) * L, L)};
        for (int i = 0; i < aeste; ++i) {
            const double t = 0.3 + 0.5 * i / std::max(1, aeste);
            const double a = -90 + (i % 2 ? 1 : -1) * z.zwischen(30, 55);
            const QPointF s = k.punkt(t);
            const QPointF e = s + richtung(a) * (L * 0.35 * (1 - t * 0.5));
            wurzelstrang(p, {s, (s + e) / 2 + QPointF(0, L * 0.03), e}, B * 0.25 * (1 - t * 0.5),
                         0.05, f, z);
        }
        wurzelstrang(p, k, B, 0.08, f, z);
        for (int i = 0; i < faser / 3; ++i) {
            const double t = z.zwischen(0.2, 0.95);
            fasern(p, k.punkt(t), -90 + (i % 2 ? 45 : -45), L * 0.15, 2, 20, f, dick * 0.7, z);
        }
    } else if (art == u"spindel") {
        const int n = std::max(2, aeste);
        for (int i = 0; i < n; ++i) {
            const double a = -90 + (-26 + 52.0 * i / (n - 1)) + z.zwischen(-5, 5);
            const double ll = L * z.zwischen(0.75, 1.0);
            const QPointF e = m + richtung(a) * ll;
            const QPointF bug =
                m + richtung(a) * (ll * 0.5) + QPointF(z.zwischen(-0.08, 0.08) * ll, 0);
            wurzelstrang(p, {m, bug, e}, B * z.zwischen(0.75, 1.0), 0.15, f, z);
        }
        fasern(p, m + QPointF(0, L * 0.3), -90, L * 0.5, faser, 40, f, dick * 0.5, z);
    } else if (art == u"rhizom" || art == u"buschel") {
        const bool busch = art == u"buschel";
        const double lang = busch ? B * 1.4 : L * 0.6;
        const Kurve k{m - QPointF(lang / 2, 0), m + QPointF(0, -B * 0.15),
                      m + QPointF(lang / 2, B * 0.1)};
        fasern(p, m + QPointF(0, B * 0.3), -90, busch ? L : L * 0.5, faser, busch ? 45 : 55, f,
               dick * (busch ? 0.9 : 0.6), z);
        for (int i = 0; i < (busch ? 0 : aeste); ++i) {
            // Die dicken Wurzeln fächern nach außen und unten.
            const double t = 0.1 + 0.8 * i / std::max(1, aeste - 1);
            const QPointF s = k.punkt(t) + QPointF(0, B * 0.2);
            const double a = -90 + (t - 0.5) * 110 + z.zwischen(-12, 12);
            const QPointF e = s + richtung(a) * (L * z.zwischen(0.4, 0.65));
            wurzelstrang(p, {s, (s + e) / 2 + QPointF(z.zwischen(-10, 10), 0), e},
                         B * z.zwischen(0.4, 0.55), 0.15, f, z);
        }
        // Knolliger Wurzelstock: ein Leib mit einigen Höckern, quer geringelt.
        QPainterPath koerper;
        koerper.addEllipse(m + QPointF(0, -B * 0.05), lang / 2, B / 2);
        for (int i = 0; i < (busch ? 2 : 4); ++i) {
            const double t = z.zwischen(0.15, 0.85);
            const QPointF q = k.punkt(t) + QPointF(0, (i % 2 ? 1 : -1) * B * 0.3);
            QPainterPath hoecker;
            hoecker.addEllipse(q, B * z.zwischen(0.25, 0.4), B * z.zwischen(0.2, 0.32));
            koerper = koerper.united(hoecker);
        }
        flaeche(p, koerper, f, std::max(0.6, B / 20), 0.7);
        p.save();
        p.setClipPath(koerper);
        p.setPen(stift(mitDeckkraft(f.darker(150), 0.5), std::max(0.4, B / 25)));
        for (int i = 1; i < 9; ++i) {
            const QPointF q = k.punkt(i / 9.0);
            QPainterPath ring(q + QPointF(0, -B * 0.6));
            ring.quadTo(q + QPointF(B * 0.12, 0), q + QPointF(z.zwischen(-2, 2), B * 0.6));
            p.setBrush(Qt::NoBrush);
            p.drawPath(ring);
        }
        p.restore();
    } else {
        b.fehler(
            QStringLiteral("Wurzelart „%1“ unbekannt (pfahl, spindel, rhizom, buschel)").arg(art));
    }
}

// Zwiebel: x y ist der Zwiebelboden, darunter die Wurzeln, oben der Hals.
void zwiebelBefehl(Leinwand& l, const Befehl& b) {
    QPainter& p = l.p;
    const QPointF m = punkt(b, 0);
    const double g = b.zahl(2);
    const QColor f = b.farbe(3);
    const QColor streifen = b.farbe(QStringLiteral("farbe2"), QColor(0xb0, 0x80, 0xa8));
    Zufall z = zufallFuer(b);
    fasern(p, m + QPointF(0, -g * 0.02), -90, g * 0.45, 22, 60, QColor(0xd8, 0xcc, 0xb0),
           std::max(0.6, g / 90), z);
    QPainterPath hals;
    hals.moveTo(m + QPointF(-g * 0.08, -g * 0.8));
    hals.cubicTo(m + QPointF(-g * 0.06, -g * 1.1), m + QPointF(-g * 0.02, -g * 1.25),
                 m + QPointF(0, -g * 1.35));
    hals.lineTo(m + QPointF(g * 0.06, -g * 1.33));
    hals.cubicTo(m + QPointF(g * 0.06, -g * 1.1), m + QPointF(g * 0.08, -g * 1.0),
                 m + QPointF(g * 0.1, -g * 0.8));
    hals.closeSubpath();
    flaeche(p, hals, mische(f, QColor(0xc8, 0xb8, 0x90), 0.5), g * 0.01, 0.5);
    const int zehen = ganz(b, QStringLiteral("zehen"), 5);
    // Umriss aus Bézierkurven, die Zehen zeichnen sich als Nähte darauf ab.
    QPainterPath k;
    k.moveTo(m + QPointF(-g * 0.18, 0));
    k.cubicTo(m + QPointF(-g * 0.62, -g * 0.05), m + QPointF(-g * 0.6, -g * 0.55),
              m + QPointF(-g * 0.1, -g * 0.8));
    k.lineTo(m + QPointF(g * 0.1, -g * 0.8));
    k.cubicTo(m + QPointF(g * 0.6, -g * 0.55), m + QPointF(g * 0.62, -g * 0.05),
              m + QPointF(g * 0.18, 0));
    k.closeSubpath();
    flaeche(p, k, f, g * 0.012, 1.0);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < zehen; ++i) {
        const double x = -0.4 + 0.8 * (i + 0.5) / zehen;
        QPainterPath naht(m + QPointF(x * g * 0.3, -g * 0.02));
        naht.cubicTo(m + QPointF(x * g * 1.3, -g * 0.25), m + QPointF(x * g * 1.1, -g * 0.6),
                     m + QPointF(x * g * 0.15, -g * 0.79));
        p.setPen(stift(mitDeckkraft(streifen, 0.8), g * 0.014));
        p.drawPath(naht);
        p.setPen(stift(mitDeckkraft(f.darker(118), 0.6), g * 0.008));
        p.drawPath(naht.translated(g * 0.02, 0));
    }
}

void erdeBefehl(Leinwand& l, const Befehl& b) {
    QPainter& p = l.p;
    const double y = b.zahl(0);
    const QColor f = b.farbe(1);
    Zufall z = zufallFuer(b);
    QPainterPath boden;
    boden.moveTo(0, l.hoehe);
    boden.lineTo(0, y);
    for (int i = 1; i <= 16; ++i) boden.lineTo(l.breite * i / 16, y + z.zwischen(-4, 4));
    boden.lineTo(l.breite, l.hoehe);
    boden.closeSubpath();
    QLinearGradient v(0, y, 0, l.hoehe);
    v.setColorAt(0, mische(f, Qt::white, 0.15));
    v.setColorAt(1, f.darker(125));
    p.setPen(QPen(f.darker(140), 1.5));
    p.setBrush(v);
    p.drawPath(boden);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const QPointF q(z.zwischen(0, l.breite), z.zwischen(y + 6, l.hoehe));
        p.setBrush(mitDeckkraft(z.eins() < 0.5 ? f.darker(150) : mische(f, Qt::white, 0.4), 0.5));
        p.drawEllipse(q, z.zwischen(1, 3.5), z.zwischen(0.8, 2.2));
    }
}

// Hauswurz: dickfleischige Blätter in Lagen um die Mitte, von schräg oben gesehen.
void sukkulenteBefehl(Leinwand& l, const Befehl& b) {
    QPainter& p = l.p;
    const QPointF m = punkt(b, 0);
    const double R = b.zahl(2);
    Blatt bl;
    bl.form = Blattform::Eifoermig;
    bl.farbe = b.farbe(3);
    bl.spitze = b.farbe(4);
    bl.nerven = Nervatur::Keine;
    const int lagen = ganz(b, QStringLiteral("lagen"), 4);
    const double neigung = b.zahl(QStringLiteral("neigung"), 0.55);
    Zufall z = zufallFuer(b);
    for (int k = 0; k < lagen; ++k) {
        const int n = std::max(5, 13 - 2 * k);
        const double r = R * (1 - 0.2 * k);
        const double versatz = k * 17.0;
        std::vector<double> winkel;
        for (int i = 0; i < n; ++i) winkel.push_back(versatz + 360.0 * i / n);
        std::sort(winkel.begin(), winkel.end(), [](double x, double y) {
            return std::sin(x * pi / 180) > std::sin(y * pi / 180);
        });
        for (double w : winkel) {
            p.save();
            p.translate(m + QPointF(0, -R * 0.08 * k));
            p.scale(1, neigung + 0.12 * k);
            bl.ansatz = QPointF(0, 0);
            bl.winkel = w + z.zwischen(-4, 4);
            bl.laenge = r * z.zwischen(0.9, 1.05);
            bl.breite = r * 0.48;
            blatt(p, bl, z);
            p.restore();
        }
    }
}

}  // namespace

Befehlstabelle pflanzenbefehle() {
    return {
        {QStringLiteral("stiel"), stielBefehl},
        {QStringLiteral("blatt"), blattBefehl},
        {QStringLiteral("korbbluete"), korbBefehl},
        {QStringLiteral("strahlenbluete"), strahlenBefehl},
        {QStringLiteral("knospe"), knospeBefehl},
        {QStringLiteral("schalenbluete"), schaleBefehl},
        {QStringLiteral("teil"), teilBefehl},
        {QStringLiteral("veilchen"), veilchenBefehl},
        {QStringLiteral("trieb"), triebBefehl},
        {QStringLiteral("rosette"), rosetteBefehl},
        {QStringLiteral("dolde"), doldeBefehl},
        {QStringLiteral("bluetenaehre"), aehreBefehl},
        {QStringLiteral("rispe"), rispeBefehl},
        {QStringLiteral("knaeuel"), kopfBefehl},
        {QStringLiteral("wurzelwerk"), wurzelBefehl},
        {QStringLiteral("zwiebel"), zwiebelBefehl},
        {QStringLiteral("erde"), erdeBefehl},
        {QStringLiteral("sukkulente"), sukkulenteBefehl},
    };
}

}  // namespace Bildwerk
