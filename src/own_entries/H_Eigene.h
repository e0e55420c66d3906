#pragma once
// Die eigenen Einträge: blättern, hinzufügen, ändern, löschen, drucken, kopieren.
// Gespeichert wird bei "&Schließen"; wer ungesicherte Änderungen anders verlassen will,
// wird gefragt. Hat ein anderes Velmor die Einträge offen, zeigt das Fenster sie nur zum
// Lesen, ohne die Knöpfe zum Ändern.
#include <QPixmap>
#include <QWidget>

#include "own_entries/EigeneDatenbank.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class H_Eigene : public QWidget {
  public:
    explicit H_Eigene(QWidget* eltern = nullptr);

    EigeneDatenbank Daten;
    QString AktBildPfad;
    QString AktBildTitel;
    QString AltBild;
    QString BildName;

    void Combo1_Click();
    void Image1_Click();
    void Command4_Click();  // &Hinzufügen
    void Command8_Click();  // &Ändern
    void Command6_Click();  // &Löschen
    void Command7_Click();  // &komplette Datenbank löschen
    void Command1_Click();  // &Schließen

    void EintragZeigen(int k);
    void LeerZeigen();
    void Freigeben();

    // true, wenn seit dem Laden oder Speichern etwas geändert wurde.
    bool Geaendert() const { return geaendert_; }
    // Vor dem Programmende: fragt bei ungesicherten Änderungen, ob gespeichert werden soll.
    // false heißt: der Benutzer will bleiben (Abbrechen, oder das Speichern misslang).
    bool BeendenErlaubt();

  protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    QComboBox* Combo1;
    QPlainTextEdit* Text2;
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QGroupBox* Frame1;
    QPushButton* Command4;
    QPushButton* Command8;
    QPushButton* Command6;
    QPushButton* Command7;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command1;

    void laden();
    void waehle(int k);
    void listeNeu();
    bool speichern();
    QStringList aktuellerEintrag() const;
    QString bildUebernehmen(const QString& gewaehlt, const QString& bisher);

    int aktuell_ = 0;
    bool geaendert_ = false;
};
