// Menüleiste, Symbolleiste und Statusleiste des Hauptfensters.
#include <QApplication>
#include <QDate>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <array>

#include "fensterbau/Fenster.h"
#include "shell/Befehle.h"
#include "shell/Haupt.h"

namespace {

// Leisten behalten die Systemfarbe, auch wenn das Fenster weiß ist.
void systemFarben(QWidget* w) {
    QPalette p = QApplication::palette(w);
    p.setColor(QPalette::Window, p.color(QPalette::Window));
    p.setColor(QPalette::Button, p.color(QPalette::Button));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Symbol nr (1..17); Hellgrau #C0C0C0 gilt als durchsichtig. Fehlt es, bleibt der Knopf leer.
QIcon symbol(int nr) {
    QPixmap p(QStringLiteral(":/symbole/symbol%1.png").arg(nr, 2, 10, QLatin1Char('0')));
    if (p.isNull()) return {};
    if (!p.hasAlphaChannel()) p.setMask(p.createMaskFromColor(QColor(0xC0, 0xC0, 0xC0)));
    return QIcon(p);
}

}  // namespace

void Haupt::leistenAnlegen() {
    QMenuBar* leiste = menuBar();
    systemFarben(leiste);

    Toolbar2 = new QToolBar(this);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setMovable(false);
    Toolbar2->setFloatable(false);
    Toolbar2->setIconSize(QSize(16, 16));
    systemFarben(Toolbar2);
    addToolBar(Qt::TopToolBarArea, Toolbar2);

    // Erst alle Knöpfe anlegen: die Tafel nennt Klappeinträge vor ihrem Klappknopf nicht.
    std::array<QToolButton*, Befehle::knopfPlaetze + 1> knoepfe{};
    auto knopfAnlegen = [&](const Befehle::Zeile& z) {
        auto* b = new QToolButton(Toolbar2);
        b->setObjectName(QStringLiteral("Knopf%1").arg(z.knopf));
        b->setIcon(symbol(z.symbol));
        b->setIconSize(QSize(16, 16));
        b->setToolTip(QString::fromUtf8(z.tipp));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        if (z.art == Befehle::Art::Klappknopf) {
            // Die Fläche eines Klappknopfs tut nichts; nur sein Menü zählt.
            auto* m = new QMenu(b);
            m->setObjectName(b->objectName() + QStringLiteral("Menue"));
            b->setMenu(m);
            b->setPopupMode(QToolButton::MenuButtonPopup);
        } else if (z.tun) {
            connect(b, &QToolButton::clicked, this, [this, tun = z.tun] { tun(*this); });
        }
        knoepfe[z.knopf] = b;
    };
    for (const Befehle::Zeile& z : Befehle::tafel())
        if (z.knopf > 0) knopfAnlegen(z);

    QMenu* menue = nullptr;
    QMenu* oberstes = nullptr;
    for (const Befehle::Zeile& z : Befehle::tafel()) {
        const QString name = QLatin1String(z.name);
        switch (z.art) {
            case Befehle::Art::Menue:
                menue = z.ebene == 0 ? leiste->addMenu(QString::fromUtf8(z.text))
                                     : oberstes->addMenu(QString::fromUtf8(z.text));
                if (z.ebene == 0) oberstes = menue;
                menue->setObjectName(name);
                menue->menuAction()->setObjectName(name);
                break;
            case Befehle::Art::Strich:
                (z.ebene == 0 ? oberstes : menue)->addSeparator()->setObjectName(name);
                break;
            case Befehle::Art::Klappknopf:
                break;
            case Befehle::Art::Befehl: {
                auto* a = new QAction(QString::fromUtf8(z.text), this);
                a->setObjectName(name);
                if (*z.taste) {
                    a->setShortcut(
                        QKeySequence(QLatin1String(z.taste), QKeySequence::PortableText));
                    // Tastenkürzel gelten nur, solange das Hauptfenster aktiv ist.
                    a->setShortcutContext(Qt::WindowShortcut);
                }
                if (z.tun)
                    connect(a, &QAction::triggered, this, [this, tun = z.tun] { tun(*this); });
                (z.ebene == 0 ? oberstes : menue)->addAction(a);
                if (z.klapp.knopf > 0) {
                    QToolButton* b = knoepfe[z.klapp.knopf];
                    QAction* e = b->menu()->addAction(QString::fromUtf8(z.klapp.text));
                    e->setObjectName(b->objectName() +
                                     QStringLiteral("Eintrag%1").arg(z.klapp.eintrag));
                    if (z.tun)
                        connect(e, &QAction::triggered, this, [this, tun = z.tun] { tun(*this); });
                }
                break;
            }
        }
    }

    for (int i = 1; i <= Befehle::knopfPlaetze; ++i) {
        QWidget* w = knoepfe[i];
        if (!w) {
            w = new QWidget(Toolbar2);
            w->setObjectName(QStringLiteral("Knopf%1").arg(i));
            w->setFixedWidth(8);
        }
        Toolbar2->addWidget(w);
        knoepfe_.append(w);
    }
}

QWidget* Haupt::knopf(int index) const {
    return (index >= 1 && index <= knoepfe_.size()) ? knoepfe_[index - 1] : nullptr;
}

void Haupt::statusleisteAnlegen() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setContentsMargins(0, 0, 2, 0);
    systemFarben(StatusBar1);
    setStatusBar(StatusBar1);

    auto feld = [&](const char* name, const QString& tipp) {
        auto* l = new QLabel(StatusBar1);
        l->setObjectName(QLatin1String(name));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setToolTip(tipp);
        return l;
    };
    const QString hinweis = QStringLiteral("Drücken Sie F1, um Hilfe zu erhalten.");
    Panel1 = feld("Panel1", hinweis);
    Panel1->setText(hinweis);
    Panel2 = feld("Panel2", QStringLiteral("Aktuelles Datum"));
    Panel2->setFixedWidth(Fenster::px(1000));
    Panel2->setAlignment(Qt::AlignCenter);
    Panel3 = feld("Panel3", QStringLiteral("Aktuelle Uhrzeit"));
    Panel3->setFixedWidth(Fenster::px(600));
    Panel3->setAlignment(Qt::AlignCenter);
    // Links von Datum und Uhrzeit, nur solange etwas angekreuzt ist.
    VorsichtAn = feld("VorsichtAn", QString());
    VorsichtAn->setText(QStringLiteral("Persönliche Vorsicht an"));
    VorsichtAn->setVisible(false);
    StatusBar1->addWidget(Panel1, 1);
    StatusBar1->addPermanentWidget(VorsichtAn);
    StatusBar1->addPermanentWidget(Panel2);
    StatusBar1->addPermanentWidget(Panel3);

    StatusAktualisieren();
    uhr_ = new QTimer(this);
    uhr_->setInterval(1000);
    connect(uhr_, &QTimer::timeout, this, &Haupt::StatusAktualisieren);
    uhr_->start();
}

void Haupt::StatusAktualisieren() {
    const QLocale ort;
    Panel2->setText(ort.toString(QDate::currentDate(), QLocale::ShortFormat));
    Panel3->setText(ort.toString(QTime::currentTime(), QLocale::ShortFormat));
}
