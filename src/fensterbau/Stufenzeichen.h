#pragma once
// Das Zeichen der Belegstufe in den Listen der Auswahlfenster: drei, zwei oder ein Punkt in einer
// kleinen Marke am rechten Rand (Monographie, Studien, Erfahrung), ein rotes Verbotszeichen und
// grau durchgestrichener Name bei abgeraten. Text und Symbol der Zeile bleiben unberührt; das
// Symbol trägt die persönliche Vorsicht. Der Hinweis der Zeile nennt zuerst die Stufe, darunter
// den eigenen Hinweis der Zeile.
#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <Qt>
#include <optional>

#include "content/Zusatzdaten.h"

class QAbstractItemView;
class QListWidgetItem;
class QModelIndex;

namespace Stufenzeichen {

// Wo die Zeile ihre Stufe (int) und den Satz dazu trägt.
inline constexpr int StufeRolle = Qt::UserRole + 0x51;
inline constexpr int SatzRolle = Qt::UserRole + 0x52;

// Gibt der Zeile ihre Stufe und den Satz für den Hinweis.
void setze(QListWidgetItem* zeile, Belegstufe stufe, const QString& satz);

// Zeichnet von nun an die Stufe jeder Zeile, die eine trägt, und zeigt ihren Hinweis.
void zeichne(QAbstractItemView* liste);

// Der Hinweis der Zeile: der Satz der Stufe, darunter ihr eigener Hinweis (die persönliche
// Vorsicht); ohne Stufe nur der eigene.
QString hinweis(const QModelIndex& zeile);

// Die Farbe einer Stufe (Punkte, Rand; bei abgeraten das Verbotszeichen).
QColor farbe(Belegstufe stufe);
// Das Zeichen allein, so hoch wie angegeben (für Legende und Hilfe).
QPixmap bild(Belegstufe stufe, int hoehe);

// Eine Zeile unter den Listen, die die vier Zeichen erklärt.
QWidget* legende(QWidget* eltern, const char* name, const QRect& ort);

}  // namespace Stufenzeichen

// Die Stufe des gezeigten Blatts in einer Zeile: "Belegstufe:", das Zeichen und der Name der
// Stufe (reicht der Platz nicht, ohne "Belegstufe:"); der Satz dazu steht im Hinweis. Ohne
// Stufe bleibt die Zeile leer.
class Stufenzeile : public QWidget {
    Q_OBJECT
  public:
    Stufenzeile(QWidget* eltern, const char* name, const QRect& ort);
    void zeige(std::optional<Belegstufe> stufe, const QString& satz);
    // Was die Zeile sagt, etwa "Belegstufe: Monographie"; leer ohne Stufe.
    QString text() const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    std::optional<Belegstufe> stufe_;
};
