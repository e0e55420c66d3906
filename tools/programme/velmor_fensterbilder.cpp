// Zeichnet jedes vorhandene Fenster offscreen mit seinem echten Inhalt als PNG,
// damit man das Aussehen ohne Bildschirm prüfen kann.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolButton>

#include "content/Lader.h"
#include "content/Werte.h"
#include "fensterbau/Bildshow.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/Hilfe.h"
#include "fensterbau/HilfeFenster.h"
#include "own_entries/H_Eigene.h"
#include "own_entries/H_Eigene2.h"
#include "shell/Anfang.h"
#include "shell/Copy.h"
#include "shell/H_Start.h"
#include "shell/Haupt.h"

// Heilpflanzen
#include "plants/H_Alpha.h"
#include "plants/H_Ausgabe.h"
#include "plants/H_Auswahl.h"

// Seelische Ursachen
#include "causes/H_Seele.h"
// Heilnahrung
#include "food/H_Auswahl1.h"
#include "food/H_Essen.h"
#include "food/H_Essen1.h"
#include "food/H_Mehress.h"
// Drogenkunde und Gewürze
#include "panels/H_Droge.h"
#include "panels/H_Info1.h"
#include "panels/H_Infobox.h"
// Sammelhinweise und Sammelkalender
#include "panels/H_Info2.h"
#include "panels/H_Kalender.h"
#include "panels/H_MonKal.h"
// Suchen
#include "search/H_Suche.h"
// Persönliche Vorsicht
#include "caution/H_Vorsicht.h"
#include "fensterbau/Warnzeichen.h"

namespace {

QDir ziel;
int fehler = 0;

void speichern(QWidget* w, const QString& name) {
    w->show();
    QApplication::processEvents();
    const QString datei = ziel.filePath(name + QStringLiteral(".png"));
    if (w->grab().save(datei)) {
        QTextStream(stdout) << datei << '\n';
    } else {
        QTextStream(stderr) << "Konnte " << datei << " nicht schreiben\n";
        ++fehler;
    }
}

template <class W>
void alleSchliessen() {
    if (Fenster::offen<W>()) Fenster::offen<W>()->close();
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "Aufruf: velmor_fensterbilder ORDNER\n";
        return 2;
    }
    ziel = QDir(QString::fromLocal8Bit(argv[1]));
    if (!ziel.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "Ordner " << ziel.path() << " lässt sich nicht anlegen\n";
        return 1;
    }

    Anfang::DeutschEinrichten();
    // Wie beim Start: Tabellen füllen, Pfade auf den Programmordner neben den Werkzeugen.
    AlleLaden();
    AppPfad = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../Velmor"))
                  .canonicalPath() +
              QLatin1Char('/');
    EigenePfad = AppPfad + QStringLiteral("Eigene/");

    H_Start vorspann;
    speichern(&vorspann, QStringLiteral("H_Start"));
    vorspann.hide();

    Haupt haupt(false);
    speichern(&haupt, QStringLiteral("Haupt"));

    BildPfad = AppPfad + QStringLiteral("Foto/30.jpg");
    BildTitel = QStringLiteral("Kamille");
    speichern(Fenster::zeige<Bildshow>(), QStringLiteral("Bildshow"));
    alleSchliessen<Bildshow>();

    BildPfad = AppPfad + QStringLiteral("Foto/fehlt.jpg");
    BildTitel = QStringLiteral("Fehlendes Bild");
    speichern(Fenster::zeige<Bildshow>(), QStringLiteral("Bildshow-fehlend"));
    alleSchliessen<Bildshow>();

    // Heilpflanzen: Pflanzenliste, Krankheitsliste und Husten mit der dritten Pflanze.
    speichern(Fenster::zeige<H_Alpha>(), QStringLiteral("H_Alpha"));
    alleSchliessen<H_Alpha>();
    speichern(Fenster::zeige<H_Auswahl>(), QStringLiteral("H_Auswahl"));
    alleSchliessen<H_Auswahl>();
    KrankheitsWahl = 25;
    PflanzenPosition = 3;
    speichern(Fenster::zeige<H_Ausgabe>(), QStringLiteral("H_Ausgabe"));
    alleSchliessen<H_Ausgabe>();

