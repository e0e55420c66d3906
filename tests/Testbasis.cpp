#include "Testbasis.h"

#include <QTest>

#include "content/Werte.h"
#include "modell/Vorsicht.h"
#include "plattform/Testmodus.h"

void Testbasis::init() {
    Testmodus::einschalten();
    Testmodus::beiFehlenderAntwort([](const QString& was) {
        const QByteArray text = QStringLiteral("Keine Antwort vorgemerkt für %1").arg(was).toUtf8();
        QTest::qFail(text.constData(), __FILE__, __LINE__);
    });
    WerteZuruecksetzen();
    Vorsicht::zuruecksetzen();
}
