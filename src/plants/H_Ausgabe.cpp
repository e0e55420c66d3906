#include "plants/H_Ausgabe.h"

#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QSlider>
#include <QToolTip>

#include "content/Kodierung.h"
#include "content/Tabellen.h"
#include "shell/Fenster.h"
#include "shell/Werte.h"

H_Ausgabe::H_Ausgabe(QWidget* eltern) : PflanzenBlatt(eltern, true) {
    setObjectName(QStringLiteral("H_Ausgabe"));

    Label8 = new QLabel(Namensrahmen);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setGeometry(Fenster::rechteck(90, 75, 7455, 300));
    Label8->setFont(Fenster::festeSchrift(12));

    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setGeometry(Schieberplatz());
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(1);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(5);
    Slider1->setToolTip(QStringLiteral("durch hier passende Pflanzen blättern"));

    // Die Werte der Auswahl gelten nur beim Laden; ohne gültige Krankheit bleibt das Blatt leer.
    const bool gueltig = KrankheitsWahl >= 1 && KrankheitsWahl <= KrankheitsNamen.Groesse;
    setWindowTitle(QStringLiteral("Heilkräuter bei ") +
                   (gueltig ? KrankheitsNamen(KrankheitsWahl) : QString()));
    for (int i = 1; i <= 8 && gueltig; ++i) {
        const qint16 v = CodePaar(KrankheitsPflanzen(KrankheitsWahl), i);
        if (v > 0) {
            ++Anzahl;
            Pflanzen[i] = v;
        }
    }
    const int position = qBound(1, int(PflanzenPosition), qMax(1, int(Anzahl)));
    if (Anzahl > 1) {
        Slider1->setRange(1, Anzahl);
        Slider1->setValue(position);
        // Gleich mit den Pfeiltasten blättern können.
        Slider1->setFocus();
    } else {
        Slider1->hide();
    }
    if (Anzahl > 0) Zeigen(Pflanzen[position]);

    // Während des Ziehens ändert sich nur der Hinweis; das Loslassen zeigt die Pflanze.
    connect(Slider1, &QSlider::valueChanged, this, [this] {
        if (Slider1->isSliderDown())
            Slider1_Scroll();
        else
            Slider1_Change();
    });
    connect(Slider1, &QSlider::sliderReleased, this, [this] { Slider1_Change(); });
}

void H_Ausgabe::Zeigen(int p) {
    const QString name = PflanzenText(SatzZelle(p, 1, 60));
    Label8->setText(name);
    SatzZeigen(p);
    AktBildTitel = name;
}

void H_Ausgabe::Slider1_Change() {
    const int p = Pflanzen[qBound(1, Slider1->value(), 8)];
    if (p > 0) Zeigen(p);
}

void H_Ausgabe::Slider1_Scroll() {
    const int p = Pflanzen[qBound(1, Slider1->sliderPosition(), 8)];
    if (p <= 0) return;
    const QString name = PflanzenText(SatzZelle(p, 1, 60));
    ziehhinweis = name.left(1) + name.mid(1, 99).toLower();
    QToolTip::showText(QCursor::pos(), ziehhinweis, Slider1);
}
