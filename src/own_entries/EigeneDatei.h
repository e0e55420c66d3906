#pragma once
// Lesen und Schreiben der Datei "Eigene.Dat" ohne Fenster und ohne Dateizugriff: nur Bytes
// hinein, Einträge heraus und umgekehrt. So prüft der Fuzzer genau den Leser, den das
// Programm benutzt.
//
// Aufbau: Zeile mit der Anzahl (ein Leerzeichen davor), dann je Eintrag drei Felder in
// geraden Anführungszeichen (Überschrift, Text, Bildname), jedes mit CR LF abgeschlossen.
// Texte tragen ihre eigenen CR-LF-Umbrüche. Zeichensatz Windows-1252, kein Maskieren.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace EigeneDatei {

struct Eintrag {
    QString titel;
    QString text;
    QString bild;
    friend bool operator==(const Eintrag&, const Eintrag&) = default;
};

// --- Windows-1252 ---

// Wahr, wenn die Datei das Zeichen aufnehmen kann: ein Zeichen aus Windows-1252, aber kein
// Steuerzeichen außer Tabulator, CR und LF. Das gerade Anführungszeichen begrenzt die Felder
// und zählt hier nicht als speicherbar.
bool Speicherbar(char32_t zeichen);

// Die verschiedenen Zeichen des Werts, die die Datei nicht aufnehmen kann, in der
// Reihenfolge ihres ersten Auftretens; leer, wenn alles passt.
QString NichtSpeicherbar(QStringView wert);

// Bytes als Windows-1252 lesen. Bytes, die dort kein Text sind (0x81, 0x8D, 0x8F, 0x90,
// 0x9D und Steuerzeichen außer Tabulator, CR, LF), fallen weg; *sauber sagt, ob es welche gab.
QString Dekodieren(QByteArrayView bytes, bool* sauber = nullptr);

// Nur für speicherbare Werte (ohne Anführungszeichen) sinnvoll; anderes wird zu '?'.
QByteArray Kodieren(QStringView wert);

// --- Datei ---

struct Lesung {
    QList<Eintrag> eintraege;  // höchstens die Kapazität, in Dateireihenfolge
    int kapazitaet = 0;
    qint64 angekuendigt = 0;           // Zahl der ersten Zeile (0, wenn sie keine nennt)
    bool anzahlUngueltig = false;      // keine Zahl oder kleiner 0
    bool anzahlZeileUnsauber = false;  // hinter der Zahl steht noch Text
    bool zuViele = false;              // mehr als die Kapazität angekündigt
    bool vorzeitigesEnde = false;      // Datei endet vor den angekündigten Einträgen
    int offenesFeld = 0;               // Eintrag, dessen Feld kein schließendes " hat
    QList<int> fremdeBytes;            // Einträge, aus denen Nicht-Text-Bytes wegfielen
    QList<int> formatFehler;           // Einträge mit Feldern außerhalb des Formats
    bool restDaten = false;            // nach dem letzten Eintrag folgen noch Daten

    // Wahr, wenn beim Lesen etwas nicht stimmte; dann ist die Datei aufzubewahren.
    bool beschaedigt() const;
    // Die Mängel als deutsche Sätze, je einer je Art.
    QStringList maengel() const;
};

// Liest den Inhalt so weit, wie er heil ist. Jeder geladene Eintrag ist wieder speicherbar.
Lesung Lesen(QByteArrayView daten, int kapazitaet);

// Schreibt die Einträge im Dateiformat. Enthält ein Wert ein Anführungszeichen oder ein
// Zeichen, das Windows-1252 nicht kennt, bleibt das Ergebnis leer und grund nennt Eintrag und
// Zeichen.
bool Schreiben(const QList<Eintrag>& eintraege, QByteArray& aus, QString& grund);

}  // namespace EigeneDatei
