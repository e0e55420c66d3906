#include "fensterbau/Hilfe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "content/Werte.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/HilfeFenster.h"
#include "plattform/Desktop.h"

namespace Hilfe {

QString dokumentPfad() {
    // Der Programmordner: AppPfad, sobald Main ihn gesetzt hat, sonst der Ordner des Programms.
    const QString ordner = AppPfad.isEmpty() ? QCoreApplication::applicationDirPath() : AppPfad;
    return QDir(ordner).filePath(QStringLiteral("Velmor.html"));
}

void zeigeThema(int kontext) {
    Fenster::zeige<HilfeFenster>()->zeigeThema(kontext);
}

void Anleitung() {
    // Ein fehlendes Dokument gar nicht erst anbieten; das eigene Fenster erklärt es.
    if (QFileInfo(dokumentPfad()).isFile() && Desktop::oeffne(QUrl::fromLocalFile(dokumentPfad())))
        return;
    zeigeThema(0);
}

}  // namespace Hilfe
