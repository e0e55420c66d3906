// Die eine Testbetriebsart: kein Plattformaufruf öffnet ein Fenster, fehlende Antworten fallen
// sofort auf, und ein Zurücksetzen leert alle Testdoppel.
#include <QtTest>
#include <functional>

#include "Testbasis.h"
#include "plattform/Desktop.h"
#include "plattform/Drucker.h"
#include "plattform/Meldung.h"
#include "plattform/StdDialoge.h"
#include "plattform/Testmodus.h"
#include "plattform/Zwischenablage.h"

using Aufruf = std::function<void()>;
Q_DECLARE_METATYPE(Aufruf)

class TestTestmodus : public Testbasis {
    Q_OBJECT
  private:
    QStringList fehlend;

  private slots:
    void init() {
        Testbasis::init();
        fehlend.clear();
        // Hier wird die fehlende Antwort gesammelt statt den Testfall scheitern zu lassen.
        Testmodus::beiFehlenderAntwort([this](const QString& was) { fehlend << was; });
    }

    void fehlendeAntwort_data() {
        QTest::addColumn<Aufruf>("aufruf");
        QTest::addColumn<bool>("brauchtAntwort");
        QTest::newRow("Hinweis mit OK")
            << Aufruf([] { Meldung::zeige(nullptr, Meldung::Art::Hinweis, QStringLiteral("x")); })
            << false;
        QTest::newRow("Frage Ja/Nein") << Aufruf([] {
            Meldung::zeige(nullptr, Meldung::Art::Frage, QStringLiteral("x"),
                           QMessageBox::Yes | QMessageBox::No);
        }) << true;
        QTest::newRow("Dateidialog") << Aufruf([] {
            QString ordner;
            StdDialoge::DateiOeffnen(nullptr, QStringLiteral("t"), ordner, {}, {}, {});
        }) << true;
        QTest::newRow("Farbdialog") << Aufruf([] {
            QColor f;
            StdDialoge::FarbDialog(nullptr, f);
        }) << true;
        QTest::newRow("Schriftdialog") << Aufruf([] {
            QString name, stil;
            qreal groesse = 10;
            StdDialoge::SchriftDialog(nullptr, name, groesse, stil);
        }) << true;
        QTest::newRow("PDF-Datei") << Aufruf([] { Drucker::pdfDateiErfragen(nullptr); }) << true;
        QTest::newRow("Desktop") << Aufruf([] { Desktop::oeffne(QUrl(QStringLiteral("x:y"))); })
                                 << false;
        QTest::newRow("Zwischenablage")
            << Aufruf([] { Zwischenablage::setzeText(QStringLiteral("x")); }) << false;
    }
    void fehlendeAntwort() {
        QFETCH(Aufruf, aufruf);
        QFETCH(bool, brauchtAntwort);
        aufruf();
        QCOMPARE(fehlend.size(), brauchtAntwort ? 1 : 0);
    }

    void zuruecksetzenLeertAlleDoppel() {
        Meldung::test().antworten = {QMessageBox::Yes};
        StdDialoge::test().dateien = {QStringLiteral("/a")};
        Drucker::test().pdfDateien = {QStringLiteral("/b.pdf")};
        Desktop::test().anfragen = {QUrl(QStringLiteral("x:y"))};
        Zwischenablage::test().gesetzt = {QStringLiteral("z")};
        Testmodus::zuruecksetzen();
        QVERIFY(Testmodus::an());
        QVERIFY(Meldung::test().antworten.isEmpty());
        QVERIFY(StdDialoge::test().dateien.isEmpty());
        QVERIFY(Drucker::test().pdfDateien.isEmpty());
        QVERIFY(Desktop::test().anfragen.isEmpty());
        QVERIFY(Zwischenablage::test().gesetzt.isEmpty());
    }
};

QTEST_MAIN(TestTestmodus)
#include "test_testmodus.moc"
