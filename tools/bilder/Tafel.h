#pragma once
// Die Bildtafel: alles, was das Bildwerk herstellt, klein mit Nummer und Namen auf einem Blatt,
// damit man die Bilder mit einem Blick prüfen kann.
#include <QImage>
#include <QString>
#include <vector>

#include "Werk.h"

namespace Bildwerk {

// programm: Programmordner, aus dem die dort abgelegten Bilder gelesen werden; fehlt ein
// Bild dort, zeigt die Tafel das frisch gezeichnete und vermerkt es.
QImage tafel(const std::vector<Stueck>& stuecke, const QString& programm);

}  // namespace Bildwerk
