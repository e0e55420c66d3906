#include "causes/H_Seele.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSlider>

#include "content/Kodierung.h"
#include "content/Tabellen.h"
#include "fensterbau/Blattteile.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/Tafelteile.h"
#include "printing/Druckleiste.h"

namespace {

// Jede Zeile der Liste steht hinter fünf Leerzeichen.
constexpr int einzugBreite = 5;
const QString einzug(einzugBreite, QLatin1Char(' '));

}  // namespace

H_Seele::H_Seele(QWidget* eltern) : QWidget(eltern) {
    Fenster::aufbauen(
        this, {"H_Seele", QStringLiteral("Mögliche seelische Ursachen von Erkrankungen"), 9600,
               7395, Fenster::grau, 56});

    QFrame* Frame1 =
        Fenster::rahmen(this, "Frame1", Fenster::rechteck(90, 60, 9405, 585), QColor(0xFFFFC0));
    const QFont auswahlSchrift = Fenster::schrift(13.5, true);
    Tafelteile::beschriftung(Frame1, "Label1", QStringLiteral("Krankheitsbild:"),
                             Fenster::rechteck(150, 120, 2175, 345), auswahlSchrift, Qt::black,
                             Qt::AlignLeft | Qt::AlignVCenter);
    // Der Name ist alles vor den letzten zehn Zeichen (Trennzeichen und Zeilenbereich); so
    // bleiben Leerzeichen und "&" im Namen erhalten.
    QStringList namen;
    for (int k = 1; k <= SeeleIndex.Groesse; ++k) namen += IndexLesen(SeeleIndex(k)).name;
    Combo1 = Blattteile::namensfeld(
        Frame1, "Combo1", Fenster::rechteck(2400, 75, 4335, 435), auswahlSchrift,
        QStringLiteral("Wählen Sie hier ein Krankheitsbild"), namen, [this] { Combo1_Click(); });
    Fenster::faerbeAuswahl(Combo1, QColor(0xFFFFC0));

    List1 = Tafelteile::liste(this, "List1", Fenster::rechteck(90, 690, 9375, 4380),
                              QColor(0xFFE0C0), einzugBreite + 51);
    List1->setToolTip(QStringLiteral("Informationstext zu möglichen seelischen Ursachen"));

    QFrame* Frame2 =
        Fenster::rahmen(this, "Frame2", Fenster::rechteck(90, 5160, 9375, 1605), QColor(0xC0FFC0));
    Tafelteile::beschriftung(
        Frame2, "Label2",
        QStringLiteral("Wie die Sprache uns verrät (Sprichwörter und Redensarten):"),
        Fenster::rechteck(120, 90, 9135, 285), Fenster::festeSchrift(9.75), Qt::black,
        Qt::AlignLeft | Qt::AlignVCenter);
    SW = Tafelteile::beschriftung(Frame2, "SW", QString(), Fenster::rechteck(120, 450, 9135, 1035),
                                  Fenster::festeSchrift(15.75), Qt::black, Qt::AlignCenter);
    // Das Sprichwort erscheint Zeichen für Zeichen so, wie es in der Tabelle steht.
    SW->setTextFormat(Qt::PlainText);
    SW->setToolTip(QStringLiteral("Sprichwörter über 'Seele' und Krankheit"));
    SW->setWordWrap(true);

    Slider1 = Blattteile::schieber(
        this, "Slider1", Fenster::rechteck(4560, 6870, 2595, 405),
        QStringLiteral("durch die Sprichwörter blättern"), 1, [this](int) { Sprichwort(); },
        [](int stelle) { return QStringLiteral("Sprichwort %1").arg(stelle); });

    const auto knopf = [](int links) { return Fenster::rechteck(links, 6870, 1815, 405); };
    Druckleiste::anlegen(
        this,
        {"Command2", QStringLiteral("&Clipboard"),
         QStringLiteral("Text in die Zwischenablage kopieren"), knopf(90)},
        {"Command3", QStringLiteral("&Drucken"), QStringLiteral("Text ausdrucken"), knopf(2010)},
        {"Command1", QStringLiteral("&Schließen"),
         QStringLiteral("hiermit schließen Sie dieses Fenster"), knopf(7650)},
        [this] { return Seitentext(); });

    // Erster Bereich, erstes Sprichwort; gezeigt wird einmal, durch Ausgabe.
    bereich = 1;
    {
        const QSignalBlocker still(Slider1);
        Slider1->setRange(1, 1);
        Slider1->setValue(1);
    }
    Ausgabe();
    // Gleich mit den Pfeiltasten durch die Bereiche blättern können.
    Combo1->setFocus();
}

void H_Seele::Combo1_Click() {
    bereich = qint16(Combo1->currentIndex() + 1);
    // Erst auf 1, dann den Bereich wechseln: ein kleinerer Bereich schneidet so nichts ab.
    Slider1->setValue(1);
    Ausgabe();
}

void H_Seele::Ausgabe() {
    if (bereich <= 0 || bereich > SeeleIndex.Groesse) return;
    const IndexBereich b = IndexLesen(SeeleIndex(bereich));
    // Die Überschrift (erste Zeile des Bereichs) zeigt die Liste nicht.
    QStringList zeilen;
    const int von = qMax(b.erste + 1, 1), bis = qMin(b.letzte, int(SeeleText.Groesse));
    zeilen.reserve(qMax(bis - von + 1, 0));
    for (int i = von; i <= bis; ++i) zeilen += einzug + SeeleText(i);
    Blattteile::fuellen(List1, zeilen);
    gezeigterName = b.name;
    Sprichwort();
}

void H_Seele::Sprichwort() {
    if (bereich <= 0 || bereich > SprichwortBereich.Groesse) return;
    const auto s = BereichLesen(SprichwortBereich(bereich));
    // Ein leerer oder verdorbener Bereich zeigt kein Sprichwort, statt außerhalb zu lesen.
    if (s.erste < 1 || s.letzte < s.erste || s.letzte > Sprichwoerter.Groesse) {
        SW->clear();
        return;
    }
    Slider1->setMaximum(s.letzte - s.erste + 1);
    SW->setText(Sprichwoerter(s.erste + Slider1->value() - 1));
}

QStringList H_Seele::Seitentext() const {
    if (gezeigterName.isEmpty()) return {};
    QStringList text{gezeigterName};
    for (const QString& z : Blattteile::zeilen(List1)) text += z.mid(einzugBreite);
    text += QString();
    text += SW->text();
    return text;
}
