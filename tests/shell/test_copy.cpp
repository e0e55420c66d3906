#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include "Testbasis.h"
#include "fensterbau/Fenster.h"
#include "plattform/Desktop.h"
#include "shell/Copy.h"

class TestCopy : public Testbasis {
    Q_OBJECT
  private:
    QPointer<Copy> f;

  private slots:
    void init() {
        Testbasis::init();
        Desktop::test() = {};
        f = Fenster::zeige<Copy>();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }
    void cleanup() {
        if (f) f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void fenster() {
        QCOMPARE(f->windowTitle(), QStringLiteral("Programm-Information"));
        QCOMPARE(f->size(), QSize(449, 309));
        QCOMPARE(f->minimumSize(), f->maximumSize());
        QCOMPARE(f->property("hilfeKontext").toInt(), 57);
        QCOMPARE(kind<QTabWidget>(f, "SSTab1")->geometry(), Fenster::rechteck(90, 45, 6540, 4095));
        QCOMPARE(kind<QTabWidget>(f, "SSTab1")->count(), 2);
        QCOMPARE(kind<QTabWidget>(f, "SSTab1")->tabText(0), QStringLiteral("&Velmor"));
        QCOMPARE(kind<QTabWidget>(f, "SSTab1")->tabText(1), QStringLiteral("&Hinweis"));
        QCOMPARE(kind<QTabWidget>(f, "SSTab1")->currentIndex(), 0);
        QVERIFY(kind<QLabel>(f, "Label14")->isVisible());
        QVERIFY(!kind<QTextEdit>(f, "Text1")->isVisible());
    }

    // Die Elemente liegen, wie angegeben, in Koordinaten des ganzen Reiterelements.
    void lage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Label2") << "Label2" << QRect(135, 675, 6255, 3255);
        QTest::newRow("Label14") << "Label14" << QRect(405, 810, 3240, 495);
        QTest::newRow("Label23") << "Label23" << QRect(1545, 3255, 1815, 255);
        QTest::newRow("Image1") << "Image1" << QRect(3750, 780, 2550, 3075);
        QTest::newRow("Text1") << "Text1" << QRect(360, 1080, 5925, 2475);
    }
    void lage() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        kind<QTabWidget>(f, "SSTab1")->setCurrentIndex(name == "Text1" ? 1 : 0);
        auto* w = f->findChild<QWidget*>(name);
        QVERIFY(w);
        const QRect soll = Fenster::rechteck(twips.x(), twips.y(), twips.width(), twips.height());
        QCOMPARE(QRect(w->mapTo(kind<QTabWidget>(f, "SSTab1"), QPoint(0, 0)), w->size()), soll);
    }

    void texte_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tipp");
        QTest::newRow("Command1") << "Command1"
                                  << "&Schließen"
                                  << "Das Fenster schließen ";
        QTest::newRow("Label14") << "Label14"
                                 << "Velmor"
                                 << "";
        QTest::newRow("Label13") << "Label13"
                                 << "... durch die Kraft der Pflanzen"
                                 << "";
        QTest::newRow("Label19") << "Label19"
                                 << "Version 3.1"
                                 << "";
        QTest::newRow("Label22") << "Label22"
                                 << "EMail:"
                                 << "";
        QTest::newRow("Label23") << "Label23"
                                 << "info@velmor.example"
                                 << "Der Autorin eine E-Mail schreiben";
        QTest::newRow("Label21") << "Label21"
                                 << "Internet:"
                                 << "";
        QTest::newRow("Label20") << "Label20"
                                 << "www.velmor.example"
                                 << "Homepage der Autorin besuchen";
        QTest::newRow("Image1") << "Image1"
                                << ""
                                << "Löwenzahnblüte";
    }
    void texte() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, tipp);
        auto* w = f->findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->property("text").toString(), text);
        QCOMPARE(w->toolTip(), tipp);
    }

    void aussehen() {
        const QFont titel = kind<QLabel>(f, "Label14")->font();
        QCOMPARE(titel.pointSizeF(), 24.0);
        QVERIFY(titel.bold());
        QCOMPARE(kind<QLabel>(f, "Label14")->palette().color(QPalette::WindowText),
                 QColor(0x00, 0x00, 0x80));
        QCOMPARE(kind<QLabel>(f, "Label2")->palette().color(QPalette::Window),
                 QColor(0xFF, 0xE0, 0xC0));
        for (QLabel* verweis : {kind<QLabel>(f, "Label20"), kind<QLabel>(f, "Label23")}) {
            QVERIFY(verweis->font().underline());
            QCOMPARE(verweis->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
        }
        QVERIFY(kind<QLabel>(f, "Image1")->hasScaledContents());
        QVERIFY(kind<QTextEdit>(f, "Text1")->isReadOnly());
        QCOMPARE(kind<QTextEdit>(f, "Text1")->frameShape(), QFrame::NoFrame);
        QCOMPARE(kind<QTextEdit>(f, "Text1")->palette().color(QPalette::Base),
                 QColor(0xC0, 0xC0, 0xC0));
    }

    void hinweis() {
        kind<QTabWidget>(f, "SSTab1")->setCurrentIndex(1);
        QVERIFY(kind<QTextEdit>(f, "Text1")->isVisible());
        QVERIFY(!kind<QLabel>(f, "Label14")->isVisible());
        const QString text = kind<QTextEdit>(f, "Text1")->toPlainText();
        for (const char* teil :
             {"ersetzt weder", "Ärztin oder Arzt", "Apotheke", "eigene Verantwortung",
              "haften nicht", "Stand der Inhalte: Dezember 2026"})
            QVERIFY2(text.contains(QString::fromUtf8(teil)), teil);
        for (QTextBlock b = kind<QTextEdit>(f, "Text1")->document()->begin(); b.isValid();
             b = b.next())
            QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // Keine Bildlaufleiste: der Hinweis passt in sein Feld.
        QVERIFY(!kind<QTextEdit>(f, "Text1")->verticalScrollBar()->isVisible());
    }

    void schliessen_data() {
        QTest::addColumn<int>("reiter");
        QTest::newRow("Velmor") << 0;
        QTest::newRow("Hinweis") << 1;
    }
    void schliessen() {
        QFETCH(int, reiter);
        kind<QTabWidget>(f, "SSTab1")->setCurrentIndex(reiter);
        QTest::mouseClick(kind<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.isNull());
        QVERIFY(Fenster::offen<Copy>().isNull());
    }

    void verweise_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QUrl>("ziel");
        QTest::addColumn<bool>("gelingt");
        QTest::newRow("Homepage") << "Label20" << QUrl("https://www.velmor.example/") << true;
        QTest::newRow("E-Mail") << "Label23" << QUrl("mailto:info@velmor.example") << true;
        QTest::newRow("kein Browser") << "Label20" << QUrl("https://www.velmor.example/") << false;
        QTest::newRow("kein Mailprogramm")
            << "Label23" << QUrl("mailto:info@velmor.example") << false;
    }
    void verweise() {
        QFETCH(QString, name);
        QFETCH(QUrl, ziel);
        QFETCH(bool, gelingt);
        Desktop::test().antwort = gelingt;
        auto* verweis = f->findChild<QLabel*>(name);
        QTest::mouseClick(verweis, Qt::LeftButton);
        QCOMPARE(Desktop::test().anfragen, QList<QUrl>{ziel});
        QCOMPARE(Desktop::test().anfragen.first().toString(), ziel.toString());
        // Misslingt es, bleibt das Fenster unverändert offen.
        QVERIFY(f && f->isVisible());
        QCOMPARE(kind<QTabWidget>(f, "SSTab1")->currentIndex(), 0);
    }
};

QTEST_MAIN(TestCopy)
#include "test_copy.moc"
