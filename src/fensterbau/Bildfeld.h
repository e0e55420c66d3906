#pragma once
// Das Bildfeld der Themenfenster: dünner Rahmen, das Bild auf die Feldgröße gestreckt, und
// ein Klick, der wie bei einem Knopf erst beim Loslassen über dem Feld auslöst.
#include <QLabel>
#include <QPixmap>
#include <functional>

namespace Bildfeld {

QLabel* erzeugen(QWidget* eltern, const QRect& ort, const QString& tipp,
                 std::function<void()> klick);

// Liest das Bild, große gleich beim Entpacken auf die Feldgröße verkleinert; leer, wenn die
// Datei fehlt oder kein lesbares Bild ist.
QPixmap lesen(const QString& pfad, QSize feld);

}  // namespace Bildfeld
