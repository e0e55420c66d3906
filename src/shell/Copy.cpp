#include "shell/Copy.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <functional>

#include "fensterbau/Fenster.h"
#include "plattform/Desktop.h"

const QString Copy::webAdresse = QStringLiteral("https://www.velmor.example/");
const QString Copy::emailAdresse = QStringLiteral("info@velmor.example");

namespace {

const QColor dunkelblau(0x00, 0x00, 0x80);
const QColor panelfarbe(0xFF, 0xE0, 0xC0);
const QColor grau(0xC0, 0xC0, 0xC0);

// Eine Reiterseite, deren Elemente in Koordinaten des ganzen Reiterelements liegen,
// wie die Maßtabelle sie angibt. Die innere Fläche wird dazu um den Versatz der Seite
// im Reiterelement zurückgeschoben.
class Reiterseite : public QWidget {
  public:
    Reiterseite(QTabWidget* reiter, QSize groesse) : reiter(reiter) {
        // Die Seiten tragen das Grau des Fensters, damit der Hinweistext ohne Kasten erscheint.
        setAutoFillBackground(true);
        flaeche = new QWidget(this);
        flaeche->resize(groesse);
    }
    QWidget* flaeche;

  protected:
    void resizeEvent(QResizeEvent*) override { anpassen(); }
    void showEvent(QShowEvent*) override { anpassen(); }

  private:
    void anpassen() { flaeche->move(-mapTo(reiter, QPoint(0, 0))); }
    QTabWidget* reiter;
};

// Beschriftung, die wie ein Verweis aussieht und auf Klick etwas auslöst.
class Verweis : public QLabel {
  public:
    Verweis(const QString& text, std::function<void()> aktion, QWidget* eltern)
        : QLabel(text, eltern), aktion(std::move(aktion)) {
        QFont f = Fenster::schrift(8.25);
        f.setUnderline(true);
        setFont(f);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
        setPalette(p);
        setCursor(Qt::PointingHandCursor);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) aktion();
    }

  private:
    std::function<void()> aktion;
};

QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text, QRect ort,
                     Qt::Alignment ausrichtung) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(ort);
    l->setAlignment(ausrichtung | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}

const QString haftungshinweis = QStringLiteral(
    "Velmor informiert über Heilpflanzen und heilsame Nahrungsmittel. "
    "Es ersetzt weder den Besuch bei Ärztin oder Arzt noch die Beratung in der Apotheke.\n"
    "\n"
    "Lassen Sie Beschwerden zuerst ärztlich abklären, besonders wenn sie stark sind, "
    "lange anhalten oder Kinder, Schwangere und Stillende betreffen.\n"
    "\n"
    "Wer die Hinweise anwendet, handelt auf eigene Verantwortung. Autorin und Herausgeber "
    "haften nicht für Folgen der Anwendung.\n"
    "\n"
    "Stand der Inhalte: Dezember 2026");

}  // namespace

