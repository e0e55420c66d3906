#pragma once
// Das Blatt eines Nahrungsmittels: oben ein farbiger Streifen, links die Zeilen 2 bis 45 seines
// Satzes, rechts das Bild mit Hinweis und die Knöpfe untereinander. H_Essen blättert mit dem
// Namensfeld im Streifen, H_Essen1 mit dem Schieberegler durch die Nahrungsmittel einer
// Beschwerde.
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "fensterbau/Fenster.h"

class Bildkasten;
class Warnknopf;
class QFrame;
class QListWidget;

class NahrungsBlatt : public QWidget {
  public:
    // Pfad des gezeigten Bildes.
    const QString& AktBildPfad() const;

    // Der Text zum Drucken und Kopieren: der Name des Nahrungsmittels, dann die Zeilen der
    // Liste ohne die Füllzeichen am Ende.
    QStringList Blatttext() const;

  protected:
    // Wo die Teile eines Blattes liegen (Twips).
    struct Masse {
        QRect streifen;
        QRect liste;
        QRect bild;
        int hinweisOben;  // erste Hinweiszeile unter dem Bild
        int knopfLinks;
        QString bildTipp;
        bool knopfTipps;
    };
    NahrungsBlatt(QWidget* eltern, const Fenster::Art& art, const Masse& m);

    // Streifen oben (Frame1), Grund #FFC0C0.
    QFrame* Frame1;

    // Zeilen 2 bis 45 des Satzes f in die Liste, Bild f laden. name: der Name für Druck und
    // Kopie, titel: die Überschrift der Bildanzeige.
    void SatzZeigen(int f, const QString& name, const QString& titel);

  private:
    QListWidget* List1;
    Bildkasten* Bild;
    Warnknopf* Warnung;
    QString name_;
};
