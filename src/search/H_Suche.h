#pragma once
// Suchen: ein Textfeld, darunter alle Treffer aus Pflanzen, Nahrung, Krankheiten, Beschwerden,
// seelischen Ursachen, Drogenkunde, Gewürzen, Hinweisen, Kalendern und eigenen Einträgen.
// Gesucht wird schon beim Tippen; Eingabetaste oder Doppelklick öffnen den Treffer.
#include <QList>
#include <QWidget>

#include "search/Suchindex.h"
#include "search/Suchquellen.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class H_Suche : public QWidget {
  public:
    explicit H_Suche(QWidget* eltern = nullptr);

    // Sucht den Text des Suchfelds und füllt die Trefferliste.
    void Suchen();
    // Öffnet den markierten Treffer in seinem Fenster.
    void Oeffnen();

    // Die Zeile der Trefferliste für einen Fund: "Art: Name – Zeile", die gesuchten Wörter
    // als Marken. Hier entsteht jede Trefferzeile (Art und Nummer kennt der Fund).
    static QListWidgetItem* Trefferzeile(const Suche::Fund& f);
    // Warnzeichen und Gründe der persönlichen Vorsicht an einer Trefferzeile.
    static void vorsichtZeigen(QListWidgetItem* zeile, const Suche::Fund& f);

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    // Liest die eigenen Einträge neu, wenn sich ihre Datei geändert hat.
    bool eigeneAuffrischen();

    QLabel* Label1;
    QLineEdit* Suchtext;
    QListWidget* Treffer;
    QLabel* Hinweis;
    QPushButton* Command2;
    QPushButton* Command1;

    QList<Suche::Fund> funde_;
    Suche::Suchindex eigene_;
    Suche::Dateistand stand_;
    bool gelesen_ = false;
};
