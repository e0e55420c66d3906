#pragma once
// Wirkung heilender Nahrungsmittel: blättert mit dem Namensfeld durch alle 44 Nahrungsmittel.
#include <QString>
#include <QtGlobal>

#include "food/NahrungsBlatt.h"

class QComboBox;

class H_Essen : public NahrungsBlatt {
  public:
    explicit H_Essen(QWidget* eltern = nullptr);

    // Das gezeigte Nahrungsmittel 1..44, 0 solange nichts gewählt ist.
    qint16 Nummer() const { return nummer; }
    // Überschrift der Bildanzeige: der Name des gezeigten Nahrungsmittels.
    const QString& AktBildTitel() const { return aktBildTitel; }

  private:
    // Zeigt das Nahrungsmittel nummer.
    void Anzeige();
    void Combo1_Click();

    QComboBox* Combo1;
    qint16 nummer = 0;
    QString aktBildTitel;
};
