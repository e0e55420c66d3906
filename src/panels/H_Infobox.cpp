#include "panels/H_Infobox.h"

#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QStringList>
#include <array>

#include "content/Tabellen.h"
#include "content/Werte.h"
#include "fensterbau/Blattteile.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/Tafelteile.h"
#include "printing/Druckleiste.h"

namespace {

// Die Einträge der Auswahlliste in Menüfolge; die Tabelle hält die Blätter in anderer Folge.
// Eintrag und Überschrift des Blatts sind nicht immer gleich (Cayenne).
struct Gewuerz {
    const char* eintrag;
    int kopf;    // Zelle der Überschrift
    int letzte;  // letzte Zelle des Blatts
};
constexpr std::array<Gewuerz, 8> gewuerze{{
    {"Basilikum", 1, 24},
    {"Cayenne-Pfeffer, Chili", 25, 51},
    {"Estragon", 52, 79},
    {"Gewürznelke", 125, 151},
    {"Kerbel", 80, 101},
    {"Liebstöckel", 102, 124},
    {"Pfeffer", 152, 180},
    {"Vanille", 181, 201},
}};

const QColor rahmenFarbe{0x00, 0xC0, 0xC0};

// Das Blatt, dessen Eintrag genau so lautet (Groß- und Kleinschreibung zählt), sonst nullptr.
const Gewuerz* blatt(const QString& text) {
    for (const Gewuerz& g : gewuerze)
        if (text == QString::fromUtf8(g.eintrag)) return &g;
    return nullptr;
}

}  // namespace

H_Infobox::H_Infobox(QWidget* eltern) : QWidget(eltern) {
    Fenster::aufbauen(this, {"H_Infobox", QStringLiteral("Informationstext zu Gewürzen"), 9675,
                             6870, Fenster::grau, 53});

    QFrame* Frame1 =
        Fenster::rahmen(this, "Frame1", Fenster::rechteck(60, 60, 9465, 690), rahmenFarbe);

    QStringList eintraege;
    for (const Gewuerz& g : gewuerze) eintraege += QString::fromUtf8(g.eintrag);
    SagInfo = Blattteile::namensfeld(
        Frame1, "SagInfo", Fenster::rechteck(135, 150, 9270, 480), Fenster::schrift(12, true),
        QStringLiteral("Gewürz per Cursor wählen "), eintraege, [this] { GewuerzAusgabe(); });
    // Beim Drücken noch mit dem bisherigen Text, beim Loslassen mit dem neuen.
    Blattteile::beiTastendruck(SagInfo, [this] { GewuerzAusgabe(); });
    Fenster::faerbeAuswahl(SagInfo, rahmenFarbe);

    InfoAusgabe = Tafelteile::liste(this, "InfoAusgabe", Fenster::rechteck(60, 840, 9510, 5460),
                                    QColor(0xC0, 0xC0, 0xFF), 60);

    Druckleiste::standard(this, Fenster::rechteck(45, 6420, 1695, 375),
                          Fenster::rechteck(1845, 6420, 1695, 375),
                          Fenster::rechteck(7920, 6420, 1695, 375),
                          [this] { return Blattteile::mitTitel(Blatttitel(), InfoAusgabe); });

    // Die Wahl des Hauptfensters zeigen; ihr Auswahlereignis füllt die Liste schon. Ohne
    // gültige Wahl bleibt die Auswahl leer und damit auch die Liste.
    if (GewuerzWahl >= 1 && GewuerzWahl <= int(gewuerze.size()))
        SagInfo->setCurrentText(eintraege[GewuerzWahl - 1]);
    else
        SagInfo->setCurrentIndex(-1);
    GewuerzAusgabe();
    SagInfo->setFocus();
}

void H_Infobox::GewuerzAusgabe() {
    InfoAusgabe->clear();
    const Gewuerz* g = blatt(SagInfo->currentText());
    if (!g) return;
    // Die Überschrift steht schon in der Auswahlliste.
    QStringList text;
    for (int i = g->kopf + 1; i <= g->letzte; ++i) text += GewuerzText(i);
    Blattteile::fuellen(InfoAusgabe, text);
}

QString H_Infobox::Blatttitel() const {
    const Gewuerz* g = blatt(SagInfo->currentText());
    return g ? GewuerzText(g->kopf) : QString();
}
