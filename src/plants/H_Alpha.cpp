#include "plants/H_Alpha.h"

#include <QComboBox>
#include <QFrame>
#include <QStringList>

#include "content/Tabellen.h"
#include "fensterbau/Blattteile.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/Warnzeichen.h"

H_Alpha::H_Alpha(QWidget* eltern) : PflanzenBlatt(eltern, "H_Alpha", false) {
    // Beim Füllen noch nichts anzeigen; das erste Blatt folgt einmal am Ende.
    QStringList namen;
    for (int k = 1; k <= PflanzenNamen.Groesse; ++k) namen += PflanzenNamen(k);
    Combo1 = Blattteile::namensfeld(
        Namensrahmen, "Combo1", Fenster::rechteck(90, 45, 3495, 360), Fenster::schrift(9.75, true),
        QStringLiteral("Hier blättern Sie durch die alphabetische Auswahl"), namen,
        [this] { Combo1_Click(); });
    Warnzeichen::begleite(Combo1, Liste::Pflanze);
    nummer = 1;
    Anzeige();
    // Gleich mit den Pfeiltasten blättern können.
    Combo1->setFocus();
}

void H_Alpha::Combo1_Click() {
    nummer = qint16(Combo1->currentIndex() + 1);
    Anzeige();
}

void H_Alpha::Anzeige() {
    if (nummer <= 0 || nummer > PflanzenNamen.Groesse) return;
    SatzZeigen(nummer, PflanzenNamen(nummer));
}
