#include "own_entries/H_Eigene.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "content/Werte.h"
#include "fensterbau/Bildfeld.h"
#include "fensterbau/Bildshow.h"
#include "fensterbau/Fenster.h"
#include "own_entries/H_Eigene2.h"
#include "plattform/Meldung.h"
#include "printing/Druckleiste.h"

namespace {

const QString dummy = QStringLiteral("dummy.jpg");

// Die Liste zeigt von einer Überschrift nur den Anfang: mehr passt nicht hinein, und eine
// Überschrift von einem Megabyte ließe sonst jedes Zeichnen der Liste stocken.
QString listenText(const QString& titel) {
    constexpr qsizetype hoechstens = 300;
    return titel.size() <= hoechstens ? titel : titel.left(hoechstens) + u'…';
}

QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text, QRect ort) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(ort);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

}  // namespace

H_Eigene::H_Eigene(QWidget* eltern) : QWidget(eltern) {
    Fenster::aufbauen(this, {"H_Eigene",
                             QStringLiteral("Eigene Einträge über heilende Pflanzen und "
                                            "Nahrungsmittel"),
                             10095, 7470, Fenster::grau, 45, false});

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(Fenster::rechteck(90, 150, 6855, 405));
    Combo1->setToolTip(QStringLiteral("durch Datensätze blätten"));
    QFont arial;
    arial.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    arial.setPointSize(12);
    arial.setBold(true);
    Combo1->setFont(arial);
    Fenster::faerbe(Combo1, QColor(0xC0, 0xFF, 0xC0), {QPalette::Base, QPalette::Button});
    Combo1->setMaxVisibleItems(20);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(Fenster::rechteck(60, 780, 6855, 6075));
    Text2->setToolTip(QStringLiteral("eigene Daten"));
    Text2->setFont(Fenster::festeSchrift(12));
    Text2->setReadOnly(true);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Fenster::faerbe(Text2, QColor(0xC0, 0xFF, 0xFF), {QPalette::Base});

    Image1 = Bildfeld::erzeugen(this, Fenster::rechteck(7080, 180, 2970, 2385),
                                QStringLiteral("durch Mausklick vergrößert anzeigen"),
                                [this] { Image1_Click(); });
    Image1->setPixmap(Bildfeld::lesen(EigenePfad + dummy, Image1->size()));

    Label1 = beschriftung(this, "Label1", QStringLiteral("Das Bild kann durch"),
                          Fenster::rechteck(7140, 2670, 2835, 345));
    Label2 = beschriftung(this, "Label2", QStringLiteral("Mausklick vergrößert werden"),
                          Fenster::rechteck(7140, 2940, 2865, 315));

    Frame1 = new QGroupBox(QStringLiteral("Datensatz"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(Fenster::rechteck(7080, 4710, 2835, 1755));
    Frame1->setAutoFillBackground(true);
    Fenster::faerbe(Frame1, QColor(0xFF, 0xFF, 0xC0), {QPalette::Window});
    Command4 = Fenster::knopf(Frame1, "Command4", QStringLiteral("&Hinzufügen"),
                              QStringLiteral("neuen Datensatz hinzufügen"),
                              Fenster::rechteck(270, 210, 2385, 435));
    Command8 = Fenster::knopf(Frame1, "Command8", QStringLiteral("&Ändern"),
                              QStringLiteral("vorhandenen Datensatz ändern"),
                              Fenster::rechteck(270, 720, 2385, 435));
    Command6 = Fenster::knopf(Frame1, "Command6", QStringLiteral("&Löschen"),
                              QStringLiteral("Datensatz unwiderruflich löschen"),
                              Fenster::rechteck(270, 1230, 2385, 435));
    // Die Knöpfe im Rahmen sollen nicht dessen gelben Grund annehmen.
    for (QPushButton* k : {Command4, Command8, Command6}) {
        k->setPalette(palette());
        k->setAutoFillBackground(false);
    }

    Command7 = Fenster::knopf(this, "Command7", QStringLiteral("&komplette Datenbank löschen"),
                              QStringLiteral("alle eigenen Einträge löschen"),
                              Fenster::rechteck(7110, 6930, 2865, 435));
    const Druckleiste::Knoepfe leiste = Druckleiste::anlegen(
        this,
        {"Command2", QStringLiteral("&Clipboard"),
         QStringLiteral("aktuellen Datensatz in die Zwischenablage kopieren"),
         Fenster::rechteck(60, 6960, 1800, 375)},
        {"Command3", QStringLiteral("&Drucken"), QStringLiteral("aktuellen Datensatz ausdrucken"),
         Fenster::rechteck(2010, 6960, 1800, 375)},
        {}, [this] { return aktuellerEintrag(); });
    Command2 = leiste.kopieren;
    Command3 = leiste.drucken;
    Command1 = Fenster::knopf(this, "Command1", QStringLiteral("&Schließen"),
                              QStringLiteral("Fenster schließen und Daten speichern"),
                              Fenster::rechteck(5160, 6960, 1800, 375));

    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    laden();
}

void H_Eigene::laden() {
    Text2->clear();
    {
        const QSignalBlocker still(Combo1);
        Combo1->clear();
    }
    const bool vorhanden = EigeneDatenbank::DateiVorhanden(EigeneDatenbank::Datei());
    Daten.Laden();
    // Hat ein anderes Velmor die Einträge offen, gibt es hier nichts zu ändern.
    if (Daten.NurLesen()) {
        Frame1->hide();
        Command7->hide();
    }
    if (!vorhanden) {
        LeerZeigen();
    } else {
        listeNeu();
        if (Daten.Anzahl == 0) {
            AktBildPfad = EigenePfad + dummy;
            AktBildTitel = dummy;
        } else {
            waehle(1);
        }
    }
    Freigeben();
    // Sperre und Schaden melden sich erst, wenn das Fenster steht.
    if (Daten.NurLesen() || !Daten.LadeHinweis().isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (Daten.NurLesen())
                    Meldung::zeige(this, Meldung::Art::Hinweis, Daten.SperrHinweis());
                if (!Daten.LadeHinweis().isEmpty())
                    Meldung::zeige(this, Meldung::Art::Fehler, Daten.LadeHinweis());
            },
            Qt::QueuedConnection);
}

void H_Eigene::listeNeu() {
    const QSignalBlocker still(Combo1);
    Combo1->clear();
    for (int k = 1; k <= Daten.Anzahl; ++k) Combo1->addItem(listenText(Daten.Titel[k]));
}

void H_Eigene::waehle(int k) {
    {
        const QSignalBlocker still(Combo1);
        Combo1->setCurrentIndex(k - 1);
    }
    EintragZeigen(k);
}

void H_Eigene::Freigeben() {
    const bool eintraege = Daten.Anzahl > 0;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Combo1, Command8, Command6, Command7, Command3, Command2})
        w->setEnabled(eintraege);
    Command4->setEnabled(Daten.Anzahl < EigeneDatenbank::Kapazitaet);
}

