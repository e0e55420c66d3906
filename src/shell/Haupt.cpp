#include "shell/Haupt.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "fensterbau/Fenster.h"
#include "fensterbau/Warnzeichen.h"
#include "own_entries/H_Eigene.h"
#include "plattform/Meldung.h"
#include "shell/Funktionen.h"
#include "shell/H_Start.h"

Haupt::Haupt(bool vorspann) : QMainWindow(nullptr) {
    setObjectName(QStringLiteral("Haupt"));
    setWindowTitle(QStringLiteral("Velmor - durch die Kraft der Pflanzen"));
    Fenster::setzeBesitzer(this);

    leistenAnlegen();
    statusleisteAnlegen();
    zitatAnlegen();

    Fenster::einrichten(this, 8880, 4575, Qt::white, 40);
    // Der Innenbereich liegt unter der Menüleiste; sie kommt zur festen Höhe hinzu.
    if (!menuBar()->isNativeMenuBar())
        setFixedHeight(Fenster::px(4575) + menuBar()->sizeHint().height());

    if (vorspann) Form_Load();
    // Erst wenn das Programm läuft (nach Lader und Pfaden): der Start wird nicht langsamer.
    QTimer::singleShot(0, this, [this] { vorsichtAnbinden(); });
}

Haupt::~Haupt() = default;

void Haupt::Form_Load() {
    auto* start = new H_Start;
    start->show();
    // Das Hilfedokument liegt im Programmordner; Hilfe::dokumentPfad() findet es.
    Warten(1.5f);
    delete start;
}

void Haupt::zitatAnlegen() {
    auto* mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("Mitte"));
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(Fenster::px(360), 0, Fenster::px(360), 0);
    spalte->setSpacing(Fenster::px(240));

    const QColor grau(0x80, 0x80, 0x80);
    auto zeile = [&](const char* name, const QString& text, int punkt, bool fett) {
        auto* l = new QLabel(text, mitte);
        l->setObjectName(QLatin1String(name));
        QFont f(QStringLiteral("MS Sans Serif"), punkt, fett ? QFont::Bold : QFont::Normal);
        // Fehlt die Schrift, kommt ihr eine schmale serifenlose am nächsten.
        f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                       QStringLiteral("Liberation Sans")});
        f.setStyleHint(QFont::SansSerif);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, grau);
        l->setPalette(p);
        return l;
    };
    Label1 = zeile("Label1",
                   QStringLiteral("\"Wer so lebt, daß er mit Vergnügen auf sein vergangenes "
                                  "Leben zurückblicken kann, lebt zweimal.\""),
                   18, true);
    Label4 =
        zeile("Label4", QStringLiteral("Marcus Valerius Martialis, römischer Dichter"), 12, false);
    spalte->addStretch(1);
    spalte->addWidget(Label1);
    spalte->addWidget(Label4);
    spalte->addStretch(1);
    setCentralWidget(mitte);
}

void Haupt::vorsichtAnbinden() {
    Vorsicht& v = Vorsicht::instanz();
    connect(&v, &Vorsicht::geaendert, this, &Haupt::vorsichtZeigen);
    vorsichtZeigen();
    const QString hinweis = v.hinweisNehmen();
    // Die gelesene Wahl hat die beschädigte Datei schon ersetzt (nachdem sie aufbewahrt war):
    // der Hinweis kommt nicht bei jedem Start wieder.
    if (!hinweis.isEmpty()) Meldung::zeige(this, Meldung::Art::Hinweis, hinweis);
}

void Haupt::vorsichtZeigen() {
    const Vorsicht& v = Vorsicht::instanz();
    VorsichtAn->setToolTip(QStringLiteral("Angekreuzt: ") +
                           v.angekreuzt().join(QStringLiteral(", ")));
    VorsichtAn->setVisible(v.irgendeine());
}

namespace {
// Ungesicherte eigene Einträge gehen nicht stillschweigend verloren: das Fenster fragt
// vorher. false heißt, der Benutzer will weiterarbeiten.
bool eigeneGesichert() {
    const QPointer<H_Eigene>& eigene = Fenster::offen<H_Eigene>();
    return !eigene || eigene->BeendenErlaubt();
}
}  // namespace

void Haupt::closeEvent(QCloseEvent* e) {
    if (!eigeneGesichert()) {
        e->ignore();
        return;
    }
    e->accept();
    QCoreApplication::exit(0);
}

QMenu* Haupt::createPopupMenu() {
    // Keine Möglichkeit, Menü- oder Symbolleiste auszublenden.
    return nullptr;
}

void Haupt::Beenden() {
    // Sofort beenden: kein anderes Fenster durchläuft sein Schließen; nur ungesicherte eigene
    // Einträge lösen vorher eine Rückfrage aus.
    if (!eigeneGesichert()) return;
    QCoreApplication::exit(0);
}
