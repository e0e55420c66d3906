#pragma once
// Die Zeichenbefehle für Pflanzenbilder: Teile (Blatt, Blüte, Frucht) und ganze Anordnungen
// (beblätterter Trieb, Rosette, Dolde, Ähre, Rispe, Köpfchen, Wurzel, Zwiebel).
#include "Pinsel.h"

namespace Bildwerk {

Befehlstabelle pflanzenbefehle();

}  // namespace Bildwerk
