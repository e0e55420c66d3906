#pragma once
// Zeigt ein Bild vergrößert mit Überschrift. Der Öffner setzt vorher BildPfad und
// BildTitel; gelesen werden sie nur beim Laden.
#include <QWidget>

class QLabel;

class Bildshow : public QWidget {
  public:
    explicit Bildshow(QWidget* eltern = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QLabel* Foto;

    void laden();
};
