#include "fensterbau/HilfeFenster.h"

#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>

#include "fensterbau/Fenster.h"
#include "fensterbau/Hilfe.h"
#include "plattform/Desktop.h"

HilfeFenster::HilfeFenster(QWidget* eltern) : QTextBrowser(eltern) {
    setWindowFlags(Qt::Window);
    setObjectName(QStringLiteral("HilfeFenster"));
    setWindowTitle(QStringLiteral("Velmor-Hilfe"));
    resize(680, 600);
    Fenster::zentrierenBeimAnzeigen(this);

    // Verweise ins Netz oder auf E-Mail gehen an die Arbeitsumgebung, alles andere bleibt hier.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HilfeFenster::verweisGeklickt);

    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
}

void HilfeFenster::zeigeThema(int kontext) {
    const QString pfad = Hilfe::dokumentPfad();
    verlangt = QUrl::fromLocalFile(pfad);
    if (kontext > 0) verlangt.setFragment(QStringLiteral("k%1").arg(kontext));

    if (!QFileInfo(pfad).isFile()) {
        setHtml(QStringLiteral("<h3>Die Hilfe ist nicht verfügbar</h3>"
                               "<p>Das Hilfedokument „%1“ wurde nicht gefunden.</p>"
                               "<p>Es gehört in den Programmordner von Velmor. Eine neue "
                               "Installation des Programms stellt es wieder her.</p>")
                    .arg(QDir::toNativeSeparators(pfad).toHtmlEscaped()));
        return;
    }
    setSource(verlangt);
}

void HilfeFenster::verweisGeklickt(const QUrl& verweis) {
    const QUrl ziel = source().resolved(verweis);
    if (ziel.isLocalFile() || ziel.scheme().isEmpty()) {
        setSource(ziel);
        return;
    }
    Desktop::oeffne(ziel);
}
