#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "Testbasis.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/Hilfe.h"
#include "fensterbau/HilfeFenster.h"
#include "plattform/Desktop.h"

namespace {
// Ein kleines Hilfedokument im Programmordner des Tests, mit Ankern wie im echten.
void legeDokumentAn() {
    QFile datei(Hilfe::dokumentPfad());
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QByteArray html = "<html><body><h1>Velmor</h1>";
    for (int k : {40, 43, 57, 58}) {
        html += "<h2 id=\"k" + QByteArray::number(k) + "\">Thema " + QByteArray::number(k) +
                "</h2>" + QByteArray("<p>Absatz</p>").repeated(60);
    }
    html += "<p><a href=\"#k40\">Hauptfenster</a> <a href=\"https://www.velmor.example/\">Web</a>";
    html += "</p></body></html>";
    datei.write(html);
}

HilfeFenster* hilfe() {
    return Fenster::offen<HilfeFenster>().data();
}
}  // namespace

class TestHilfe : public Testbasis {
    Q_OBJECT
  private:
    QTemporaryDir anderswo;

  private slots:
    void initTestCase() {
        // Das Dokument liegt im Programmordner, nie im aktuellen Ordner.
        QVERIFY(QDir::setCurrent(anderswo.path()));
        QFile(anderswo.filePath("Velmor.html")).open(QIODevice::WriteOnly);
        QCOMPARE(Hilfe::dokumentPfad(),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/Velmor.html"));
    }
    void init() {
        Testbasis::init();
        Desktop::test() = {};
        legeDokumentAn();
    }
    void cleanup() {
        if (hilfe()) hilfe()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void cleanupTestCase() { QFile::remove(Hilfe::dokumentPfad()); }

    void f1OeffnetThema_data() {
        QTest::addColumn<int>("kontext");
        QTest::newRow("Haupt") << 40;
        QTest::newRow("H_Alpha") << 43;
        QTest::newRow("Copy") << 57;
        QTest::newRow("Bildshow") << 58;
    }
    void f1OeffnetThema() {
        QFETCH(int, kontext);
        QWidget fenster;
        Fenster::einrichten(&fenster, 3000, 2000, QColor(0xE0, 0xE0, 0xE0), kontext);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        QTest::keyClick(fenster.windowHandle(), Qt::Key_F1);

        QVERIFY(hilfe());
        QCOMPARE(hilfe()->objectName(), QStringLiteral("HilfeFenster"));
        QVERIFY(hilfe()->isWindow() && hilfe()->isVisible());
        QUrl soll = QUrl::fromLocalFile(Hilfe::dokumentPfad());
        soll.setFragment(QStringLiteral("k%1").arg(kontext));
        QCOMPARE(hilfe()->source(), soll);
        QVERIFY(hilfe()->toPlainText().contains(QStringLiteral("Thema %1").arg(kontext)));
    }

    // Ein weiteres F1 blättert im offenen Hilfefenster um, statt ein zweites zu öffnen.
    void einHilfefenster() {
        Hilfe::zeigeThema(40);
        QPointer<HilfeFenster> erstes = hilfe();
        const int obenBei40 = erstes->verticalScrollBar()->value();
        Hilfe::zeigeThema(58);
        QCOMPARE(hilfe(), erstes.data());
        QCOMPARE(hilfe()->source().fragment(), QStringLiteral("k58"));
        QVERIFY(hilfe()->verticalScrollBar()->value() > obenBei40);
    }

    void fehlendesDokument() {
        QFile::remove(Hilfe::dokumentPfad());
        Hilfe::zeigeThema(43);
        QVERIFY(hilfe());
        QCOMPARE(hilfe()->ziel().fragment(), QStringLiteral("k43"));
        const QString text = hilfe()->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("wurde nicht gefunden")), qPrintable(text));
        QVERIFY(text.contains(QDir::toNativeSeparators(Hilfe::dokumentPfad())));
    }

    void anleitung_data() {
        QTest::addColumn<bool>("dokumentDa");
        QTest::addColumn<bool>("desktopOeffnet");
        QTest::addColumn<bool>("anfrage");
        QTest::addColumn<bool>("eigenesFenster");
        QTest::newRow("Desktop öffnet") << true << true << true << false;
        QTest::newRow("Desktop lehnt ab") << true << false << true << true;
        QTest::newRow("Dokument fehlt") << false << true << false << true;
    }
    void anleitung() {
        QFETCH(bool, dokumentDa);
        QFETCH(bool, desktopOeffnet);
        QFETCH(bool, anfrage);
        QFETCH(bool, eigenesFenster);
        if (!dokumentDa) QFile::remove(Hilfe::dokumentPfad());
        Desktop::test().antwort = desktopOeffnet;

        Hilfe::Anleitung();

        const QList<QUrl> soll{QUrl::fromLocalFile(QCoreApplication::applicationDirPath() +
                                                   QStringLiteral("/Velmor.html"))};
        QCOMPARE(Desktop::test().anfragen, anfrage ? soll : QList<QUrl>{});
        QCOMPARE(hilfe() != nullptr, eigenesFenster);
        if (eigenesFenster && dokumentDa)
            QCOMPARE(hilfe()->source(), QUrl::fromLocalFile(Hilfe::dokumentPfad()));
    }

    // Verweise im Dokument bleiben im Fenster, Adressen im Netz gehen an die Arbeitsumgebung.
    void verweise_data() {
        QTest::addColumn<QUrl>("verweis");
        QTest::addColumn<QString>("fragment");  // leer: an die Arbeitsumgebung
        QTest::newRow("Anker") << QUrl("#k40") << "k40";
        QTest::newRow("Web") << QUrl("https://www.velmor.example/") << "";
        QTest::newRow("E-Mail") << QUrl("mailto:info@velmor.example") << "";
    }
    void verweise() {
        QFETCH(QUrl, verweis);
        QFETCH(QString, fragment);
        Hilfe::zeigeThema(58);
        emit hilfe()->anchorClicked(verweis);
        if (fragment.isEmpty()) {
            QCOMPARE(Desktop::test().anfragen, QList<QUrl>{verweis});
            QCOMPARE(hilfe()->source().fragment(), QStringLiteral("k58"));
        } else {
            QVERIFY(Desktop::test().anfragen.isEmpty());
            QCOMPARE(hilfe()->source().fragment(), fragment);
        }
    }
};

QTEST_MAIN(TestHilfe)
#include "test_hilfe.moc"
