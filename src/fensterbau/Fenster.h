#pragma once
// Gemeinsames für alle Fenster: Maße in Twips, feste Größe, zentriert öffnen,
// Hilfe per F1, und "jedes Fenster gibt es höchstens einmal".
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

class QComboBox;

class QFrame;
class QPushButton;

namespace Fenster {

// 15 Twips sind ein geräteunabhängiges Pixel.
constexpr int px(int twips) {
    return (twips + 7) / 15;
}
inline QSize groesse(int breiteTwips, int hoeheTwips) {
    return {px(breiteTwips), px(hoeheTwips)};
}
inline QRect rechteck(int links, int oben, int breite, int hoehe) {
    return {px(links), px(oben), px(breite), px(hoehe)};
}

// Der hellgraue Grund der Themenfenster.
inline const QColor grau{0xE0, 0xE0, 0xE0};

// Alles, was ein Themenfenster zu Beginn einrichtet.
struct Art {
    const char* name;  // objectName
    QString titel;
    int breiteTwips;
    int hoeheTwips;
    QColor hintergrund = grau;
    int hilfe = 0;              // Hilfekontext, 0 = keiner
    bool dialog = true;         // Dialog des Hauptfensters (ohne eigenen Eintrag in der Taskleiste)
    qreal schriftPunkt = 8.25;  // Grundschrift "MS Sans Serif"
};
// Name, Titel, Fensterart mit fester Größe, Grundschrift, Größe, Grund und Hilfe in einem Aufruf.
void aufbauen(QWidget* w, const Art& art);

// Feste Größe des Innenbereichs, Hintergrundfarbe, Hilfekontext (0 = keiner).
// Zentriert wird beim ersten Anzeigen.
void einrichten(QWidget* w, int breiteTwips, int hoeheTwips, const QColor& hintergrund,
                int hilfeKontext);

// F1 öffnet die Hilfe an diesem Kontext; der Kontext steht auch in der Eigenschaft
// "hilfeKontext" des Fensters.
void setzeHilfe(QWidget* w, int kontext);

void zentrieren(QWidget* w);

// Die Grundschrift der Fenster, "MS Sans Serif"; fehlt sie, springt die metrisch ähnliche
// Liberation Sans ein.
QFont schrift(qreal punkt, bool fett = false);
// "Courier New" mit fester Zeichenbreite (sonst Liberation Mono): die Tabellenzeilen tragen
// ihr Layout in Leerzeichen.
QFont festeSchrift(qreal punkt, bool fett = true);
// Ein Knopf mit Namen, Aufschrift, Hinweis und Platz in Bildpunkten.
QPushButton* knopf(QWidget* eltern, const char* name, const QString& text, const QString& tipp,
                   const QRect& ort);
// Ein Rahmen ohne Beschriftung mit Namen, Platz in Bildpunkten und eigener Grundfarbe.
QFrame* rahmen(QWidget* eltern, const char* name, const QRect& ort, const QColor& farbe);
// Färbt die Rollen eines Elements; mit der Rolle Window füllt es seinen Hintergrund selbst.
void faerbe(QWidget* w, const QColor& farbe,
            std::initializer_list<QPalette::ColorRole> rollen = {QPalette::Window, QPalette::Base});

// Färbt ein Auswahlfeld samt aufgeklappter Liste genau in der Farbe. Die Palette allein hellt
// der Stil fast bis Weiß auf; mit eigenem Rand malt Qt die Fläche selbst und den Pfeilknopf
// weiter wie gewohnt.
void faerbeAuswahl(QComboBox* c, const QColor& farbe);

// Zentriert das Fenster, sobald es zum ersten Mal erscheint (für Fenster ohne feste Größe).
void zentrierenBeimAnzeigen(QWidget* w);

// Das Hauptfenster besitzt alle anderen Fenster, damit sein Schließen alles beendet.
void setzeBesitzer(QWidget* haupt);
QWidget* besitzer();

// Das offene Fenster der Klasse W (oder nullptr).
template <class W>
QPointer<W>& offen() {
    static QPointer<W> fenster;
    return fenster;
}

// Zeigt das Fenster der Klasse W: legt es an (schließen verwirft es) oder holt
// das schon offene unverändert nach vorn.
template <class W>
W* zeige() {
    QPointer<W>& f = offen<W>();
    if (!f) {
        f = new W(besitzer());
        // Mit Besitzer wäre es sonst ein Kindelement im Hauptfenster statt eines eigenen Fensters.
        if (!f->isWindow()) f->setWindowFlag(Qt::Window);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
    } else {
        f->setWindowState(f->windowState() & ~Qt::WindowMinimized);
        f->show();
        f->raise();
    }
    f->activateWindow();
    return f;
}

}  // namespace Fenster
