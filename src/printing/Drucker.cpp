#include "printing/Drucker.h"

#include <QPrintDialog>
#include <QPrinter>

namespace Drucker {

Testdoppel& test() {
    static Testdoppel t;
    return t;
}

QPrinter& aktueller() {
    static QPrinter drucker(QPrinter::HighResolution);
    return drucker;
}

void Druckereinrichtung(QWidget* eltern) {
    if (test().aktiv) {
        ++test().einrichtungen;
        return;
    }
    QPrintDialog dialog(&aktueller(), eltern);
    dialog.setWindowTitle(QStringLiteral("Druckereinrichtung"));
    dialog.exec();
}

}  // namespace Drucker
