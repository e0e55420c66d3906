#include "panels/H_Info2.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>

#include "content/Tabellen.h"
#include "content/Werte.h"
#include "fensterbau/Blattteile.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/Tafelteile.h"
#include "printing/Druckleiste.h"

H_Info2::H_Info2(QWidget* eltern) : QWidget(eltern) {
    Fenster::aufbauen(
        this, {"H_Info2", QStringLiteral("Velmor-Information"), 9600, 5355, Fenster::grau, 48});

    Frame1 = Fenster::rahmen(this, "Frame1", Fenster::rechteck(60, 30, 9465, 615),
                                 QColor(0xFF, 0xC0, 0x80));
    QFont ueberschrift;
    ueberschrift.setFamilies(
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    ueberschrift.setStyleHint(QFont::Serif);
    ueberschrift.setPointSizeF(14.25);
    // Die gespeicherte Aufschrift wird unten ersetzt, bevor das Fenster erscheint.
    Label1 = Tafelteile::beschriftung(
        Frame1, "Label1", QStringLiteral("Kurzbeschreibung medizinischer Inhaltsstoffe:"),
        Fenster::rechteck(75, 180, 9285, 465), ueberschrift, Qt::black,
        Qt::AlignHCenter | Qt::AlignTop);

    List1 = Tafelteile::liste(this, "List1", Fenster::rechteck(90, 690, 9435, 4110),
                              QColor(0xFF, 0xE0, 0xC0), 60);

    Druckleiste::anlegen(
        this,
        {"Command2", QStringLiteral("&Clipboard"),
         QStringLiteral("Text in die Zwischenablage kopieren"),
         Fenster::rechteck(30, 4890, 1485, 375)},
        {"Command3", QStringLiteral("&Drucken"), QStringLiteral("angezeigten Text drucken"),
         Fenster::rechteck(1620, 4890, 1485, 375)},
        {"Command1", QStringLiteral("&Schließen"), QStringLiteral("Fenster schließen"),
         Fenster::rechteck(8010, 4920, 1485, 375)},
        [this] { return Text(); });

    // Nur 1 wählt die Sammelhinweise; jeder andere Wert, auch 0, die Hinweise zum Einfrieren.
    QStringList zeilen;
    if (InfoWahl == 1) {
        Label1->setText(QStringLiteral("allgemeine Sammelhinweise"));
        for (int i = 1; i <= HinweisText.Groesse; ++i) zeilen += HinweisText(i);
    } else {
        Label1->setText(QStringLiteral("Hinweise zum Eingefrieren"));
        for (int i = 1; i <= EinfrierText.Groesse; ++i) zeilen += EinfrierText(i);
    }
    Blattteile::fuellen(List1, zeilen);
}

QStringList H_Info2::Text() const {
    return Blattteile::mitKopf({Label1->text(), QString()}, List1);
}
