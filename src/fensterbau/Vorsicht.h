#pragma once
// Persönliche Vorsicht: welche Lagen (Schwangerschaft, Pille …) der Leser angekreuzt hat, und
// was daraus für Pflanzen und Nahrungsmittel folgt. Listen tragen bei jedem betroffenen Eintrag
// ein Warnzeichen mit den Gründen als Hinweis, Blätter einen Warnknopf. Die Wahl liegt in
// AppPfad + "Vorsicht.txt" und wird erst beim ersten Gebrauch gelesen, nie beim Start.
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "content/Zusatzdaten.h"

class QComboBox;
class QIcon;
class QListWidget;
class QListWidgetItem;

class Vorsicht : public QObject {
    Q_OBJECT
  public:
    // Die eine Instanz; liest die Datei beim ersten Aufruf.
    static Vorsicht& instanz();
    // Für Tests: vergisst Wahl und Hinweis; die Datei wird beim nächsten Gebrauch neu gelesen.
    static void zuruecksetzen();

    // Dateiname der Wahl.
    static QString datei();
    // Die erste Zeile der Datei, sie nennt das Format.
    static const char* kopfzeile();

    bool an(Lage lage) const { return maske_ & bit(lage); }
    bool irgendeine() const { return maske_ != 0; }
    quint16 maske() const { return maske_; }
    // Ändert die Wahl, speichert sie sofort und meldet es allen Fenstern.
    void setze(Lage lage, bool an);

    // Liest die Datei neu; beschädigt oder unlesbar heißt: nichts angekreuzt, Hinweis().
    void laden();
    // Schreibt die Wahl atomar; misslingt es, nennt Fehler() den Grund.
    bool speichern();
    // Satz für den Benutzer nach einer beschädigten Datei, sonst leer.
    const QString& hinweis() const { return hinweis_; }
    // Gibt den Hinweis einmal heraus und vergisst ihn.
    QString hinweisNehmen();
    const QString& fehler() const { return fehler_; }

    // Die Lagen, die gerade angekreuzt sind, mit ihren Aufschriften.
    QStringList angekreuzt() const;
    // Aufschrift des Ankreuzfelds einer Lage.
    static QString aufschrift(Lage lage);

    // Die Gründe zum Eintrag nummer (1-basiert) der Liste unter den angekreuzten Lagen, jeder
    // Satz einmal; leer, wenn nichts zutrifft.
    QStringList gruende(Liste liste, int nummer) const;
    // Die Gründe als Hinweistext, einer je Zeile.
    QString tipp(Liste liste, int nummer) const;

    // Markiert die Zeilen: Zeile i des Namensfelds ist Eintrag i + 1 der Liste.
    void markiere(QComboBox* feld, Liste liste) const;
    // Markiert die Zeilen einer Namensliste; die Nummer ergibt sich aus dem Namen.
    void markiere(QListWidget* namen, Liste liste) const;
    // Markiert eine Zeile, deren Nummer bekannt ist.
    void markiere(QListWidgetItem* zeile, Liste liste, int nummer) const;

    // Markiert jetzt und nach jeder Änderung der Wahl; eine Liste auch nach jedem Füllen.
    static void begleite(QComboBox* feld, Liste liste);
    static void begleite(QListWidget* namen, Liste liste);

    // Das Warnzeichen der Listen.
    static const QIcon& warnzeichen();

  signals:
    void geaendert();

  private:
    Vorsicht() = default;
    static quint16 bit(Lage lage) { return quint16(1u << int(lage)); }
    void tippsBerechnen();

    quint16 maske_ = 0;
    QString hinweis_;
    QString fehler_;
};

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
