#pragma once
// Zeichenbefehle für die Nahrungsbilder, die Monatsbilder und das Stillleben. Jede Datei
// bringt ihre Tafel mit; Szene.cpp stellt sie mit den übrigen zusammen.
#include "Pinsel.h"

namespace Bildwerk {

// Speisen.cpp: schatten, tisch, frucht, schnitt, traube.
Befehlstabelle speisenbefehle();
// SpeisenGemuese.cpp: kopf, wurzel, stange, schote, nuss, aehre, fieder, flocken.
Befehlstabelle gemuesebefehle();
// SpeisenGefaesse.cpp: gefaess, loeffel, laib.
Befehlstabelle gefaessbefehle();
// SpeisenMonate.cpp: motiv.
Befehlstabelle motivbefehle();

}  // namespace Bildwerk
