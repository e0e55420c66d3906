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
#include <QListWidget>
#include <QString>
#include <QStringList>

#include "content/Tabellen.h"

// Das Bedienelement "name" vom Typ T im Fenster; Tests erreichen Elemente nur über ihre
// Namen. Fehlt es, bricht das Testprogramm mit dem Namen ab.
template <class T>
T* kind(const QObject* fenster, const QString& name) {
    T* k = fenster ? fenster->findChild<T*>(name) : nullptr;
    if (!k) qFatal("Bedienelement „%s“ fehlt", qUtf8Printable(name));
    return k;
}

// Alle Zeilen der Liste, wie sie dastehen.
inline QStringList listenzeilen(const QListWidget* l) {
    QStringList z;
    for (int i = 0; i < l->count(); ++i) z += l->item(i)->text();
    return z;
}

// Die Zellen erste..letzte der Tabelle t.
template <int N>
QStringList zellen(const Tabelle<N>& t, int erste, int letzte) {
    QStringList z;
    for (int i = erste; i <= letzte; ++i) z += t(i);
    return z;
}
