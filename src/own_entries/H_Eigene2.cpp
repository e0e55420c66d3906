#include "own_entries/H_Eigene2.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QValidator>

#include "content/Werte.h"
#include "fensterbau/Bildfeld.h"
#include "fensterbau/Fenster.h"
#include "own_entries/EigeneDatei.h"
#include "own_entries/EigeneDatenbank.h"
#include "own_entries/H_Eigene.h"
#include "plattform/Meldung.h"
#include "plattform/StdDialoge.h"

namespace {

constexpr char16_t anfang = u'\u201E';  // „
constexpr char16_t ende = u'\u201C';    // “

// Ein Anführungszeichen öffnet am Textanfang, nach Leerraum und nach öffnenden Klammern.
bool oeffnet(const QString& text, qsizetype i) {
    if (i == 0) return true;
    const QChar davor = text.at(i - 1);
    return davor.isSpace() || QStringView(u"([{/-\u2013\u201E").contains(davor);
}

// Die Überschrift bekommt ihre Anführungszeichen schon beim Tippen und Einfügen.
class Zeichenpruefer : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& eingabe, int&) const override {
        if (eingabe.contains(QLatin1Char('"'))) eingabe = H_Eigene2::Anfuehrungszeichen(eingabe);
        return Acceptable;
    }
};

// Das Textfeld ersetzt gerade Anführungszeichen beim Tippen und beim Einfügen.
class Textfeld : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->text() == QStringLiteral("\"")) {
            QTextCursor c = textCursor();
            c.beginEditBlock();
            c.removeSelectedText();
            const QString davor = c.block().text().left(c.positionInBlock());
            c.insertText(QString(oeffnet(davor + QLatin1Char('"'), davor.size()) ? anfang : ende));
            c.endEditBlock();
            setTextCursor(c);
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }
    void insertFromMimeData(const QMimeData* quelle) override {
        if (!quelle->hasText()) return;
        // Vor dem Einfügen umschalten, sonst bräche Qt ein eingefügtes langes Stück erst
        // einmal quälend langsam an Wortgrenzen um.
        if (wordWrapMode() != QTextOption::WrapAnywhere && H_Eigene2::LangeStuecke(quelle->text()))
            setWordWrapMode(QTextOption::WrapAnywhere);
        QTextCursor c = textCursor();
        const QString davor = c.block().text().left(c.positionInBlock());
        // Der Zusammenhang vor der Einfügestelle entscheidet über das erste Zeichen.
        const QString eingefuegt =
            H_Eigene2::Anfuehrungszeichen(davor + quelle->text()).mid(davor.size());
        c.insertText(eingefuegt);
        setTextCursor(c);
    }
};

const QString dateiFilter = QStringLiteral("Bild-Dateien|*.jpg|alle Dateien|*.*");

// Länger als so viele Zeichen ohne Leerraum bricht ein Text überall um. Bis dahin kostet der
// Umbruch an Wortgrenzen kaum etwas, und kein Wort ist so lang.
constexpr qsizetype langesStueck = 1000;

// Der Text, wie er im Feld steht: toPlainText() machte aus jedem geschützten Leerzeichen ein
// gewöhnliches.
QString rohText(const QPlainTextEdit* feld) {
    QString s = feld->document()->toRawText();
    return s.replace(QChar::ParagraphSeparator, u'\n');
}

}  // namespace

