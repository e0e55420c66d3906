#include "plants/H_Alpha.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QStringList>

#include "content/Tabellen.h"
#include "shell/Fenster.h"

H_Alpha::H_Alpha(QWidget* eltern) : PflanzenBlatt(eltern, false) {
    setObjectName(QStringLiteral("H_Alpha"));

    Combo1 = new QComboBox(Namensrahmen);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(Fenster::rechteck(90, 45, 3495, 360));
    Combo1->setFont(Fenster::schrift(9.75, true));
    Combo1->setEditable(false);
    Combo1->setMaxVisibleItems(20);
    Combo1->setToolTip(QStringLiteral("Hier blättern Sie durch die alphabetische Auswahl"));

    // Beim Füllen noch nichts anzeigen; das erste Blatt folgt einmal am Ende.
    QStringList namen;
    for (int k = 1; k <= PflanzenNamen.Groesse; ++k) namen += PflanzenNamen(k);
    Combo1->addItems(namen);
    Combo1->setCurrentIndex(0);
    Nummer = 1;
    Anzeige();

    // Maus, Tastatur und Mausrad wählen gleichermaßen; "activated" meldet auch die
    // erneute Wahl des schon gezeigten Namens.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    Combo1->installEventFilter(this);
    // Gleich mit den Pfeiltasten blättern können.
    Combo1->setFocus();
}

void H_Alpha::Combo1_Click() {
    Nummer = qint16(Combo1->currentIndex() + 1);
    Anzeige();
}

void H_Alpha::Anzeige() {
    if (Nummer <= 0 || Nummer > PflanzenNamen.Groesse) return;
    SatzZeigen(Nummer);
    AktBildTitel = PflanzenNamen(Nummer);
}

bool H_Alpha::eventFilter(QObject* o, QEvent* e) {
    if (o == Combo1 && e->type() == QEvent::KeyRelease) Combo1_Click();
    return QWidget::eventFilter(o, e);
}
