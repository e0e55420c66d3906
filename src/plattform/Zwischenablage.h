#pragma once
// Die Zwischenablage des Systems; im Testbetrieb nur eine Aufzeichnung.
#include <QString>
#include <QStringList>

namespace Zwischenablage {

// Leert die Zwischenablage und legt den Text als reinen Text darauf.
void setzeText(const QString& text);
QString text();

struct Testdoppel {
    QStringList gesetzt;  // jeder gesetzte Text der Reihe nach
};
Testdoppel& test();

}  // namespace Zwischenablage
