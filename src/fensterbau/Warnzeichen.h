#pragma once
// Was die persönliche Vorsicht in den Fenstern zeigt: Listen tragen bei jedem betroffenen
// Eintrag ein Warnzeichen mit den Gründen als Hinweis, Blätter einen Warnknopf. Was gilt,
// weiß das Modell (modell/Vorsicht.h); hier wird nur gemalt.
#include <QPushButton>
#include <QStringList>

#include "modell/Vorsicht.h"

class QComboBox;
class QIcon;
class QListWidget;
class QListWidgetItem;

namespace Warnzeichen {

// Markiert die Zeilen: Zeile i des Namensfelds ist Eintrag i + 1 der Liste.
void markiere(QComboBox* feld, Liste liste);
// Markiert die Zeilen einer Namensliste; die Nummer ergibt sich aus dem Namen.
void markiere(QListWidget* namen, Liste liste);
// Markiert eine Zeile, deren Nummer bekannt ist.
void markiere(QListWidgetItem* zeile, Liste liste, int nummer);

// Markiert jetzt und nach jeder Änderung der Wahl; eine Liste auch nach jedem Füllen.
void begleite(QComboBox* feld, Liste liste);
void begleite(QListWidget* namen, Liste liste);

// Das Warnzeichen der Listen.
const QIcon& zeichen();

}  // namespace Warnzeichen

// Der Warnknopf eines Blatts: nur sichtbar, wenn das gezeigte Blatt unter der Wahl etwas zu
// bedenken hat; zeigt die Gründe gekürzt, ganz im Hinweis und nach einem Klick in einer Meldung.
class Warnknopf : public QPushButton {
  public:
    Warnknopf(QWidget* eltern, const QRect& ort, Liste liste);
    // Das Blatt zeigt jetzt den Eintrag nummer.
    void zeige(int nummer);
    const QStringList& gruende() const { return gruende_; }

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    void auffrischen();
    void beschriften();
    void melden();

    Liste liste_;
    int nummer_ = 0;
    QStringList gruende_;
};
