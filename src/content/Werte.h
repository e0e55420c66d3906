#pragma once
// Programmweite Werte: der Öffner schreibt sie unmittelbar vor dem Öffnen eines Fensters,
// das Fenster liest sie nur beim Laden.
#include <QString>
#include <QtGlobal>

inline QString AppPfad;     // Programmordner mit abschließendem Trenner
inline QString EigenePfad;  // AppPfad + "Eigene" + Trenner

inline qint16 DrogenWahl = 0;
inline qint16 GewuerzWahl = 0;
inline qint16 InfoWahl = 0;
inline qint16 KrankheitsWahl = 0;
inline qint16 PflanzenPosition = 0;
inline qint16 BeschwerdenWahl = 0;
inline qint16 NahrungsPosition = 0;

inline QString BildPfad;
inline QString BildTitel;

inline QString EintragTitel;
inline QString EintragText;
inline QString EintragBild;
inline qint16 EintragOk = 0;
inline qint16 EintragNr = 0;

// Für Tests: alle Werte auf den Stand beim Programmstart.
inline void WerteZuruecksetzen() {
    AppPfad.clear();
    EigenePfad.clear();
    DrogenWahl = GewuerzWahl = InfoWahl = 0;
    KrankheitsWahl = PflanzenPosition = BeschwerdenWahl = NahrungsPosition = 0;
    BildPfad.clear();
    BildTitel.clear();
    EintragTitel.clear();
    EintragText.clear();
    EintragBild.clear();
    EintragOk = EintragNr = 0;
}
