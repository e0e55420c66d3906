#include "fensterbau/Tafelteile.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QListWidget>

#include "fensterbau/Blattteile.h"
#include "fensterbau/Fenster.h"

namespace Tafelteile {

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

void kopfUeberSpalten(QLabel* kopf, const QListWidget* liste, std::initializer_list<int> spalten) {
    const QString text = kopf->text();
    QFont schrift = kopf->font();
    schrift.setWordSpacing(0);
    QFont probe = schrift;
    probe.setWordSpacing(1);
    const QFontMetricsF ohne(schrift);
    const QFontMetricsF mit(probe);
    const qreal zeichen = QFontMetricsF(liste->font()).horizontalAdvance(QLatin1Char('M'));
    // Jeder Wortanfang verschiebt sich um "wirkung" mal den Zuschlag; kleinste Fehlerquadrate
    // über alle Wörter, gemessen vom ersten Wort aus.
    qreal zaehler = 0;
    qreal nenner = 0;
    auto spalte = spalten.begin();
    for (qsizetype i = 1; i < text.size() && spalte != spalten.end(); ++i) {
        if (text.at(i) == QLatin1Char(' ') || text.at(i - 1) != QLatin1Char(' ')) continue;
        if (++spalte == spalten.end()) break;
        const QString davor = text.left(i);
        const qreal ist = ohne.horizontalAdvance(davor);
        const qreal wirkung = mit.horizontalAdvance(davor) - ist;
        zaehler += wirkung * ((*spalte - *spalten.begin()) * zeichen - ist);
        nenner += wirkung * wirkung;
    }
    if (nenner > 0) schrift.setWordSpacing(zaehler / nenner);
    kopf->setFont(schrift);
}

}  // namespace Tafelteile
