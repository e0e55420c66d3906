#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>

#include "Testbasis.h"
#include "plattform/StdDialoge.h"

using namespace StdDialoge;

class TestStdDialoge : public Testbasis {
    Q_OBJECT
  private:
    QString startOrdner;

  private slots:
    void initTestCase() { startOrdner = QDir::currentPath(); }
    void init() {
        Testbasis::init();
        test() = {};
    }
    void cleanup() { QDir::setCurrent(startOrdner); }

    void filter_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("qt");
        QTest::newRow("zwei Paare") << "Bild-Dateien|*.jpg|alle Dateien|*.*"
                                    << QStringList{"Bild-Dateien (*.jpg)", "alle Dateien (*.*)"};
        QTest::newRow("mehrere Muster")
            << "Bilder|*.jpg;*.bmp" << QStringList{"Bilder (*.jpg *.bmp)"};
        QTest::newRow("Strich am Ende") << "Text|*.txt|" << QStringList{"Text (*.txt)"};
        QTest::newRow("ohne Muster") << "alles" << QStringList{"alles (*)"};
        QTest::newRow("leer") << "" << QStringList{};
    }
    void filter() {
        QFETCH(QString, filter);
        QFETCH(QStringList, qt);
        QCOMPARE(QtFilter(filter), qt);
    }

    // Wie der echte Dialog eingerichtet wird, je Modus; gezeigt wird er nicht.
    void einrichten_data() {
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("annahme");
        QTest::addColumn<int>("dateiart");
        QTest::addColumn<bool>("rueckfrage");
        QTest::newRow("öffnen") << 0 << int(QFileDialog::AcceptOpen)
                                << int(QFileDialog::ExistingFile) << false;
        QTest::newRow("speichern mit Rückfrage")
            << 1 << int(QFileDialog::AcceptSave) << int(QFileDialog::AnyFile) << true;
        QTest::newRow("speichern ohne Rückfrage")
            << 2 << int(QFileDialog::AcceptSave) << int(QFileDialog::AnyFile) << false;
    }
    void einrichten() {
        QFETCH(int, modus);
        QFETCH(int, annahme);
        QFETCH(int, dateiart);
        QFETCH(bool, rueckfrage);
        QTemporaryDir ordner;
        QFileDialog d;
        DialogEinrichten(d, "Datei öffnen", ordner.path(), "",
                         "Bild-Dateien|*.jpg|alle Dateien|*.*", "jpg", qint16(modus));
        QCOMPARE(d.windowTitle(), QStringLiteral("Datei öffnen"));
        QCOMPARE(int(d.acceptMode()), annahme);
        QCOMPARE(int(d.fileMode()), dateiart);
        if (modus != 0) QCOMPARE(!d.testOption(QFileDialog::DontConfirmOverwrite), rueckfrage);
        QCOMPARE(d.nameFilters(), (QStringList{"Bild-Dateien (*.jpg)", "alle Dateien (*.*)"}));
        QCOMPARE(d.selectedNameFilter(), QStringLiteral("Bild-Dateien (*.jpg)"));
        QCOMPARE(d.defaultSuffix(), QStringLiteral("jpg"));
        QCOMPARE(QDir(d.directory()).canonicalPath(), QDir(ordner.path()).canonicalPath());
    }

    // Name und Ordner der Wahl, der aktuelle Ordner danach; lange Pfade sind kein Problem.
    void wahl_data() {
        QTest::addColumn<QString>("unterordner");  // "-" = Abbruch
        QTest::newRow("Abbruch") << "-";
        QTest::newRow("Bilder") << "Bilder";
        QTest::newRow("langer Pfad") << QString("sehr_langer_Ordnername_").repeated(8);
    }
    void wahl() {
        QFETCH(QString, unterordner);
        QTemporaryDir wurzel;
        QString ordner = QStringLiteral("/vorher/");
        const QString vorher = QDir::currentPath();
        QString pfad;
        if (unterordner != "-") {
            QVERIFY(QDir(wurzel.path()).mkpath(unterordner));
            pfad = wurzel.path() + '/' + unterordner + "/rose.jpg";
            if (unterordner.size() > 100) QVERIFY(pfad.size() > 128);
        }
        test().dateien = {pfad};

        const QString name = DateiOeffnen(nullptr, "Datei öffnen", ordner, "",
                                          "Bild-Dateien|*.jpg|alle Dateien|*.*", "jpg");
        QCOMPARE(test().aufrufe.size(), 1);
        QCOMPARE(test().aufrufe[0].modus, qint16(0));
        QCOMPARE(test().aufrufe[0].ordner, QStringLiteral("/vorher/"));
        if (unterordner == "-") {
            QCOMPARE(name, QString());
            QCOMPARE(ordner, QStringLiteral("/vorher/"));
            QCOMPARE(QDir::currentPath(), vorher);
        } else {
            QCOMPARE(name, QStringLiteral("rose.jpg"));
            QCOMPARE(ordner, wurzel.path() + '/' + unterordner + '/');
            QCOMPARE(QDir::current().canonicalPath(), QDir(ordner).canonicalPath());
        }
    }

    void speichernModi() {
        QString ordner;
        test().dateien = {QString(), QString()};  // beide abgebrochen
        DateiSpeichern(nullptr, "a", ordner, "x.txt", "Text|*.txt", "txt");
        DateiSpeichernOhneAbfrage(nullptr, "b", ordner, "", "Text|*.txt", "txt");
        QCOMPARE(test().aufrufe.size(), 2);
        QCOMPARE(test().aufrufe[0].modus, qint16(1));
        QCOMPARE(test().aufrufe[0].vorschlag, QStringLiteral("x.txt"));
        QCOMPARE(test().aufrufe[1].modus, qint16(2));
    }

    void schrift_data() {
        QTest::addColumn<QString>("stil");
        QTest::newRow("schlicht") << "";
        QTest::newRow("fett kursiv") << "bi";
        QTest::newRow("alle") << "bisu";
    }
    void schrift() {
        QFETCH(QString, stil);
        test().schriften = {SchriftAus("Liberation Serif", 14, stil), std::nullopt};
        QString name = "Liberation Sans";
        qreal groesse = 10;
        QString ergebnis;
        QVERIFY(SchriftDialog(nullptr, name, groesse, ergebnis));
        QCOMPARE(name, QStringLiteral("Liberation Serif"));
        QCOMPARE(groesse, 14.0);
        QCOMPARE(ergebnis, stil);
        QVERIFY(!SchriftDialog(nullptr, name, groesse, ergebnis));  // abgebrochen
    }

    void sperren_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gesperrt");
        QTest::newRow("leer") << ""
                              << "";
        QTest::newRow("Dattel") << "Dattel"
                                << "D a t t e l ";
        QTest::newRow("mit Leerzeichen") << "Rote Johannisbeere"
                                         << "R o t e   J o h a n n i s b e e r e ";
        QTest::newRow("Umlaut") << "Äpfel"
                                << "Ä p f e l ";
        QTest::newRow("außerhalb der Grundebene")
            << QString::fromUcs4(U"a\U0001F33Fb") << QString::fromUcs4(U"a \U0001F33F b ");
    }
    void sperren() {
        QFETCH(QString, text);
        QFETCH(QString, gesperrt);
        QCOMPARE(Sperren(text), gesperrt);
        QCOMPARE(Entsperren(gesperrt), text);
        QCOMPARE(Entsperren(Sperren(text)), text);
    }
};

QTEST_MAIN(TestStdDialoge)
#include "test_stddialoge.moc"
