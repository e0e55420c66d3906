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

class QFrame;
class QListWidget;
class QPushButton;

class PflanzenBlatt : public QWidget {
  public:
    // Mit Schieberegler (H_Ausgabe) sind die Knöpfe schmaler und der Bildhinweis kürzer.
    PflanzenBlatt(QWidget* eltern, bool mitSchieber);

    std::array<QLabel*, 15> Zeile{};  // 1..14, Zeile[0] bleibt leer
    QListWidget* List1;
    QLabel* Image1;
    QLabel* Bildhinweis1;
    QLabel* Bildhinweis2;
    QPushButton* Clip;
    QPushButton* Drucken;
    QPushButton* Command1;

    QString AktBildPfad;
    QString AktBildTitel;

    // Der Text des gezeigten Blatts zum Drucken und Kopieren: Name, die Rasterzeilen mit
    // ihrer Überschrift, eine Leerzeile, dann die Beschreibung.
    QStringList Blatttext() const;

    // Pfad des Bildes zu Pflanze n im Ordner Foto des Programms.
    static QString Bildpfad(int n);

  protected:
    // Datenrahmen der ersten Rasterzeile; dort liegt Combo1 bzw. Label8.
    QFrame* Namensrahmen = nullptr;
    // Platz des Schiebereglers in der Knopfleiste.
    static QRect Schieberplatz();

    // Zeilen 2 bis 60 des Satzes p in Raster und Liste, Bild p laden, AktBildPfad setzen.
    void SatzZeigen(int p);

  private:
    void Image1_Click();
    void Drucken_Click();
    void Clip_Click();
    void BildLaden(const QString& pfad);
};
