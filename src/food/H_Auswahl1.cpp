/*
 * Selection window with two lists: clicking a complaint fills the right list with its foods, and
 * clicking a food opens its sheet. The window is built by `Blattteile::auswahlfenster`, which
 * calls `List1_Click`, `NahrungWaehlen` and `StufeZeigen` as callbacks. `List1_Click` stores the
 * chosen complaint in `BeschwerdenWahl`, and `NahrungWaehlen` stores the list position in
 * `NahrungsPosition`. `H_Essen1` reads both when it is built.
 */
#include "food/H_Auswahl1.h"

#include <QListWidget>

#include "content/Belege.h"
#include "content/Kodierung.h"
#include "content/Tabellen.h"
#include "content/Werte.h"
#include "fensterbau/Blattteile.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/Stufenzeichen.h"
#include "fensterbau/Warnzeichen.h"
#include "food/H_Essen1.h"

H_Auswahl1::H_Auswahl1(QWidget* eltern) : QWidget(eltern) {
    QStringList beschwerden;
    // Names are added in table order, so row k − 1 is complaint k.
    for (int k = 1; k <= BeschwerdenNamen.Groesse; ++k) beschwerden += BeschwerdenNamen(k);
    const Blattteile::Spalten s = Blattteile::auswahlfenster(
        this,
        {"H_Auswahl1", QStringLiteral("Auswahl der Heilnahrung"), 9735, 6285, Fenster::grau, 49},
        {"Label1", QStringLiteral("Krankheitsbild"), Fenster::rechteck(150, 120, 4620, 495),
         0x80FFFF, "List1", Fenster::rechteck(150, 690, 4620, 5010), 0xC0FFFF,
         QStringLiteral("Auswahl durch Mausklick")},
        {"Label2", QStringLiteral("heilsame Nahrung"), Fenster::rechteck(4860, 120, 4740, 495),
         0x80FF80, "List2", Fenster::rechteck(4860, 690, 4740, 5010), 0xC0FFC0,
         QStringLiteral("per Mausklick zur Nahrungsbeschreibung")},
        Fenster::rechteck(7785, 5790, 1815, 405), beschwerden, [](int k) { return List1_Click(k); },
        [](int p) { NahrungWaehlen(p); }, StufeZeigen);
    Label1 = s.kopf[0];
    Label2 = s.kopf[1];
    List1 = s.liste[0];
    List2 = s.liste[1];
    Command1 = s.schliessen;
    // Every refill of List2 inserts rows, and the warning signs follow them through
    // `rowsInserted`.
    Warnzeichen::begleite(List2, Liste::Nahrung);
    // Die Belegstufe als Marke am rechten Rand; das Symbol links bleibt der Vorsicht.
    Stufenzeichen::zeichne(List2);
    Stufenzeichen::legende(this, "Stufenlegende", Fenster::rechteck(150, 5790, 7515, 405));
    // Starts on the first complaint, a value that `H_Essen1` accepts as valid.
    BeschwerdenWahl = 1;
}

// Die Nahrungsmittel der gewählten Beschwerde; "00" fügt nichts hinzu.
QStringList H_Auswahl1::List1_Click(int wahl) {
    // Stored before the names are collected, so a food sheet opened next sees this complaint.
    BeschwerdenWahl = qint16(wahl);
    QStringList nahrung;
    for (const qint16 n : CodeEintraege(BeschwerdenNahrung(BeschwerdenWahl)))
        nahrung += NahrungsNamen(n);
    return nahrung;
}

// Ein schon offenes Blatt kommt nur nach vorn und zeigt weiter, womit es geöffnet wurde.
void H_Auswahl1::NahrungWaehlen(int wahl) {
    // This is a position within the complaint's list, not a food number. `H_Essen1` maps it
    // through its own table.
    NahrungsPosition = qint16(wahl);
    Fenster::zeige<H_Essen1>();
}

// Die Belegstufe des Eintrags an Stelle "stelle" der Beschwerde "beschwerde".
void H_Auswahl1::StufeZeigen(QListWidgetItem* zeile, int beschwerde, int stelle) {
    // `CodePaar` yields the food number at this position. Without a recorded level, the row gets
    // no mark.
    const int nummer = CodePaar(BeschwerdenNahrung(beschwerde), stelle);
    if (const auto stufe = Belege::stufe(Liste::Nahrung, beschwerde, nummer))
        Stufenzeichen::setze(zeile, *stufe, Belege::satz(Liste::Nahrung, beschwerde, nummer));
}
