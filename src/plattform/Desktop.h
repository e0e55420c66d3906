#pragma once
// Anfragen an die Arbeitsumgebung: Webadresse, E-Mail, Dokument öffnen.
// Im Testbetrieb werden die Anfragen nur aufgezeichnet.
#include <QList>
#include <QUrl>

namespace Desktop {

// true, wenn die Arbeitsumgebung die Anfrage angenommen hat.
bool oeffne(const QUrl& ziel);

struct Testdoppel {
    bool antwort = true;  // was oeffne() im Test zurückgibt
    QList<QUrl> anfragen;
};
Testdoppel& test();

}  // namespace Desktop
