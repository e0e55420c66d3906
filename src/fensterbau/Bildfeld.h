#pragma once
// Das Bildfeld der Themenfenster: dünner Rahmen, das Bild auf die Feldgröße gestreckt, und
// ein Klick, der wie bei einem Knopf erst beim Loslassen über dem Feld auslöst.
// Jedes Bild des Programms wird hier gelesen: nur aus gewöhnlichen Dateien und gleich in der
// Größe, in der es gezeigt wird.
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <functional>
#include <memory>

namespace Bildfeld {

QLabel* erzeugen(QWidget* eltern, const QRect& ort, const QString& tipp,
                 std::function<void()> klick);

// Öffnet den Pfad zum Lesen, aber nur, wenn er eine gewöhnliche Datei ist; ein Ordner, eine
// benannte Pipe oder ein Gerät gilt als fehlend (nullptr). Blockiert nie beim Öffnen.
// grund erhält dann, warum.
std::unique_ptr<QFile> gewoehnlicheDatei(const QString& pfad, QString* grund = nullptr);

// Liest das Bild; ist es größer als das Feld, wird es schon beim Entpacken auf die
// Feldgröße gebracht (so öffnet auch ein Foto mit vielen Megapixeln schnell und sparsam).
// Leer, wenn die Datei fehlt, keine gewöhnliche Datei oder kein lesbares Bild ist.
QImage bild(const QString& pfad, QSize feld);
QPixmap lesen(const QString& pfad, QSize feld);

}  // namespace Bildfeld
