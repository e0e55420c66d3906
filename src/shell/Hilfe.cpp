#include "shell/Hilfe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "shell/Desktop.h"
#include "shell/Fenster.h"
#include "shell/HilfeFenster.h"

namespace Hilfe {

QString dokumentPfad() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Velmor.html"));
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
