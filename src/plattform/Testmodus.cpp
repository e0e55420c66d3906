#include "plattform/Testmodus.h"

#include <QtGlobal>

#include "plattform/Desktop.h"
#include "plattform/Drucker.h"
#include "plattform/Meldung.h"
#include "plattform/StdDialoge.h"
#include "plattform/Zwischenablage.h"

namespace Testmodus {

namespace {
bool eingeschaltet = false;
std::function<void(const QString&)>& melder() {
    static std::function<void(const QString&)> m;
    return m;
}
}  // namespace

bool an() {
    return eingeschaltet;
}

void einschalten() {
    eingeschaltet = true;
    zuruecksetzen();
}

void zuruecksetzen() {
    Meldung::test() = {};
    Desktop::test() = {};
    Drucker::test() = {};
    StdDialoge::test() = {};
    Zwischenablage::test() = {};
}

void ausschalten() {
    zuruecksetzen();
    eingeschaltet = false;
}

void beiFehlenderAntwort(std::function<void(const QString&)> melden) {
    melder() = std::move(melden);
}

void fehlendeAntwort(const QString& was) {
    if (melder())
        melder()(was);
    else
        qWarning("Testbetrieb: keine Antwort vorgemerkt für %s", qUtf8Printable(was));
}

}  // namespace Testmodus
