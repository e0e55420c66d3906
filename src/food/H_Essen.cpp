/*
 * Sheet that steps through all foods with a name combo. The combo's 0-based index becomes the
 * 1-based `nummer`. `Anzeige` checks the range and hands the entry to `SatzZeigen`.
 * `Warnzeichen::begleite` keeps the combo rows' warning signs in step with the personal choice.
 */
#include "food/H_Essen.h"

#include <QComboBox>
#include <QFrame>
#include <QStringList>

#include "content/Tabellen.h"
#include "fensterbau/Blattteile.h"
#include "fensterbau/Warnzeichen.h"

H_Essen::H_Essen(QWidget* eltern)
    : NahrungsBlatt(eltern,
                    {"H_Essen", QStringLiteral("Wirkung heilender Nahrungsmittel"), 11115, 7125,
                     Fenster::grau, 50},
                    {{60, 60, 10935, 615},
                     {60, 720, 7995, 6270},
                     {8100, 780, 2925, 2415},
                     3255,
                     8535,
                     QStringLiteral("vergrößern durch anklicken"),
                     true}) {
    // Beim Füllen noch nichts anzeigen; das erste Blatt folgt einmal am Ende.
    QStringList namen;
    // Names are added in table order, so combo index i is food i + 1.
    for (int k = 1; k <= NahrungsNamen.Groesse; ++k) namen += NahrungsNamen(k);
    Combo1 = Blattteile::namensfeld(Frame1, "Combo1", Fenster::rechteck(105, 105, 4215, 405),
                                    Fenster::festeSchrift(12),
                                    QStringLiteral("blättern Sie hier durch die Nahrungsmittel"),
                                    namen, [this] { Combo1_Click(); });
    // Rosa wie der Streifen.
    Fenster::faerbeAuswahl(Combo1, QColor(0xFF, 0xC0, 0xC0));
    // Marks all rows now and again whenever the choice changes.
    Warnzeichen::begleite(Combo1, Liste::Nahrung);
    nummer = 1;
    Anzeige();
    // Gleich mit den Pfeiltasten blättern können.
    Combo1->setFocus();
}

void H_Essen::Combo1_Click() {
    // An empty selection gives index −1, which becomes 0, and `Anzeige` rejects it.
    nummer = qint16(Combo1->currentIndex() + 1);
    Anzeige();
}

void H_Essen::Anzeige() {
    // Outside 1..Groesse the previous display stays as it is.
    if (nummer <= 0 || nummer > NahrungsNamen.Groesse) return;
    aktBildTitel = NahrungsNamen(nummer);
    // The plain name serves both as the text title and as the image caption.
    SatzZeigen(nummer, aktBildTitel, aktBildTitel);
}
