#pragma once
// Die Standarddialoge (Datei, Drucker, Farbe, Schrift) als einfache Funktionen, dazu das
// Sperren und Entsperren von Überschriften. Tests stellen Antworten vorab ein, statt
// einen Dialog warten zu lassen.
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QFileDialog;
class QPrinter;
class QWidget;

namespace StdDialoge {

// Dateidialog. modus 0: öffnen (Datei muss existieren), 1: speichern mit Rückfrage vor dem
// Überschreiben, 2: speichern ohne diese Rückfrage. filter: Paare "Beschreibung|Muster",
// durch "|" getrennt. Ergebnis: der Dateiname ohne Ordner, "" bei Abbruch. Nach einer Wahl
// erhält ordner den Ordner der Datei (mit "/" am Ende), und er wird zum aktuellen Ordner.
QString DateiDialog(QWidget* besitzer, const QString& titel, QString& ordner,
                    const QString& vorschlag, const QString& filter, const QString& endung,
                    qint16 modus);
QString DateiOeffnen(QWidget* besitzer, const QString& titel, QString& ordner,
                     const QString& vorschlag, const QString& filter, const QString& endung);
QString DateiSpeichern(QWidget* besitzer, const QString& titel, QString& ordner,
                       const QString& vorschlag, const QString& filter, const QString& endung);
QString DateiSpeichernOhneAbfrage(QWidget* besitzer, const QString& titel, QString& ordner,
                                  const QString& vorschlag, const QString& filter,
                                  const QString& endung);

// "A|*.jpg|B|*.*" wird zu {"A (*.jpg)", "B (*.*)"}; ein Muster "*.jpg;*.jpeg" wird zu
// "*.jpg *.jpeg". Ein Paar ohne Muster steht für alle Dateien.
QStringList QtFilter(const QString& filter);

// Richtet den Qt-Dateidialog nach den Regeln des Modus ein (ohne ihn zu zeigen).
void DialogEinrichten(QFileDialog& dialog, const QString& titel, const QString& ordner,
                      const QString& vorschlag, const QString& filter, const QString& endung,
                      qint16 modus);

// Teilt den gewählten Pfad in Ordner (mit "/") und Dateinamen und macht den Ordner zum
// aktuellen Ordner. Ein leerer Pfad lässt alles, wie es ist, und gibt "" zurück.
QString WahlAuswerten(const QString& pfad, QString& ordner);

// Druckereinrichtung für den aktuellen Drucker des Programms.
void DruckerSetup(QWidget* besitzer);

// Druckdialog für den aktuellen Drucker. drucker erhält ihn bei Bestätigung; die Seitenangaben
// gehen hinein und kommen, wie gewählt, zurück.
bool DruckDialog(QWidget* besitzer, QPrinter*& drucker, bool& nurAuswahl, int& ersteSeite,
                 int& letzteSeite, int& kleinsteSeite, int& groessteSeite);

// Farbdialog mit 16 weißen eigenen Farben; true, wenn eine Farbe gewählt wurde.
bool FarbDialog(QWidget* besitzer, QColor& farbe);

// Schriftdialog, geöffnet mit der übergebenen Schrift. stil enthält die Buchstaben "b" (fett),
// "i" (kursiv), "s" (durchgestrichen), "u" (unterstrichen). zusatz: QFontDialog-Optionen.
bool SchriftDialog(QWidget* besitzer, QString& name, qreal& groesse, QString& stil, int zusatz = 0);

// Schrift aus Name, Größe und Stilbuchstaben und zurück.
QFont SchriftAus(const QString& name, qreal groesse, const QString& stil);
QString StilVon(const QFont& schrift);

// Gesperrte Schrift: nach jedem Zeichen ein Leerzeichen. Entsperren nimmt jedes zweite
// Zeichen, beginnend mit dem ersten; Entsperren(Sperren(x)) == x.
QString Sperren(const QString& text);
QString Entsperren(const QString& text);

struct DateiAufruf {
    QString titel;
    QString ordner;
    QString vorschlag;
    QString filter;
    QString endung;
    qint16 modus = 0;
};

// Testdoppel: im Testbetrieb erscheint kein Dialog.
//  - der Dateidialog nimmt der Reihe nach "dateien" als gewählten vollen Pfad ("" = Abbruch)
//    und zeichnet jeden Aufruf auf;
//  - Farb- und Schriftdialog geben der Reihe nach "farben" und "schriften" zurück (eine
//    ungültige Farbe bzw. std::nullopt = Abbruch); der Druckdialog bestätigt, solange
//    "druckenBestaetigen" gilt.
//  Ohne Vormerkung ist es ein Fehler des Tests, und der Dialog gilt als abgebrochen.
struct Testdoppel {
    QStringList dateien;
    QList<DateiAufruf> aufrufe;
    QList<QColor> farben;
    QList<std::optional<QFont>> schriften;
    bool druckenBestaetigen = false;
};
Testdoppel& test();

}  // namespace StdDialoge
