#pragma once
// Jahres-Sammelkalender: 52 Heilpflanzen mit Fundort, Pflanzenteil und Erntezeit.
#include <QWidget>

class QFrame;
class QLabel;
class QListWidget;

class H_Kalender : public QWidget {
  public:
    explicit H_Kalender(QWidget* eltern = nullptr);

    // Überschrift, Spaltenkopf und Zeilen ohne Füllblanks, wie sie gedruckt und kopiert werden.
    QStringList Text() const;

    // Der Spaltenkopf über der Liste; seine Leerzeichen sind so breit, dass die Wörter über den
    // Spalten stehen.
    static const QString Kopf;
    // Derselbe Kopf für den Ausdruck in fester Zeichenbreite, genau über den Spalten.
    static const QString Druckkopf;

  private:
    QFrame* Shape1;
    QLabel* Label1;
    QListWidget* List2;
};
