#pragma once
// Sammelhinweise oder Hinweise zum Einfrieren, je nach InfoWahl beim Öffnen.
#include <QWidget>

class QFrame;
class QLabel;
class QListWidget;

class H_Info2 : public QWidget {
  public:
    explicit H_Info2(QWidget* eltern = nullptr);

    // Überschrift und Zeilen ohne Füllblanks, wie sie gedruckt und kopiert werden.
    QStringList Text() const;

  private:
    QFrame* Frame1;
    QLabel* Label1;
    QListWidget* List1;
};
