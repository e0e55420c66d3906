#pragma once
// Kleine Drogenkunde: eine der zehn Wirkstoffgruppen, gewählt über DrogenWahl oder die
// Auswahlliste des Fensters.
#include <QWidget>

class QComboBox;
class QListWidget;

class H_Droge : public QWidget {
  public:
    explicit H_Droge(QWidget* eltern = nullptr);

  private:
    // Füllt die Liste mit dem Text der Gruppe DrogenWahl; bei 0 bleibt sie, wie sie ist.
    void Ausgabe();
    void Combo1_Click();

    QComboBox* Combo1;
    QListWidget* List1;
};
