#include "panels/H_MonKal.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include "content/Groessen.h"
#include "content/Kodierung.h"
#include "content/Tabellen.h"
#include "fensterbau/Blattteile.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/Tafelteile.h"
#include "printing/Druckleiste.h"

namespace {

const std::array<const char*, 12> monate{"Januar",    "Februar", "März",     "April",
                                         "Mai",       "Juni",    "Juli",     "August",
                                         "September", "Oktober", "November", "Dezember"};

}  // namespace

const QString H_MonKal::Kopf = QStringLiteral("Pflanze") + QString(13, QLatin1Char(' ')) +
                               QStringLiteral("Fundort") + QString(23, QLatin1Char(' ')) +
                               QStringLiteral("Pflanzenteil");

// Die Spalten der Zeilen beginnen bei den Zeichen 1, 19 und 46.
const QString H_MonKal::Druckkopf = QStringLiteral("Pflanze").leftJustified(18) +
                                    QStringLiteral("Fundort").leftJustified(27) +
                                    QStringLiteral("Pflanzenteil");

H_MonKal::H_MonKal(QWidget* eltern) : QWidget(eltern) {
    Fenster::aufbauen(
        this, {"H_MonKal", QStringLiteral("Monats-Sammelkalender"), 9720, 7950, Fenster::grau, 47});

    Shape1 = Fenster::rahmen(this, "Shape1", Fenster::rechteck(150, 60, 9465, 2475),
                                 QColor(0xC0, 0xFF, 0xC0));
    // Zwei Reihen zu sechs Knöpfen; jeder trägt sein Monatsbild über dem Namen.
    for (int m = 1; m <= 12; ++m) {
        auto* k = new QToolButton(this);
        k->setObjectName(QStringLiteral("Command%1").arg(m + 1));
        k->setGeometry(
            Fenster::rechteck(300 + (m - 1) % 6 * 1560, m <= 6 ? 120 : 1350, 1350, 1125));
        k->setText(QString::fromUtf8(monate[m - 1]));
        k->setToolTip(QStringLiteral("Pflanzen des Monats anzeigen"));
        k->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        k->setIcon(QIcon(QStringLiteral(":/bilder/monat%1.png").arg(m, 2, 10, QLatin1Char('0'))));
        k->setIconSize({50, 50});
        connect(k, &QToolButton::clicked, this, [this, m] { MonatZeigen(m); });
        Monatsknopf[m] = k;
    }

    Shape2 = Fenster::rahmen(this, "Shape2", Fenster::rechteck(150, 2580, 9465, 615),
                                 QColor(0xC0, 0xFF, 0xFF));
    Label1 = Tafelteile::beschriftung(
        this, "Label1", QStringLiteral("Sammelkalender für den Monat Januar"),
        Fenster::rechteck(270, 2700, 9165, 315), Fenster::festeSchrift(15.75),
        QColor(0x40, 0x00, 0x00), Qt::AlignHCenter | Qt::AlignTop);
    Shape3 = Fenster::rahmen(this, "Shape3", Fenster::rechteck(150, 3240, 9495, 405),
                                 QColor(0xFF, 0xE0, 0xC0));
    Label2 = Tafelteile::beschriftung(this, "Label2", Kopf, Fenster::rechteck(240, 3300, 9105, 315),
                                      Fenster::festeSchrift(11.25), QColor(0x00, 0x00, 0x80),
                                      Qt::AlignLeft | Qt::AlignTop);

    List1 = Tafelteile::liste(this, "List1", Fenster::rechteck(150, 3720, 9495, 3570),
                              QColor(0xFF, 0xFF, 0xC0), 60);
    // Die kleinere Schrift des Kopfs liefe sonst gegenüber den Spalten der Liste davon.
    Tafelteile::kopfUeberSpalten(Label2, List1, {0, 18, 45});

    Druckleiste::anlegen(
        this,
        {"Command14", QStringLiteral("&Clipboard"),
         QStringLiteral("in die Zwischenablage kopieren"), Fenster::rechteck(210, 7410, 1755, 465)},
        {"Command15", QStringLiteral("&Drucken"), QStringLiteral("Daten ausdrucken"),
         Fenster::rechteck(2310, 7410, 1755, 465)},
        {"Command1", QStringLiteral("&Schließen"), QStringLiteral("hier schließen Sie das Fenster"),
         Fenster::rechteck(7830, 7440, 1755, 465)},
        [this] { return Text(); });

    // Immer der Januar, gleich welcher Monat zuletzt gezeigt wurde und welches Datum ist.
    MonatZeigen(1);
}

void H_MonKal::MonatZeigen(int m) {
    monat = m;
    Label1->setText(QStringLiteral("Sammelkalender für den Monat ") +
                    QString::fromUtf8(monate[m - 1]));
    // Alle 30 Zellen, auch die leeren: so bleibt von einem längeren Monat nichts stehen.
    constexpr int R = Satzlaenge::Monat;
    QStringList zeilen;
    zeilen.reserve(R);
    for (int j = 1; j <= R; ++j) zeilen += MonatsKalender(SatzZelle(m, j, R));
    Blattteile::fuellen(List1, zeilen);
}

QStringList H_MonKal::Text() const {
    return Blattteile::mitKopf({Label1->text(), QString(), Druckkopf}, List1);
}
