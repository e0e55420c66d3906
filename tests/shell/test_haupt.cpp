// Das Hauptfenster: Menüs, Tastenkürzel, Symbolleiste, Statusleiste und Befehle.
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "Testbasis.h"
#include "content/Werte.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/HilfeFenster.h"
#include "plattform/Desktop.h"
#include "plattform/Drucker.h"
#include "shell/Copy.h"
#include "shell/Haupt.h"

namespace {
QStringList namenIn(const QMenu* m) {
    QStringList namen;
    for (const QAction* a : m->actions()) namen << a->objectName();
    return namen;
}
}  // namespace

class TestHaupt : public Testbasis {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void fenster();
    void menueAufbau_data();
    void menueAufbau();
    void menueEintraege_data();
    void menueEintraege();
    void befehleSetzenWahl_data();
    void befehleSetzenWahl();
    void tastenkuerzel_data();
    void tastenkuerzel();
    void kuerzelNurImAktivenHauptfenster();
    void symbolleiste_data();
    void symbolleiste();
    void klappknopfFlaecheTutNichts();
    void klappmenues_data();
    void klappmenues();
    void druckereinrichtung();
    void hilfe_data();
    void hilfe();
    void programmInfo_data();
    void programmInfo();
    void endeBeendetSofort_data();
    void endeBeendetSofort();
    void statusleiste();

  private:
    std::unique_ptr<Haupt> haupt;
};

void TestHaupt::init() {
    Testbasis::init();
    WerteZuruecksetzen();
    Drucker::test() = {};
    Desktop::test() = {};
    haupt = std::make_unique<Haupt>(false);
    haupt->show();
    haupt->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), haupt.get());
}

void TestHaupt::cleanup() {
    haupt.reset();
}

