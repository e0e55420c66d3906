#include "plants/PflanzenBlatt.h"

#include <QFrame>
#include <QListWidget>

#include "content/Kodierung.h"
#include "content/Tabellen.h"
#include "fensterbau/Bildkasten.h"
#include "fensterbau/Blattteile.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/Warnzeichen.h"
#include "printing/Druckleiste.h"

namespace {

constexpr int breiteTwips = 10215;
constexpr int hoeheTwips = 8100;
constexpr int links = 120;
constexpr int kopfBreite = 2295;
constexpr int datenLinks = links + kopfBreite;
constexpr int datenBreite = 7635;
constexpr int zeilenHoehe = 270;  // eine Textzeile in Courier New 11,25 Punkt
constexpr int innen = 60;         // Innenabstand der Rahmen oben und unten
constexpr int unten = 5340;       // Oberkante von Bild und Beschreibung
constexpr int knopfOben = 7530;
constexpr int knopfHoehe = 405;

// Eine Zeile des Rasters: Überschrift links, Daten rechts, zwei Töne einer Farbe.
struct Rasterzeile {
    const char* kopf;     // Überschrift (bei zwei Zeilen die untere)
    const char* vorkopf;  // obere Zeile einer zweizeiligen Überschrift oder nullptr
    const char* tipp;     // Hinweis der Überschrift oder nullptr
    bool tippAmRahmen;
    QRgb dunkel;
    QRgb hell;
    int ersteZeile;  // erstes Zeile-Element, 0 für die Namenszeile
    int zeilen;
};

const std::array<Rasterzeile, 7> raster{{
    {"Name:", nullptr, "deutscher Pfanzenname", false, 0xFF8080, 0xFFC0C0, 0, 1},
    {"lateinisch:", nullptr, "lateinische Bezeichnung der Pflanze", false, 0xFFC080, 0xFFE0C0, 1,
     1},
    {"Volksnamen:", nullptr, "volkstümliche Bezeichnungen der Pflanze", false, 0xFFFF80, 0xFFFFC0,
     2, 3},
    {"Inhaltsstoffe:", nullptr, "wichtigste Wirkstoffe", false, 0x80FF80, 0xC0FFC0, 5, 4},
    {"Pflanzenteile:", "verwendete", "heilkräftige Pflanzenteile", true, 0x80FFFF, 0xC0FFFF, 9, 2},
    {"Blütezeit:", nullptr, nullptr, false, 0x8080FF, 0xC0C0FF, 11, 2},
    {"Erntezeit:", nullptr, nullptr, false, 0xFF80FF, 0xFFC0FF, 13, 2},
}};

int rasterHoehe(const Rasterzeile& r) {
    return r.ersteZeile == 0 ? 450 : r.zeilen * zeilenHoehe + 2 * innen;
}

QLabel* beschriftung(QWidget* eltern, const QString& text, QRect ort, const QFont& schrift) {
    auto* l = new QLabel(text, eltern);
    l->setGeometry(ort);
    l->setFont(schrift);
    return l;
}

}  // namespace

