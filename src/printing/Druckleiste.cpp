#include "printing/Druckleiste.h"

#include <QPushButton>

#include "printing/Druck.h"

namespace Druckleiste {

namespace {
QPushButton* knopf(QWidget* fenster, const Knopf& k) {
    auto* b = new QPushButton(k.text, fenster);
    b->setObjectName(QLatin1String(k.name));
    b->setGeometry(k.ort);
    b->setToolTip(k.tipp);
    return b;
}
}  // namespace

Knoepfe anlegen(QWidget* fenster, const Knopf& kopieren, const Knopf& drucken,
                const Knopf& schliessen, std::function<QStringList()> text) {
    Knoepfe k;
    if (kopieren.name) {
        k.kopieren = knopf(fenster, kopieren);
        QObject::connect(k.kopieren, &QPushButton::clicked, fenster, [text] {
            const QStringList zeilen = text();
            if (!zeilen.isEmpty()) TextKopieren(zeilen);
        });
    }
    if (drucken.name) {
        k.drucken = knopf(fenster, drucken);
        QObject::connect(k.drucken, &QPushButton::clicked, fenster, [fenster, text] {
            const QStringList zeilen = text();
            if (!zeilen.isEmpty()) TextDrucken(zeilen, fenster);
        });
    }
    if (schliessen.name) {
        k.schliessen = knopf(fenster, schliessen);
        QObject::connect(k.schliessen, &QPushButton::clicked, fenster, &QWidget::close);
    }
    return k;
}

Knoepfe standard(QWidget* fenster, const QRect& kopieren, const QRect& drucken,
                 const QRect& schliessen, std::function<QStringList()> text) {
    return anlegen(
        fenster,
        {"Clip", QStringLiteral("&Clipboard"),
         QStringLiteral("Text in die Zwischenablage kopieren"), kopieren},
        {"Drucken", QStringLiteral("&Drucken"), QStringLiteral("Text ausdrucken"), drucken},
        {"Command1", QStringLiteral("&Schließen"), QStringLiteral("Das Fenster schließen"),
         schliessen},
        std::move(text));
}

}  // namespace Druckleiste
