#pragma once
// Das Bild eines Blattfensters: Bildfeld mit zweizeiligem Hinweis darunter; ein Klick zeigt
// das Bild groß in der Bildanzeige, mit dem Pfad und der Überschrift des Fensters.
#include <QObject>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

class Bildkasten : public QObject {
  public:
    // hinweis1/hinweis2: die zwei Zeilen unter dem Bild, zentriert, in der Schrift des Fensters.
    Bildkasten(QWidget* fenster, const QRect& bild, const QRect& zeile1, const QRect& zeile2,
               const QString& hinweis1, const QString& hinweis2, const QString& tipp);

    // Lädt das Bild; fehlt es oder ist es unlesbar, bleibt das Feld leer.
    void zeige(const QString& pfad);
    // Die Überschrift der Bildanzeige.
    void setzeTitel(const QString& titel) { titel_ = titel; }

    const QString& pfad() const { return pfad_; }
    const QString& titel() const { return titel_; }
    // Die Hinweiszeile 1 oder 2 unter dem Bild (für Name und Schrift des Fensters).
    QLabel* hinweis(int nr) const { return hinweise_[nr == 2 ? 1 : 0]; }

    // Foto n im Ordner Foto des Programms: Pflanze n, Nahrungsmittel 100 + n.
    static QString Fotopfad(int n);

  private:
    void klick();

    QWidget* fenster_;
    QLabel* bild_;
    QLabel* hinweise_[2] = {};
    QString pfad_;
    QString titel_;
};
