#pragma once
// Die Teile der Tafelfenster (Hinweise, Kalender, Drogenkunde): Beschriftung auf farbigem Grund,
// farbige Zeilenliste und der Spaltenkopf über der Liste.
#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <initializer_list>

class QFont;
class QLabel;
class QListWidget;
class QWidget;

namespace Tafelteile {

// Beschriftung mit durchsichtigem Grund, damit die Fläche darunter durchscheint.
QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text, const QRect& ort,
                     const QFont& schrift, const QColor& farbe, Qt::Alignment ausrichtung);

// Zeilenliste in "Courier New" 12 Punkt fett auf farbigem Grund, höchstens "zeichen" breit.
QListWidget* liste(QWidget* eltern, const char* name, const QRect& ort, const QColor& grund,
                   int zeichen);

// Ein Spaltenkopf in anderer Schrift als die Liste darunter: die Leerzeichenfolgen zwischen
// seinen Wörtern werden gleichmäßig so verbreitert oder verengt, dass die Wörter möglichst genau
// über den Spalten der Liste beginnen. "spalten" sind die Zeichenstellen der Listenspalten ab 0,
// eine je Wort des Kopfs. Schrift, Text und Platz des Kopfs bleiben, wie sie sind.
void kopfUeberSpalten(QLabel* kopf, const QListWidget* liste, std::initializer_list<int> spalten);

}  // namespace Tafelteile
