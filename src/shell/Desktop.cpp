#include "shell/Desktop.h"

#include <QDesktopServices>

namespace Desktop {

Testdoppel& test() {
    static Testdoppel t;
    return t;
}

bool oeffne(const QUrl& ziel) {
    Testdoppel& t = test();
    if (t.aktiv) {
        t.anfragen.append(ziel);
        return t.antwort;
    }
    return QDesktopServices::openUrl(ziel);
}

}  // namespace Desktop
