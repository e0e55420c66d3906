#pragma once
// Zeichenbefehle für die Nahrungsbilder, die Monatsbilder und das Stillleben: Früchte,
// Schnittflächen, Beerenstände, Gemüseköpfe, Wurzeln, Gefäße mit Inhalt und kleine Motive.
// Jeder Befehl liest seine Werte aus einer Zeile der Bildbeschreibung.
#include <QPainter>

#include "Beschreibung.h"

namespace Bildwerk {

void schattenBefehl(QPainter& p, const Befehl& b);
void tischBefehl(QPainter& p, const Befehl& b);
void fruchtBefehl(QPainter& p, const Befehl& b);
void schnittBefehl(QPainter& p, const Befehl& b);
void traubeBefehl(QPainter& p, const Befehl& b);
void kopfBefehl(QPainter& p, const Befehl& b);
void wurzelBefehl(QPainter& p, const Befehl& b);
void stangeBefehl(QPainter& p, const Befehl& b);
void schoteBefehl(QPainter& p, const Befehl& b);
void nussBefehl(QPainter& p, const Befehl& b);
void flockenBefehl(QPainter& p, const Befehl& b);
void gefaessBefehl(QPainter& p, const Befehl& b);
void loeffelBefehl(QPainter& p, const Befehl& b);
void aehreBefehl(QPainter& p, const Befehl& b);
void laibBefehl(QPainter& p, const Befehl& b);
void fiederBefehl(QPainter& p, const Befehl& b);
void motivBefehl(QPainter& p, const Befehl& b);

// Macht aus einem dieser Befehle einen Eintrag der Befehlstabelle, gleich welche Leinwand
// sie verwendet: gebraucht wird nur ihr Maler.
template <class F>
auto malerBefehl(F f) {
    return [f](auto& leinwand, const Befehl& b) { f(leinwand.p, b); };
}

}  // namespace Bildwerk