void TestHaupt::fenster() {
    QCOMPARE(haupt->windowTitle(), QStringLiteral("Velmor - durch die Kraft der Pflanzen"));
    QCOMPARE(haupt->width(), Fenster::px(8880));
    QCOMPARE(haupt->height() - haupt->menuBar()->height(), Fenster::px(4575));
    QCOMPARE(haupt->minimumSize(), haupt->maximumSize());
    QCOMPARE(haupt->parentWidget(), nullptr);
    QCOMPARE(Fenster::besitzer(), haupt.get());
    QCOMPARE(haupt->property("hilfeKontext").toInt(), 40);
    QCOMPARE(haupt->palette().color(QPalette::Window), QColor(Qt::white));

    const QLabel* zitat = haupt->findChild<QLabel*>("Label1");
    QVERIFY(zitat);
    QCOMPARE(zitat->text(),
             QStringLiteral("\"Wer so lebt, daß er mit Vergnügen auf sein "
                            "vergangenes Leben zurückblicken kann, lebt zweimal.\""));
    QCOMPARE(zitat->font().pointSize(), 18);
    QVERIFY(zitat->font().bold());
    QCOMPARE(zitat->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
    QVERIFY(zitat->wordWrap());
    const QLabel* quelle = haupt->findChild<QLabel*>("Label4");
    QVERIFY(quelle);
    QVERIFY(!quelle->text().isEmpty());
    QVERIFY(!quelle->font().bold());
    QVERIFY(quelle->geometry().top() >= zitat->geometry().bottom());
    // Das Zitat passt ganz zwischen Symbol- und Statusleiste.
    QVERIFY(zitat->height() >= zitat->heightForWidth(zitat->width()));
}

void TestHaupt::menueAufbau_data() {
    QTest::addColumn<QString>("menue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("eintraege");
    QTest::newRow("Datei") << "mDatei"
                           << "&Datei" << QStringList{"mDrucker", "xm1", "mEnde"};
    QTest::newRow("Heilpflanzen") << "mAuswahl"
                                  << "&Heilpflanzen"
                                  << QStringList{"mKrank",   "mStrich88", "mPflanz",
                                                 "mstrich2", "mEigene",   "mStrich89",
                                                 "mSam",     "mMerk",     "mKalt"};
    QTest::newRow("Sammelkalender") << "mSam"
                                    << "Sammel&kalender" << QStringList{"mJahr", "mMonat"};
    QTest::newRow("Heilnahrung") << "mFutter"
                                 << "Heiln&ahrung"
                                 << QStringList{"mAua", "mStrich90", "mIss", "mStrich22", "mMhr"};
    QTest::newRow("Gewürze") << "mWurz"
                             << "&Gewürze"
                             << QStringList{"mBas",  "mPfef",  "mEst", "mNelk",     "mKerb",
                                            "mLieb", "mPfeff", "mVan", "mStrich91", "mTun"};
    QTest::newRow("Drogen") << "mDrog"
                            << "Drogen-&Info"
                            << QStringList{"mAlk", "mOel",  "mBitt", "mFlav", "mGerb",
                                           "mGly", "mKies", "mSap",  "mSchl", "mVit"};
    QTest::newRow("Zusatz") << "mMehr"
                            << "&Zusatz" << QStringList{"mSeele", "mVorsicht", "mSuchen"};
    QTest::newRow("Hilfe") << "mHilfe"
                           << "&Hilfe" << QStringList{"hHelp", "mx10", "hCopy"};
}

void TestHaupt::menueAufbau() {
    QFETCH(QString, menue);
    QFETCH(QString, text);
    QFETCH(QStringList, eintraege);
    const QMenu* m = haupt->findChild<QMenu*>(menue);
    QVERIFY(m);
    QCOMPARE(m->title(), text);
    QCOMPARE(namenIn(m), eintraege);
    for (const QAction* a : m->actions())
        QCOMPARE(a->isSeparator(), a->objectName().contains(QLatin1String("trich")) ||
                                       a->objectName() == "xm1" || a->objectName() == "mx10");
}

void TestHaupt::menueEintraege_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("taste");
    const QKeySequence ohne;
    QTest::newRow("mDrucker") << "mDrucker"
                              << "D&ruckereinrichtung" << QKeySequence("Ctrl+D");
    QTest::newRow("mEnde") << "mEnde"
                           << "&Programm-Ende" << QKeySequence("Ctrl+X");
    QTest::newRow("mKrank") << "mKrank"
                            << "&Krankheitsliste" << QKeySequence(Qt::Key_F2);
    QTest::newRow("mPflanz") << "mPflanz"
                             << "&Pflanzenliste" << QKeySequence(Qt::Key_F3);
    QTest::newRow("mEigene") << "mEigene"
                             << "&eigene Daten" << QKeySequence(Qt::Key_F4);
    QTest::newRow("mJahr") << "mJahr"
                           << "&Jahres-Sammelkalender" << ohne;
    QTest::newRow("mMonat") << "mMonat"
                            << "&Monats-Kalender" << ohne;
    QTest::newRow("mMerk") << "mMerk"
                           << "&Sammelhinweise" << ohne;
    QTest::newRow("mKalt") << "mKalt"
                           << "E&ingefrieren" << ohne;
    QTest::newRow("mAua") << "mAua"
                          << "&Beschwerdenliste" << QKeySequence(Qt::Key_F5);
    QTest::newRow("mIss") << "mIss"
                          << "&Nahrungsmittel" << QKeySequence(Qt::Key_F6);
    QTest::newRow("mMhr") << "mMhr"
                          << "&weitere Nahrungsmittel" << QKeySequence(Qt::Key_F7);
    QTest::newRow("mBas") << "mBas"
                          << "Ba&silikum" << QKeySequence(Qt::Key_F8);
    QTest::newRow("mPfef") << "mPfef"
                           << "Cayenne-&Pfeffer, Chili" << ohne;
    QTest::newRow("mEst") << "mEst"
                          << "&Estragon" << ohne;
    QTest::newRow("mNelk") << "mNelk"
                           << "&Gewürznelke" << ohne;
    QTest::newRow("mKerb") << "mKerb"
                           << "&Kerbel" << ohne;
    QTest::newRow("mLieb") << "mLieb"
                           << "&Liebstöckel" << ohne;
    QTest::newRow("mPfeff") << "mPfeff"
                            << "Pfe&ffer" << ohne;
    QTest::newRow("mVan") << "mVan"
                          << "&Vanille" << ohne;
    QTest::newRow("mTun") << "mTun"
                          << "&Anwendungen" << ohne;
    QTest::newRow("mAlk") << "mAlk"
                          << "&Alkaloide" << QKeySequence(Qt::Key_F9);
    QTest::newRow("mOel") << "mOel"
                          << "Ä&therische Öle" << ohne;
    QTest::newRow("mBitt") << "mBitt"
                           << "&Bitterstoffe" << ohne;
    QTest::newRow("mFlav") << "mFlav"
                           << "&Flavonide" << ohne;
    QTest::newRow("mGerb") << "mGerb"
                           << "&Gerbstoffe" << ohne;
    QTest::newRow("mGly") << "mGly"
                          << "Gl&ykoside" << ohne;
    QTest::newRow("mKies") << "mKies"
                           << "&Kieselsäure" << ohne;
    QTest::newRow("mSap") << "mSap"
                          << "&Saponine" << ohne;
    QTest::newRow("mSchl") << "mSchl"
                           << "S&chleime" << ohne;
    QTest::newRow("mVit") << "mVit"
                          << "&Vitamine etc." << ohne;
    QTest::newRow("mSeele") << "mSeele"
                            << "seelische &Ursachen" << QKeySequence(Qt::Key_F11);
    QTest::newRow("mSuchen") << "mSuchen"
                             << "&Suchen …" << QKeySequence(Qt::CTRL | Qt::Key_F);
    QTest::newRow("hHelp") << "hHelp"
                           << "&Anleitung" << ohne;
    QTest::newRow("hCopy") << "hCopy"
                           << "Programm-&Info" << QKeySequence(Qt::Key_F12);
}

void TestHaupt::menueEintraege() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QKeySequence, taste);
    const QAction* a = haupt->findChild<QAction*>(name);
    QVERIFY(a);
    QCOMPARE(a->text(), text);
    QCOMPARE(a->shortcut(), taste);
    QCOMPARE(a->shortcutContext(), Qt::WindowShortcut);
}

