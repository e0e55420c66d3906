#pragma once
// Bausteine für Pflanzenbilder: Stiele, Blätter, Blüten, Früchte und Knospen. Sie zeichnen in
// Bildpunkten des fertigen Bildes; Winkel in Grad, 0 = rechts, 90 = oben.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include "Pinsel.h"

namespace Bildwerk {

// Gebogener Stiel von a über die Biegung b nach c; hohl = durchscheinende Röhre.
void stiel(QPainter& p, QPointF a, QPointF b, QPointF c, double breite, const QColor& farbe,
           bool hohl);

// Band entlang einer Kurve, dessen Breite von breite0 nach breite1 übergeht.
QPainterPath band(const Kurve& k, double breite0, double breite1, int schritte = 32);

enum class Blattform {
    Lanzett,    // schmal, größte Breite vor der Mitte
    Oval,       // breit, gerundet
    Herz,       // herzförmiger Grund
    Gesaegt,    // lanzettlich mit feinen, nach vorn zeigenden Zähnen
    Gezaehnt,   // tief eingeschnitten, Lappen zeigen zum Grund (Löwenzahn)
    Linear,     // bandförmig, gleich breit (Lauch, Gräser)
    Eifoermig,  // breiteste Stelle nahe dem Grund
    Verkehrt,   // verkehrt eiförmig, breiteste Stelle nahe der Spitze
    Rund,       // rundlich mit kleiner Bucht am Stiel
    Schild,     // rund, der Stiel sitzt in der Mitte (Kapuzinerkresse)
    Nadel,      // sehr schmal und spitz
    Rauten,     // dreieckig-rautenförmig (Birke)
    Spatel,     // schmaler Grund, breit gerundetes Ende
};

enum class Blattrand { Glatt, Gesaegt, Gekerbt, Gelappt, Gespalten };
enum class Nervatur { Fieder, Hand, Parallel, Keine };
enum class Teilung { Einfach, Gefiedert, Gefingert, Fein };

struct Blatt {
    Blattform form = Blattform::Lanzett;
    QPointF ansatz;
    double laenge = 100;
    double breite = 30;
    double winkel = 90;
    QColor farbe;
    int lappen = 5;      // Zähne bzw. Lappen je Seite
    double biegung = 0;  // Krümmung der Mittelrippe, Anteil der Länge
    QColor rippe;        // ungültig = aus der Blattfarbe
    Blattrand rand = Blattrand::Glatt;
    double tiefe = -1;  // Tiefe der Zähne oder Lappen als Anteil; negativ = je nach Rand
    Nervatur nerven = Nervatur::Fieder;
    Teilung teilung = Teilung::Einfach;
    int teile = 3;          // Fiederpaare bzw. Finger
    double blattstiel = 0;  // Länge des Stiels vor der Spreite
    QColor spitze;          // Farbe, in die die Spreite zur Spitze hin übergeht
    int zahn = 0;           // feine Sägezähne je Seite zusätzlich zu Lappen; 0 = keine
};
void blatt(QPainter& p, const Blatt& b, Zufall& zufall);

// Körbchenblüte aus vielen schmalen Zungenblüten in Lagen (Löwenzahn, Ringelblume, Arnika).
struct Korbbluete {
    QPointF mitte;
    double radius = 50;
    QColor farbe;       // Spitzen der Zungenblüten
    QColor innen;       // Grund der Zungenblüten und Mitte
    QColor huelle;      // zurückgeschlagene Hüllblätter; ungültig = keine
    int strahlen = 40;  // Zungenblüten der äußersten Lage
    int lagen = 4;
    double neigung = 0.9;  // senkrechte Stauchung, wenn man schräg auf die Blüte schaut
};
void korbbluete(QPainter& p, const Korbbluete& k, Zufall& zufall);

// Körbchen mit einem Kranz Strahlenblüten um eine Scheibe aus Röhrenblüten (Kamille, Arnika).
struct Strahlenbluete {
    QPointF mitte;
    double radius = 50;
    QColor strahl, scheibe;
    QColor spitze;  // Tönung der Strahlenspitzen; ungültig = keine
    int strahlen = 20;
    double scheibenAnteil = 0.3;  // Radius der Scheibe
    double breite = 1.0;          // Breite der Strahlen, 1 = Kranz eben geschlossen
    double neigung = 1.0;
    double kegel = 0;   // Wölbung der Scheibe nach oben (Kamille)
    int zaehne = 0;     // gestutzte Strahlen mit Zähnen (Wegwarte, Arnika)
    double unruhe = 0;  // 0 = regelmäßig, 1 = zerzaust
};
void strahlenbluete(QPainter& p, const Strahlenbluete& s, Zufall& zufall);

// Geschlossene Knospe; spitze ist das obere Ende.
void knospe(QPainter& p, QPointF spitze, double laenge, double winkel, const QColor& huelle,
            const QColor& bluete);

// Schalenblüte mit n breiten Blütenblättern (Malve, Rose, Johanniskraut).
struct Schale {
    QPointF mitte;
    double radius = 40;
    QColor farbe;
    int blaetter = 5;
    QColor mitte_farbe;
    QColor adern;          // dunkle Adern (Malve); ungültig = keine
    QColor punkte;         // Punkte am Rand (Johanniskraut); ungültig = keine
    bool kerbe = false;    // Blütenblätter vorn eingekerbt
    int staub = 0;         // lange Staubblätter; 0 = nur ein Punktkranz
    double neigung = 1.0;  // senkrechte Stauchung
    double breite = 1.0;   // Breite der Blütenblätter
};
void schalenbluete(QPainter& p, const Schale& s, Zufall& zufall);
void schalenbluete(QPainter& p, QPointF mitte, double radius, const QColor& farbe, int blaetter,
                   const QColor& mitte_farbe, Zufall& zufall);

// Kleine Einheiten, aus denen Blütenstände und Fruchtstände bestehen. Jede sitzt mit ihrem
// Grund an ort und wächst in Richtung winkel.
enum class Einheit {
    Stern,         // flache Blüte mit n Blütenblättern
    Koepfchen,     // winziges Körbchen (Schafgarbe)
    Kugel,         // Knäuel, Knospe oder Blütenköpfchen
    Lippe,         // Lippenblüte
    Glocke,        // hängende Glocke oder Röhre mit Kelch
    Urne,          // krugförmig, enger Saum (Bärentraube)
    Roehre,        // waagrechte Röhre mit dunkler Spitze (Erdrauch)
    Sporn,         // maskenförmig mit Sporn (Leinkraut)
    Staub,         // Staubfaden mit Beutel (Wegerich)
    Beere,         // glänzende Beere
    Bereift,       // Beere mit Reif (Schlehe, Wacholder)
    Sammel,        // Sammelfrucht (Brombeere, Himbeere)
    Hagebutte,     // länglich mit Kelchresten
    Apfel,         // kleine Apfelfrucht mit Kelchgrube (Weißdorn)
    Eichel,        // Nuss im Becher
    Zapfen,        // Hopfenzapfen
    Schote,        // herzförmiges Schötchen (Hirtentäschel)
    Kaetzchen,     // hängendes Kätzchen (Birke)
    Knospe,        // kleine spitze Knospe
    Zehe,          // Knoblauchzehe
    Frucht,        // Spaltfrucht der Doldenblütler, gerippt
    Schirm,        // Flugfrucht mit Haarschirm (Pusteblume)
    Koerbchen,     // winziges nickendes Köpfchen mit Hülle (Beifuß, Wermut)
    Krug,          // bauchiger Krug mit enger Mündung und Zipfeln (Bärentraube)
    Horn,          // langer, spitz zulaufender Sporn hinter der Blüte (Kapuzinerkresse)
    Randstern,     // Randblüte mit vergrößerten äußeren Blütenblättern (Koriander)
    Birnfrucht,    // birnförmig, gerippt, fein behaart (Anis)
    Sichelfrucht,  // sichelförmig gebogen, mit hellen Rippen (Kümmel)
    Kugelfrucht,   // kugelig mit feinen Längsrippen (Koriander)
};
struct Teil {
    Einheit art = Einheit::Stern;
    QColor farbe;
    QColor farbe2;  // Mitte, Kelch, Schlundfleck oder Kelchrest; ungültig = passend zur Art
    int blaetter = 5;
    QColor adern;  // feine Saftmal-Linien auf Lippenblüten (Augentrost); ungültig = keine
};
void teil(QPainter& p, const Teil& t, QPointF ort, double groesse, double winkel, Zufall& zufall);

// Stiefmütterchen: zwei obere, zwei seitliche und ein unteres Blütenblatt.
void veilchen(QPainter& p, QPointF mitte, double radius, const QColor& oben, const QColor& seiten,
              const QColor& unten, Zufall& zufall);

}  // namespace Bildwerk
