#pragma once
// Grundlage jedes Testprogramms: vor jedem Testfall ist die Testbetriebsart an und alle
// Testdoppel und programmweiten Werte stehen auf dem Anfang. Ein Plattformaufruf ohne
// vorgemerkte Antwort lässt den laufenden Testfall scheitern, statt ein Fenster zu öffnen.
#include <QObject>

class Testbasis : public QObject {
    Q_OBJECT
  protected slots:
    // Abgeleitete Tests mit eigenem init() rufen dies zuerst auf.
    void init();
};

#include <QByteArray>
#include <QString>

// Das Bedienelement "name" vom Typ T im Fenster; Tests erreichen Elemente nur über ihre
// Namen. Fehlt es, bricht das Testprogramm mit dem Namen ab.
template <class T>
T* kind(const QObject* fenster, const QString& name) {
    T* k = fenster ? fenster->findChild<T*>(name) : nullptr;
    if (!k) qFatal("Bedienelement „%s“ fehlt", qUtf8Printable(name));
    return k;
}