void TestHaupt::befehleSetzenWahl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("drogen");
    QTest::addColumn<int>("gewuerz");
    QTest::addColumn<int>("info");
    const char* gewuerze[] = {"mBas", "mPfef", "mEst", "mNelk", "mKerb", "mLieb", "mPfeff", "mVan"};
    for (int n = 1; n <= 8; ++n) QTest::newRow(gewuerze[n - 1]) << gewuerze[n - 1] << 0 << n << 0;
    const char* drogen[] = {"mAlk", "mOel",  "mBitt", "mFlav", "mGerb",
                            "mGly", "mKies", "mSap",  "mSchl", "mVit"};
    for (int n = 1; n <= 10; ++n) QTest::newRow(drogen[n - 1]) << drogen[n - 1] << n << 0 << 0;
    QTest::newRow("mMerk") << "mMerk" << 0 << 0 << 1;
    QTest::newRow("mKalt") << "mKalt" << 0 << 0 << 2;
    for (const char* ohneWahl : {"mKrank", "mPflanz", "mEigene", "mJahr", "mMonat", "mAua", "mIss",
                                 "mMhr", "mTun", "mSeele"})
        QTest::newRow(ohneWahl) << ohneWahl << 0 << 0 << 0;
}

void TestHaupt::befehleSetzenWahl() {
    QFETCH(QString, name);
    QFETCH(int, drogen);
    QFETCH(int, gewuerz);
    QFETCH(int, info);
    haupt->findChild<QAction*>(name)->trigger();
    QCOMPARE(DrogenWahl, drogen);
    QCOMPARE(GewuerzWahl, gewuerz);
    QCOMPARE(InfoWahl, info);
}

