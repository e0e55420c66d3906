#pragma once
// Drucken und Kopieren des angezeigten Textes, wie es jedes Textfenster anbietet.
#include <QString>
#include <QStringList>

#include "plattform/Druckziel.h"

class QWidget;

// Die sieben Kopfzeilen jedes Ausdrucks; hinterlässt die Schrift fett in 10 Punkt.
void DruckKopf(Druckziel& ziel);

// Kopf, dann die Zeilen in fester Zeichenbreite, dann Dokumentende. true, wenn das Ziel den
// Ausdruck angenommen hat. Zeilenwechsel innerhalb eines Eintrags beginnen neue Zeilen.
bool TextDrucken(Druckziel& ziel, const QStringList& zeilen);

// Druckt auf den aktuellen Drucker. Gibt es keinen, wird angeboten, den Ausdruck als PDF-Datei
// zu speichern; Meldungen erscheinen über "eltern". true, wenn etwas gedruckt oder gespeichert
// wurde.
bool TextDrucken(const QStringList& zeilen, QWidget* eltern = nullptr);
bool TextDrucken(const QString& text, QWidget* eltern = nullptr);

// Leert die Zwischenablage und legt den Text als reinen Text darauf (Zeilen mit "\n").
void TextKopieren(const QStringList& zeilen);
void TextKopieren(const QString& text);
