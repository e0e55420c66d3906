#include "panels/H_Droge.h"

#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QStringList>

#include "content/Kodierung.h"
#include "content/Tabellen.h"
#include "content/Werte.h"
#include "fensterbau/Blattteile.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/Tafelteile.h"
#include "printing/Druckleiste.h"

namespace {
constexpr int gruppen = Groesse::DrogenText / Satzlaenge::Droge;
const QColor rahmenFarbe{0xFF, 0xC0, 0x80};

QString titel(int gruppe) {
    return DrogenText(SatzZelle(gruppe, 1, Satzlaenge::Droge));
}
}  // namespace

H_Droge::H_Droge(QWidget* eltern) : QWidget(eltern) {
    Fenster::aufbauen(
        this, {"H_Droge", QStringLiteral("Kleine Drogenkunde"), 9915, 6510, Fenster::grau, 55});

    QFrame* Frame1 =
        Fenster::rahmen(this, "Frame1", Fenster::rechteck(90, 60, 9645, 585), rahmenFarbe);

    QStringList alleTitel;
    for (int k = 1; k <= gruppen; ++k) alleTitel += titel(k);
    Combo1 = Blattteile::namensfeld(
        Frame1, "Combo1", Fenster::rechteck(90, 150, 9465, 420), Fenster::schrift(12, true),
        QStringLiteral("Wählen Sie hier aus"), alleTitel, [this] { Combo1_Click(); });
    Fenster::faerbeAuswahl(Combo1, rahmenFarbe);

    List1 = Tafelteile::liste(this, "List1", Fenster::rechteck(90, 750, 9675, 5190),
                              QColor(0xFF, 0xE0, 0xC0), 62);

    Druckleiste::anlegen(this,
                         {"Command2", QStringLiteral("&Clipboard"),
                          QStringLiteral("Text in die Zwischenablage kopieren"),
                          Fenster::rechteck(90, 6060, 1695, 360)},
                         {"Command3", QStringLiteral("&Drucken"), QStringLiteral("Text ausdrucken"),
                          Fenster::rechteck(1890, 6060, 1695, 360)},
                         {"Command1", QStringLiteral("&Schließen"),
                          QStringLiteral("hiermit schließen Sie dieses Fenster"),
                          Fenster::rechteck(8100, 6060, 1695, 360)},
                         [this] { return Blattteile::mitTitel(Combo1->currentText(), List1); });

    // Die Wahl des Hauptfensters zeigen; ihr Auswahlereignis füllt die Liste schon. Ohne gültige
    // Wahl bleibt die Auswahl leer.
    if (DrogenWahl >= 1 && DrogenWahl <= gruppen)
        Combo1->setCurrentText(titel(DrogenWahl));
    else
        Combo1->setCurrentIndex(-1);
    Ausgabe();
    // Gleich mit den Pfeiltasten blättern können.
    Combo1->setFocus();
}

void H_Droge::Combo1_Click() {
    DrogenWahl = qint16(Combo1->currentIndex() + 1);
    Ausgabe();
}

void H_Droge::Ausgabe() {
    if (DrogenWahl <= 0 || DrogenWahl > gruppen) return;
    QStringList text;
    text.reserve(Satzlaenge::Droge - 2);
    for (int zeile = 3; zeile <= Satzlaenge::Droge; ++zeile)
        text += DrogenText(SatzZelle(DrogenWahl, zeile, Satzlaenge::Droge));
    Blattteile::fuellen(List1, text);
}
