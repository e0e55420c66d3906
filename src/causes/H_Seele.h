#pragma once
// Mögliche seelische Ursachen: der Text eines Körperbereichs und, Stück für Stück mit dem
// Schieberegler, die Sprichwörter dieses Bereichs.
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QSlider;

class H_Seele : public QWidget {
  public:
    explicit H_Seele(QWidget* eltern = nullptr);

    // Der gezeigte Bereich 1..35, 0 solange im Namensfeld nichts gewählt ist.
    qint16 Bereich() const { return bereich; }

    // Was Drucken und Kopieren ausgeben: Name des Bereichs, sein Text ohne den Einzug der
    // Liste, dann das gezeigte Sprichwort.
    QStringList Seitentext() const;

  private:
    void Combo1_Click();
    void Ausgabe();
    void Sprichwort();

    QComboBox* Combo1;
    QListWidget* List1;
    QLabel* SW;
    QSlider* Slider1;
    qint16 bereich = 0;
    QString gezeigterName;
};
