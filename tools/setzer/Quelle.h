#pragma once
// Lesen der Inhaltsquellen: Kopffelder, Abschnitte, Absätze, Überschriften, Aufzählungen.
#include <QList>
#include <QString>
#include <stdexcept>

// Abbruch mit Ort; der Setzer sammelt diese Meldungen und lässt den Bau scheitern.
class SetzFehler : public std::runtime_error {
  public:
    SetzFehler(const QString& ort, int zeile, const QString& text);
    QString meldung;
};

struct QuellZeile {
    QString text;
    int nr = 0;
};

struct Feld {
    QString schluessel;
    QList<QuellZeile> werte;  // erste Zeile und eingerückte Folgezeilen
    int zeile = 0;
};

struct Element {
    enum Art { Absatz, Ueberschrift, Punkt };
    Art art = Absatz;
    QString text;
    int zeile = 0;
};

// Ein Block: zusammenhängende nichtleere Zeilen; Blöcke trennt eine Leerzeile.
struct Block {
    QList<Element> elemente;
    int zeile = 0;
};

struct Abschnitt {
    QString name;  // "" für den Haupttext vor dem ersten [Abschnitt]
    int zeile = 0;
    QList<Block> bloecke;
};

struct Quelle {
    QString ort;               // für Meldungen, z. B. "inhalt/pflanzen/alant.txt"
    QList<QuellZeile> zeilen;  // alle Zeilen ohne Kommentare, Leerzeilen als ""
    QList<Feld> kopf;
    QList<Abschnitt> abschnitte;

    const Feld* feld(const QString& schluessel) const;
    const Abschnitt* abschnitt(const QString& name) const;
    [[noreturn]] void fehler(int zeile, const QString& text) const;
    // Nur diese Kopffelder sind erlaubt; Pflichtfelder müssen da sein.
    void pruefeFelder(const QStringList& erlaubt, const QStringList& pflicht) const;
};

// Liest eine UTF-8-Quelle. Zeilen mit "%" am Anfang sind Kommentare.
// mitKopf: die ersten "Schlüssel: Wert"-Zeilen bis zur ersten Leerzeile bilden den Kopf.
Quelle liesQuelle(const QString& pfad, const QString& ort, bool mitKopf = true);
