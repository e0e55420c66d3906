#pragma once
// Der Steckbrief einer Heilpflanze: Raster mit Name, lateinischem Namen, Volksnamen,
// Inhaltsstoffen, Pflanzenteilen, Blüte- und Erntezeit, darunter Bild und Beschreibung.
// H_Alpha und H_Ausgabe zeigen dasselbe Blatt; sie unterscheiden sich nur in der ersten
// Rasterzeile und der Knopfleiste.
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>

class Bildkasten;
class Warnknopf;
class QFrame;
class QListWidget;

class PflanzenBlatt : public QWidget {
  public:
    // Mit Schieberegler (H_Ausgabe) sind die Knöpfe schmaler und der Bildhinweis kürzer.
    PflanzenBlatt(QWidget* eltern, const char* name, bool mitSchieber);

    // Pfad und Überschrift des gezeigten Bildes, wie die Bildanzeige sie bekommt.
    const QString& AktBildPfad() const;
    const QString& AktBildTitel() const;

    // Der Text des gezeigten Blatts zum Drucken und Kopieren: Name, die Rasterzeilen mit
    // ihrer Überschrift, eine Leerzeile, dann die Beschreibung.
    QStringList Blatttext() const;

  protected:
    // Datenrahmen der ersten Rasterzeile; dort liegt Combo1 bzw. Label8.
    QFrame* Namensrahmen = nullptr;
    // Platz des Schiebereglers in der Knopfleiste.
    static QRect Schieberplatz();

    // Zeilen 2 bis 60 des Satzes p in Raster und Liste, Bild p laden; titel wird die
    // Überschrift der Bildanzeige.
    void SatzZeigen(int p, const QString& titel);

  private:
    std::array<QLabel*, 15> Zeile{};  // 1..14, Zeile[0] bleibt leer
    QListWidget* List1;
    Bildkasten* Bild;
    Warnknopf* Warnung;
};
