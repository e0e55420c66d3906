#pragma once
// Pflanzenbeschreibung zu einer Krankheit: zeigt die in der Auswahl gewählte Pflanze, der
// Schieberegler blättert durch alle Pflanzen dieser Krankheit.
#include <QString>
#include <QtGlobal>
#include <array>

#include "plants/PflanzenBlatt.h"

class QSlider;

class H_Ausgabe : public PflanzenBlatt {
  public:
    explicit H_Ausgabe(QWidget* eltern = nullptr);

    QLabel* Label8;
    QSlider* Slider1;

    qint16 Anzahl = 0;                 // Pflanzen der Krankheit, 1..8
    std::array<qint16, 9> Pflanzen{};  // Stellen 1..8: Pflanzennummer oder 0

    // Text des Hinweises, der beim Ziehen des Reglers die Pflanze unter dem Regler nennt.
    const QString& Ziehhinweis() const { return ziehhinweis; }

  private:
    void Zeigen(int p);
    void Slider1_Change();
    void Slider1_Scroll();

    QString ziehhinweis;
};
