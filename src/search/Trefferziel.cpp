/*
 * Opens the window that belongs to a Fund and selects the entry and the matched row. The Art of
 * the Fund picks the window, and Zeigen dispatches to it. Child widgets are found by their object
 * name, and any missing widget is skipped rather than treated as an error. Some windows read a
 * global selection (DrogenWahl, GewuerzWahl, InfoWahl), so that value is set before the window is
 * shown or loaded.
 */
#include "search/Trefferziel.h"

#include <QComboBox>
#include <QListWidget>
#include <QSlider>
#include <QToolButton>

#include "causes/H_Seele.h"
#include "content/Tabellen.h"
#include "content/Werte.h"
#include "fensterbau/Fenster.h"
#include "food/H_Auswahl1.h"
#include "food/H_Essen.h"
#include "food/H_Mehress.h"
#include "own_entries/H_Eigene.h"
#include "panels/H_Droge.h"
#include "panels/H_Info1.h"
#include "panels/H_Info2.h"
#include "panels/H_Infobox.h"
#include "panels/H_Kalender.h"
#include "panels/H_MonKal.h"
#include "plants/H_Alpha.h"
#include "plants/H_Auswahl.h"

namespace Suche {

namespace {

template <class T>
T* teil(QWidget* w, const QString& name) {
    // A null window gives nullptr, so callers can chain after an unsuccessful zeige.
    return w ? w->findChild<T*>(name) : nullptr;
}
template <class T>
T* teil(QWidget* w, const char* name) {
    return teil<T>(w, QLatin1String(name));
}

// Wählt den Namen im Namensfeld; das Feld meldet die Wahl selbst an sein Fenster.
void namenWaehlen(QWidget* w, const char* feld, int index) {
    // Out-of-range indexes are ignored, including -1 from a Fund numbered 0.
    if (auto* c = teil<QComboBox>(w, feld); c && index >= 0 && index < c->count())
        c->setCurrentIndex(index);
}

// Markiert die Zeile des Treffers und holt sie in die Mitte der Liste.
void zeileZeigen(QWidget* w, const char* liste, int reihe, bool markieren = true) {
    auto* l = teil<QListWidget>(w, liste);
    // A reihe of -1 means "no row", and so does any row past the list, so the window just stays at
    // its current position.
    if (!l || reihe < 0 || reihe >= l->count()) return;
    if (markieren) l->setCurrentRow(reihe);
    l->scrollToItem(l->item(reihe), QAbstractItemView::PositionAtCenter);
}

// Links in einem Auswahlfenster wählen; das füllt die rechte Liste.
void eintragWaehlen(QWidget* w, int nummer) {
    // Entry numbers start at 1, and list rows at 0.
    zeileZeigen(w, "List1", nummer - 1);
}

QWidget* gewuerz(const Fund& f) {
    QWidget* w = Fenster::zeige<H_Infobox>();
    auto* c = teil<QComboBox>(w, "SagInfo");
    if (!c) return w;
    // Eintrag der Auswahl und Überschrift des Blatts sind nicht immer gleich ("Cayenne-Pfeffer,
    // Chili" über "Cayenne-Pfeffer, Chillies"): der Eintrag mit dem längsten gemeinsamen Anfang.
    int beste = -1;
    // Starting at 3 means a match needs at least 4 equal leading characters. On a tie the earlier
    // entry wins, because only a longer prefix replaces it. For "Cayenne-Pfeffer, Chili" against
    // "Cayenne-Pfeffer, Chillies", 21 characters agree.
    qsizetype laengste = 3;
    for (int i = 0; i < c->count(); ++i) {
        const QString e = c->itemText(i);
        qsizetype n = 0;
        while (n < e.size() && n < f.name.size() && e.at(n) == f.name.at(n)) ++n;
        if (n > laengste) {
            laengste = n;
            beste = i;
        }
    }
    if (beste < 0) return w;
    // Stores the global selection, 1-based, before the combo box changes, so that code reacting to
    // the change can read it.
    GewuerzWahl = qint16(beste + 1);
    c->setCurrentIndex(beste);
    zeileZeigen(w, "InfoAusgabe", f.reihe);
    return w;
}

// Das Hinweisfenster liest InfoWahl nur beim Laden: zeigt es den anderen Text, neu laden.
QWidget* hinweis(const Fund& f) {
    InfoWahl = f.nummer;
    const QString erste = f.nummer == 1 ? HinweisText(1) : EinfrierText(1);
    if (QWidget* offen = Fenster::offen<H_Info2>()) {
        auto* l = teil<QListWidget>(offen, "List1");
        // A window that has no list, an empty list or a different first line shows the other text.
        // Deleting it lets zeige build a new window that reads InfoWahl again.
        if (!l || l->count() == 0 || l->item(0)->text() != erste) delete offen;
    }
    QWidget* w = Fenster::zeige<H_Info2>();
    zeileZeigen(w, "List1", f.reihe);
    return w;
}

// Der eigene Eintrag an seiner Stelle; hat das offene Fenster seither etwas geändert, an
// seiner Überschrift.
QWidget* eintrag(const Fund& f) {
    H_Eigene* w = Fenster::zeige<H_Eigene>();
    int k = f.nummer;
    // A number that is out of range, or whose title no longer matches, falls back to the first
    // entry with the same title. If none has that title, k stays 0 and nothing is selected.
    if (k < 1 || k > w->Daten.Anzahl || w->Daten.Titel[k] != f.name) {
        k = 0;
        for (int i = 1; i <= w->Daten.Anzahl && k == 0; ++i)
            if (w->Daten.Titel[i] == f.name) k = i;
    }
    if (k > 0) namenWaehlen(w, "Combo1", k - 1);
    return w;
}

}  // namespace

QWidget* Zeigen(const Fund& f) {
    QWidget* w = nullptr;
    switch (f.art) {
        case Art::Pflanze:
            w = Fenster::zeige<H_Alpha>();
            namenWaehlen(w, "Combo1", f.nummer - 1);
            zeileZeigen(w, "List1", f.reihe);
            break;
        case Art::Nahrung:
            w = Fenster::zeige<H_Essen>();
            namenWaehlen(w, "Combo1", f.nummer - 1);
            zeileZeigen(w, "List1", f.reihe);
            break;
        case Art::Krankheit:
            w = Fenster::zeige<H_Auswahl>();
            eintragWaehlen(w, f.nummer);
            break;
        case Art::Beschwerde:
            w = Fenster::zeige<H_Auswahl1>();
            eintragWaehlen(w, f.nummer);
            break;
        case Art::Weitere:
            w = Fenster::zeige<H_Mehress>();
            eintragWaehlen(w, f.nummer);
            // In this window the row is only scrolled into view, not selected.
            zeileZeigen(w, "List2", f.reihe, false);
            break;
        case Art::Koerperbereich:
            w = Fenster::zeige<H_Seele>();
            namenWaehlen(w, "Combo1", f.nummer - 1);
            // The slider is set only for proverb lines, whose zusatz is 1 or higher.
            if (auto* s = teil<QSlider>(w, "Slider1"); s && f.zusatz > 0) s->setValue(f.zusatz);
            zeileZeigen(w, "List1", f.reihe);
            break;
        case Art::Drogengruppe:
            // Set before zeige, so a window built here reads the chosen group.
            DrogenWahl = f.nummer;
            w = Fenster::zeige<H_Droge>();
            namenWaehlen(w, "Combo1", f.nummer - 1);
            zeileZeigen(w, "List1", f.reihe);
            break;
        case Art::Gewuerz:
            w = gewuerz(f);
            break;
        case Art::Gewuerzwirkung:
            w = Fenster::zeige<H_Info1>();
            zeileZeigen(w, "List1", f.reihe);
            break;
        case Art::Hinweis:
            w = hinweis(f);
            break;
        case Art::Jahreskalender:
            w = Fenster::zeige<H_Kalender>();
            zeileZeigen(w, "List2", f.reihe);
            break;
        case Art::Monatskalender:
            w = Fenster::zeige<H_MonKal>();
            // The button name is derived from the month number: month 1 looks for "Command2".
            // Clicking it loads that month before the row is shown.
            if (auto* k = teil<QToolButton>(w, QStringLiteral("Command%1").arg(f.nummer + 1)))
                k->click();
            zeileZeigen(w, "List1", f.reihe);
            break;
        case Art::Eintrag:
            w = eintrag(f);
            break;
    }
    return w;
}

}  // namespace Suche
