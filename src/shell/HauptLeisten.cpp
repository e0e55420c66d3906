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

#include "shell/Fenster.h"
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

enum class Art { Knopf, Klapp, Luecke };
struct Knopfdaten {
    Art art;
    int bild;
    const char* tipp;
};
constexpr Knopfdaten knopfTabelle[25] = {
    {Art::Knopf, 1, "Druckereinstellung"},
    {Art::Knopf, 2, "Programm beenden"},
    {Art::Luecke, 0, nullptr},
    {Art::Knopf, 3, "Krankheitsliste"},
    {Art::Knopf, 4, "Pflanzenliste"},
    {Art::Luecke, 0, nullptr},
    {Art::Knopf, 5, "eigene Daten"},
    {Art::Luecke, 0, nullptr},
    {Art::Klapp, 6, "Sammelkalender"},
    {Art::Knopf, 7, "Sammelhinweise"},
    {Art::Knopf, 8, "Einfriertips"},
    {Art::Luecke, 0, nullptr},
    {Art::Knopf, 9, "Beschwerdenliste"},
    {Art::Knopf, 10, "Nahrungsmittel"},
    {Art::Knopf, 11, "weitere Speisen"},
    {Art::Luecke, 0, nullptr},
    {Art::Klapp, 12, "Gewürze"},
    {Art::Knopf, 13, "Anwendungen"},
    {Art::Luecke, 0, nullptr},
    {Art::Klapp, 14, "Drogeninfo"},
    {Art::Luecke, 0, nullptr},
    {Art::Knopf, 15, "seelische Ursachen"},
    {Art::Luecke, 0, nullptr},
    {Art::Knopf, 16, "Anleitung"},
    {Art::Knopf, 17, "Programm-Information"},
};

QStringList klappEintraege(int knopf) {
    switch (knopf) {
        case 9:
            return {QStringLiteral("Jahreskalender"), QStringLiteral("Monatskalender")};
        case 17:
            return {QStringLiteral("Basilikum"), QStringLiteral("Cayenne-Pfeffer"),
                    QStringLiteral("Estragon"),  QStringLiteral("Gewürznelke"),
                    QStringLiteral("Kerbel"),    QStringLiteral("Liebstöckel"),
                    QStringLiteral("Pfeffer"),   QStringLiteral("Vanille")};
        case 20:
            return {QStringLiteral("Alkaloide"),    QStringLiteral("Ätherische Öle"),
                    QStringLiteral("Bitterstoffe"), QStringLiteral("Flavonide"),
                    QStringLiteral("Gerbstoffe"),   QStringLiteral("Glykoside"),
                    QStringLiteral("Kieselsäure"),  QStringLiteral("Saponine"),
                    QStringLiteral("Schleime"),     QStringLiteral("Vitamine")};
    }
    return {};
}

}  // namespace

