#pragma once
// Pflanzenbeschreibung zu einer Krankheit: zeigt die in der Auswahl gewählte Pflanze, der
// Schieberegler blättert durch alle Pflanzen dieser Krankheit.
#include <QString>
#include <QtGlobal>
#include <array>

#include "plants/PflanzenBlatt.h"

class QSlider;
class Stufenzeile;

class H_Ausgabe : public PflanzenBlatt {
  public:
    explicit H_Ausgabe(QWidget* eltern = nullptr);

    // Pflanzen der gewählten Krankheit, 0..8.
    qint16 Anzahl() const { return anzahl; }

  private:
    void Zeigen(int p);
    void Slider1_Change(int stelle);
    QString Ziehhinweis(int stelle) const;

    QLabel* Label8;
    QSlider* Slider1;
    Stufenzeile* Belegzeile;
    qint16 krankheit = 0;  // beim Laden gewählt, 0 ohne gültige Wahl
    qint16 anzahl = 0;
    std::array<qint16, 9> Pflanzen{};  // Stellen 1..8: Pflanzennummer oder 0
};
