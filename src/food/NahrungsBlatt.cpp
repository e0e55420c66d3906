/*
 * Builds a food sheet from the positions in Masse and shows one record in it. The constructor
 * places the coloured stripe, the line list, the image box with its two hint lines and three
 * stacked buttons. It creates the warning button inside the stripe last. SatzZeigen then fills the
 * list, image, title and warning for record f. It also keeps the name that Blatttext, called back
 * by the print and clipboard buttons, puts first.
 */
#include "food/NahrungsBlatt.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>

#include "content/Kodierung.h"
#include "content/Tabellen.h"
#include "fensterbau/Bildkasten.h"
#include "fensterbau/Blattteile.h"
#include "fensterbau/Warnzeichen.h"
#include "printing/Druckleiste.h"

namespace {
constexpr int hinweisHoehe = 240;
constexpr int knopfBreite = 2055;
constexpr int knopfHoehe = 405;
constexpr int knopfAbstand = 525;
}  // namespace

NahrungsBlatt::NahrungsBlatt(QWidget* eltern, const Fenster::Art& art, const Masse& m)
    : QWidget(eltern) {
    Fenster::aufbauen(this, art);
    const auto px = [](const QRect& t) {
        return Fenster::rechteck(t.x(), t.y(), t.width(), t.height());
    };

    Frame1 = Fenster::rahmen(this, "Frame1", px(m.streifen), QColor(0xFF, 0xC0, 0xC0));

    List1 = Blattteile::zeilenliste(this, "List1", px(m.liste), Fenster::festeSchrift(12), 50);
    Fenster::faerbe(List1, QColor(0xFF, 0xE0, 0xC0));

    const QRect b = m.bild;
    Bild = new Bildkasten(
        this, px(b), Fenster::rechteck(b.x(), m.hinweisOben, b.width(), hinweisHoehe),
        Fenster::rechteck(b.x(), m.hinweisOben + hinweisHoehe, b.width(), hinweisHoehe),
        QStringLiteral("Das Bild kann durch"), QStringLiteral("Mausklick vergrößert werden"),
        m.bildTipp);
    // Both hint labels get fixed object names and a smaller font after the image box has created
    // them.
    for (int nr : {1, 2}) {
        Bild->hinweis(nr)->setObjectName(QStringLiteral("Label%1").arg(nr));
        Bild->hinweis(nr)->setFont(Fenster::schrift(9.75));
    }

    // Die Knöpfe untereinander, der unterste schließt mit der Liste ab.
    const int unten = m.liste.bottom() + 1 - knopfHoehe;
    // Each button sits knopfAbstand above the next. With a list bottom() of 5999, unten is 5595,
    // so Command1 (nr 2) is at 5595, Command3 at 5070 and Command2 at 4545.
    const auto platz = [&m, unten](int nr) {
        return Fenster::rechteck(m.knopfLinks, unten - (2 - nr) * knopfAbstand, knopfBreite,
                                 knopfHoehe);
    };
    // When the layout turns button tips off, each tip is an empty string.
    const auto tipp = [&m](const char* t) {
        return m.knopfTipps ? QString::fromUtf8(t) : QString();
    };
    Druckleiste::anlegen(
        this,
        {"Command2", QStringLiteral("&Clipboard"), tipp("Daten in die Zwischenablage kopieren"),
         platz(0)},
        {"Command3", QStringLiteral("&Drucken"), tipp("Daten drucken"), platz(1)},
        {"Command1", QStringLiteral("&Schließen"), tipp("Fenster schließen"), platz(2)},
        [this] { return Blatttext(); });

    // Die rechte Hälfte des Streifens ist frei: dort warnt die persönliche Vorsicht. Zuletzt
    // angelegt, damit sie beim Öffnen nicht den Fokus bekommt.
    const QRect s = m.streifen;
    // The fixed 405 height is centred vertically in the stripe, so a 645-high stripe gives y 120.
    // The width runs from 5400 to 105 short of the stripe's right edge.
    Warnung = new Warnknopf(
        Frame1, Fenster::rechteck(5400, (s.height() - 405) / 2, s.width() - 5400 - 105, 405),
        Liste::Nahrung);
}

const QString& NahrungsBlatt::AktBildPfad() const {
    return Bild->pfad();
}

void NahrungsBlatt::SatzZeigen(int f, const QString& name, const QString& titel) {
    constexpr int R = Satzlaenge::Nahrung;
    QStringList zeilen;
    zeilen.reserve(R - 1);
    // Cell 1 is skipped, so the list gets R - 1 lines, which matches the reserve above.
    for (int j = 2; j <= R; ++j) zeilen += NahrungsText(SatzZelle(f, j, R));
    Blattteile::fuellen(List1, zeilen);
    // Foto 101 bis 144: die letzten drei Ziffern von 100 + f.
    Bild->zeige(Bildkasten::Fotopfad(100 + f));
    Bild->setzeTitel(titel);
    Warnung->zeige(f);
    name_ = name;
}

QStringList NahrungsBlatt::Blatttext() const {
    // Until SatzZeigen has stored a non-empty name, print and clipboard get an empty list.
    return name_.isEmpty() ? QStringList() : Blattteile::mitTitel(name_, List1);
}
