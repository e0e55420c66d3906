#pragma once
// Prüfung gesetzter Textzeilen für die Inhaltstests: Blocksatz, Absätze, benutzte Zeilen und
// der Fließtext über Trennungen am Zeilenende hinweg.
#include <QStringList>

namespace blocksatz {

inline QString ohneFuellung(QString z) {
    while (z.endsWith(u' ')) z.chop(1);
    return z;
}

// Erste Zeile (ab 0), die den Satz bricht, sonst -1. Jede Zeile eines Absatzes außer der
// letzten ist genau "breite" Zeichen lang, keine beginnt mit einem Leerzeichen, und zwischen
// zwei Absätzen steht genau eine Leerzeile (Leerzeilen am Ende füllen nur auf). Eine
// Zwischenüberschrift endet mit ":" nach einer Leerzeile und steht für sich auf ihrer Zeile.
// Füllblanks am Zeilenende zählen nicht.
inline int bruch(const QStringList& zeilen, int breite, bool zwischenkoepfe) {
    QStringList z;
    for (const QString& s : zeilen) z.append(ohneFuellung(s));
    while (!z.isEmpty() && z.last().isEmpty()) z.removeLast();
    for (int i = 0; i < int(z.size()); ++i) {
        const bool leerDavor = i == 0 || z[i - 1].isEmpty();
        if (z[i].isEmpty()) {
            if (leerDavor) return i;
            continue;
        }
        if (z[i].front() == u' ' || z[i].size() > breite) return i;
        const bool letzte = i + 1 == int(z.size()) || z[i + 1].isEmpty();
        const bool kopf = zwischenkoepfe && leerDavor && z[i].endsWith(u':');
        if (!letzte && !kopf && z[i].size() != breite) return i;
    }
    return -1;
}

// Anzahl der Zeilen bis zur letzten mit Text.
inline int benutzt(const QStringList& zeilen) {
    int n = int(zeilen.size());
    while (n > 0 && zeilen[n - 1].trimmed().isEmpty()) --n;
    return n;
}

// Der Text als ein Fließtext (ohne "klein" in Kleinbuchstaben), am Zeilenende getrennte Wörter
// wieder zusammengefügt, damit Stichwörter über Zeilen hinweg gefunden werden.
inline QString fliesstext(const QStringList& zeilen, bool klein = true) {
    QString text;
    for (const QString& s : zeilen) {
        const QString z = s.simplified();
        if (z.isEmpty()) continue;
        const bool getrennt =
            text.size() > 1 && text.endsWith(u'-') && text[text.size() - 2].isLetter();
        if (getrennt && z[0].isLower())
            text.chop(1);  // "Verdauungs-" + "hilfe"
        else if (!getrennt && !text.isEmpty())
            text += u' ';  // "Magen-" + "Darm" bleibt "Magen-Darm"
        text += z;
    }
    return klein ? text.toLower() : text;
}

}  // namespace blocksatz
