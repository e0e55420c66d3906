#include "plattform/Zwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "plattform/Testmodus.h"

namespace Zwischenablage {

Testdoppel& test() {
    static Testdoppel t;
    return t;
}

void setzeText(const QString& text) {
    if (Testmodus::an()) {
        test().gesetzt.append(text);
        return;
    }
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->clear();
    // Eigene Mime-Daten nur mit Text, damit nichts vom vorigen Inhalt übrig bleibt.
    auto* daten = new QMimeData;
    daten->setText(text);
    ablage->setMimeData(daten);
}

QString text() {
    if (Testmodus::an()) return test().gesetzt.isEmpty() ? QString() : test().gesetzt.last();
    return QGuiApplication::clipboard()->text();
}

}  // namespace Zwischenablage