    // Seelische Ursachen: beim Öffnen (Allergie) und ein Name mit "&" beim letzten Sprichwort.
    speichern(Fenster::zeige<H_Seele>(), QStringLiteral("H_Seele"));
    {
        H_Seele* seele = Fenster::offen<H_Seele>();
        auto* bereiche = seele->findChild<QComboBox*>(QStringLiteral("Combo1"));
        bereiche->setCurrentIndex(bereiche->findText(QStringLiteral("Nase & Nebenhöhlen")));
        seele->findChild<QSlider*>(QStringLiteral("Slider1"))->setValue(5);
        speichern(seele, QStringLiteral("H_Seele-Nase"));
    }
    alleSchliessen<H_Seele>();

    // Heilnahrung: Nahrungsmittel, Beschwerdenliste, Appetitlosigkeit mit der fünften Speise
    // (Rote Johannisbeere, Name mit Leerzeichen), eine Beschwerde mit nur einer Speise, und die
    // weiteren Nahrungsmittel mit den Bohnen (alle sieben Zeilen belegt).
    speichern(Fenster::zeige<H_Essen>(), QStringLiteral("H_Essen"));
    alleSchliessen<H_Essen>();
    speichern(Fenster::zeige<H_Auswahl1>(), QStringLiteral("H_Auswahl1"));
    alleSchliessen<H_Auswahl1>();
    BeschwerdenWahl = 1;
    NahrungsPosition = 5;
    speichern(Fenster::zeige<H_Essen1>(), QStringLiteral("H_Essen1"));
    alleSchliessen<H_Essen1>();
    BeschwerdenWahl = 3;
    NahrungsPosition = 1;
    speichern(Fenster::zeige<H_Essen1>(), QStringLiteral("H_Essen1-einzeln"));
    alleSchliessen<H_Essen1>();
    H_Mehress* mehr = Fenster::zeige<H_Mehress>();
    mehr->findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(2);
    speichern(mehr, QStringLiteral("H_Mehress"));
    alleSchliessen<H_Mehress>();
    // Drogenkunde: die erste und die letzte Gruppe; Gewürze: Cayenne (Eintrag und Überschrift
    // verschieden) und Vanille (ohne Leerzeile am Ende); die Heilwirkungen.
    for (qint16 gruppe : {1, 10}) {
        DrogenWahl = gruppe;
        speichern(Fenster::zeige<H_Droge>(), QStringLiteral("H_Droge-%1").arg(gruppe));
        alleSchliessen<H_Droge>();
    }
    for (qint16 gewuerz : {2, 8}) {
        GewuerzWahl = gewuerz;
        speichern(Fenster::zeige<H_Infobox>(), QStringLiteral("H_Infobox-%1").arg(gewuerz));
        alleSchliessen<H_Infobox>();
    }
    H_Info1* heilwirkung = Fenster::zeige<H_Info1>();
    speichern(heilwirkung, QStringLiteral("H_Info1"));
    // Das Ende der Liste mit den längsten Zeilen.
    heilwirkung->findChild<QListWidget*>(QStringLiteral("List1"))->scrollToBottom();
    speichern(heilwirkung, QStringLiteral("H_Info1-Ende"));
    alleSchliessen<H_Info1>();
    // Sammelhinweise, Einfrieren, Jahreskalender und der Monatskalender im Januar und Juni.
    InfoWahl = 1;
    speichern(Fenster::zeige<H_Info2>(), QStringLiteral("H_Info2-Sammeln"));
    alleSchliessen<H_Info2>();
    InfoWahl = 2;
    speichern(Fenster::zeige<H_Info2>(), QStringLiteral("H_Info2-Einfrieren"));
    alleSchliessen<H_Info2>();
    InfoWahl = 0;
    speichern(Fenster::zeige<H_Kalender>(), QStringLiteral("H_Kalender"));
    alleSchliessen<H_Kalender>();
    H_MonKal* monkal = Fenster::zeige<H_MonKal>();
    speichern(monkal, QStringLiteral("H_MonKal"));
    monkal->findChild<QToolButton*>(QStringLiteral("Command7"))->click();
    speichern(monkal, QStringLiteral("H_MonKal-Juni"));
    alleSchliessen<H_MonKal>();

