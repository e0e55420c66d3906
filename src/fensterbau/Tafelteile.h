#pragma once
// Die Teile der Tafelfenster (Hinweise, Kalender): farbige Fläche, Beschriftung darauf, der
// Spaltenkopf über der Liste und der Text zum Drucken und Kopieren, der Überschriften und
// Listenzeilen ohne Füllblanks enthält.
#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <initializer_list>

class QFont;
class QFrame;
class QLabel;
class QListWidget;
class QWidget;

namespace Tafelteile {

// Gefülltes Rechteck mit dünnem Rand, hinter Knöpfen oder Beschriftungen.
QFrame* flaeche(QWidget* eltern, const char* name, const QRect& ort, const QColor& farbe);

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

// Die Kopfzeilen, dann die Zeilen der Liste: ohne Blanks am Zeilenende und ohne die leeren
// Zeilen am Schluss, damit Ausdruck und Zwischenablage nichts Unsichtbares tragen.
QStringList text(const QStringList& kopf, const QListWidget* liste);

}  // namespace Tafelteile
