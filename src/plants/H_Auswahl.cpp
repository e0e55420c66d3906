#include "plants/H_Auswahl.h"

#include <QListWidget>

#include "content/Belege.h"
#include "content/Kodierung.h"
#include "content/Tabellen.h"
#include "content/Werte.h"
#include "fensterbau/Blattteile.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/Stufenzeichen.h"
#include "fensterbau/Warnzeichen.h"
#include "plants/H_Ausgabe.h"

H_Auswahl::H_Auswahl(QWidget* eltern) : QWidget(eltern) {
    QStringList krankheiten;
    for (int k = 1; k <= KrankheitsNamen.Groesse; ++k) krankheiten += KrankheitsNamen(k);
    const Blattteile::Spalten s = Blattteile::auswahlfenster(
        this,
        {"H_Auswahl", QStringLiteral("Auswahl der Heilkräuter"), 9735, 6315, Fenster::grau, 42},
        {"Label1", QStringLiteral("Krankheitsbild"), Fenster::rechteck(120, 120, 4605, 495),
         0xFFFF80, "List1", Fenster::rechteck(120, 675, 4605, 5010), 0xFFFFC0,
         QStringLiteral("Auswahl durch Mausklick")},
        {"Label2", QStringLiteral("helfendes Heilkraut"), Fenster::rechteck(4935, 120, 4680, 495),
         0xFFC080, "List2", Fenster::rechteck(4935, 675, 4680, 5010), 0xFFE0C0,
         QStringLiteral("per Mausklick zur Pflanzenbeschreibung")},
        Fenster::rechteck(7800, 5805, 1815, 405), krankheiten, [](int k) { return List1_Click(k); },
        [](int p) { List2_Click(p); }, StufeZeigen);
    Label1 = s.kopf[0];
    Label2 = s.kopf[1];
    List1 = s.liste[0];
    List2 = s.liste[1];
    Command1 = s.schliessen;
    Warnzeichen::begleite(List2, Liste::Pflanze);
    // Die Belegstufe als Marke am rechten Rand; das Symbol links bleibt der Vorsicht.
    Stufenzeichen::zeichne(List2);
    Stufenzeichen::legende(this, "Stufenlegende", Fenster::rechteck(120, 5805, 7560, 405));
    KrankheitsWahl = 1;
}

// Die Pflanzen der gewählten Krankheit.
QStringList H_Auswahl::List1_Click(int wahl) {
    KrankheitsWahl = qint16(wahl);
    QStringList pflanzen;
    for (const qint16 v : CodeEintraege(KrankheitsPflanzen(KrankheitsWahl)))
        pflanzen += PflanzenNamen(v);
    return pflanzen;
}

void H_Auswahl::List2_Click(int wahl) {
    PflanzenPosition = qint16(wahl);
    Fenster::zeige<H_Ausgabe>();
}

// Die Belegstufe des Eintrags an Stelle "stelle" der Krankheit "krankheit".
void H_Auswahl::StufeZeigen(QListWidgetItem* zeile, int krankheit, int stelle) {
    const int nummer = CodePaar(KrankheitsPflanzen(krankheit), stelle);
    if (const auto stufe = Belege::stufe(Liste::Pflanze, krankheit, nummer))
        Stufenzeichen::setze(zeile, *stufe, Belege::satz(Liste::Pflanze, krankheit, nummer));
}