    Copy* copy = Fenster::zeige<Copy>();
    speichern(copy, QStringLiteral("Copy-Velmor"));
    copy->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    speichern(copy, QStringLiteral("Copy-Hinweis"));
    alleSchliessen<Copy>();

    // Eigene Einträge in einem Ordner auf Zeit, damit die echten Daten unberührt bleiben.
    {
        const QString echterAppPfad = AppPfad;
        const QString echterEigenePfad = EigenePfad;
        QTemporaryDir probe;
        AppPfad = probe.path() + QLatin1Char('/');
        EigenePfad = AppPfad + QStringLiteral("Eigene/");
        QDir().mkpath(EigenePfad);
        QFile::copy(echterEigenePfad + QStringLiteral("dummy.jpg"),
                    EigenePfad + QStringLiteral("dummy.jpg"));
        if (!QFile::copy(echterAppPfad + QStringLiteral("Foto/3.jpg"),
                         EigenePfad + QStringLiteral("Kamille.jpg"))) {
            // Ohne Pflanzenbilder genügt eine schlichte Blüte.
            QImage bild(400, 300, QImage::Format_RGB32);
            bild.fill(QColor(0x6A, 0x9E, 0x4F));
            QPainter maler(&bild);
            maler.setRenderHint(QPainter::Antialiasing);
            maler.setPen(Qt::NoPen);
            maler.setBrush(Qt::white);
            for (int i = 0; i < 12; ++i) {
                maler.save();
                maler.translate(200, 150);
                maler.rotate(i * 30);
                maler.drawEllipse(QRectF(20, -12, 80, 24));
                maler.restore();
            }
            maler.setBrush(QColor(0xF2, 0xC2, 0x1B));
            maler.drawEllipse(QPointF(200, 150), 34, 34);
            maler.end();
            bild.save(EigenePfad + QStringLiteral("Kamille.jpg"), "JPG");
        }
        QFile datei(AppPfad + QStringLiteral("Eigene.Dat"));
        if (datei.open(QIODevice::WriteOnly))
            datei.write(
                QStringLiteral(" 3\r\n\"Kamillentee bei Erkältung\"\r\n"
                               "\"Zwei Teelöffel Kamillenblüten mit einer Tasse heißem Wasser\r\n"
                               "übergießen, zehn Minuten ziehen lassen.\r\n\r\n"
                               "Den Dampf vorher einatmen.\"\r\n\"Kamille.jpg\"\r\n"
                               "\"Ingwer im Winter\"\r\n\"Frisch gerieben in Tee.\"\r\n"
                               "\"dummy.jpg\"\r\n"
                               "\"Salbei gurgeln\"\r\n\"Bei Halsweh.\"\r\n\"dummy.jpg\"\r\n")
                    .toLatin1());
        datei.close();
        H_Eigene* eigene = Fenster::zeige<H_Eigene>();
        speichern(eigene, QStringLiteral("H_Eigene"));
        EintragTitel = eigene->Daten.Titel[1];
        EintragText = eigene->Daten.Texte[1];
        EintragBild = eigene->Daten.Bilder[1];
        {
            H_Eigene2 erfassung(eigene);
            speichern(&erfassung, QStringLiteral("H_Eigene2"));
        }
        delete eigene;  // ohne zu speichern

        // Die Suche findet auch die eigenen Einträge dieses Ordners.
        H_Suche* suche = Fenster::zeige<H_Suche>();
        auto* suchtext = suche->findChild<QLineEdit*>(QStringLiteral("Suchtext"));
        suchtext->setText(QStringLiteral("Kamille Tee"));
        speichern(suche, QStringLiteral("H_Suche"));
        suchtext->setText(QStringLiteral("Kamilentee"));
        speichern(suche, QStringLiteral("H_Suche-Tippfehler"));
        suchtext->setText(QStringLiteral("Xylophon"));
        speichern(suche, QStringLiteral("H_Suche-nichts"));
        alleSchliessen<H_Suche>();
        AppPfad = echterAppPfad;
        EigenePfad = echterEigenePfad;
    }

