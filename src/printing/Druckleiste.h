#pragma once
// Die Knopfleiste der Textfenster: Kopieren, Drucken und Schließen. Die Knöpfe tragen die
// Namen, Aufschriften und Hinweise des jeweiligen Fensters; Kopieren und Drucken nehmen den
// Text, den das Fenster gerade zeigt.
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QPushButton;
class QWidget;

namespace Druckleiste {

struct Knopf {
    const char* name;
    QString text;
    QString tipp;
    QRect ort;
};

struct Knoepfe {
    QPushButton* kopieren = nullptr;
    QPushButton* drucken = nullptr;
    QPushButton* schliessen = nullptr;
};

// Legt die Knöpfe an; ein Knopf ohne Namen entfällt. Schließen schließt das Fenster. Ist der
// Text leer, tun Kopieren und Drucken nichts.
Knoepfe anlegen(QWidget* fenster, const Knopf& kopieren, const Knopf& drucken,
                const Knopf& schliessen, std::function<QStringList()> text);

// Die übliche Leiste: "&Clipboard" (Clip), "&Drucken" (Drucken), "&Schließen" (Command1).
Knoepfe standard(QWidget* fenster, const QRect& kopieren, const QRect& drucken,
                 const QRect& schliessen, std::function<QStringList()> text);

}  // namespace Druckleiste