void Haupt::menueAnlegen() {
    QMenuBar* leiste = menuBar();
    systemFarben(leiste);

    auto menue = [&](QMenu*& glied, const char* name, const char* text, QMenu* in = nullptr) {
        glied =
            in ? in->addMenu(QString::fromUtf8(text)) : leiste->addMenu(QString::fromUtf8(text));
        glied->setObjectName(QLatin1String(name));
        glied->menuAction()->setObjectName(QLatin1String(name));
    };
    auto befehl = [&](QMenu* m, QAction*& glied, const char* name, const char* text,
                      const char* taste, void (Haupt::*was)()) {
        glied = new QAction(QString::fromUtf8(text), this);
        glied->setObjectName(QLatin1String(name));
        if (*taste) {
            glied->setShortcut(QKeySequence(QLatin1String(taste), QKeySequence::PortableText));
            // Tastenkürzel gelten nur, solange das Hauptfenster aktiv ist.
            glied->setShortcutContext(Qt::WindowShortcut);
        }
        connect(glied, &QAction::triggered, this, was);
        m->addAction(glied);
    };
    auto strich = [&](QMenu* m, QAction*& glied, const char* name) {
        glied = m->addSeparator();
        glied->setObjectName(QLatin1String(name));
    };

    menue(mDatei, "mDatei", "&Datei");
    befehl(mDatei, mDrucker, "mDrucker", "D&ruckereinrichtung", "Ctrl+D", &Haupt::mDrucker_Click);
    strich(mDatei, xm1, "xm1");
    befehl(mDatei, mEnde, "mEnde", "&Programm-Ende", "Ctrl+X", &Haupt::mEnde_Click);

    menue(mAuswahl, "mAuswahl", "&Heilpflanzen");
    befehl(mAuswahl, mKrank, "mKrank", "&Krankheitsliste", "F2", &Haupt::mKrank_Click);
    strich(mAuswahl, mStrich88, "mStrich88");
    befehl(mAuswahl, mPflanz, "mPflanz", "&Pflanzenliste", "F3", &Haupt::mPflanz_Click);
    strich(mAuswahl, mstrich2, "mstrich2");
    befehl(mAuswahl, mEigene, "mEigene", "&eigene Daten", "F4", &Haupt::mEigene_Click);
    strich(mAuswahl, mStrich89, "mStrich89");
    menue(mSam, "mSam", "Sammel&kalender", mAuswahl);
    befehl(mSam, mJahr, "mJahr", "&Jahres-Sammelkalender", "", &Haupt::mJahr_Click);
    befehl(mSam, mMonat, "mMonat", "&Monats-Kalender", "", &Haupt::mMonat_Click);
    befehl(mAuswahl, mMerk, "mMerk", "&Sammelhinweise", "", &Haupt::mMerk_Click);
    befehl(mAuswahl, mKalt, "mKalt", "E&ingefrieren", "", &Haupt::mKalt_Click);

    menue(mFutter, "mFutter", "Heiln&ahrung");
    befehl(mFutter, mAua, "mAua", "&Beschwerdenliste", "F5", &Haupt::mAua_Click);
    strich(mFutter, mStrich90, "mStrich90");
    befehl(mFutter, mIss, "mIss", "&Nahrungsmittel", "F6", &Haupt::mIss_Click);
    strich(mFutter, mStrich22, "mStrich22");
    befehl(mFutter, mMhr, "mMhr", "&weitere Nahrungsmittel", "F7", &Haupt::mMhr_Click);

    menue(mWurz, "mWurz", "&Gewürze");
    befehl(mWurz, mBas, "mBas", "Ba&silikum", "F8", &Haupt::mBas_Click);
    befehl(mWurz, mPfef, "mPfef", "Cayenne-&Pfeffer, Chili", "", &Haupt::mPfef_Click);
    befehl(mWurz, mEst, "mEst", "&Estragon", "", &Haupt::mEst_Click);
    befehl(mWurz, mNelk, "mNelk", "&Gewürznelke", "", &Haupt::mNelk_Click);
    befehl(mWurz, mKerb, "mKerb", "&Kerbel", "", &Haupt::mKerb_Click);
    befehl(mWurz, mLieb, "mLieb", "&Liebstöckel", "", &Haupt::mLieb_Click);
    befehl(mWurz, mPfeff, "mPfeff", "Pfe&ffer", "", &Haupt::mPfeff_Click);
    befehl(mWurz, mVan, "mVan", "&Vanille", "", &Haupt::mVan_Click);
    strich(mWurz, mStrich91, "mStrich91");
    befehl(mWurz, mTun, "mTun", "&Anwendungen", "", &Haupt::mTun_Click);

    menue(mDrog, "mDrog", "Drogen-&Info");
    befehl(mDrog, mAlk, "mAlk", "&Alkaloide", "F9", &Haupt::mAlk_Click);
    befehl(mDrog, mOel, "mOel", "Ä&therische Öle", "", &Haupt::mOel_Click);
    befehl(mDrog, mBitt, "mBitt", "&Bitterstoffe", "", &Haupt::mBitt_Click);
    befehl(mDrog, mFlav, "mFlav", "&Flavonide", "", &Haupt::mFlav_Click);
    befehl(mDrog, mGerb, "mGerb", "&Gerbstoffe", "", &Haupt::mGerb_Click);
    befehl(mDrog, mGly, "mGly", "Gl&ykoside", "", &Haupt::mGly_Click);
    befehl(mDrog, mKies, "mKies", "&Kieselsäure", "", &Haupt::mKies_Click);
    befehl(mDrog, mSap, "mSap", "&Saponine", "", &Haupt::mSap_Click);
    befehl(mDrog, mSchl, "mSchl", "S&chleime", "", &Haupt::mSchl_Click);
    befehl(mDrog, mVit, "mVit", "&Vitamine etc.", "", &Haupt::mVit_Click);

    menue(mMehr, "mMehr", "&Zusatz");
    befehl(mMehr, mSeele, "mSeele", "seelische &Ursachen", "F11", &Haupt::mSeele_Click);

    menue(mHilfe, "mHilfe", "&Hilfe");
    befehl(mHilfe, hHelp, "hHelp", "&Anleitung", "", &Haupt::hHelp_Click);
    strich(mHilfe, mx10, "mx10");
    befehl(mHilfe, hCopy, "hCopy", "Programm-&Info", "F12", &Haupt::hCopy_Click);
}

