#include "plants/PflanzenBlatt.h"

#include <QFrame>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "content/Kodierung.h"
#include "content/Tabellen.h"
#include "printing/Druck.h"
#include "shell/Bildfeld.h"
#include "shell/Bildshow.h"
#include "shell/Fenster.h"
#include "shell/Werte.h"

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

// Alle Zeilen der Beschreibung gleich hoch, auch die leeren, und ohne jede Zeile auszumessen.
class GleicheZeilen : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // Höchstens fünfzig Zeichen je Zeile, in fester Zeichenbreite.
        return {option.fontMetrics.averageCharWidth() * 50 + 8, option.fontMetrics.height() + 1};
    }
};

QLabel* beschriftung(QWidget* eltern, const QString& text, QRect ort, const QFont& schrift) {
    auto* l = new QLabel(text, eltern);
    l->setGeometry(ort);
    l->setFont(schrift);
    return l;
}

QPushButton* knopf(QWidget* eltern, const char* name, const QString& text, const QString& tipp,
                   int x, int breite) {
    return Fenster::knopf(eltern, name, text, tipp,
                          Fenster::rechteck(x, knopfOben, breite, knopfHoehe));
}

}  // namespace

PflanzenBlatt::PflanzenBlatt(QWidget* eltern, bool mitSchieber) : QWidget(eltern) {
    // Als Dialog mit Besitzer erscheint das Fenster nicht in der Taskleiste.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Pflanzenbeschreibung und Heilwirkung"));
    setFont(Fenster::schrift(8.25, false));
    Fenster::einrichten(this, breiteTwips, hoeheTwips, QColor(0xE0, 0xE0, 0xE0), 43);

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

    Image1 = Bildfeld::erzeugen(this, Fenster::rechteck(links, unten, 2250, 1935),
                                QStringLiteral("Bild durch anklicken vergrößern"),
                                [this] { Image1_Click(); });

    const QString hinweis = mitSchieber ? QStringLiteral("Bild kann durch Mausklick")
                                        : QStringLiteral("Das Bild kann durch Mausklick");
    Bildhinweis1 = beschriftung(this, hinweis, Fenster::rechteck(links, 7305, 2250, 210), font());
    Bildhinweis2 = beschriftung(this, QStringLiteral("vergrößert werden"),
                                Fenster::rechteck(links, 7500, 2250, 210), font());
    Bildhinweis1->setObjectName(QStringLiteral("Bildhinweis1"));
    Bildhinweis2->setObjectName(QStringLiteral("Bildhinweis2"));
    Bildhinweis1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Bildhinweis2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(Fenster::rechteck(datenLinks, unten, 7665, 2100));
    List1->setFont(zeilenSchrift);
    List1->setUniformItemSizes(true);
    List1->setItemDelegate(new GleicheZeilen(List1));

    const int knopfBreite = mitSchieber ? 1575 : 1815;
    Clip = knopf(this, "Clip", QStringLiteral("&Clipboard"),
                 QStringLiteral("Text in die Zwischenablage kopieren"), datenLinks, knopfBreite);
    Drucken = knopf(this, "Drucken", QStringLiteral("&Drucken"), QStringLiteral("Text ausdrucken"),
                    datenLinks + knopfBreite + 90, knopfBreite);
    Command1 = knopf(this, "Command1", QStringLiteral("&Schließen"),
                     QStringLiteral("Das Fenster schließen"), 10080 - knopfBreite, knopfBreite);
    connect(Clip, &QPushButton::clicked, this, [this] { Clip_Click(); });
    connect(Drucken, &QPushButton::clicked, this, [this] { Drucken_Click(); });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

QRect PflanzenBlatt::Schieberplatz() {
    return Fenster::rechteck(datenLinks + 2 * 1575 + 180, knopfOben + 60, 2535, 285);
}

QString PflanzenBlatt::Bildpfad(int n) {
    return AppPfad + QStringLiteral("Foto/") + QString::number(n) + QStringLiteral(".jpg");
}

void PflanzenBlatt::SatzZeigen(int p) {
    for (int k = 2; k <= 15; ++k) Zeile[k - 1]->setText(PflanzenText(SatzZelle(p, k, 60)));
    QStringList beschreibung;
    beschreibung.reserve(45);
    for (int j = 16; j <= 60; ++j) beschreibung += PflanzenText(SatzZelle(p, j, 60));
    List1->clear();
    List1->addItems(beschreibung);
    AktBildPfad = Bildpfad(p);
    BildLaden(AktBildPfad);
}

// Fehlt das Bild oder lässt es sich nicht lesen, bleibt das Feld leer; das Blatt gilt weiter.
void PflanzenBlatt::BildLaden(const QString& pfad) {
    const QPixmap bild = Bildfeld::lesen(pfad, Image1->contentsRect().size() * devicePixelRatioF());
    if (bild.isNull())
        Image1->clear();
    else
        Image1->setPixmap(bild);
}

QStringList PflanzenBlatt::Blatttext() const {
    QStringList text{AktBildTitel};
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
    int letzte = List1->count();
    while (letzte > 0 && List1->item(letzte - 1)->text().trimmed().isEmpty()) --letzte;
    for (int i = 0; i < letzte; ++i) text += List1->item(i)->text();
    return text;
}

void PflanzenBlatt::Image1_Click() {
    BildPfad = AktBildPfad;
    BildTitel = AktBildTitel;
    Fenster::zeige<Bildshow>();
}

void PflanzenBlatt::Drucken_Click() {
    TextDrucken(Blatttext(), this);
}

void PflanzenBlatt::Clip_Click() {
    TextKopieren(Blatttext());
}
