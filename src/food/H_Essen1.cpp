#include "food/H_Essen1.h"

#include <QFrame>
#include <QLabel>
#include <QSlider>

#include "content/Belege.h"
#include "content/Kodierung.h"
#include "content/Tabellen.h"
#include "content/Werte.h"
#include "fensterbau/Blattteile.h"
#include "fensterbau/Stufenzeichen.h"
#include "plattform/StdDialoge.h"

namespace {

// Die Werte der Auswahl gelten nur beim Laden; ohne gültige Beschwerde bleibt das Blatt leer.
bool gueltig() {
    return BeschwerdenWahl >= 1 && BeschwerdenWahl <= BeschwerdenNamen.Groesse;
}

QString titel() {
    return QStringLiteral("Heilkräuter bei ") +
           (gueltig() ? BeschwerdenNamen(BeschwerdenWahl) : QString());
}

QLabel* hinweis(QWidget* eltern, const char* name, const QString& text, int oben) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(Fenster::rechteck(8100, oben, 3015, 225));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

}  // namespace

H_Essen1::H_Essen1(QWidget* eltern)
    : NahrungsBlatt(eltern, {"H_Essen1", titel(), 11160, 7155, Fenster::grau, 50},
                    {{120, 90, 10965, 585},
                     {120, 720, 7905, 6270},
                     {8100, 750, 3015, 2595},
                     3405,
                     8580,
                     QString(),
                     false}) {
    Label4 = new QLabel(Frame1);
    Label4->setObjectName(QStringLiteral("Label4"));
    // So breit wie der längste gesperrte Name; rechts daneben liegt die Warnung der Vorsicht.
    Label4->setGeometry(Fenster::rechteck(150, 105, 5100, 375));
    Label4->setFont(Fenster::schrift(12, true));
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Die Nahrungsmittel stehen vorn im Codestring, "00" füllt nur hinten auf.
    if (gueltig()) beschwerde = BeschwerdenWahl;
    const QList<qint16> nahrung =
        gueltig() ? CodeEintraege(BeschwerdenNahrung(BeschwerdenWahl)) : QList<qint16>();
    // Zwischen den Hinweisen zum Schieberegler und den Knöpfen steht, wie gut das
    // Nahrungsmittel bei dieser Beschwerde belegt ist.
    Belegzeile = new Stufenzeile(this, "Belegzeile", Fenster::rechteck(8100, 5055, 3015, 390));
    anzahl = qint16(nahrung.size());
    for (int p = 1; p <= anzahl; ++p) Nahrung[p] = nahrung[p - 1];

    // Auch ein Schritt mit der Tastatur zeigt das Nahrungsmittel unter dem Regler.
    Slider1 = Blattteile::schieber(
        this, "Slider1", Fenster::rechteck(8280, 4080, 2835, 405), QString(), 5,
        [this](int stelle) { Slider1_Change(stelle); },
        [this](int stelle) { return Ziehhinweis(stelle); });
    const int position = Blattteile::schieberStellen(
        Slider1, anzahl, NahrungsPosition,
        {hinweis(this, "Label5", QStringLiteral("Der Schiebeschalter bewegt durch"), 4530),
         hinweis(this, "Label6", QStringLiteral("die passenden Nahrungsmittel"), 4755)});
    if (anzahl > 0) Zeigen(Nahrung[position]);
}

void H_Essen1::Zeigen(int f) {
    const QString name = NahrungsNamen(f);
    Label4->setText(StdDialoge::Sperren(name));
    aktBildTitel = Label4->text();
    // Die Bildanzeige nennt den Namen ohne die eingefügten Leerzeichen.
    SatzZeigen(f, name, StdDialoge::Entsperren(aktBildTitel));
    Belegzeile->zeige(Belege::stufe(Liste::Nahrung, beschwerde, f),
                      Belege::satz(Liste::Nahrung, beschwerde, f));
}

void H_Essen1::Slider1_Change(int stelle) {
    const int f = Nahrung[qBound(1, stelle, 8)];
    if (f > 0) Zeigen(f);
}

// Beim Ziehen nennt der Hinweis das Nahrungsmittel unter dem Regler.
QString H_Essen1::Ziehhinweis(int stelle) const {
    const int f = Nahrung[qBound(1, stelle, 8)];
    return f > 0 ? NahrungsNamen(f) : QString();
}
