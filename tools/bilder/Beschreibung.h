#pragma once
// Bildbeschreibungen als Daten: jede Datei unter inhalt/bilder beschreibt ein Bild
// Zeile für Zeile ("befehl wert wert schluessel=wert"), damit neue Bilder ohne neuen
// Code dazukommen.
#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace Bildwerk {

// Fehler in einer Beschreibung; die Meldung beginnt mit "datei:zeile:".
class Fehler : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Befehl {
    QString name;
    QStringList werte;                // Werte nach ihrer Stellung
    QMap<QString, QString> optionen;  // schluessel=wert
    QString datei;
    int zeile = 0;

    [[noreturn]] void fehler(const QString& text) const;
    int anzahl() const { return static_cast<int>(werte.size()); }
    double zahl(int i) const;
    QColor farbe(int i) const;
    QString text(int i) const;
    double zahl(const QString& schluessel, double vorgabe) const;
    QColor farbe(const QString& schluessel, const QColor& vorgabe) const;
    bool hat(const QString& wort) const;  // ein bloßes Wort wie "hohl"
    void mindestens(int n) const;
};

// Wohin ein Bild geschrieben wird.
enum class Ziel { Ressource, Programm };

struct Beschreibung {
    QString datei;
    QString name;  // für die Bildtafel
    Ziel ziel = Ziel::Programm;
    QString pfad;  // relativ zum Ressourcen- bzw. Programmordner
    int breite = 0;
    int hoehe = 0;
    int qualitaet = 90;           // JPEG
    std::vector<Befehl> befehle;  // alles, was gezeichnet wird, in Reihenfolge
};

// Liest eine Datei; Kopfangaben (name, ziel, groesse, qualitaet) landen in den Feldern,
// alles Übrige als Zeichenbefehle.
Beschreibung lies(const QString& datei);

// Zerlegt eine Zeile; leere und Kommentarzeilen ergeben einen Befehl ohne Namen.
Befehl zerlege(const QString& zeile, const QString& datei, int nummer);

struct Symbol {
    int nummer = 0;
    QString motiv;
    QString name;
};

// Die Liste der Werkzeugleistensymbole, in Reihenfolge der Leiste.
std::vector<Symbol> lieSymbole(const QString& datei);

}  // namespace Bildwerk
