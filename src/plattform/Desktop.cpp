#include "plattform/Desktop.h"

#include <QDesktopServices>

#include "plattform/Testmodus.h"

namespace Desktop {

Testdoppel& test() {
    static Testdoppel t;
    return t;
}

bool oeffne(const QUrl& ziel) {
    Testdoppel& t = test();
    if (Testmodus::an()) {
        t.anfragen.append(ziel);
        return t.antwort;
    }
    return QDesktopServices::openUrl(ziel);
}

}  // namespace Desktop