    Hilfe::zeigeThema(40);
    speichern(Fenster::offen<HilfeFenster>(), QStringLiteral("Hilfe"));
    alleSchliessen<HilfeFenster>();

    // Persönliche Vorsicht in einem Ordner auf Zeit, denn jedes Häkchen wird gespeichert; die
    // Bilder kommen über eine Verknüpfung aus dem Programmordner.
    {
        const QString echterAppPfad = AppPfad;
        QTemporaryDir probe;
        AppPfad = probe.path() + QLatin1Char('/');
        QFile::link(echterAppPfad + QStringLiteral("Foto"), AppPfad + QStringLiteral("Foto"));
        Vorsicht::zuruecksetzen();
        H_Vorsicht* vorsicht = Fenster::zeige<H_Vorsicht>();
        for (const char* lage : {"Schwangerschaft", "Gerinnung", "Pille"})
            vorsicht->findChild<QCheckBox*>(QLatin1String(lage))->setChecked(true);
        speichern(vorsicht, QStringLiteral("H_Vorsicht"));
        alleSchliessen<H_Vorsicht>();
        speichern(&haupt, QStringLiteral("Haupt-Vorsicht"));
        H_Alpha* alpha = Fenster::zeige<H_Alpha>();
        alpha->findChild<QComboBox*>(QStringLiteral("Combo1"))
            ->setCurrentIndex(28);  // Johanniskraut
        speichern(alpha, QStringLiteral("H_Alpha-Vorsicht"));
        alleSchliessen<H_Alpha>();
        KrankheitsWahl = 2;  // Arteriosklerose: Knoblauch
        PflanzenPosition = 1;
        speichern(Fenster::zeige<H_Ausgabe>(), QStringLiteral("H_Ausgabe-Vorsicht"));
        alleSchliessen<H_Ausgabe>();
        H_Auswahl* auswahl = Fenster::zeige<H_Auswahl>();
        auswahl->findChild<QListWidget*>(QStringLiteral("List1"))
            ->setCurrentRow(12);  // Depressionen
        speichern(auswahl, QStringLiteral("H_Auswahl-Vorsicht"));
        alleSchliessen<H_Auswahl>();
        H_Essen* essen = Fenster::zeige<H_Essen>();
        essen->findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(13);  // Grapefruit
        speichern(essen, QStringLiteral("H_Essen-Vorsicht"));
        alleSchliessen<H_Essen>();
        BeschwerdenWahl = 14;  // Gicht, an dritter Stelle Grapefruit
        NahrungsPosition = 3;
        speichern(Fenster::zeige<H_Essen1>(), QStringLiteral("H_Essen1-Vorsicht"));
        alleSchliessen<H_Essen1>();
        H_Auswahl1* auswahl1 = Fenster::zeige<H_Auswahl1>();
        auswahl1->findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(13);  // Gicht
        speichern(auswahl1, QStringLiteral("H_Auswahl1-Vorsicht"));
        alleSchliessen<H_Auswahl1>();
        Vorsicht::zuruecksetzen();
        AppPfad = echterAppPfad;
    }

    return fehler == 0 ? 0 : 1;
}
