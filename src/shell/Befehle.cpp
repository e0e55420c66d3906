#include "shell/Befehle.h"

#include <array>

#include "causes/H_Seele.h"
#include "caution/H_Vorsicht.h"
#include "content/Werte.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/Hilfe.h"
#include "food/H_Auswahl1.h"
#include "food/H_Essen.h"
#include "food/H_Mehress.h"
#include "own_entries/H_Eigene.h"
#include "panels/H_Droge.h"
#include "panels/H_Info1.h"
#include "panels/H_Infobox.h"
#include "panels/H_Info2.h"
#include "panels/H_Kalender.h"
#include "panels/H_MonKal.h"
#include "plants/H_Alpha.h"
#include "plants/H_Auswahl.h"
#include "plattform/Drucker.h"
#include "search/H_Suche.h"
#include "shell/Copy.h"
#include "shell/Haupt.h"

namespace Befehle {

namespace {

template <class W>
void oeffne(Haupt&) {
    Fenster::zeige<W>();
}

// Gewürz, Wirkstoffgruppe und Hinweisart wählen; ihre Fenster lesen den Wert beim Öffnen.
template <int n>
void gewuerz(Haupt&) {
    GewuerzWahl = qint16(n);
    Fenster::zeige<H_Infobox>();
}
template <int n>
void droge(Haupt&) {
    DrogenWahl = qint16(n);
    Fenster::zeige<H_Droge>();
}
// Ein schon offenes Hinweisfenster kommt nur nach vorn und zeigt weiter seinen Text.
template <int n>
void info(Haupt&) {
    InfoWahl = qint16(n);
    Fenster::zeige<H_Info2>();
}

void druckereinrichtung(Haupt& h) {
    Drucker::Druckereinrichtung(&h);
}
void ende(Haupt& h) {
    h.Beenden();
}
void anleitung(Haupt&) {
    Hilfe::Anleitung();
}

using A = Art;

// Ein Befehl ohne Handlung steht in Menü und Symbolleiste und bewirkt beim Auslösen nichts.
const auto zeilen = std::to_array<Zeile>({
    {A::Menue, "mDatei", "&Datei"},
    {A::Befehl,
     "mDrucker",
     "D&ruckereinrichtung",
     "Ctrl+D",
     0,
     1,
     1,
     "Druckereinstellung",
     {},
     druckereinrichtung},
    {A::Strich, "xm1"},
    {A::Befehl, "mEnde", "&Programm-Ende", "Ctrl+X", 0, 2, 2, "Programm beenden", {}, ende},

    {A::Menue, "mAuswahl", "&Heilpflanzen"},
    {A::Befehl,
     "mKrank",
     "&Krankheitsliste",
     "F2",
     0,
     4,
     3,
     "Krankheitsliste",
     {},
     oeffne<H_Auswahl>},
    {A::Strich, "mStrich88"},
    {A::Befehl, "mPflanz", "&Pflanzenliste", "F3", 0, 5, 4, "Pflanzenliste", {}, oeffne<H_Alpha>},
    {A::Strich, "mstrich2"},
    {A::Befehl, "mEigene", "&eigene Daten", "F4", 0, 7, 5, "eigene Daten", {}, oeffne<H_Eigene>},
    {A::Strich, "mStrich89"},
    {A::Menue, "mSam", "Sammel&kalender", "", 1},
    {A::Klappknopf, "Sammelkalender", "", "", 0, 9, 6, "Sammelkalender"},
    {A::Befehl,
     "mJahr",
     "&Jahres-Sammelkalender",
     "",
     1,
     0,
     0,
     "",
     {9, 1, "Jahreskalender"},
     oeffne<H_Kalender>},
    {A::Befehl,
     "mMonat",
     "&Monats-Kalender",
     "",
     1,
     0,
     0,
     "",
     {9, 2, "Monatskalender"},
     oeffne<H_MonKal>},
    {A::Befehl, "mMerk", "&Sammelhinweise", "", 0, 10, 7, "Sammelhinweise", {}, info<1>},
    {A::Befehl, "mKalt", "E&ingefrieren", "", 0, 11, 8, "Einfriertips", {}, info<2>},

    {A::Menue, "mFutter", "Heiln&ahrung"},
    {A::Befehl,
     "mAua",
     "&Beschwerdenliste",
     "F5",
     0,
     13,
     9,
     "Beschwerdenliste",
     {},
     oeffne<H_Auswahl1>},
    {A::Strich, "mStrich90"},
    {A::Befehl, "mIss", "&Nahrungsmittel", "F6", 0, 14, 10, "Nahrungsmittel", {}, oeffne<H_Essen>},
    {A::Strich, "mStrich22"},
    {A::Befehl,
     "mMhr",
     "&weitere Nahrungsmittel",
     "F7",
     0,
     15,
     11,
     "weitere Speisen",
     {},
     oeffne<H_Mehress>},

    {A::Menue, "mWurz", "&Gewürze"},
    {A::Klappknopf, "Gewuerze", "", "", 0, 17, 12, "Gewürze"},
    {A::Befehl, "mBas", "Ba&silikum", "F8", 0, 0, 0, "", {17, 1, "Basilikum"}, gewuerz<1>},
    {A::Befehl,
     "mPfef",
     "Cayenne-&Pfeffer, Chili",
     "",
     0,
     0,
     0,
     "",
     {17, 2, "Cayenne-Pfeffer"},
     gewuerz<2>},
    {A::Befehl, "mEst", "&Estragon", "", 0, 0, 0, "", {17, 3, "Estragon"}, gewuerz<3>},
    {A::Befehl, "mNelk", "&Gewürznelke", "", 0, 0, 0, "", {17, 4, "Gewürznelke"}, gewuerz<4>},
    {A::Befehl, "mKerb", "&Kerbel", "", 0, 0, 0, "", {17, 5, "Kerbel"}, gewuerz<5>},
    {A::Befehl, "mLieb", "&Liebstöckel", "", 0, 0, 0, "", {17, 6, "Liebstöckel"}, gewuerz<6>},
    {A::Befehl, "mPfeff", "Pfe&ffer", "", 0, 0, 0, "", {17, 7, "Pfeffer"}, gewuerz<7>},
    {A::Befehl, "mVan", "&Vanille", "", 0, 0, 0, "", {17, 8, "Vanille"}, gewuerz<8>},
    {A::Strich, "mStrich91"},
    {A::Befehl, "mTun", "&Anwendungen", "", 0, 18, 13, "Anwendungen", {}, oeffne<H_Info1>},

    {A::Menue, "mDrog", "Drogen-&Info"},
    {A::Klappknopf, "Drogen", "", "", 0, 20, 14, "Drogeninfo"},
    {A::Befehl, "mAlk", "&Alkaloide", "F9", 0, 0, 0, "", {20, 1, "Alkaloide"}, droge<1>},
    {A::Befehl, "mOel", "Ä&therische Öle", "", 0, 0, 0, "", {20, 2, "Ätherische Öle"}, droge<2>},
    {A::Befehl, "mBitt", "&Bitterstoffe", "", 0, 0, 0, "", {20, 3, "Bitterstoffe"}, droge<3>},
    {A::Befehl, "mFlav", "&Flavonide", "", 0, 0, 0, "", {20, 4, "Flavonide"}, droge<4>},
    {A::Befehl, "mGerb", "&Gerbstoffe", "", 0, 0, 0, "", {20, 5, "Gerbstoffe"}, droge<5>},
    {A::Befehl, "mGly", "Gl&ykoside", "", 0, 0, 0, "", {20, 6, "Glykoside"}, droge<6>},
    {A::Befehl, "mKies", "&Kieselsäure", "", 0, 0, 0, "", {20, 7, "Kieselsäure"}, droge<7>},
    {A::Befehl, "mSap", "&Saponine", "", 0, 0, 0, "", {20, 8, "Saponine"}, droge<8>},
    {A::Befehl, "mSchl", "S&chleime", "", 0, 0, 0, "", {20, 9, "Schleime"}, droge<9>},
    {A::Befehl, "mVit", "&Vitamine etc.", "", 0, 0, 0, "", {20, 10, "Vitamine"}, droge<10>},

    {A::Menue, "mMehr", "&Zusatz"},
    {A::Befehl,
     "mSeele",
     "seelische &Ursachen",
     "F11",
     0,
     22,
     15,
     "seelische Ursachen",
     {},
     oeffne<H_Seele>},
    {A::Befehl, "mVorsicht", "&Persönliche Vorsicht …", "", 0, 0, 0, "", {}, oeffne<H_Vorsicht>},
    {A::Befehl, "mSuchen", "&Suchen …", "Ctrl+F", 0, 0, 0, "", {}, oeffne<H_Suche>},

    {A::Menue, "mHilfe", "&Hilfe"},
    {A::Befehl, "hHelp", "&Anleitung", "", 0, 24, 16, "Anleitung", {}, anleitung},
    {A::Strich, "mx10"},
    {A::Befehl,
     "hCopy",
     "Programm-&Info",
     "F12",
     0,
     25,
     17,
     "Programm-Information",
     {},
     oeffne<Copy>},
});

}  // namespace

std::span<const Zeile> tafel() {
    return zeilen;
}

}  // namespace Befehle