PflanzenBlatt::PflanzenBlatt(QWidget* eltern, const char* name, bool mitSchieber)
    : QWidget(eltern) {
    Fenster::aufbauen(this, {name, QStringLiteral("Pflanzenbeschreibung und Heilwirkung"),
                             breiteTwips, hoeheTwips, Fenster::grau, 43});

    const QFont kopfSchrift = Fenster::schrift(9.75, true);
    const QFont zeilenSchrift = Fenster::festeSchrift(11.25);
    int oben = 120;
    for (int r = 0; r < int(raster.size()); ++r) {
        const Rasterzeile& z = raster[r];
        const int hoehe = rasterHoehe(z);
        const QString nr = QString::number(r + 1);

        auto* kopf = new QFrame(this);
        kopf->setObjectName(QStringLiteral("Kopfrahmen") + nr);
        kopf->setGeometry(Fenster::rechteck(links, oben, kopfBreite, hoehe));
        kopf->setFrameStyle(QFrame::Box | QFrame::Plain);
        Fenster::faerbe(kopf, QColor(z.dunkel));
        int kopfOben = innen;
        if (z.vorkopf) {
            beschriftung(kopf, QString::fromUtf8(z.vorkopf),
                         Fenster::rechteck(90, kopfOben, kopfBreite - 150, 240), kopfSchrift);
            kopfOben += 240;
        }
        QLabel* titel =
            beschriftung(kopf, QString::fromUtf8(z.kopf),
                         Fenster::rechteck(90, kopfOben, kopfBreite - 150, 255), kopfSchrift);
        titel->setObjectName(QStringLiteral("Kopf") + nr);
        if (z.tipp)
            (z.tippAmRahmen ? static_cast<QWidget*>(kopf) : titel)
                ->setToolTip(QString::fromUtf8(z.tipp));

        auto* daten = new QFrame(this);
        daten->setObjectName(QStringLiteral("Datenrahmen") + nr);
        daten->setGeometry(Fenster::rechteck(datenLinks, oben, datenBreite, hoehe));
        daten->setFrameStyle(QFrame::Box | QFrame::Plain);
        Fenster::faerbe(daten, QColor(z.hell));
        if (z.ersteZeile == 0) Namensrahmen = daten;
        for (int i = 0; i < z.zeilen && z.ersteZeile > 0; ++i) {
            const int k = z.ersteZeile + i;
            Zeile[k] = beschriftung(
                daten, QString(),
                Fenster::rechteck(90, innen + i * zeilenHoehe, datenBreite - 180, zeilenHoehe),
                zeilenSchrift);
            Zeile[k]->setObjectName(QStringLiteral("Zeile") + QString::number(k));
        }
        oben += hoehe + 30;
    }

    const QString hinweis = mitSchieber ? QStringLiteral("Bild kann durch Mausklick")
                                        : QStringLiteral("Das Bild kann durch Mausklick");
    Bild = new Bildkasten(this, Fenster::rechteck(links, unten, 2250, 1935),
                          Fenster::rechteck(links, 7305, 2250, 210),
                          Fenster::rechteck(links, 7500, 2250, 210), hinweis,
                          QStringLiteral("vergrößert werden"),
                          QStringLiteral("Bild durch anklicken vergrößern"));

    List1 = Blattteile::zeilenliste(this, "List1", Fenster::rechteck(datenLinks, unten, 7665, 2100),
                                    zeilenSchrift, 50);

    const int knopfBreite = mitSchieber ? 1575 : 1815;
    auto knopfPlatz = [](int x, int breite) {
        return Fenster::rechteck(x, knopfOben, breite, knopfHoehe);
    };
    Druckleiste::standard(this, knopfPlatz(datenLinks, knopfBreite),
                          knopfPlatz(datenLinks + knopfBreite + 90, knopfBreite),
                          knopfPlatz(10080 - knopfBreite, knopfBreite),
                          [this] { return Blatttext(); });

    // Rechts neben dem Namen ist die Zeile frei: dort warnt die persönliche Vorsicht. Zuletzt
    // angelegt, damit sie beim Öffnen nicht den Fokus bekommt.
    Warnung = new Warnknopf(Namensrahmen, Fenster::rechteck(3705, 45, 3840, 360), Liste::Pflanze);
}

QRect PflanzenBlatt::Schieberplatz() {
    return Fenster::rechteck(datenLinks + 2 * 1575 + 180, knopfOben + 60, 2535, 285);
}

const QString& PflanzenBlatt::AktBildPfad() const {
    return Bild->pfad();
}
const QString& PflanzenBlatt::AktBildTitel() const {
    return Bild->titel();
}

void PflanzenBlatt::SatzZeigen(int p, const QString& titel) {
    constexpr int R = Satzlaenge::Pflanze;
    for (int k = 2; k <= 15; ++k) Zeile[k - 1]->setText(PflanzenText(SatzZelle(p, k, R)));
    QStringList beschreibung;
    beschreibung.reserve(45);
    for (int j = 16; j <= R; ++j) beschreibung += PflanzenText(SatzZelle(p, j, R));
    Blattteile::fuellen(List1, beschreibung);
    Bild->zeige(Bildkasten::Fotopfad(p));
    Bild->setzeTitel(titel);
    Warnung->zeige(p);
}

QStringList PflanzenBlatt::Blatttext() const {
    QStringList text{AktBildTitel()};
    constexpr int einzug = 16;
    for (const Rasterzeile& r : raster) {
        bool erste = true;
        for (int k = r.ersteZeile; k > 0 && k < r.ersteZeile + r.zeilen; ++k) {
            const QString z = Zeile[k]->text();
            if (z.trimmed().isEmpty()) continue;
            const QString vorn = erste ? QString::fromUtf8(r.kopf).leftJustified(einzug)
                                       : QString(einzug, QLatin1Char(' '));
            text += vorn + z;
            erste = false;
        }
    }
    text += QString();
    text += Blattteile::zeilen(List1);
    return text;
}
