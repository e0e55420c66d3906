#pragma once
// Heilkraft weiterer Nahrungsmittel: 16 Namen, darunter die erforschten Wirkungen des
// gewählten, daneben ein festes Stillleben.
#include <QWidget>
#include <QtGlobal>

class QLabel;
class QListWidget;
class QPushButton;

class H_Mehress : public QWidget {
  public:
    explicit H_Mehress(QWidget* eltern = nullptr);

    // Das gezeigte weitere Nahrungsmittel 1..16.
    qint16 Weitere() const { return weitere; }

  private:
    // Die sieben Zeilen des Nahrungsmittels weitere in List2.
    void Zeigen();
    void List1_Click();

    QListWidget* List1;
    QListWidget* List2;
    QLabel* Image1;
    QPushButton* Command1;
    qint16 weitere = 0;
};
