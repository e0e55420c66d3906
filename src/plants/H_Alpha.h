#pragma once
// Pflanzenbeschreibung: blättert mit dem Namensfeld alphabetisch durch alle sechzig Pflanzen.
#include <QtGlobal>

#include "plants/PflanzenBlatt.h"

class QComboBox;

class H_Alpha : public PflanzenBlatt {
  public:
    explicit H_Alpha(QWidget* eltern = nullptr);

    // Die gezeigte Pflanze 1..60, 0 solange nichts gewählt ist.
    qint16 Nummer() const { return nummer; }

  private:
    // Zeigt die Pflanze nummer.
    void Anzeige();
    void Combo1_Click();

    QComboBox* Combo1;
    qint16 nummer = 0;
};
