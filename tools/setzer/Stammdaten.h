#pragma once
// Feste Gerüstdaten der Tafeln: Titel, Überschriften und ihre Zellen, Kalendereinträge.
#include <QList>
#include <QString>
#include <QStringList>

namespace Stamm {

inline const QStringList drogenTitel = {QStringLiteral("Alkaloid-Drogen"),
                                        QStringLiteral("Drogen mit ätherischen Ölen"),
                                        QStringLiteral("Bitterstoff-Drogen"),
                                        QStringLiteral("Flavonid-Drogen"),
                                        QStringLiteral("Gerbstoff-Drogen"),
                                        QStringLiteral("Glykosid-Drogen"),
                                        QStringLiteral("Kieselsäure-Drogen"),
                                        QStringLiteral("Saponin-Drogen"),
                                        QStringLiteral("Schleim-Drogen"),
                                        QStringLiteral("Vitamine, Mineralstoffe, Spurenelemente")};

struct GewuerzBlatt {
    QString titel;
    int erste;
    int zeilen;
};
// In Tabellenordnung, nicht in Menüordnung.
inline const QList<GewuerzBlatt> gewuerzBlaetter = {
    {QStringLiteral("Basilikum"), 1, 24},     {QStringLiteral("Cayenne-Pfeffer, Chillies"), 25, 27},
    {QStringLiteral("Estragon"), 52, 28},     {QStringLiteral("Kerbel"), 80, 22},
    {QStringLiteral("Liebstöckel"), 102, 23}, {QStringLiteral("Gewürznelke"), 125, 27},
    {QStringLiteral("Pfeffer"), 152, 29},     {QStringLiteral("Vanille"), 181, 21}};

// Alle acht Blätter schreiben „Inhaltsstoffe:“, auch der Pfeffer.
inline QStringList gewuerzAbschnitte(const QString& titel) {
    Q_UNUSED(titel);
    return {QStringLiteral("Herkunft:"), QStringLiteral("Inhaltsstoffe:"),
            QStringLiteral("Verwendung:"), QStringLiteral("Medizinische Wirkung:")};
}

struct Kopfzelle {
    int zelle;
    QString text;
};

// Heilwirkungen: Zellen relativ zum Tabellenanfang (202 bis 242).
inline const QList<Kopfzelle> heilwirkungen = {
    {202, QStringLiteral("Schweißhemmend:")},
    {205, QStringLiteral("Herzstärkend:")},
    {208, QStringLiteral("Beruhigender Einfluß auf das Nervensystem:")},
    {212, QStringLiteral("Antisklerotische Wirkung:")},
    {215, QStringLiteral("Blutdruck senken:")},
    {218, QStringLiteral("Hustenlindernd und Auswurffördernd:")},
    {221, QStringLiteral("Nervenstärkung:")},
    {224, QStringLiteral("Appetitanregend und Verdauungsfördernd:")},
    {228, QStringLiteral("Galletreibend:")},
    {231, QStringLiteral("Entleerung der Galle:")},
    {235, QStringLiteral("Harntreibend:")},
    {238, QStringLiteral("Bauchspeicheldrüse (Pankreas) anregen:")},
    {241, QStringLiteral("Gegen üblen Mundgeruch, desodorierend:")}};

inline const QList<Kopfzelle> hinweisKoepfe = {
    {1, QStringLiteral("Beachten:")},       {5, QStringLiteral("Kenntnis:")},
    {12, QStringLiteral("Menge:")},         {24, QStringLiteral("Bedarf:")},
    {31, QStringLiteral("Verantwortung:")}, {36, QStringLiteral("Sammelzeit:")},
    {47, QStringLiteral("Sammelstellen:")}, {51, QStringLiteral("Anbau:")},
    {63, QStringLiteral("Frischpflanze:")}};
inline const QList<int> hinweisLeer = {4, 11, 23, 30, 35, 46, 50, 62};

inline const QList<Kopfzelle> einfrierKoepfe = {{1, QStringLiteral("Einfrieren:")}};
inline const QList<int> einfrierLeer = {2, 6, 9};

// Jahreskalender: Anfangszellen der 52 Einträge und ihre Namen.
inline const QList<int> jahresAnfaenge = {
    1,  4,  6,  8,  11,  13,  15,  17,  19,  21,  24,  27,  30,  32,  34,  36, 39, 41,
    43, 46, 48, 51, 53,  55,  58,  60,  63,  66,  69,  71,  73,  76,  79,  81, 84, 87,
    90, 93, 96, 99, 102, 104, 108, 110, 112, 114, 116, 118, 120, 122, 125, 128};
inline const QStringList jahresNamen =
    QStringLiteral(
        "Alant|Arnika|Augentrost|Bärentraube|Baldrian|Beifuß|Beinwell|Birke|Brennessel|Brombeere|"
        "Dost|"
        "Ehrenpreis|Eiche|Erdrauch|Gänseblümchen|Goldrute|Hagebutte|Hauswurz|Himbeere|"
        "Hirtentäschel|"
        "Holunder|Hopfen|Huflattich|Johanniskraut|Kamille|Kapuzinerkresse|Knoblauch|Labkraut|"
        "Leinkraut|"
        "Linde|Löwenzahn|Majoran|Malve|Melisse|Mistel|Petersilie|Pfefferminze|Ringelblume|Rosmarin|"
        "Salbei|Schafgarbe|Schlehe|Spitzwegerich|Stiefmütterchen|Taubnessel|Tausendgüldenkr.|"
        "Thymian|"
        "Wacholder|Wegerich|Wegwarte|Weißdorn|Wermut")
        .split(u'|');
// Zeilen ohne Auffüllung (59 Zeichen) und die leeren Trennzeilen danach.
inline const QList<int> jahresKurz = {6, 15, 39, 46};
inline const QList<int> jahresLeer = {7, 16, 40, 47};

inline const QStringList monate =
    QStringLiteral(
        "Januar|Februar|März|April|Mai|Juni|Juli|August|September|Oktober|November|Dezember")
        .split(u'|');
inline const QList<QStringList> monatsPflanzen = {
    QStringLiteral("Hauswurz").split(u'|'),
    QStringLiteral("Beinwell|Hauswurz|Rosmarin").split(u'|'),
    QStringLiteral(
        "Beinwell|Eiche|Gänseblümchen|Hauswurz|Hirtentäschel|Löwenzahn|Mistel|Petersilie|"
        "Rosmarin|Schlehe")
        .split(u'|'),
    QStringLiteral(
        "Eiche|Gänseblümchen|Hauswurz|Hirtentäschel|Huflattich|Löwenzahn|Mistel|Petersilie|"
        "Schlehe|Schlehe")
        .split(u'|'),
    QStringLiteral(
        "Bärentraube|Birke|Brennessel|Brombeere|Ehrenpreis|Gänseblümchen|Hauswurz|Himbeere|"
        "Hirtentäschel|Huflattich|Kapuzinerkresse|Kamille|Löwenzahn|Melisse|Petersilie|"
        "Pfefferminze|Salbei|Spitzwegerich|Stiefmütterchen|Taubnessel|Wegerich|Weißdorn")
        .split(u'|'),
    QStringLiteral(
        "Bärentraube|Birke|Brennessel|Brombeere|Dost|Ehrenpreis|Erdrauch|Gänseblümchen|"
        "Hauswurz|Himbeere|Holunder|Huflattich|Johanniskraut|Kamille|Kapuzinerkresse|Linde|"
        "Petersilie|Labkraut|Melisse|Pfefferminze|Ringelblume|Salbei|Schafgarbe|"
        "Spitzwegerich|Stiefmütterchen|Taubnessel|Tausendgüldenkr.|Wegerich|Weißdorn|Wermut")
        .split(u'|'),
    QStringLiteral(
        "Beifuß|Dost|Erdrauch|Gänseblümchen|Hauswurz|Holunder|Johanniskraut|Kapuzinerkresse|"
        "Labkraut|Leinkraut|Majoran|Malve|Pfefferminze|Ringelblume|Schafgarbe|"
        "Stiefmütterchen|Taubnessel|Tausendgüldenkr.|Thymian|Wegwarte|Wermut")
        .split(u'|'),
    QStringLiteral(
        "Augentrost|Beifuß|Brombeere|Dost|Gänseblümchen|Goldrute|Hauswurz|Kapuzinerkresse|"
        "Labkraut|Leinkraut|Schafgarbe|Majoran|Malve|Ringelblume|Stiefmütterchen|"
        "Taubnessel|Thymian|Wermut|Tausendgüldenkr.")
        .split(u'|'),
    QStringLiteral("Alant|Augentrost|Baldrian|Brombeere|Gänseblümchen|Goldrute|Hauswurz|Hopfen|"
                   "Kapuzinerkresse|Labkraut|Leinkraut|Ringelblume|Schafgarbe|Tausendgüldenkr.|"
                   "Wegwarte|Weißdorn|Wermut")
        .split(u'|'),
    QStringLiteral("Alant|Baldrian|Brombeere|Gänseblümchen|Goldrute|Hagebutte|Hauswurz|Hopfen|"
                   "Kapuzinerkresse|Knoblauch|Ringelblume|Schlehe|Wacholder|Weißdorn")
        .split(u'|'),
    QStringLiteral("Hagebutte|Hauswurz|Schlehe|Wacholder").split(u'|'),
    QStringLiteral("Hauswurz").split(u'|')};

// Wirkungen je weiterem Nahrungsmittel.
inline const QList<int> weitereAnzahlen = {3, 2, 7, 3, 7, 2, 3, 1, 2, 7, 5, 3, 3, 5, 4, 6};

// Verteilung der Pflanzenzahlen über die 46 Krankheiten (Index = Anzahl).
inline const QList<int> krankheitsVerteilung = {0, 11, 6, 7, 7, 2, 7, 4, 2};

}  // namespace Stamm