H_Eigene2::H_Eigene2(QWidget* eltern) : QDialog(eltern) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("H_Eigene2"));
    setWindowTitle(QStringLiteral("Eigene Einträge - Datenerfassung"));
    setWindowModality(Qt::WindowModal);
    setFont(Fenster::schrift(8.25));
    Fenster::einrichten(this, 10215, 7050, Fenster::grau, 0);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(Fenster::rechteck(120, 60, 6855, 435));
    Text1->setToolTip(QStringLiteral("hier Überschrift eingeben"));
    Text1->setFont(Fenster::schrift(12, true));
    Fenster::faerbe(Text1, QColor(0xC0, 0xFF, 0xC0), {QPalette::Base});
    Text1->setValidator(new Zeichenpruefer(Text1));

    Text2 = new Textfeld(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(Fenster::rechteck(120, 600, 6855, 6315));
    Text2->setToolTip(QStringLiteral("hier eigene Daten eingeben"));
    Text2->setFont(Fenster::festeSchrift(12));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setTabChangesFocus(true);
    Fenster::faerbe(Text2, QColor(0xC0, 0xFF, 0xFF), {QPalette::Base});
    // Wächst beim Tippen ein Stück ohne Leerraum zu lang, bricht der Text ab da überall um.
    connect(Text2->document(), &QTextDocument::contentsChange, this, [this](int ort, int, int neu) {
        if (neu <= 0 || Text2->wordWrapMode() == QTextOption::WrapAnywhere) return;
        const QTextBlock block = Text2->document()->findBlock(ort);
        if (block.length() > langesStueck && LangeStuecke(block.text()))
            Text2->setWordWrapMode(QTextOption::WrapAnywhere);
    });

    Image1 = Bildfeld::erzeugen(this, Fenster::rechteck(7140, 60, 2970, 2385),
                                QStringLiteral("durch Mausklick eigenes Bild wählen"),
                                [this] { Image1_Click(); });

    Label1 = new QLabel(QStringLiteral("Auswahl eines eigenen Bildes"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Fenster::rechteck(7200, 2610, 2835, 345));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2 = new QLabel(QStringLiteral("durch Anklicken des Fotos"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(Fenster::rechteck(7200, 2850, 2865, 315));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Command4 = Fenster::knopf(this, "Command4", QStringLiteral("&Abbrechen"),
                              QStringLiteral("Eingaben verwerfen und Fenster schließen"),
                              Fenster::rechteck(7440, 5970, 2385, 435));
    Command1 = Fenster::knopf(this, "Command1", QStringLiteral("&Übernehmen"),
                              QStringLiteral("neuen Datensatz hinzufügen"),
                              Fenster::rechteck(7440, 6510, 2385, 435));
    // Die Eingabetaste in der Überschrift soll weder übernehmen noch abbrechen.
    for (QPushButton* k : {Command4, Command1}) {
        k->setAutoDefault(false);
        k->setDefault(false);
    }
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command4);
    setTabOrder(Command4, Command1);

    // Laden aus den Eintrag-Werten.
    const QString bild =
        EigeneDatenbank::SichererBildname(EintragBild) ? EintragBild : QStringLiteral("dummy.jpg");
    Image1->setPixmap(Bildfeld::lesen(EigenePfad + bild, Image1->size()));
    bisherTitel_ = EintragTitel;
    bisherText_ = EintragText;
    TextSetzen(Text2, EigeneDatenbank::AnzeigeText(EintragText));
    Text1->setText(EintragTitel);
    gezeigterTitel_ = Text1->text();
    EintragOk = 0;
    Text1->setFocus();
}

void H_Eigene2::Image1_Click() {
    QString ordner = QDir::currentPath();
    const QString name = StdDialoge::DateiOeffnen(this, QStringLiteral("Datei öffnen"), ordner,
                                                  QString(), dateiFilter, QStringLiteral("jpg"));
    if (name.isEmpty()) return;
    const QString pfad = ordner + name;
    const QPixmap bild = Bildfeld::lesen(pfad, Image1->size());
    if (bild.isNull()) {
        Meldung::zeige(this, Meldung::Art::Fehler,
                       QStringLiteral("Fehler beim Versuch, die Datei zu öffnen!\n\r"
                                      "Möglicherweise keine Bild-Datei!"),
                       QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::NoIcon);
        return;
    }
    Image1->setPixmap(bild);
    // Der volle Pfad: so bleibt die Wahl eindeutig, auch wenn sie denselben Namen trägt wie das
    // bisherige Bild, und hängt nicht am aktuellen Ordner.
    EintragBild = pfad;
}

void H_Eigene2::Command1_Click() {
    // Was gespeichert wird, soll der Benutzer vorher gesehen haben.
    if (Text1->text().contains(QLatin1Char('"'))) Text1->setText(Anfuehrungszeichen(Text1->text()));
    if (rohText(Text2).contains(QLatin1Char('"'))) {
        QTextCursor alles(Text2->document());
        alles.select(QTextCursor::Document);
        alles.insertText(Anfuehrungszeichen(rohText(Text2)));
    }

    if (Text1->text().isEmpty()) {
        Meldung::zeige(this, Meldung::Art::Hinweis,
                       QStringLiteral("Bitte geben Sie eine Überschrift ein!"), QMessageBox::Ok,
                       QMessageBox::NoButton, QMessageBox::NoIcon);
        Text1->setFocus();
        return;
    }
    const QString text = rohText(Text2);
    const QString fremd = EigeneDatenbank::NichtSpeicherbar(Text1->text() + text);
    if (!fremd.isEmpty()) {
        // Höchstens ein Dutzend, sonst würde die Meldung bei Tausenden Zeichen riesig.
        const QString genannt =
            EigeneDatei::ZeichenAufzaehlen(fremd, [](QStringView z, const QString& code) {
                return QStringLiteral("„%1“ (%2)").arg(z, code);
            });
        Meldung::zeige(this, Meldung::Art::Hinweis,
                       QStringLiteral("Diese Zeichen kann Velmor in den eigenen Daten nicht "
                                      "speichern:\n%1\n\nBitte ersetzen oder löschen Sie sie.")
                           .arg(genannt));
        return;
    }
    // Unverändertes bleibt, wie es war, auch Zeilenenden, die das Textfeld nicht unterscheidet.
    EintragTitel = Text1->text() == gezeigterTitel_ ? bisherTitel_ : Text1->text();
    const QString neu = EigeneDatenbank::DateiText(text);
    EintragText = neu == EigeneDatenbank::DateiText(bisherText_) ? bisherText_ : neu;
    EintragOk = -1;
    accept();
}

void H_Eigene2::TextSetzen(QPlainTextEdit* feld, const QString& text) {
    // Erst leeren: ein Wechsel des Umbruchs bräche sonst den alten Text noch einmal um.
    feld->clear();
    feld->setWordWrapMode(LangeStuecke(text) ? QTextOption::WrapAnywhere
                                             : QTextOption::WrapAtWordBoundaryOrAnywhere);
    feld->setPlainText(text);
}

bool H_Eigene2::LangeStuecke(QStringView text) {
    if (text.size() <= langesStueck) return false;
    qsizetype lauf = 0;
    for (const QChar c : text) {
        if (c.isSpace())
            lauf = 0;
        else if (++lauf > langesStueck)
            return true;
    }
    return false;
}

void H_Eigene2::Command4_Click() {
    EintragOk = 0;
    reject();
}

void H_Eigene2::keyPressEvent(QKeyEvent* e) {
    // Esc soll einen langen Text nicht versehentlich verwerfen; dafür gibt es "&Abbrechen".
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void H_Eigene2::closeEvent(QCloseEvent* e) {
    EintragOk = 0;
    QDialog::closeEvent(e);
}

QString H_Eigene2::Anfuehrungszeichen(const QString& text) {
    QString ergebnis = text;
    for (qsizetype i = 0; i < ergebnis.size(); ++i)
        if (ergebnis.at(i) == QLatin1Char('"')) ergebnis[i] = oeffnet(ergebnis, i) ? anfang : ende;
    return ergebnis;
}
