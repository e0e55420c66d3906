#include "panels/H_Info1.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QStringList>

#include "content/Tabellen.h"
#include "fensterbau/Blattteile.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/Tafelteile.h"
#include "printing/Druckleiste.h"

namespace {
// Die Heilwirkungen stehen hinter den acht Gewürzblättern.
constexpr int ersteZelle = 202;
const QString ueberschrift = QStringLiteral("Heilwirkung von Gewürzen");
}  // namespace

H_Info1::H_Info1(QWidget* eltern) : QWidget(eltern) {
    Fenster::aufbauen(
        this, {"H_Info1", QStringLiteral("Velmor-Information"), 8820, 5550, Fenster::grau, 54});

    QFrame* Frame1 = Fenster::rahmen(this, "Frame1", Fenster::rechteck(90, 60, 8595, 795),
                                     QColor(0xFF, 0xC0, 0x80));

    auto* Label2 = new QLabel(ueberschrift, Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(Fenster::rechteck(60, 150, 8475, 585));
    Label2->setAlignment(Qt::AlignCenter);
    QFont schrift;
    schrift.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    schrift.setStyleHint(QFont::Serif);
    schrift.setPointSizeF(20.25);
    schrift.setBold(true);
    Label2->setFont(schrift);
    Fenster::faerbe(Label2, Qt::black, {QPalette::WindowText});

    QStringList text;
    qsizetype breite = 0;
    for (int i = ersteZelle; i <= GewuerzText.Groesse; ++i) {
        text += GewuerzText(i);
        breite = qMax(breite, text.last().size());
    }
    // So breit wie die längste Zeile: die Liste ist schmaler als 60 Zeichen, ihre Zeilen aber
    // auch, und so erscheint keine waagrechte Bildlaufleiste ohne Not.
    List1 = Tafelteile::liste(this, "List1", Fenster::rechteck(90, 900, 8625, 4110),
                              QColor(0xFF, 0xE0, 0xC0), int(breite));
    Blattteile::fuellen(List1, text);

    Druckleiste::anlegen(
        this,
        {"Command2", QStringLiteral("&Clipboard"),
         QStringLiteral("Text in die Zwischenablage kopieren"),
         Fenster::rechteck(90, 5100, 1965, 375)},
        {"Command3", QStringLiteral("&Drucken"), QStringLiteral("Text ausdrucken"),
         Fenster::rechteck(2220, 5100, 1965, 375)},
        {"Command1", QStringLiteral("&Schließen"), QStringLiteral("Fenster schließen"),
         Fenster::rechteck(6750, 5100, 1965, 375)},
        [this] { return Blattteile::mitTitel(ueberschrift, List1); });
}
