#pragma once
// Die Teile, aus denen jedes Blattfenster besteht: die Zeilenliste in fester Zeichenbreite,
// das Namensfeld mit seinen drei Auslösern und der Schieberegler mit Ziehhinweis.
#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

#include "fensterbau/Fenster.h"

class QComboBox;
class QFont;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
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
// Die Kopfzeilen, dann die Zeilen der Liste ohne Blanks am Zeilenende, damit Ausdruck und
// Zwischenablage nichts Unsichtbares tragen; auch bei leerer Liste die Kopfzeilen.
QStringList mitKopf(const QStringList& kopf, const QListWidget* liste);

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

// Stellt den Regler auf die Stellen 1..anzahl bei "gewuenscht" (in diesen Bereich geholt),
// ohne etwas zu melden, und gibt ihm den Fokus, damit die Pfeiltasten gleich blättern. Bei
// höchstens einer Stelle verschwindet er samt "dazu" und steht auf 1. Liefert die Stelle.
int schieberStellen(QSlider* schieber, int anzahl, int gewuenscht,
                    std::initializer_list<QWidget*> dazu = {});

// Teile der Auswahlfenster: die Überschrift über einer Liste ("MS Sans Serif" 18 fett,
// zentriert, dünner Rahmen, farbiger Grund) und die Wahlliste in fester Zeichenbreite mit
// einfacher Auswahl.
QLabel* ueberschrift(QWidget* eltern, const char* name, const QString& text, const QRect& ort,
                     const QColor& farbe);
QListWidget* wahlliste(QWidget* eltern, const char* name, const QRect& ort, qreal punkt,
                       const QColor& farbe, const QString& tipp);
// Nummer des markierten Eintrags (Position + 1), 0 wenn nichts markiert ist.
int gewaehlt(const QListWidget* liste);

// Eine Spalte eines Auswahlfensters: Überschrift über der Liste.
struct Spalte {
    const char* kopfName;
    QString kopf;
    QRect kopfOrt;
    QRgb kopfFarbe;
    const char* listenName;
    QRect listenOrt;
    QRgb listenFarbe;
    QString tipp;
};
struct Spalten {
    QLabel* kopf[2];
    QListWidget* liste[2];
    QPushButton* schliessen;
};
// Ein Auswahlfenster aus zwei Spalten in "Courier New" 14,25 fett und dem Knopf Command1
// "&Schließen" darunter. Links stehen die Namen; jede Wahl dort (Maus oder Pfeiltasten) ruft
// links(nummer) und zeigt dessen Ergebnis rechts, ohne dort etwas zu markieren. Jede Wahl rechts
// ruft rechts(nummer), auch der erneute Klick auf den markierten Eintrag. Nach jedem Füllen der
// rechten Liste läuft zeile(eintrag, links, rechts) für jeden ihrer Einträge (etwa für ein
// Zeichen). Zum Schluss ist links der erste Name gewählt.
Spalten auswahlfenster(QWidget* fenster, const Fenster::Art& art, const Spalte& l, const Spalte& r,
                       const QRect& schliessen, const QStringList& namen,
                       std::function<QStringList(int)> links, std::function<void(int)> rechts,
                       std::function<void(QListWidgetItem*, int, int)> zeile = {});

}  // namespace Blattteile
