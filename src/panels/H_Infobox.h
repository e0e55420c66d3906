#pragma once
// Informationstext zu einem von acht Gewürzen; GewuerzWahl wählt beim Öffnen, danach allein
// der Text der Auswahlliste.
#include <QWidget>

class QComboBox;
class QListWidget;

class H_Infobox : public QWidget {
  public:
    explicit H_Infobox(QWidget* eltern = nullptr);

  private:
    // Füllt die Liste mit dem Blatt, dessen Eintrag genau dem Text der Auswahlliste gleicht;
    // gleicht er keinem, bleibt sie leer.
    void GewuerzAusgabe();
    // Überschrift des gezeigten Blatts, leer ohne Blatt.
    QString Blatttitel() const;

    QComboBox* SagInfo;
    QListWidget* InfoAusgabe;
};
