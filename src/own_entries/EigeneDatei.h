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
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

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

    // Die erste Zeile.
    bool bom = false;              // UTF-8-Markierung davor: die Werte wurden als UTF-8 gelesen
    bool anzahlUngueltig = false;  // keine Zahl oder kleiner 0: gelesen wurde, was folgt
    bool anzahlFehlt = false;      // die Datei beginnt gleich mit einem Eintrag
    bool anzahlZeileUnsauber = false;  // hinter der Zahl steht noch Text
    QString angekuendigt;          // die Zahl, wie sie dasteht (ohne führende Nullen)
    qint64 anzahl = 0;             // dieselbe Zahl, gekappt knapp über der Kapazität

    // Wo und warum das Lesen endete.
    bool vorzeitigesEnde = false;  // die Datei endet mitten in einem Eintrag oder vor der Anzahl
    int offenesFeld = 0;           // Eintrag, in dem ein " bis zum Dateiende nicht schließt
    bool weitereDaten = false;     // hinter dem letzten gelesenen Eintrag folgt noch etwas

    // Einträge, die nur teilweise dem Format folgten.
    QList<int> ungeschlossen;  // ein Feld ohne schließendes ", bis zum Zeilenende gelesen
    QList<int> formatFehler;   // Felder außerhalb des Formats
    QList<int> fremdeBytes;    // Bytes, die in Windows-1252 kein Text sind, fielen weg
    QList<int> fremdeZeichen;  // (UTF-8) Zeichen, die die Datei nicht aufnehmen kann, fielen weg

    // Mehr angekündigt (oder ohne gültige Anzahl vorhanden), als das Programm fasst, und es
    // folgen wirklich weitere Daten.
    bool zuViele() const;
    // Daten hinter dem letzten angekündigten Eintrag.
    bool restDaten() const;
    // Die Datei hält weniger Einträge, als sie ankündigt.
    bool zuWenige() const;

    // Wahr, wenn beim Lesen etwas nicht stimmte; dann ist die Datei aufzubewahren.
    bool beschaedigt() const;
    // Die Mängel als deutsche Sätze, je einer je Art.
    QStringList maengel() const;

    friend bool operator==(const Lesung&, const Lesung&) = default;
};

// Liest den Inhalt so weit, wie er heil ist. Jeder geladene Eintrag ist wieder speicherbar.
Lesung Lesen(QByteArrayView daten, int kapazitaet);

// Dasselbe stückweise aus einem Gerät: im Speicher liegt nur, was die geladenen Einträge
// brauchen (höchstens etwa das Doppelte davon und ein Stück), nie die ganze Datei. Jedes
// gelesene Stück geht auch an mitlesen (etwa für eine Prüfsumme über die ganze Datei).
Lesung Lesen(QIODevice& quelle, int kapazitaet,
             const std::function<void(QByteArrayView)>& mitlesen = {},
             qint64 stueck = 1 << 20);

// Schreibt die Einträge im Dateiformat. Enthält ein Wert ein Anführungszeichen oder ein
// Zeichen, das Windows-1252 nicht kennt, bleibt das Ergebnis leer und grund nennt Eintrag und
// Zeichen.
bool Schreiben(const QList<Eintrag>& eintraege, QByteArray& aus, QString& grund);

// Zählt Zeichen für eine Meldung auf: höchstens ein Dutzend, danach, wie viele es noch sind.
// format macht aus einem Zeichen und seinem Code "U+XXXX" einen Listeneintrag.
QString ZeichenAufzaehlen(QStringView zeichen,
                          const std::function<QString(QStringView, const QString&)>& format);

}  // namespace EigeneDatei
