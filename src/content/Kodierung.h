#pragma once
// Lesen der Codestrings, Indexzeilen und Bereichsangaben in den Tabellen.
#include <QList>
#include <QString>

// Codestring: sechzehn Ziffern, acht zweistellige Nummern, "00" füllt hinten auf.
// Liefert die Nummern größer 0 in ihrer Reihenfolge (höchstens acht).
QList<qint16> CodeEintraege(const QString& code);

// Nummer an Stelle i (1..8) des Codestrings, 0 für keinen Eintrag.
qint16 CodePaar(const QString& code, int i);

// Indexzeile wie "Allergieø0001-0061": Name, erste und letzte Zeile.
struct IndexBereich {
    QString name;
    int erste = 0;
    int letzte = 0;
};
IndexBereich IndexLesen(const QString& index);

// Bereichsangabe wie "001-004": erste und letzte Nummer.
struct Bereich {
    int erste = 0;
    int letzte = 0;
};
Bereich BereichLesen(const QString& bereich);

// Zeile j des Datensatzes k bei R Zeilen je Satz.
constexpr int SatzZelle(int k, int j, int zeilenJeSatz) {
    return (k - 1) * zeilenJeSatz + j;
}
