#pragma once
// Auswahl der Heilnahrung: links die Beschwerden, rechts die Nahrungsmittel, die dabei
// guttun. Die Wahl eines Nahrungsmittels öffnet sein Blatt (H_Essen1).
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class H_Auswahl1 : public QWidget {
  public:
    explicit H_Auswahl1(QWidget* eltern = nullptr);

  private:
    QLabel* Label1;
    QLabel* Label2;
    QListWidget* List1;
    QListWidget* List2;
    QPushButton* Command1;

    static QStringList List1_Click(int wahl);
    static void StufeZeigen(QListWidgetItem* zeile, int beschwerde, int stelle);
    static void NahrungWaehlen(int wahl);
};
