// Programmstart: Vorspann, Reihenfolge von Hauptfenster, Ladern und Pfaden, deutsche Texte.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QtTest>

#include "Testbasis.h"
#include "content/Werte.h"
#include "fensterbau/Fenster.h"
#include "shell/Anfang.h"
#include "shell/H_Start.h"
#include "shell/Haupt.h"

class TestStart : public Testbasis {
    Q_OBJECT
  private slots:
    void init() { Testbasis::init(); }

    void vorspann_data();
    void vorspann();
    void vorspannReagiertNicht();
    void startZeigtVorspannUndRaeumtAuf();
    void reihenfolge();
    void deutsch();
};

void TestStart::vorspann_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("punkt");
    QTest::newRow("Name") << "lblProductName"
                          << "Velmor" << 32;
    QTest::newRow("Zusatz") << "lblCompanyProduct"
                            << "... durch die Kraft der Pflanzen" << 12;
    QTest::newRow("Version") << "lblVersion"
                             << "Version 3.1" << 12;
}

void TestStart::vorspann() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, punkt);
    H_Start start;
    QCOMPARE(start.size(), Fenster::groesse(7380, 4245));
    QVERIFY(start.windowTitle().isEmpty());
    QVERIFY(start.windowFlags() & Qt::SplashScreen);  // nicht in der Taskleiste
    QVERIFY(!start.property("hilfeKontext").isValid());
    QVERIFY(start.findChild<QFrame*>("Frame1"));
    const QLabel* bild = start.findChild<QLabel*>("Image1");
    QVERIFY(bild);
    QCOMPARE(bild->size(), QSize(196, 261));

    const QLabel* l = start.findChild<QLabel*>(name);
    QVERIFY(l);
    QCOMPARE(l->text(), text);
    QCOMPARE(l->font().family(), QStringLiteral("Arial"));
    QCOMPARE(l->font().pointSize(), punkt);
    QVERIFY(l->font().bold());
    QCOMPARE(l->parentWidget()->objectName(), QStringLiteral("Frame1"));
    // Die Beschriftung passt ganz in ihr Feld und das Feld in den Rahmen.
    QVERIFY(l->sizeHint().width() <= l->width() || l->wordWrap());
    QVERIFY(l->heightForWidth(l->width()) <= l->height() || !l->wordWrap());
    QVERIFY(l->parentWidget()->rect().contains(l->geometry()));
    if (name == "lblVersion") QVERIFY(l->alignment() & Qt::AlignRight);
}

void TestStart::vorspannReagiertNicht() {
    H_Start start;
    start.show();
    QVERIFY(QTest::qWaitForWindowExposed(&start));
    QTest::keyClick(&start, Qt::Key_Escape);
    QTest::mouseClick(&start, Qt::LeftButton);
    QVERIFY(!start.close());
    QVERIFY(start.isVisible());
}

void TestStart::startZeigtVorspannUndRaeumtAuf() {
    // Während der Pause ist der Vorspann sichtbar, danach ist er verschwunden.
    bool vorspannGesehen = false;
    QTimer pruefer;
    connect(&pruefer, &QTimer::timeout, this, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<H_Start*>(w) && w->isVisible()) vorspannGesehen = true;
    });
    pruefer.start(100);
    QElapsedTimer dauer;
    dauer.start();
    Haupt haupt;
    pruefer.stop();
    QVERIFY(dauer.elapsed() >= 1500);
    QVERIFY(vorspannGesehen);
    for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<H_Start*>(w));
}

void TestStart::reihenfolge() {
    // Die Lader laufen, wenn das Hauptfenster schon sichtbar ist, aber vor den Pfaden.
    bool hauptSichtbar = false;
    bool pfadeLeer = false;
    int laeufe = 0;
    auto haupt = Anfang::Starten(false, [&] {
        ++laeufe;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Haupt*>(w) && w->isVisible()) hauptSichtbar = true;
        pfadeLeer = AppPfad.isEmpty() && EigenePfad.isEmpty();
    });
    QVERIFY(haupt && haupt->isVisible());
    QCOMPARE(laeufe, 1);
    QVERIFY(hauptSichtbar);
    QVERIFY(pfadeLeer);
    QCOMPARE(AppPfad, QCoreApplication::applicationDirPath() + "/");
    QCOMPARE(EigenePfad, AppPfad + "Eigene/");
}

void TestStart::deutsch() {
    Anfang::DeutschEinrichten();
    QCOMPARE(QLocale().language(), QLocale::German);
    QCOMPARE(QLocale().territory(), QLocale::Germany);
    // Qts eigene Knöpfe sprechen Deutsch.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

QTEST_MAIN(TestStart)
#include "test_start.moc"
