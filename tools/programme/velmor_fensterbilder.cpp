// Zeichnet jedes vorhandene Fenster offscreen mit seinem echten Inhalt als PNG,
// damit man das Aussehen ohne Bildschirm prüfen kann.
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTextStream>

#include "content/Lader.h"
#include "shell/Anfang.h"
#include "shell/Bildshow.h"
#include "shell/Copy.h"
#include "shell/Fenster.h"
#include "shell/H_Start.h"
#include "shell/Haupt.h"
#include "shell/Hilfe.h"
#include "shell/HilfeFenster.h"
#include "shell/Werte.h"

// Heilpflanzen
#include "plants/H_Alpha.h"
#include "plants/H_Ausgabe.h"
#include "plants/H_Auswahl.h"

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

    BildPfad = EigenePfad + QStringLiteral("dummy.jpg");
    BildTitel = QStringLiteral("Eigenes Bild");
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

    Copy* copy = Fenster::zeige<Copy>();
    speichern(copy, QStringLiteral("Copy-Velmor"));
    copy->SSTab1->setCurrentIndex(1);
    speichern(copy, QStringLiteral("Copy-Hinweis"));
    alleSchliessen<Copy>();

    Hilfe::zeigeThema(40);
    speichern(Fenster::offen<HilfeFenster>(), QStringLiteral("Hilfe"));
    alleSchliessen<HilfeFenster>();

    return fehler == 0 ? 0 : 1;
}
