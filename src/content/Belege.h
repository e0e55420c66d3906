#pragma once
// Die Belegstufe jedes Verweises der Krankheits- und Beschwerdenliste: wie gut belegt ist, dass
// eine Pflanze bei einer Krankheit bzw. ein Nahrungsmittel bei einer Beschwerde hilft. Die Daten
// erzeugt der Textsetzer aus den Listen (content/Zusatzdaten.h).
#include <QString>
#include <optional>

#include "content/Zusatzdaten.h"

namespace Belege {

// Die Stufe der Pflanze nummer unter der Krankheit wofuer (liste Pflanze) bzw. des
// Nahrungsmittels nummer unter der Beschwerde wofuer (liste Nahrung); ohne Verweis keine.
std::optional<Belegstufe> stufe(Liste liste, int wofuer, int nummer);
// Bei abgeraten der Grund in einem Satz, sonst leer.
QString grund(Liste liste, int wofuer, int nummer);
// Der Name der Stufe, wie der Leser ihn liest ("Monographie", …, "abgeraten").
QString name(Belegstufe s);
// Der Satz für den Hinweis, etwa "Thymian bei Husten: von einer Monographie (Kommission E oder
// EU) anerkannt."; ohne Verweis leer. Braucht die geladenen Namenstabellen.
QString satz(Liste liste, int wofuer, int nummer);

}  // namespace Belege
