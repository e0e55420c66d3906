/*
 * Window for further foods: a left list of names with a fixed picture beside it, and below, a list
 * of effects for the selected name. `List1_Click` turns the selection into the 1-based index
 * `weitere`, and `Zeigen` rebuilds List2 from the R cells of that entry. The constructor shows
 * entry 1 before anything is selected.
 */
#include "food/H_Mehress.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include "content/Kodierung.h"
#include "content/Tabellen.h"
#include "fensterbau/Blattteile.h"
#include "fensterbau/Fenster.h"

namespace {

// Farbiger Kasten mit einer gesperrt geschriebenen Überschrift.
void kasten(QWidget* eltern, const char* rahmen, const char* name, const QString& text,
            const QRect& ort, QRgb farbe) {
    QFrame* f = Fenster::rahmen(eltern, rahmen, ort, QColor(farbe));
    auto* l = new QLabel(text, f);
    l->setObjectName(QLatin1String(name));
    // The label is inset by px(150) on each side, so it is px(300) narrower than the frame and
    // spans its full height.
    l->setGeometry(Fenster::px(150), 0, ort.width() - Fenster::px(300), ort.height());
    l->setFont(Fenster::schrift(13.5, true));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

H_Mehress::H_Mehress(QWidget* eltern) : QWidget(eltern) {
    Fenster::aufbauen(this, {"H_Mehress", QStringLiteral("Heilkraft weiterer Nahrungsmittel"), 9105,
                             7020, Fenster::grau, 52});

    kasten(this, "Frame1", "Label1", QStringLiteral("N a h r u n g s m i t t e l:"),
           Fenster::rechteck(60, 90, 6015, 675), 0xC0FFC0);
    List1 = Blattteile::wahlliste(this, "List1", Fenster::rechteck(90, 840, 5970, 2700), 14.25,
                                  QColor(0xC0, 0xFF, 0xFF), QStringLiteral("wählen Sie hier aus"));

    // Ein festes Bild ohne Klick.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Fenster::rechteck(6210, 90, 2760, 3450));
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setScaledContents(true);
    // Loaded from the Qt resource file. The label stretches it to fill its rectangle.
    Image1->setPixmap(QPixmap(QStringLiteral(":/bilder/stillleben.jpg")));

    kasten(this, "Frame2", "Label2", QStringLiteral("e r f o r s c h t e    W i r k u n g e n:"),
           Fenster::rechteck(90, 3630, 8865, 765), 0xFFC0C0);
    List2 = Blattteile::wahlliste(this, "List2", Fenster::rechteck(90, 4470, 8880, 1950), 12,
                                  QColor(0xFF, 0xE0, 0xC0), QString());
    // The effects are for reading only, so rows cannot be selected.
    List2->setSelectionMode(QAbstractItemView::NoSelection);

    Command1 = Fenster::knopf(this, "Command1", QStringLiteral("&Schließen"),
                              QStringLiteral("hier schließen Sie das Fenster"),
                              Fenster::rechteck(7155, 6510, 1815, 405));
    // Closing only closes this window; nothing is saved.
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { List1_Click(); });
    // Added in table order with a leading space, so row k − 1 is entry k.
    for (int k = 1; k <= WeitereNahrungNamen.Groesse; ++k)
        List1->addItem(QLatin1Char(' ') + WeitereNahrungNamen(k));
    // Zu Beginn stehen die Wirkungen des ersten da, ohne dass ein Name markiert ist.
    weitere = 1;
    // `Zeigen` is called directly, because no selection signal fires while nothing is selected.
    Zeigen();
}

void H_Mehress::List1_Click() {
    // A result of 0 is ignored, so clearing the selection keeps the current effects.
    const int wahl = Blattteile::gewaehlt(List1);
    if (wahl == 0) return;
    weitere = qint16(wahl);
    Zeigen();
}

void H_Mehress::Zeigen() {
    // R is the number of cells per entry. Cell j of entry `weitere` is located by `SatzZelle`.
    constexpr int R = Satzlaenge::WeitereNahrung;
    // Cleared first, so a new choice replaces the rows instead of adding to them.
    List2->clear();
    // Jede Zeile nur so hoch wie die Schrift: so passen alle sieben ohne Bildlaufleiste.
    const QSize zeile(List2->fontMetrics().averageCharWidth() * 58, List2->fontMetrics().height());
    for (int j = 1; j <= R; ++j) {
        auto* eintrag =
            new QListWidgetItem(QLatin1Char(' ') + WeitereNahrungText(SatzZelle(weitere, j, R)));
        eintrag->setSizeHint(zeile);
        List2->addItem(eintrag);
    }
}