void TestHaupt::tastenkuerzel_data() {
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("drogen");
    QTest::addColumn<int>("gewuerz");
    QTest::newRow("F8 Basilikum") << int(Qt::Key_F8) << 0 << 1;
    QTest::newRow("F9 Alkaloide") << int(Qt::Key_F9) << 1 << 0;
}

void TestHaupt::tastenkuerzel() {
    QFETCH(int, taste);
    QFETCH(int, drogen);
    QFETCH(int, gewuerz);
    QTest::keyClick(haupt->windowHandle(), Qt::Key(taste));
    QCOMPARE(DrogenWahl, drogen);
    QCOMPARE(GewuerzWahl, gewuerz);

    // Die Taste hat ihr Fenster geöffnet; Strg+D gilt wieder im aktiven Hauptfenster.
    haupt->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), haupt.get());
    QTest::keyClick(haupt->windowHandle(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(Drucker::test().einrichtungen, 1);
}

void TestHaupt::kuerzelNurImAktivenHauptfenster() {
    // Ein anderes Fenster des Programms ist aktiv: F8, F9 und Strg+D bewirken nichts.
    auto* anderes = new QWidget(haupt.get(), Qt::Window);
    anderes->setAttribute(Qt::WA_DeleteOnClose);
    anderes->show();
    anderes->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), anderes);
    for (Qt::Key t : {Qt::Key_F8, Qt::Key_F9}) QTest::keyClick(anderes->windowHandle(), t);
    QTest::keyClick(anderes->windowHandle(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(DrogenWahl, 0);
    QCOMPARE(GewuerzWahl, 0);
    QCOMPARE(Drucker::test().einrichtungen, 0);
}

void TestHaupt::symbolleiste_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("tipp");
    QTest::addColumn<bool>("klapp");
    const char* tipps[25] = {"Druckereinstellung",
                             "Programm beenden",
                             nullptr,
                             "Krankheitsliste",
                             "Pflanzenliste",
                             nullptr,
                             "eigene Daten",
                             nullptr,
                             "Sammelkalender",
                             "Sammelhinweise",
                             "Einfriertips",
                             nullptr,
                             "Beschwerdenliste",
                             "Nahrungsmittel",
                             "weitere Speisen",
                             nullptr,
                             "Gewürze",
                             "Anwendungen",
                             nullptr,
                             "Drogeninfo",
                             nullptr,
                             "seelische Ursachen",
                             nullptr,
                             "Anleitung",
                             "Programm-Information"};
    for (int i = 1; i <= 25; ++i)
        QTest::addRow("Knopf%d", i)
            << i << QString::fromUtf8(tipps[i - 1]) << (i == 9 || i == 17 || i == 20);
}

void TestHaupt::symbolleiste() {
    QFETCH(int, index);
    QFETCH(QString, tipp);
    QFETCH(bool, klapp);
    const QToolBar* leiste = haupt->findChild<QToolBar*>("Toolbar2");
    QVERIFY(leiste);
    QCOMPARE(leiste->actions().size(), 25);
    QWidget* w = leiste->widgetForAction(leiste->actions().at(index - 1));
    QCOMPARE(w, haupt->knopf(index));
    QCOMPARE(w->objectName(), QStringLiteral("Knopf%1").arg(index));
    auto* knopf = qobject_cast<QToolButton*>(w);
    // Trennstellen sind Lücken ohne Knopf und ohne Tipp.
    QCOMPARE(knopf == nullptr, tipp.isEmpty());
    if (!knopf) return;
    QCOMPARE(knopf->toolTip(), tipp);
    QCOMPARE(knopf->menu() != nullptr, klapp);
    if (klapp) QCOMPARE(knopf->popupMode(), QToolButton::MenuButtonPopup);
}

