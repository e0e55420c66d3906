#pragma once
// Das programmeigene Hilfefenster: zeigt das Hilfedokument an einem Thema.
#include <QTextBrowser>
#include <QUrl>

class HilfeFenster : public QTextBrowser {
  public:
    explicit HilfeFenster(QWidget* eltern = nullptr);

    // Zeigt das Hilfedokument am Anker "k<kontext>"; 0 zeigt den Anfang.
    void zeigeThema(int kontext);

    // Das zuletzt verlangte Ziel, auch wenn das Dokument fehlt.
    QUrl ziel() const { return verlangt; }

  private:
    void verweisGeklickt(const QUrl& verweis);
    QUrl verlangt;
};
