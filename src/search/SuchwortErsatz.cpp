// Vorläufig, bis der Textsetzer die Suchwörter erzeugt.
#include "content/Zusatzdaten.h"

std::span<const SuchwortEintrag> SuchwortEintraege() {
    return {};
}