void TestHaupt::klappknopfFlaecheTutNichts() {
    const int vorher = QApplication::topLevelWidgets().size();
    for (int index : {9, 17, 20}) {
        auto* knopf = qobject_cast<QToolButton*>(haupt->knopf(index));
        QVERIFY(knopf);
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(4, knopf->height() / 2));
    }
    QCOMPARE(DrogenWahl, 0);
    QCOMPARE(GewuerzWahl, 0);
    QCOMPARE(InfoWahl, 0);
    QCOMPARE(QApplication::topLevelWidgets().size(), vorher);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void TestHaupt::klappmenues_data() {
    QTest::addColumn<int>("knopf");
    QTest::addColumn<int>("eintrag");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("drogen");
    QTest::addColumn<int>("gewuerz");
    QTest::newRow("9.1") << 9 << 1 << "Jahreskalender" << 0 << 0;
    QTest::newRow("9.2") << 9 << 2 << "Monatskalender" << 0 << 0;
    const char* gewuerze[] = {"Basilikum", "Cayenne-Pfeffer", "Estragon", "Gewürznelke",
                              "Kerbel",    "Liebstöckel",     "Pfeffer",  "Vanille"};
    for (int n = 1; n <= 8; ++n)
        QTest::addRow("17.%d", n) << 17 << n << QString::fromUtf8(gewuerze[n - 1]) << 0 << n;
    const char* drogen[] = {"Alkaloide",  "Ätherische Öle", "Bitterstoffe", "Flavonide",
                            "Gerbstoffe", "Glykoside",      "Kieselsäure",  "Saponine",
                            "Schleime",   "Vitamine"};
    for (int n = 1; n <= 10; ++n)
        QTest::addRow("20.%d", n) << 20 << n << QString::fromUtf8(drogen[n - 1]) << n << 0;
}

void TestHaupt::klappmenues() {
    QFETCH(int, knopf);
    QFETCH(int, eintrag);
    QFETCH(QString, text);
    QFETCH(int, drogen);
    QFETCH(int, gewuerz);
    auto* b = qobject_cast<QToolButton*>(haupt->knopf(knopf));
    QVERIFY(b && b->menu());
    QCOMPARE(b->menu()->actions().size(), knopf == 9 ? 2 : knopf == 17 ? 8 : 10);
    QAction* a = b->menu()->actions().at(eintrag - 1);
    QCOMPARE(a->text(), text);
    a->trigger();
    QCOMPARE(DrogenWahl, drogen);
    QCOMPARE(GewuerzWahl, gewuerz);
    QCOMPARE(InfoWahl, 0);
}

void TestHaupt::druckereinrichtung() {
    kind<QAction>(haupt.get(), "mDrucker")->trigger();
    QTest::mouseClick(haupt->knopf(1), Qt::LeftButton);
    QCOMPARE(Drucker::test().einrichtungen, 2);
}

void TestHaupt::hilfe_data() {
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("thema");
    // Im Testordner liegt kein Hilfedokument: die Anleitung erscheint im eigenen Fenster.
    QTest::newRow("Anleitung") << "hHelp"
                               << "";
    QTest::newRow("Knopf 24") << "Knopf24"
                              << "";
    QTest::newRow("F1") << "F1"
                        << "k40";
}

void TestHaupt::hilfe() {
    QFETCH(QString, weg);
    QFETCH(QString, thema);
    QVERIFY(!Fenster::offen<HilfeFenster>());
    if (weg == "hHelp") kind<QAction>(haupt.get(), "hHelp")->trigger();
    if (weg == "Knopf24") QTest::mouseClick(haupt->knopf(24), Qt::LeftButton);
    if (weg == "F1") QTest::keyClick(haupt->windowHandle(), Qt::Key_F1);
    HilfeFenster* hilfe = Fenster::offen<HilfeFenster>();
    QVERIFY(hilfe);
    QVERIFY(hilfe->isWindow() && hilfe->isVisible());
    QCOMPARE(hilfe->objectName(), QStringLiteral("HilfeFenster"));
    QVERIFY(hilfe->ziel().toLocalFile().endsWith("Velmor.html"));
    QCOMPARE(hilfe->ziel().fragment(), thema);
}

