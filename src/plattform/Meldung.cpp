#include "plattform/Meldung.h"

#include "plattform/Testmodus.h"

namespace Meldung {

Testdoppel& test() {
    static Testdoppel t;
    return t;
}

QString titel(Art art) {
    switch (art) {
        case Art::Hinweis:
            return QStringLiteral("Velmor-Hinweis");
        case Art::Fehler:
            return QStringLiteral("Velmor-Fehlermeldung");
        case Art::Frage:
            return QStringLiteral("Sicherheitsabfrage");
    }
    return {};
}

QMessageBox::StandardButton zeige(QWidget* eltern, Art art, const QString& text,
                                  QMessageBox::StandardButtons knoepfe,
                                  QMessageBox::StandardButton vorgabe) {
    const QMessageBox::Icon symbol = art == Art::Hinweis  ? QMessageBox::Information
                                     : art == Art::Fehler ? QMessageBox::Critical
                                                          : QMessageBox::Question;
    return zeige(eltern, art, text, knoepfe, vorgabe, symbol);
}

QMessageBox::StandardButton zeige(QWidget* eltern, Art art, const QString& text,
                                  QMessageBox::StandardButtons knoepfe,
                                  QMessageBox::StandardButton vorgabe, QMessageBox::Icon symbol) {
    Testdoppel& t = test();
    if (Testmodus::an()) {
        t.gezeigt.append({art, titel(art), text});
        if (!t.antworten.isEmpty()) return t.antworten.takeFirst();
        // Eine Wahl zwischen mehreren Knöpfen braucht eine vorgemerkte Antwort.
        if (knoepfe != QMessageBox::Ok && knoepfe != QMessageBox::NoButton)
            Testmodus::fehlendeAntwort(QStringLiteral("die Meldung „%1“").arg(text));
        if (vorgabe != QMessageBox::NoButton) return vorgabe;
        for (int b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1)
            if (knoepfe & b) return QMessageBox::StandardButton(b);
        return QMessageBox::NoButton;
    }
    QMessageBox box(symbol, titel(art), text, knoepfe, eltern);
    if (vorgabe != QMessageBox::NoButton) box.setDefaultButton(vorgabe);
    return QMessageBox::StandardButton(box.exec());
}

}  // namespace Meldung
