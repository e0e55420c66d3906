#include "panels/H_Kalender.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>

#include "content/Tabellen.h"
#include "fensterbau/Blattteile.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/Tafelteile.h"
#include "printing/Druckleiste.h"

const QString H_Kalender::Kopf = QStringLiteral("Name") + QString(29, QLatin1Char(' ')) +
                                 QStringLiteral("Fundort") + QString(39, QLatin1Char(' ')) +
                                 QStringLiteral("Pflanzenteil") + QString(23, QLatin1Char(' ')) +
                                 QStringLiteral("Erntezeit");

// Die Spalten der Zeilen beginnen bei den Zeichen 1, 17, 38 und 55.
const QString H_Kalender::Druckkopf =
    QStringLiteral("Name").leftJustified(16) + QStringLiteral("Fundort").leftJustified(21) +
    QStringLiteral("Pflanzenteil").leftJustified(17) + QStringLiteral("Erntezeit");

H_Kalender::H_Kalender(QWidget* eltern) : QWidget(eltern) {
    Fenster::aufbauen(this, {"H_Kalender", QStringLiteral("Jahres-Sammelkalender"), 10110, 6840,
                             Fenster::grau, 46});

    Shape1 = Fenster::rahmen(this, "Shape1", Fenster::rechteck(60, 90, 10005, 435),
                                 QColor(0xC0, 0xFF, 0xFF));
    Label1 = Tafelteile::beschriftung(this, "Label1", Kopf, Fenster::rechteck(150, 180, 9675, 285),
                                      Fenster::schrift(9.75, true), Qt::black,
                                      Qt::AlignLeft | Qt::AlignTop);

    List2 = Tafelteile::liste(this, "List2", Fenster::rechteck(60, 570, 9975, 5730),
                              QColor(0xC0, 0xFF, 0xC0), 62);
    // In der Proportionalschrift stünden die Wörter des Kopfs je nach Schrift Zeichen weit neben
    // den Spalten; die Breite seiner Leerzeichen gleicht das aus.
    Tafelteile::kopfUeberSpalten(Label1, List2, {0, 16, 37, 54});

    Druckleiste::anlegen(
        this,
        {"Command2", QStringLiteral("&Clipboard"),
         QStringLiteral("Text in Zwischenablage kopieren"), Fenster::rechteck(90, 6390, 1695, 375)},
        {"Command3", QStringLiteral("&Drucken"), QStringLiteral("Text ausdrucken"),
         Fenster::rechteck(1860, 6390, 1695, 375)},
        {"Command1", QStringLiteral("&Schließen"), QStringLiteral("Fenster schließen"),
         Fenster::rechteck(8340, 6360, 1695, 405)},
        [this] { return Text(); });

    // Jede Zelle eine Zeile, unverändert: Leerzellen werden leere Zeilen, Fortsetzungen bleiben
    // eigene Zeilen.
    QStringList zeilen;
    for (int i = 1; i <= JahresKalender.Groesse; ++i) zeilen += JahresKalender(i);
    Blattteile::fuellen(List2, zeilen);
}

QStringList H_Kalender::Text() const {
    return Blattteile::mitKopf({windowTitle(), QString(), Druckkopf}, List2);
}