void TestHaupt::programmInfo_data() {
    QTest::addColumn<QString>("weg");
    QTest::newRow("Menü") << "hCopy";
    QTest::newRow("F12") << "F12";
    QTest::newRow("Knopf 25") << "Knopf25";
}

void TestHaupt::programmInfo() {
    QFETCH(QString, weg);
    QVERIFY(!Fenster::offen<Copy>());
    if (weg == "hCopy") kind<QAction>(haupt.get(), "hCopy")->trigger();
    if (weg == "F12") QTest::keyClick(haupt->windowHandle(), Qt::Key_F12);
    if (weg == "Knopf25") QTest::mouseClick(haupt->knopf(25), Qt::LeftButton);
    QVERIFY(Fenster::offen<Copy>());
    QCOMPARE(Fenster::offen<Copy>()->parentWidget(), haupt.get());
    QVERIFY(Fenster::offen<Copy>()->isVisible());
}

void TestHaupt::endeBeendetSofort_data() {
    QTest::addColumn<QString>("weg");
    QTest::newRow("Menü") << "mEnde";
    QTest::newRow("Strg+X") << "Strg+X";
    QTest::newRow("Knopf 2") << "Knopf2";
    QTest::newRow("Rahmen") << "Rahmen";
}

void TestHaupt::endeBeendetSofort() {
    QFETCH(QString, weg);
    // Ein anderes offenes Fenster darf sein eigenes Schließen nicht durchlaufen.
    struct Themenfenster : QWidget {
        using QWidget::QWidget;
        bool geschlossen = false;
        void closeEvent(QCloseEvent*) override { geschlossen = true; }
    };
    auto* thema = new Themenfenster(haupt.get(), Qt::Window);
    thema->show();
    haupt->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), haupt.get());

    // Die Ereignisschleife der Anwendung selbst: das Beenden muss sie verlassen.
    QTimer::singleShot(0, this, [&] {
        if (weg == "mEnde") kind<QAction>(haupt.get(), "mEnde")->trigger();
        if (weg == "Strg+X") QTest::keyClick(haupt->windowHandle(), Qt::Key_X, Qt::ControlModifier);
        if (weg == "Knopf2") QTest::mouseClick(haupt->knopf(2), Qt::LeftButton);
        if (weg == "Rahmen") haupt->close();
    });
    QTimer::singleShot(5000, this, [] { QCoreApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!thema->geschlossen);
}

void TestHaupt::statusleiste() {
    const QStatusBar* leiste = haupt->findChild<QStatusBar*>("StatusBar1");
    QVERIFY(leiste);
    auto* p1 = leiste->findChild<QLabel*>("Panel1");
    auto* p2 = leiste->findChild<QLabel*>("Panel2");
    auto* p3 = leiste->findChild<QLabel*>("Panel3");
    QVERIFY(p1 && p2 && p3);
    const QString hinweis = QStringLiteral("Drücken Sie F1, um Hilfe zu erhalten.");
    QCOMPARE(p1->text(), hinweis);
    QCOMPARE(p1->toolTip(), hinweis);
    QCOMPARE(p2->toolTip(), QStringLiteral("Aktuelles Datum"));
    QCOMPARE(p3->toolTip(), QStringLiteral("Aktuelle Uhrzeit"));
    QCOMPARE(p2->width(), Fenster::px(1000));
    QCOMPARE(p3->width(), Fenster::px(600));
    // Feld 1 nimmt den übrigen Platz; Datum und Uhrzeit stehen rechts daneben.
    QVERIFY(p1->width() > leiste->width() - p2->width() - p3->width() - 40);
    QVERIFY(p1->x() < p2->x() && p2->x() < p3->x());

    const QLocale ort;
    QCOMPARE(p2->text(), ort.toString(QDate::currentDate(), QLocale::ShortFormat));
    // Die Leiste hält sich selbst aktuell.
    p3->clear();
    QTRY_COMPARE(p3->text(), ort.toString(QTime::currentTime(), QLocale::ShortFormat));
}

QTEST_MAIN(TestHaupt)
#include "test_haupt.moc"
