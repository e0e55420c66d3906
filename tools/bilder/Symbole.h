#pragma once
// Die Symbole der Werkzeugleiste. Jedes Motiv ist auf einem Raster von 16 Einheiten
// entworfen und wird für 16 und 32 Pixel gezeichnet; Kanten liegen auf halben Einheiten,
// damit Ränder bei 16 Pixeln scharf bleiben.
#include <QImage>
#include <QString>
#include <QStringList>

namespace Bildwerk {

// Alle bekannten Motive, in der Reihenfolge, in der sie im Code stehen.
QStringList symbolMotive();

// Zeichnet ein Motiv in ein quadratisches Bild mit Transparenz; leeres Bild bei
// unbekanntem Motiv.
QImage symbol(const QString& motiv, int pixel);

}  // namespace Bildwerk