Copy::Copy(QWidget* eltern) : QWidget(eltern) {
    Fenster::aufbauen(
        this, {"Copy", QStringLiteral("Programm-Information"), 6735, 4635, grau, 57, false});

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(Fenster::rechteck(90, 45, 6540, 4095));
    SSTab1->setUsesScrollButtons(false);
    auto* seite1 = new Reiterseite(SSTab1, SSTab1->size());
    auto* seite2 = new Reiterseite(SSTab1, SSTab1->size());
    SSTab1->addTab(seite1, QStringLiteral("&Velmor"));
    SSTab1->addTab(seite2, QStringLiteral("&Hinweis"));
    QWidget* velmor = seite1->flaeche;
    QWidget* hinweis = seite2->flaeche;

    Label2 = new QLabel(velmor);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(Fenster::rechteck(135, 675, 6255, 3255));
    Label2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label2->setLineWidth(1);
    Label2->setAutoFillBackground(true);
    Fenster::faerbe(Label2, panelfarbe, {QPalette::Window});

    Label14 = beschriftung(velmor, "Label14", QStringLiteral("Velmor"),
                           Fenster::rechteck(405, 810, 3240, 495), Qt::AlignHCenter);
    Label14->setFont(Fenster::schrift(24, true));
    Label14->setWordWrap(false);
    Label14->setAutoFillBackground(true);
    Fenster::faerbe(Label14, panelfarbe, {QPalette::Window});
    Fenster::faerbe(Label14, dunkelblau, {QPalette::WindowText});

    Label13 = beschriftung(velmor, "Label13", QStringLiteral("... durch die Kraft der Pflanzen"),
                           Fenster::rechteck(1110, 1380, 1725, 420), Qt::AlignHCenter);
    Fenster::faerbe(Label13, dunkelblau, {QPalette::WindowText});

    Label19 = beschriftung(velmor, "Label19", QStringLiteral("Version " VELMOR_VERSION),
                           Fenster::rechteck(495, 1890, 3075, 195), Qt::AlignHCenter);
    Fenster::faerbe(Label19, dunkelblau, {QPalette::WindowText});

    Label22 = beschriftung(velmor, "Label22", QStringLiteral("EMail:"),
                           Fenster::rechteck(705, 3255, 675, 195), Qt::AlignRight);
    Label23 = new Verweis(
        emailAdresse, [this] { Label23_Click(); }, velmor);
    Label23->setObjectName(QStringLiteral("Label23"));
    Label23->setGeometry(Fenster::rechteck(1545, 3255, 1815, 255));
    Label23->setToolTip(QStringLiteral("Der Autorin eine E-Mail schreiben"));

    Label21 = beschriftung(velmor, "Label21", QStringLiteral("Internet:"),
                           Fenster::rechteck(705, 3510, 675, 195), Qt::AlignRight);
    // Angezeigt wird die kurze Form, damit die Adresse in ihr Feld passt.
    Label20 = new Verweis(
        QStringLiteral("www.velmor.example"), [this] { Label20_Click(); }, velmor);
    Label20->setObjectName(QStringLiteral("Label20"));
    Label20->setGeometry(Fenster::rechteck(1545, 3510, 1815, 255));
    Label20->setToolTip(QStringLiteral("Homepage der Autorin besuchen"));

    Image1 = new QLabel(velmor);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Fenster::rechteck(3750, 780, 2550, 3075));
    Image1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Image1->setLineWidth(1);
    Image1->setScaledContents(true);
    // Fehlt das Bild, bleibt der Rahmen leer.
    Image1->setPixmap(QPixmap(QStringLiteral(":/bilder/loewenzahn.jpg")));
    Image1->setToolTip(QStringLiteral("Löwenzahnblüte"));

    Text1 = new QTextEdit(hinweis);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(Fenster::rechteck(360, 1080, 5925, 2475));
    Text1->setReadOnly(true);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setPlainText(haftungshinweis);
    QTextCursor alles(Text1->document());
    alles.select(QTextCursor::Document);
    QTextBlockFormat mitte;
    mitte.setAlignment(Qt::AlignHCenter);
    alles.mergeBlockFormat(mitte);
    Fenster::faerbe(Text1, grau, {QPalette::Base});
    Text1->viewport()->setAutoFillBackground(true);

    Command1 = Fenster::knopf(this, "Command1", QStringLiteral("&Schließen"),
                              QStringLiteral("Das Fenster schließen "),
                              Fenster::rechteck(5355, 4230, 1260, 345));
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    SSTab1->setCurrentIndex(0);
}

// Gelingt das Öffnen nicht (kein Browser, kein Mailprogramm), bleibt alles, wie es ist.
void Copy::Label20_Click() {
    Desktop::oeffne(QUrl(webAdresse));
}

void Copy::Label23_Click() {
    Desktop::oeffne(QUrl(QStringLiteral("mailto:") + emailAdresse));
}
