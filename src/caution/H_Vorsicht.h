#pragma once
// Persönliche Vorsicht: zwölf Ankreuzfelder für Lagen, in denen manches Mittel nicht taugt.
// Jede Änderung gilt sofort in allen offenen Fenstern und wird gleich gespeichert.
#include <QWidget>
#include <array>

#include "content/Zusatzdaten.h"

class QCheckBox;
class QLabel;
class QPushButton;

class H_Vorsicht : public QWidget {
  public:
    explicit H_Vorsicht(QWidget* eltern = nullptr);

  private:
    void Ankreuzen(Lage lage, bool an);
    void Abgleichen();
    void Hinweisen(const QString& text);

    std::array<QCheckBox*, LagenAnzahl> Felder{};
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Command1;
};
