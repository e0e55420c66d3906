// velmor_bildwerk: zeichnet zur Bauzeit die Symbole der Werkzeugleiste und alle Bilder
// des Programms aus den Beschreibungen unter inhalt/bilder.
//
//   velmor_bildwerk [--daten ORDNER] --ressourcen ORDNER   Symbole und eingebaute Bilder
//   velmor_bildwerk [--daten ORDNER] --programm ORDNER     Bilder des Programmordners
//   velmor_bildwerk [--daten ORDNER] --tafel DATEI.png [--programm ORDNER]
//                                                          Bildtafel zur Durchsicht
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

#include "Tafel.h"
#include "Werk.h"

#ifndef VELMOR_BILDDATEN
#define VELMOR_BILDDATEN "inhalt/bilder"
#endif

using namespace Bildwerk;

static int aufruf() {
    std::fputs(
        "Aufruf: velmor_bildwerk [--daten ORDNER] [--ressourcen ORDNER] [--programm ORDNER]\n"
        "                        [--tafel DATEI.png]\n",
        stderr);
    return 2;
}

int main(int argc, char* argv[]) {
    // Gezeichnet wird ohne Bildschirm, auch wenn das Werkzeug von Hand gestartet wird.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString daten = QStringLiteral(VELMOR_BILDDATEN), ressourcen, programm, tafelDatei;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (i + 1 >= args.size()) return aufruf();
        const QString wert = args[++i];
        if (a == u"--daten")
            daten = wert;
        else if (a == u"--ressourcen")
            ressourcen = wert;
        else if (a == u"--programm")
            programm = wert;
        else if (a == u"--tafel")
            tafelDatei = wert;
        else
            return aufruf();
    }
    if (ressourcen.isEmpty() && programm.isEmpty() && tafelDatei.isEmpty()) return aufruf();

    try {
        const std::vector<Stueck> stuecke = fertige(daten);
        if (!ressourcen.isEmpty()) schreibe(stuecke, Ziel::Ressource, ressourcen);
        if (!tafelDatei.isEmpty()) {
            // Mit --tafel ist der Programmordner nur Quelle: die Tafel zeigt, was dort liegt.
            QImageWriter schreiber(tafelDatei);
            if (!schreiber.write(tafel(stuecke, programm)))
                throw Fehler(QStringLiteral("%1: lässt sich nicht schreiben (%2)")
                                 .arg(tafelDatei, schreiber.errorString())
                                 .toStdString());
            std::printf("Bildtafel geschrieben: %s\n", qPrintable(tafelDatei));
        } else if (!programm.isEmpty()) {
            // Die Ordner gehören zum Programm, auch solange sie leer sind.
            for (const char* ordner : {"Foto", "Eigene"})
                if (!QDir(programm).mkpath(QString::fromLatin1(ordner)))
                    throw Fehler(QStringLiteral("%1/%2: Ordner lässt sich nicht anlegen")
                                     .arg(programm, QLatin1String(ordner))
                                     .toStdString());
            schreibe(stuecke, Ziel::Programm, programm);
        }
    } catch (const Fehler& f) {
        std::fprintf(stderr, "velmor_bildwerk: %s\n", f.what());
        return 1;
    }
    return 0;
}
