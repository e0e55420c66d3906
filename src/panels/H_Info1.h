#pragma once
// Heilwirkung von Gewürzen: die Wirkungen mit den Gewürzen und Kräutern, die sie haben;
// wird einmal beim Öffnen gefüllt.
#include <QWidget>

class QListWidget;

class H_Info1 : public QWidget {
  public:
    explicit H_Info1(QWidget* eltern = nullptr);

  private:
    QListWidget* List1;
};
