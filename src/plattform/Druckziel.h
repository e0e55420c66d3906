#pragma once
// Wohin ein Ausdruck geht: auf einen Drucker (oder eine PDF-Datei) oder, in Tests, in eine
// Aufzeichnung. Ein Ausdruck ist eine Folge von Zeilen von oben nach unten.
#include <QFont>
#include <QList>
#include <QPainter>
#include <QString>

class QPrinter;

class Druckziel {
  public:
    virtual ~Druckziel() = default;
    // Beginnt ein Dokument; false, wenn das Ziel nicht bereit ist.
    virtual bool beginne() = 0;
    // festeBreite: Schrift mit fester Zeichenbreite, damit die Leerzeichen der Zeilen ihre
    // Ausrichtung behalten; sonst die Grundschrift des Druckers.
    virtual void schrift(bool fett, int punkt, bool festeBreite) = 0;
    // spalte zählt ab 1; eine Spalte ist die mittlere Zeichenbreite der aktuellen Schrift.
    virtual void zeile(const QString& text, int spalte = 1) = 0;
    // Schließt das Dokument ab und übergibt es; false, wenn das nicht gelang.
    virtual bool beende() = 0;
};

// Eine gedruckte Zeile mit der Schrift, in der sie gedruckt wurde.
struct DruckZeile {
    QString text;
    int punkt = 10;
    bool fett = false;
    bool festeBreite = false;
    int spalte = 1;
};

// Hält jede Zeile fest, statt sie zu drucken.
class Aufzeichnung : public Druckziel {
  public:
    bool beginne() override;
    void schrift(bool fett, int punkt, bool festeBreite) override;
    void zeile(const QString& text, int spalte = 1) override;
    bool beende() override;

    QList<DruckZeile> zeilen;
    int begonnen = 0;
    int beendet = 0;

  private:
    int punkt_ = 10;
    bool fett_ = false;
    bool festeBreite_ = false;
};

// Zeichnet auf einen QPrinter: Zeilen ab dem linken Rand, neue Seite, wenn die Seite voll ist;
// zu lange Zeilen werden an Wortgrenzen umbrochen und in derselben Spalte fortgesetzt.
class DruckerZiel : public Druckziel {
  public:
    explicit DruckerZiel(QPrinter& drucker);
    ~DruckerZiel() override;
    bool beginne() override;
    void schrift(bool fett, int punkt, bool festeBreite) override;
    void zeile(const QString& text, int spalte = 1) override;
    bool beende() override;

    int seiten() const { return seiten_; }

  private:
    void neueZeile(const QString& text, qreal x);

    QPrinter& drucker_;
    QPainter maler_;
    qreal y_ = 0;
    int seiten_ = 0;
    bool ok_ = true;
};