void H_Eigene::EintragZeigen(int k) {
    if (k < 1 || k > Daten.Anzahl) return;
    aktuell_ = k;
    H_Eigene2::TextSetzen(Text2, EigeneDatenbank::AnzeigeText(Daten.Texte[k]));
    QString& bild = Daten.Bilder[k];
    // Ein fehlendes Bild, oder eines, das außerhalb des eigenen Ordners läge, gilt als keines.
    if (!EigeneDatenbank::SichererBildname(bild) ||
        !EigeneDatenbank::DateiVorhanden(EigenePfad + bild))
        bild = dummy;
    Image1->setPixmap(Bildfeld::lesen(EigenePfad + bild, Image1->size()));
    AktBildPfad = EigenePfad + bild;
    AktBildTitel = Daten.Titel[k];
}

void H_Eigene::LeerZeigen() {
    aktuell_ = 0;
    Text2->clear();
    Image1->setPixmap(Bildfeld::lesen(EigenePfad + dummy, Image1->size()));
    AktBildPfad = EigenePfad + dummy;
    AktBildTitel = dummy;
}

void H_Eigene::Combo1_Click() {
    const int i = Combo1->currentIndex();
    if (i >= 0) EintragZeigen(i + 1);
}

void H_Eigene::Image1_Click() {
    BildPfad = AktBildPfad;
    BildTitel = AktBildTitel;
    Fenster::zeige<Bildshow>();
}

QString H_Eigene::bildUebernehmen(const QString& gewaehlt, const QString& bisher) {
    const QString name = Daten.BildUebernehmen(gewaehlt);
    if (!name.isEmpty()) return name;
    Meldung::zeige(this, Meldung::Art::Fehler,
                   QStringLiteral("Das Bild konnte nicht in den Ordner der eigenen Daten "
                                  "übernommen werden.\n%1\n\nDer Eintrag behält sein bisheriges "
                                  "Bild.")
                       .arg(Daten.Fehler()));
    return bisher;
}

void H_Eigene::Command4_Click() {
    if (Daten.NurLesen()) return;
    EintragTitel.clear();
    EintragText.clear();
    EintragBild = dummy;
    {
        H_Eigene2 erfassung(this);
        erfassung.exec();
    }
    if (EintragOk == -1 && Daten.Anzahl < EigeneDatenbank::Kapazitaet) {
        Daten.Anhaengen(EintragTitel, EintragText, dummy);
        geaendert_ = true;
        AktBildTitel = EintragTitel;
        BildName = bildUebernehmen(EintragBild, dummy);
        Daten.Bilder[Daten.Anzahl] = BildName;
        {
            const QSignalBlocker still(Combo1);
            Combo1->addItem(listenText(EintragTitel));
        }
        waehle(Daten.Anzahl);
    }
    Freigeben();
}

