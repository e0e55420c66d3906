#pragma once
// Das Erfassungsfenster eines eigenen Eintrags: Überschrift, Text und Bild. Es liest beim
// Öffnen EintragTitel, EintragText und EintragBild und hinterlässt sein Ergebnis in
// EintragOk (-1 übernommen, 0 abgebrochen) und den Eintrag-Werten.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class H_Eigene2 : public QDialog {
  public:
    explicit H_Eigene2(QWidget* eltern = nullptr);

    // Ersetzt gerade Anführungszeichen durch „ (am Wortanfang) oder “ (sonst).
    static QString Anfuehrungszeichen(const QString& text);

    // Setzt den Text eines Textfelds und wählt dafür den Umbruch: gewöhnlicher Text bricht an
    // Wortgrenzen, ein Text mit sehr langen Stücken ohne Leerraum überall (an Wortgrenzen
    // bräuchte Qt dafür quadratische Zeit: 1 MB ohne Leerzeichen hielte das Fenster minutenlang
    // fest).
    static void TextSetzen(QPlainTextEdit* feld, const QString& text);
    // Ob ein Text Stücke ohne Umbruchstelle hat, die den Umbruch überall brauchen.
    static bool LangeStuecke(QStringView text);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void Image1_Click();
    void Command1_Click();
    void Command4_Click();

    QLineEdit* Text1;
    QPlainTextEdit* Text2;
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Command4;
    QPushButton* Command1;

    // Die Werte beim Öffnen: was der Benutzer nicht ändert, geht Byte für Byte zurück.
    QString bisherTitel_;
    QString bisherText_;
    QString gezeigterTitel_;  // wie das Feld den bisherigen Titel nach dem Laden hält
};
