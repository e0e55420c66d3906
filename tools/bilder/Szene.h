#pragma once
// Zeichnet ein Bild nach seiner Beschreibung. Bilder werden vergrößert gezeichnet (kleine
// dreifach, große doppelt) und dann weich verkleinert; so bleiben feine Blütenblätter auch bei
// 196 Pixeln ruhig.
#include <QImage>
#include <QStringList>

#include "Beschreibung.h"

namespace Bildwerk {

QImage zeichne(const Beschreibung& d);

// Alle Zeichenbefehle, die eine Beschreibung verwenden darf.
QStringList zeichenbefehle();

}  // namespace Bildwerk
