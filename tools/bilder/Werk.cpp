#include "Werk.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include "Symbole.h"
#include "Szene.h"

namespace Bildwerk {

std::vector<Stueck> fertige(const QString& daten) {
    std::vector<Stueck> stuecke;
    const QString liste = QDir(daten).filePath(QStringLiteral("symbole.txt"));
    for (const Symbol& s : lieSymbole(liste)) {
        const QString nn = QStringLiteral("%1").arg(s.nummer, 2, 10, QLatin1Char('0'));
        for (int pixel : {16, 32}) {
            QImage bild = symbol(s.motiv, pixel);
            if (bild.isNull())
                throw Fehler(QStringLiteral("%1:%2: Motiv „%3“ unbekannt (bekannt: %4)")
                                 .arg(liste)
                                 .arg(s.zeile)
                                 .arg(s.motiv, symbolMotive().join(u", "))
                                 .toStdString());
            const QString pfad = QStringLiteral("symbole/symbol%1%2.png")
                                     .arg(nn, pixel == 32 ? QStringLiteral("@2x") : QString());
            stuecke.push_back({s.name, Ziel::Ressource, pfad, -1, bild, s.nummer});
        }
    }
    const QStringList dateien =
        QDir(daten).entryList({QStringLiteral("*.bild")}, QDir::Files, QDir::Name);
    for (const QString& datei : dateien) {
        const Beschreibung d = lies(QDir(daten).filePath(datei));
        stuecke.push_back({d.name, d.ziel, d.pfad, d.qualitaet, zeichne(d), 0});
    }
    return stuecke;
}

void schreibe(const std::vector<Stueck>& stuecke, Ziel ziel, const QString& ordner) {
    for (const Stueck& s : stuecke) {
        if (s.ziel != ziel) continue;
        const QString pfad = QDir(ordner).filePath(s.pfad);
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QImageWriter schreiber(pfad);
        if (s.qualitaet > 0) schreiber.setQuality(s.qualitaet);
        if (!schreiber.write(s.bild))
            throw Fehler(QStringLiteral("%1: lässt sich nicht schreiben (%2)")
                             .arg(pfad, schreiber.errorString())
                             .toStdString());
        // Die Pflanzen- und Nahrungsbilder sollen klein bleiben, der Programmordner mit ihnen.
        const qint64 groesse = QFileInfo(pfad).size();
        if (s.ziel == Ziel::Programm && s.pfad.startsWith(QStringLiteral("Foto/")) &&
            groesse >= 100 * 1024)
            throw Fehler(QStringLiteral("%1: %2 KB, erlaubt sind unter 100 KB (qualitaet senken)")
                             .arg(pfad)
                             .arg(groesse / 1024)
                             .toStdString());
    }
}

}  // namespace Bildwerk
