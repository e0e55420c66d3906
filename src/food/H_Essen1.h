#pragma once
// Nahrungsmittel zu einer Beschwerde: zeigt das in der Auswahl gewählte Nahrungsmittel mit
// gesperrtem Namen als Überschrift; der Schieberegler blättert durch alle Nahrungsmittel dieser
// Beschwerde.
#include <QString>
#include <QtGlobal>
#include <array>

#include "food/NahrungsBlatt.h"

class QLabel;
class QSlider;
class Stufenzeile;

class H_Essen1 : public NahrungsBlatt {
  public:
    explicit H_Essen1(QWidget* eltern = nullptr);

    // Nahrungsmittel der Beschwerde, 0..8.
    qint16 Anzahl() const { return anzahl; }
    // Die Überschrift, wie sie dasteht: der gesperrte Name.
    const QString& AktBildTitel() const { return aktBildTitel; }

  private:
    void Zeigen(int f);
    void Slider1_Change(int stelle);
    QString Ziehhinweis(int stelle) const;

    QLabel* Label4;
    QSlider* Slider1;
    Stufenzeile* Belegzeile;
    qint16 beschwerde = 0;  // beim Laden gewählt, 0 ohne gültige Wahl
    qint16 anzahl = 0;
    std::array<qint16, 9> Nahrung{};  // Stellen 1..8: Nahrungsmittel oder 0
    QString aktBildTitel;
};
