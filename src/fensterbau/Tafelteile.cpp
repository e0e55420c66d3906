#include "fensterbau/Tafelteile.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>

#include "fensterbau/Blattteile.h"
#include "fensterbau/Fenster.h"

namespace Tafelteile {

QFrame* flaeche(QWidget* eltern, const char* name, const QRect& ort, const QColor& farbe) {
    auto* f = new QFrame(eltern);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(ort);
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    Fenster::faerbe(f, farbe, {QPalette::Window});
    return f;
}

QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text, const QRect& ort,
                     const QFont& schrift, const QColor& farbe, Qt::Alignment ausrichtung) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(ort);
    l->setFont(schrift);
    l->setAlignment(ausrichtung);
    l->setAutoFillBackground(false);
    Fenster::faerbe(l, farbe, {QPalette::WindowText});
    return l;
}

QListWidget* liste(QWidget* eltern, const char* name, const QRect& ort, const QColor& grund,
                   int zeichen) {
    QListWidget* l = Blattteile::zeilenliste(eltern, name, ort, Fenster::festeSchrift(12), zeichen);
    Fenster::faerbe(l, grund, {QPalette::Base});
    return l;
}

QStringList text(const QStringList& kopf, const QListWidget* liste) {
    QStringList t = kopf;
    for (QString z : Blattteile::zeilen(liste)) {
        qsizetype ende = z.size();
        while (ende > 0 && z.at(ende - 1) == QLatin1Char(' ')) --ende;
        z.truncate(ende);
        t += z;
    }
    return t;
}

}  // namespace Tafelteile
