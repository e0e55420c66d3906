#include "shell/Hilfe.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextBrowser>
#include <QUrl>

#include "shell/Desktop.h"
#include "shell/Fenster.h"

namespace Hilfe {

namespace {
// Das programmeigene Hilfefenster.
class HilfeFenster : public QTextBrowser {
  public:
    explicit HilfeFenster(QWidget* eltern) : QTextBrowser(eltern) {
        setWindowFlags(Qt::Window);
        setObjectName(QStringLiteral("HilfeFenster"));
        setWindowTitle(QStringLiteral("Velmor-Hilfe"));
        setOpenExternalLinks(true);
        resize(640, 560);
        setSource(QUrl::fromLocalFile(dokumentPfad()));
    }
};
}  // namespace

QString dokumentPfad() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Velmor.html"));
}

void zeigeThema(int kontext) {
    HilfeFenster* f = Fenster::zeige<HilfeFenster>();
    QUrl ziel = QUrl::fromLocalFile(dokumentPfad());
    ziel.setFragment(QStringLiteral("k%1").arg(kontext));
    f->setSource(ziel);
}

void Anleitung() {
    if (!Desktop::oeffne(QUrl::fromLocalFile(dokumentPfad()))) Fenster::zeige<HilfeFenster>();
}

}  // namespace Hilfe