void H_Eigene::Command8_Click() {
    const int k = Combo1->currentIndex() + 1;
    if (k < 1 || k > Daten.Anzahl || Daten.NurLesen()) return;
    EintragNr = qint16(k);
    EintragTitel = Daten.Titel[k];
    EintragText = Daten.Texte[k];
    EintragBild = Daten.Bilder[k];
    AltBild = Daten.Bilder[k];
    {
        H_Eigene2 erfassung(this);
        erfassung.exec();
    }
    if (EintragOk == -1) {
        Daten.Ersetzen(k, EintragTitel, EintragText);
        geaendert_ = true;
        if (EintragBild != AltBild) {
            // Das alte Bild bleibt im eigenen Ordner liegen.
            BildName = bildUebernehmen(EintragBild, AltBild);
            Daten.Bilder[k] = BildName;
        }
        listeNeu();
        waehle(k);
    }
    Freigeben();
}

void H_Eigene::Command6_Click() {
    const int k = Combo1->currentIndex() + 1;
    if (k < 1 || k > Daten.Anzahl || Daten.NurLesen()) return;
    EintragNr = qint16(k);
    {
        const QSignalBlocker still(Combo1);
        Combo1->removeItem(k - 1);
    }
    Daten.Entfernen(k);
    geaendert_ = true;
    if (Daten.Anzahl == 0)
        LeerZeigen();
    else
        waehle(qMin<int>(k, Daten.Anzahl));
    Freigeben();
}

void H_Eigene::Command7_Click() {
    if (Daten.NurLesen()) return;
    const auto antwort =
        Meldung::zeige(this, Meldung::Art::Frage,
                       QStringLiteral("Möchten Sie wirklich die komplette eigene Datenbank\r\n"
                                      "incl. evtl. vorhandener Bilder löschen?"),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::Critical);
    if (antwort != QMessageBox::Yes) return;
    LeerZeigen();
    {
        const QSignalBlocker still(Combo1);
        Combo1->clear();
    }
    Daten.AllesLoeschen();
    geaendert_ = true;
    Freigeben();
    if (!Daten.Fehler().isEmpty())
        Meldung::zeige(
            this, Meldung::Art::Fehler,
            QStringLiteral("Nicht jedes Bild ließ sich löschen.\n%1").arg(Daten.Fehler()));
}

QStringList H_Eigene::aktuellerEintrag() const {
    if (aktuell_ < 1 || aktuell_ > Daten.Anzahl) return {};
    QStringList zeilen{Daten.Titel[aktuell_], QString()};
    zeilen += EigeneDatenbank::AnzeigeText(Daten.Texte[aktuell_]).split(QLatin1Char('\n'));
    return zeilen;
}

bool H_Eigene::speichern() {
    if (!Daten.Speichern()) {
        Meldung::zeige(this, Meldung::Art::Fehler,
                       QStringLiteral("Die eigenen Einträge konnten nicht gespeichert werden.\n"
                                      "%1\n\nDas Fenster bleibt offen, Ihre Einträge bleiben "
                                      "erhalten.")
                           .arg(Daten.Fehler()));
        return false;
    }
    geaendert_ = false;
    // Gespeichert, aber neben eine fremd geänderte Datei: das soll der Benutzer wissen.
    if (!Daten.Hinweis().isEmpty()) Meldung::zeige(this, Meldung::Art::Hinweis, Daten.Hinweis());
    return true;
}

void H_Eigene::Command1_Click() {
    // Nur zum Lesen geöffnet: es gibt nichts zu speichern.
    if (Daten.NurLesen() || speichern()) close();
}

bool H_Eigene::BeendenErlaubt() {
    if (!geaendert_) return true;
    const auto antwort = Meldung::zeige(
        this, Meldung::Art::Frage,
        QStringLiteral("Die eigenen Einträge wurden geändert und noch nicht gespeichert.\n\n"
                       "Möchten Sie die Änderungen jetzt speichern?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (antwort == QMessageBox::Yes) return speichern();
    if (antwort == QMessageBox::No) {
        // Verworfen: bis zum Schließen soll niemand ein zweites Mal fragen.
        geaendert_ = false;
        return true;
    }
    return false;
}

void H_Eigene::closeEvent(QCloseEvent* e) {
    if (BeendenErlaubt())
        e->accept();
    else
        e->ignore();
}

bool H_Eigene::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Freigeben();
    return QWidget::event(e);
}
