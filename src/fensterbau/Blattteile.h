#pragma once
// Die Teile, aus denen jedes Blattfenster besteht: die Zeilenliste in fester Zeichenbreite,
// das Namensfeld mit seinen drei Auslösern und der Schieberegler mit Ziehhinweis.
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QFont;
class QListWidget;
class QSlider;
class QWidget;

namespace Blattteile {

// Liste gleich hoher Zeilen in fester Zeichenbreite, höchstens "zeichen" Zeichen breit; keine
// Zeile wird ausgemessen, damit auch lange Blätter sofort erscheinen.
QListWidget* zeilenliste(QWidget* eltern, const char* name, const QRect& ort, const QFont& schrift,
                         int zeichen);
// Ersetzt den Inhalt der Liste.
void fuellen(QListWidget* liste, const QStringList& zeilen);
// Die Zeilen der Liste ohne die leeren am Ende.
QStringList zeilen(const QListWidget* liste);
// Zum Drucken und Kopieren: der Titel, dann die Zeilen der Liste ohne Leerzeichen am Zeilenende
// und ohne die leeren Zeilen am Ende; bei leerer Liste nichts.
QStringList mitTitel(const QString& titel, const QListWidget* liste);

// Namensfeld (nicht editierbar) mit den Namen; "gewaehlt" läuft bei Klick, bei Änderung des
// gewählten Eintrags und beim Loslassen einer Taste, also auch bei erneuter Wahl desselben
// Namens. Beim Füllen wird noch nichts gemeldet.
QComboBox* namensfeld(QWidget* eltern, const char* name, const QRect& ort, const QFont& schrift,
                      const QString& tipp, const QStringList& namen,
                      std::function<void()> gewaehlt);
// Meldet zusätzlich jedes Drücken einer Taste, bevor das Element sie verarbeitet.
void beiTastendruck(QWidget* element, std::function<void()> gedrueckt);

// Waagrechter Schieberegler mit Strich an jeder Stelle, Pfeiltasten 1 und Bildtasten
// "seite". Jede Änderung außerhalb des Ziehens und das Loslassen rufen "zeigen" mit der
// Stelle; während des Ziehens erscheint nur der Hinweis "ziehhinweis(stelle)" (leer: keiner).
// Der letzte Hinweis steht in der Eigenschaft "ziehhinweis" des Reglers.
QSlider* schieber(QWidget* eltern, const char* name, const QRect& ort, const QString& tipp,
                  int seite, std::function<void(int)> zeigen,
                  std::function<QString(int)> ziehhinweis);

}  // namespace Blattteile
