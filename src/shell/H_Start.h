#pragma once
// Der Vorspann: zeigt Namen, Leitspruch und Version, solange das Hauptfenster lädt.
#include <QFrame>

class QLabel;

class H_Start : public QFrame {
    Q_OBJECT
  public:
    explicit H_Start(QWidget* eltern = nullptr);

  protected:
    // Tasten und Klicks bewirken nichts; der Vorspann geht mit dem Ende der Pause.
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    QFrame* Frame1;
    QLabel* Image1;
    QLabel* lblProductName;
    QLabel* lblCompanyProduct;
    QLabel* lblVersion;
};
