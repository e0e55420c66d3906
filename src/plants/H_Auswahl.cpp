#include "plants/H_Auswahl.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "content/Kodierung.h"
#include "content/Tabellen.h"
#include "content/Werte.h"
#include "fensterbau/Fenster.h"
#include "plants/H_Ausgabe.h"
#include "plants/PflanzenBlatt.h"

namespace {

QLabel* ueberschrift(QWidget* eltern, const char* name, const QString& text, QRect ort,
                     const QColor& farbe) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(ort);
    l->setFont(Fenster::schrift(18, true));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    Fenster::faerbe(l, farbe);
    return l;
}

QListWidget* liste(QWidget* eltern, const char* name, QRect ort, const QColor& farbe,
                   const QString& tipp) {
    auto* l = new QListWidget(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(ort);
    l->setFont(Fenster::festeSchrift(14.25));
    l->setToolTip(tipp);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    Fenster::faerbe(l, farbe);
    return l;
}

// Nummer des gewählten Eintrags (Position + 1), 0 wenn nichts gewählt ist.
int gewaehlt(const QListWidget* l) {
    const QList<QListWidgetItem*> auswahl = l->selectedItems();
    return auswahl.isEmpty() ? 0 : l->row(auswahl.first()) + 1;
}

}  // namespace

H_Auswahl::H_Auswahl(QWidget* eltern) : QWidget(eltern) {
    Fenster::aufbauen(this, {"H_Auswahl", QStringLiteral("Auswahl der Heilkräuter"), 9735, 6315,
                             Fenster::grau, 42});

    Label1 = ueberschrift(this, "Label1", QStringLiteral("Krankheitsbild"),
                          Fenster::rechteck(120, 120, 4605, 495), QColor(0xFF, 0xFF, 0x80));
    Label2 = ueberschrift(this, "Label2", QStringLiteral("helfendes Heilkraut"),
                          Fenster::rechteck(4935, 120, 4680, 495), QColor(0xFF, 0xC0, 0x80));
    List1 = liste(this, "List1", Fenster::rechteck(120, 675, 4605, 5010), QColor(0xFF, 0xFF, 0xC0),
                  QStringLiteral("Auswahl durch Mausklick"));
    List2 = liste(this, "List2", Fenster::rechteck(4935, 675, 4680, 5010), QColor(0xFF, 0xE0, 0xC0),
                  QStringLiteral("per Mausklick zur Pflanzenbeschreibung"));

    Command1 = Fenster::knopf(this, "Command1", QStringLiteral("&Schließen"),
                              QStringLiteral("hier schließen Sie das Fenster"),
                              Fenster::rechteck(7800, 5805, 1815, 405));
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    // Gewählt wird über die Markierung, nicht über den Fokusrahmen: so öffnet schon das bloße
    // Hineintabben in die rechte Liste keine Beschreibung, jeder Pfeiltastenschritt aber doch.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
    connect(List2, &QListWidget::itemSelectionChanged, this, [this] { List2_Click(); });
    // Ein Klick auf die schon markierte Pflanze öffnet die geschlossene Beschreibung erneut.
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });

    for (int k = 1; k <= KrankheitsNamen.Groesse; ++k) List1->addItem(KrankheitsNamen(k));
    List1->setCurrentRow(0);
    KrankheitsWahl = 1;
}

void H_Auswahl::List1_Click() {
    const int wahl = gewaehlt(List1);
    if (wahl == 0) return;
    KrankheitsWahl = qint16(wahl);
    const QSignalBlocker leise(List2);
    List2->clear();
    for (const qint16 v : CodeEintraege(KrankheitsPflanzen(KrankheitsWahl)))
        List2->addItem(PflanzenNamen(v));
}

void H_Auswahl::List2_Click() {
    const int wahl = gewaehlt(List2);
    if (wahl == 0) return;
    PflanzenPosition = qint16(wahl);
    Fenster::zeige<H_Ausgabe>();
}
