#pragma once
// Suchen: ein Textfeld, darunter alle Treffer aus Pflanzen, Nahrung, Krankheiten, Beschwerden,
// seelischen Ursachen, Drogenkunde, Gewürzen, Hinweisen, Kalendern und eigenen Einträgen.
// Gesucht wird schon beim Tippen; Eingabetaste oder Doppelklick öffnen den Treffer.
#include <QList>
#include <QWidget>
#include <atomic>
#include <memory>

#include "search/Suchindex.h"
#include "search/Suchquellen.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QThread;

class H_Suche : public QWidget {
  public:
    explicit H_Suche(QWidget* eltern = nullptr);
    ~H_Suche() override;

    // Eine kleine Datei der eigenen Einträge wird sofort gelesen, eine größere im Hintergrund:
    // das Fenster bleibt bedienbar, die eigenen Treffer kommen dazu, sobald sie gelesen sind.
    static constexpr qint64 SofortBis = 1 << 20;
    // Wahr, solange die eigenen Einträge im Hintergrund gelesen werden.
    bool liestNoch() const { return leser_ != nullptr; }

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
    // Liest die eigenen Einträge neu, wenn sich ihre Datei geändert hat; wahr, wenn der Index
    // schon jetzt neu ist.
    bool eigeneAuffrischen();
    void leserAnhalten();
    void eigeneUebernehmen(std::shared_ptr<Suche::Suchindex> ix, int runde);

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
    QThread* leser_ = nullptr;
    std::shared_ptr<std::atomic<bool>> abbruch_;
    int runde_ = 0;
};
