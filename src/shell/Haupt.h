#pragma once
// Das Hauptfenster: Menüleiste, Symbolleiste, Statusleiste und das Zitat.
// Von hier aus öffnet der Benutzer jedes Themenfenster.
#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;

class Haupt : public QMainWindow {
    Q_OBJECT
  public:
    // vorspann = false lässt Vorspann und Pause aus (Tests, Messungen).
    explicit Haupt(bool vorspann = true);
    ~Haupt() override;

    // Der Knopf (oder die Lücke) an Position index, 1..25, der Symbolleiste.
    QWidget* knopf(int index) const;

    // "&Programm-Ende": sofort beenden; nur ungesicherte eigene Einträge fragen vorher.
    void Beenden();

    // Datum und Uhrzeit der Statusleiste auf den Stand bringen.
    void StatusAktualisieren();

  protected:
    void closeEvent(QCloseEvent* e) override;
    QMenu* createPopupMenu() override;

  private:
    void Form_Load();
    // Menüleiste und Symbolleiste aus der Befehlstafel.
    void leistenAnlegen();
    void statusleisteAnlegen();
    void zitatAnlegen();
    // Persönliche Vorsicht: erst nach dem Start lesen, dann in der Statusleiste zeigen.
    void vorsichtAnbinden();
    void vorsichtZeigen();

    QToolBar* Toolbar2;
    QStatusBar* StatusBar1;
    QLabel *Panel1, *Panel2, *Panel3;
    QLabel* VorsichtAn;
    QLabel* Label1;
    QLabel* Label4;
    QTimer* uhr_;
    QList<QWidget*> knoepfe_;
};
