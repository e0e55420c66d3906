#include "plants/H_Ausgabe.h"

#include <QFrame>
#include <QLabel>
#include <QSlider>

#include "content/Belege.h"
#include "content/Kodierung.h"
#include "content/Tabellen.h"
#include "content/Werte.h"
#include "fensterbau/Blattteile.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/Stufenzeichen.h"

H_Ausgabe::H_Ausgabe(QWidget* eltern) : PflanzenBlatt(eltern, "H_Ausgabe", true) {
    Label8 = new QLabel(Namensrahmen);
    Label8->setObjectName(QStringLiteral("Label8"));
    // So breit wie der längste Name; rechts daneben liegt die Warnung der Vorsicht.
    Label8->setGeometry(Fenster::rechteck(90, 75, 3495, 300));
    Label8->setFont(Fenster::festeSchrift(12));

    // Die Werte der Auswahl gelten nur beim Laden; ohne gültige Krankheit bleibt das Blatt leer.
    const bool gueltig = KrankheitsWahl >= 1 && KrankheitsWahl <= KrankheitsNamen.Groesse;
    if (gueltig) krankheit = KrankheitsWahl;
    setWindowTitle(QStringLiteral("Heilkräuter bei ") +
                   (gueltig ? KrankheitsNamen(KrankheitsWahl) : QString()));
    // Unter dem Bildhinweis ist Platz: dort steht, wie gut die Pflanze bei dieser Krankheit
    // belegt ist.
    Belegzeile = new Stufenzeile(this, "Belegzeile", Fenster::rechteck(120, 7725, 2250, 345));
    for (int i = 1; i <= 8 && gueltig; ++i) {
        const qint16 v = CodePaar(KrankheitsPflanzen(KrankheitsWahl), i);
        if (v > 0) {
            ++anzahl;
            Pflanzen[i] = v;
        }
    }
    Slider1 = Blattteile::schieber(
        this, "Slider1", Schieberplatz(), QStringLiteral("durch hier passende Pflanzen blättern"),
        5, [this](int stelle) { Slider1_Change(stelle); },
        [this](int stelle) { return Ziehhinweis(stelle); });
    const int position = Blattteile::schieberStellen(Slider1, anzahl, PflanzenPosition);
    if (anzahl > 0) Zeigen(Pflanzen[position]);
}

void H_Ausgabe::Zeigen(int p) {
    const QString name = PflanzenText(SatzZelle(p, 1, Satzlaenge::Pflanze));
    Label8->setText(name);
    SatzZeigen(p, name);
    Belegzeile->zeige(Belege::stufe(Liste::Pflanze, krankheit, p),
                      Belege::satz(Liste::Pflanze, krankheit, p));
}

void H_Ausgabe::Slider1_Change(int stelle) {
    const int p = Pflanzen[qBound(1, stelle, 8)];
    if (p > 0) Zeigen(p);
}

// Beim Ziehen nennt der Hinweis die Pflanze unter dem Regler, nur der erste Buchstabe groß.
QString H_Ausgabe::Ziehhinweis(int stelle) const {
    const int p = Pflanzen[qBound(1, stelle, 8)];
    if (p <= 0) return {};
    const QString name = PflanzenText(SatzZelle(p, 1, Satzlaenge::Pflanze));
    return name.left(1) + name.mid(1, 99).toLower();
}
