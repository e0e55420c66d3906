#pragma once
// Zeilenfall: Blocksatz mit deutscher Silbentrennung, Flattersatz, Auffüllen, Zeichenprüfung.
#include <QHash>
#include <QList>
#include <QString>
#include <memory>

#include "Quelle.h"

// Deutsche Silbentrennung über libhyphen (Muster in ISO-8859-1, kleingeschrieben).
class Trenner {
  public:
    explicit Trenner(const QString& musterDatei);
    ~Trenner();
    Trenner(const Trenner&) = delete;
    Trenner& operator=(const Trenner&) = delete;
    bool bereit() const { return dict_ != nullptr; }
    // Eigene Trennungen, die vor den Mustern gelten ("Al-ler-gie"): die Muster von libhyphen
    // trennen manche Wörter falsch. Eine Datei mit einem Wort je Zeile, "%" beginnt einen
    // Kommentar. Gibt false und eine Meldung mit Ort zurück, wenn eine Zeile kein Wort ist.
    bool ausnahmenLaden(const QString& datei, QString* fehler);
    void ausnahme(const QString& getrennt);
    // Stellen p (1..n-1), an denen das Wort nach p Zeichen getrennt werden darf.
    QList<int> stellen(const QString& wort) const;

  private:
    QList<int> stellenImTeil(const QString& teil) const;
    void* dict_ = nullptr;
    QHash<QString, QList<int>> ausnahmen_;  // kleingeschriebenes Wort -> Trennstellen
};

// Eine gesetzte Zeile mit der Quellzeile, aus der sie stammt (für Meldungen).
struct Satzzeile {
    QString text;
    int zeile = 0;
};

struct Satzart {
    int breite = 50;        // Textbreite T
    bool blocksatz = true;  // volle Zeilen auf T strecken
    bool trennen = true;    // Silbentrennung erlaubt
};

// Setzt einen Absatz. Volle Zeilen werden im Blocksatz auf genau T Zeichen gebracht,
// die letzte Zeile bleibt kurz. Ein Wort, das in keine Zeile passt, ist ein Fehler.
QList<Satzzeile> setzeAbsatz(const QString& text, int zeile, const Satzart& art,
                             const Trenner* trenner, const Quelle& q);

// Setzt die Blöcke eines Abschnitts: zwischen Blöcken eine Leerzeile ("");
// Überschriften stehen allein auf ihrer Zeile, Aufzählungspunkte beginnen mit "- ".
QList<Satzzeile> setzeBloecke(const QList<Block>& bloecke, const Satzart& art,
                              const Trenner* trenner, const Quelle& q);

// Füllt mit Leerzeichen auf genau w Zeichen.
QString aufgefuellt(const QString& text, int w);

// Großschreibung wie in den Kopfzeilen: "ß" bleibt stehen.
QString gross(const QString& text);

// Prüft, dass jedes Zeichen in Windows-1252 vorkommt, kein Steuerzeichen ist und
// "ø" (Trennzeichen des Seelen-Index) nicht im Text steht. Liefert eine Meldung oder "".
QString zeichenFehler(const QString& text);
