#pragma once
// Bildbeschreibungen als Daten: jede Datei unter inhalt/bilder beschreibt ein Bild
// Zeile für Zeile ("befehl wert wert schluessel=wert"), damit neue Bilder ohne neuen
// Code dazukommen.
#include <QColor>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <stdexcept>
#include <vector>

namespace Bildwerk {

// Fehler in einer Beschreibung; die Meldung beginnt mit "datei:zeile:".
class Fehler : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Eine Zeile einer Beschreibung. Jeder Zugriff merkt sich, was gelesen wurde: ein Wert oder
// Zusatz, den der Befehl nie liest, ist ein Schreibfehler und bricht ab (pruefeGelesen),
// statt still eine Vorgabe zu zeichnen.
struct Befehl {
    QString name;
    QStringList werte;                // Werte nach ihrer Stellung, auch bloße Wörter
    QMap<QString, QString> optionen;  // schluessel=wert
    QString datei;
    int zeile = 0;

    [[noreturn]] void fehler(const QString& text) const;
    int anzahl() const { return static_cast<int>(werte.size()); }
    void mindestens(int n) const;

    double zahl(int i) const;
    QColor farbe(int i) const;
    QString text(int i) const;
    // Werte ab i mit Leerzeichen verbunden (Namen).
    QString rest(int i) const;
    // Ein Wort aus einer festen Auswahl; sonst Fehler mit den bekannten Wörtern.
    QString wort(int i, const QStringList& erlaubt) const;

    double zahl(const QString& schluessel, double vorgabe) const;
    QColor farbe(const QString& schluessel, const QColor& vorgabe) const;
    QString wort(const QString& schluessel, const QString& vorgabe,
                 const QStringList& erlaubt) const;
    bool gibt(const QString& schluessel) const;  // steht der Zusatz in der Zeile?

    bool hat(const QString& wort) const;  // ein bloßes Wort wie "hohl"

    // Wie wort, aber gleich als Wert einer Tabelle (Blattformen, Einheiten).
    template <typename T>
    T wahl(int i, const std::map<QString, T>& namen) const {
        return namen.at(wort(i, schluesselVon(namen)));
    }
    template <typename T>
    T wahl(const QString& schluessel, T vorgabe, const std::map<QString, T>& namen) const {
        if (!gibt(schluessel)) return vorgabe;
        return namen.at(wort(schluessel, QString(), schluesselVon(namen)));
    }

    // Fehler, wenn ein Wert oder Zusatz der Zeile nie gelesen wurde.
    void pruefeGelesen() const;

  private:
    template <typename T>
    static QStringList schluesselVon(const std::map<QString, T>& namen) {
        QStringList liste;
        for (const auto& [n, w] : namen) liste << n;
        return liste;
    }
    const QString& wert(int i) const;
    const QString* zusatz(const QString& schluessel) const;

    mutable QSet<int> gelesen_;
    mutable QSet<QString> gelesenZusatz_;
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
    int zeile = 0;  // für Fehlermeldungen
};

// Die Liste der Werkzeugleistensymbole, in Reihenfolge der Leiste.
std::vector<Symbol> lieSymbole(const QString& datei);

}  // namespace Bildwerk