void Haupt::symbolleisteAnlegen() {
    Toolbar2 = new QToolBar(this);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setMovable(false);
    Toolbar2->setFloatable(false);
    Toolbar2->setIconSize(QSize(16, 16));
    systemFarben(Toolbar2);
    addToolBar(Qt::TopToolBarArea, Toolbar2);

    for (int i = 1; i <= 25; ++i) {
        const Knopfdaten& d = knopfTabelle[i - 1];
        const QString name = QStringLiteral("Knopf%1").arg(i);
        if (d.art == Art::Luecke) {
            auto* luecke = new QWidget(Toolbar2);
            luecke->setObjectName(name);
            luecke->setFixedWidth(8);
            Toolbar2->addWidget(luecke);
            knoepfe_.append(luecke);
            continue;
        }
        auto* b = new QToolButton(Toolbar2);
        b->setObjectName(name);
        b->setIcon(symbol(d.bild));
        b->setIconSize(QSize(16, 16));
        b->setToolTip(QString::fromUtf8(d.tipp));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, i] { Toolbar2_ButtonClick(i); });
        if (d.art == Art::Klapp) {
            auto* m = new QMenu(b);
            m->setObjectName(name + QStringLiteral("Menue"));
            const QStringList texte = klappEintraege(i);
            for (int j = 1; j <= texte.size(); ++j) {
                QAction* a = m->addAction(texte[j - 1]);
                a->setObjectName(name + QStringLiteral("Eintrag%1").arg(j));
                connect(a, &QAction::triggered, this,
                        [this, i, j] { Toolbar2_ButtonMenuClick(i, j); });
            }
            b->setMenu(m);
            b->setPopupMode(QToolButton::MenuButtonPopup);
        }
        Toolbar2->addWidget(b);
        knoepfe_.append(b);
    }
}

QWidget* Haupt::knopf(int index) const {
    return (index >= 1 && index <= knoepfe_.size()) ? knoepfe_[index - 1] : nullptr;
}

void Haupt::Toolbar2_ButtonClick(int index) {
    // Die Klappknöpfe 9, 17 und 20 tun auf ihrer Fläche nichts; nur ihr Menü zählt.
    switch (index) {
        case 1:
            mDrucker_Click();
            break;
        case 2:
            mEnde_Click();
            break;
        case 4:
            mKrank_Click();
            break;
        case 5:
            mPflanz_Click();
            break;
        case 7:
            mEigene_Click();
            break;
        case 10:
            mMerk_Click();
            break;
        case 11:
            mKalt_Click();
            break;
        case 13:
            mAua_Click();
            break;
        case 14:
            mIss_Click();
            break;
        case 15:
            mMhr_Click();
            break;
        case 18:
            mTun_Click();
            break;
        case 22:
            mSeele_Click();
            break;
        case 24:
            hHelp_Click();
            break;
        case 25:
            hCopy_Click();
            break;
        default:
            break;
    }
}

void Haupt::Toolbar2_ButtonMenuClick(int knopf, int eintrag) {
    switch (knopf) {
        case 9:
            if (eintrag == 1) mJahr_Click();
            if (eintrag == 2) mMonat_Click();
            break;
        case 17:
            if (eintrag >= 1 && eintrag <= 8) Gewuerz(eintrag);
            break;
        case 20:
            if (eintrag >= 1 && eintrag <= 10) Droge(eintrag);
            break;
        default:
            break;
    }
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
    StatusBar1->addWidget(Panel1, 1);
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
