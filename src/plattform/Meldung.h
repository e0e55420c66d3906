#pragma once
// Meldungsfenster mit den drei Titeln des Programms. Tests stellen Antworten
// vorab ein, statt ein Fenster warten zu lassen.
#include <QList>
#include <QMessageBox>
#include <QString>

namespace Meldung {

enum class Art { Hinweis, Fehler, Frage };

// "Velmor-Hinweis", "Velmor-Fehlermeldung", "Sicherheitsabfrage"
QString titel(Art art);

QMessageBox::StandardButton zeige(QWidget* eltern, Art art, const QString& text,
                                  QMessageBox::StandardButtons knoepfe = QMessageBox::Ok,
                                  QMessageBox::StandardButton vorgabe = QMessageBox::NoButton);

// Wie oben, aber mit eigenem Symbol (NoIcon für ein Fenster ohne Symbol).
QMessageBox::StandardButton zeige(QWidget* eltern, Art art, const QString& text,
                                  QMessageBox::StandardButtons knoepfe,
                                  QMessageBox::StandardButton vorgabe, QMessageBox::Icon symbol);

struct Gezeigt {
    Art art;
    QString titel;
    QString text;
};

// Testdoppel: im Testbetrieb erscheint kein Fenster; die vorgemerkten Antworten werden der
// Reihe nach zurückgegeben. Eine Meldung mit mehr als "OK" ohne vorgemerkte Antwort ist ein
// Fehler des Tests (zurück kommt dann die Vorgabe, sonst der erste Knopf).
struct Testdoppel {
    QList<QMessageBox::StandardButton> antworten;
    QList<Gezeigt> gezeigt;
};
Testdoppel& test();

}  // namespace Meldung
