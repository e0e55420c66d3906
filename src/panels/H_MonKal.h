#pragma once
// Monats-Sammelkalender: die Pflanzen eines Monats, gewählt mit zwölf Bildknöpfen; öffnet
// immer mit dem Januar.
#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QListWidget;
class QToolButton;

class H_MonKal : public QWidget {
  public:
    explicit H_MonKal(QWidget* eltern = nullptr);

    // Der gezeigte Monat 1..12.
    int Monat() const { return monat; }

    // Überschrift, Spaltenkopf und Zeilen ohne Füllblanks, wie sie gedruckt und kopiert werden.
    QStringList Text() const;

    static const QString Kopf;
    // Derselbe Kopf für den Ausdruck in fester Zeichenbreite, genau über den Spalten.
    static const QString Druckkopf;

  private:
    // Überschrift und die 30 Zeilen des Monats m.
    void MonatZeigen(int m);

    QFrame* Shape1;
    QFrame* Shape2;
    QFrame* Shape3;
    std::array<QToolButton*, 13> Monatsknopf{};  // 1..12 sind Command2..Command13
    QLabel* Label1;
    QLabel* Label2;
    QListWidget* List1;
    int monat = 0;
};
