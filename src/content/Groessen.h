#pragma once
// Größen der Tabellen und ihrer Datensätze, ohne die Tabellen selbst (auch für den Textsetzer).

// Die Größen der zwanzig Tabellen an einer Stelle; auch der Textsetzer liest sie.
namespace Groesse {
constexpr int SeeleText = 2114;
constexpr int SeeleIndex = 35;
constexpr int Sprichwoerter = 155;
constexpr int KrankheitsNamen = 46;
constexpr int KrankheitsPflanzen = 46;
constexpr int NahrungsNamen = 44;
constexpr int BeschwerdenNamen = 39;
constexpr int BeschwerdenNahrung = 39;
constexpr int PflanzenNamen = 60;
constexpr int SprichwortBereich = 35;
constexpr int WeitereNahrungText = 112;
constexpr int WeitereNahrungNamen = 16;
constexpr int MonatsKalender = 360;
constexpr int PflanzenText = 3600;
constexpr int DrogenText = 240;
constexpr int EinfrierText = 11;
constexpr int HinweisText = 67;
constexpr int JahresKalender = 129;
constexpr int GewuerzText = 242;
constexpr int NahrungsText = 1980;
}  // namespace Groesse

// Zeilen je Datensatz der Tabellen, die aus gleich langen Datensätzen bestehen.
namespace Satzlaenge {
constexpr int Pflanze = 60;        // PflanzenText: 60 Pflanzen
constexpr int Nahrung = 45;        // NahrungsText: 44 Nahrungsmittel
constexpr int WeitereNahrung = 7;  // WeitereNahrungText: 16 weitere Nahrungsmittel
constexpr int Droge = 24;          // DrogenText: 10 Wirkstoffgruppen
constexpr int Monat = 30;          // MonatsKalender: 12 Monate
}  // namespace Satzlaenge
