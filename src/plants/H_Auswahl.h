#pragma once
// Auswahl der Heilkräuter: links die Krankheiten, rechts die Pflanzen, die dabei helfen.
// Die Wahl einer Pflanze öffnet ihre Beschreibung (H_Ausgabe).
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class H_Auswahl : public QWidget {
  public:
    explicit H_Auswahl(QWidget* eltern = nullptr);

  private:
    QLabel* Label1;
    QLabel* Label2;
    QListWidget* List1;
    QListWidget* List2;
    QPushButton* Command1;

    static QStringList List1_Click(int wahl);
    static void StufeZeigen(QListWidgetItem* zeile, int krankheit, int stelle);
    static void List2_Click(int wahl);
};
