#pragma once
// Programm-Information: Name, Version, Verweise auf Homepage und E-Mail, Haftungshinweis.
#include <QLabel>
#include <QWidget>

class QPushButton;
class QTabWidget;
class QTextEdit;

class Copy : public QWidget {
  public:
    explicit Copy(QWidget* eltern = nullptr);

    // Anschrift der Autorin; die Verweise öffnen genau diese Ziele.
    static const QString webAdresse;
    static const QString emailAdresse;

  private:
    QTabWidget* SSTab1;
    QPushButton* Command1;
    // Reiter "&Velmor"
    QLabel* Label2;
    QLabel* Label14;
    QLabel* Label13;
    QLabel* Label19;
    QLabel* Label22;
    QLabel* Label23;
    QLabel* Label21;
    QLabel* Label20;
    QLabel* Image1;
    // Reiter "&Hinweis"
    QTextEdit* Text1;

    void Label20_Click();
    void Label23_Click();
};
