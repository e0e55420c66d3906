#pragma once
// Pflanzenbeschreibung: blättert mit dem Namensfeld alphabetisch durch alle sechzig Pflanzen.
#include <QtGlobal>

#include "plants/PflanzenBlatt.h"

class QComboBox;

class H_Alpha : public PflanzenBlatt {
  public:
    explicit H_Alpha(QWidget* eltern = nullptr);

    QComboBox* Combo1;

    qint16 Nummer = 0;  // gezeigte Pflanze 1..60, 0 solange nichts gewählt ist

    // Zeigt die Pflanze Nummer.
    void Anzeige();

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Combo1_Click();
};
