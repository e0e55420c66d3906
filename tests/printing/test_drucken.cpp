// Kopf, Text, Seitenumbruch, PDF ohne Drucker und Zwischenablage.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "Testbasis.h"
#include "plattform/Drucker.h"
#include "plattform/Meldung.h"
#include "plattform/Testmodus.h"
#include "printing/Druck.h"

namespace {

// Seitenobjekte der PDF-Datei ("/Type /Pages" ist der Seitenbaum, keine Seite).
int PdfSeiten(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QString inhalt = QString::fromLatin1(f.readAll());
    return int(inhalt.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

QStringList Text(int n) {
    QStringList z;
    for (int i = 1; i <= n; ++i) z << QStringLiteral("Zeile %1 des Textes").arg(i);
    return z;
}

}  // namespace

class TestDrucken : public Testbasis {
    Q_OBJECT

  private slots:
    void init() {
        Testbasis::init();
        Drucker::test() = {};
        Meldung::test() = {};
        QPrinter& p = Drucker::aktueller();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString());
    }

    void kopf_data() {
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("muster");
        QTest::addColumn<int>("punkt");
        QTest::addColumn<int>("spalte");
        QTest::newRow("1 leer") << 1 << "^ $" << 10 << 1;
        QTest::newRow("2 Programm")
            << 2 << "^Auszug aus dem Programm VELMOR - nutze die Heilkraft der Natur$" << 10 << 1;
        QTest::newRow("3 Herausgeber") << 3 << "^ {10}\\S.*velmor\\.example" << 10 << 1;
        QTest::newRow("4 leer") << 4 << "^ $" << 10 << 1;
        QTest::newRow("5 Datum klein")
            << 5 << "^Ausdruck vom \\d\\d\\.\\d\\d\\.\\d{4}\\b" << 8 << 15;
        QTest::newRow("6 Linie") << 6 << "^-{63}$" << 10 << 1;
        QTest::newRow("7 leer") << 7 << "^ $" << 10 << 1;
    }
    void kopf() {
        QFETCH(int, nr);
        QFETCH(QString, muster);
        QFETCH(int, punkt);
        QFETCH(int, spalte);
        QVERIFY(TextDrucken(QStringList{QStringLiteral("Brennessel"), QString()}));
        QCOMPARE(Drucker::test().ausdrucke.size(), 1);
        const QList<DruckZeile> z = Drucker::test().ausdrucke.constFirst();
        QCOMPARE(z.size(), 9);
        const DruckZeile& k = z.at(nr - 1);
        QVERIFY2(QRegularExpression(muster).match(k.text).hasMatch(), qPrintable(k.text));
        QCOMPARE(k.punkt, punkt);
        QCOMPARE(k.spalte, spalte);
        QVERIFY(k.fett);
        QVERIFY(!k.festeBreite);
        // Nur Zeichen, die Windows-1252 kennt.
        for (QChar c : k.text) QVERIFY(c.unicode() < 0x100 || c == QChar(0x2013));
    }

    void text() {
        Aufzeichnung a;
        QVERIFY(TextDrucken(a, {QStringLiteral("Kamille"), QStringLiteral("  Blüten\r\nTee"),
                                QStringLiteral(" ")}));
        QCOMPARE(a.begonnen, 1);
        QCOMPARE(a.beendet, 1);
        QStringList rumpf;
        for (const DruckZeile& z : a.zeilen.mid(7)) {
            rumpf << z.text;
            QVERIFY(z.festeBreite);
            QCOMPARE(z.spalte, 1);
        }
        QCOMPARE(rumpf, (QStringList{"Kamille", "  Blüten", "Tee", " "}));
    }

    // Auf einem PDF-Drucker: kurze Texte bleiben auf einer Seite, lange brechen um.
    void seiten_data() {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("mindestens");
        QTest::addColumn<int>("hoechstens");
        QTest::newRow("kurz") << Text(10) << 1 << 1;
        QTest::newRow("lang") << Text(300) << 4 << 8;
        QTest::newRow("ueberlange Zeile")
            << QStringList{QStringLiteral("Wort ").repeated(3000)} << 2 << 6;
    }
    void seiten() {
        QFETCH(QStringList, zeilen);
        QFETCH(int, mindestens);
        QFETCH(int, hoechstens);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("a.pdf"));
        Drucker::test().nurAufzeichnen = false;
        Drucker::aktueller().setOutputFileName(datei);
        QVERIFY(TextDrucken(zeilen));
        QVERIFY(Meldung::test().gezeigt.isEmpty());
        QCOMPARE(Drucker::test().pdfAbfragen, 0);
        const int n = PdfSeiten(datei);
        QVERIFY2(n >= mindestens && n <= hoechstens, qPrintable(QString::number(n)));

        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(ordner.filePath(QStringLiteral("b.pdf")));
        DruckerZiel ziel(p);
        QVERIFY(TextDrucken(ziel, zeilen));
        QCOMPARE(ziel.seiten(), PdfSeiten(p.outputFileName()));
    }

    // Ohne Drucker: Frage, dann PDF-Datei oder nichts.
    void keinDrucker_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("name");  // "" = Dateidialog abgebrochen
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<int>("abfragen");
        QTest::addColumn<bool>("fehler");
        QTest::newRow("ja") << int(QMessageBox::Yes) << "x.pdf"
                            << "x.pdf" << 1 << false;
        QTest::newRow("ohne Endung") << int(QMessageBox::Yes) << "y"
                                     << "y.pdf" << 1 << false;
        QTest::newRow("nein") << int(QMessageBox::No) << "x.pdf"
                              << "" << 0 << false;
        QTest::newRow("abgebrochen") << int(QMessageBox::Yes) << ""
                                     << "" << 1 << false;
        QTest::newRow("nicht schreibbar") << int(QMessageBox::Yes) << "fehlt/x.pdf"
                                          << "" << 1 << true;
    }
    void keinDrucker() {
        QFETCH(int, antwort);
        QFETCH(QString, name);
        QFETCH(QString, erwartet);
        QFETCH(int, abfragen);
        QFETCH(bool, fehler);
        QTemporaryDir ordner;
        Drucker::test().nurAufzeichnen = false;
        Drucker::test().pdfDateien << (name.isEmpty() ? name : ordner.filePath(name));
        Meldung::test().antworten << QMessageBox::StandardButton(antwort);

        QCOMPARE(TextDrucken(Text(5)), !erwartet.isEmpty());
        QCOMPARE(Drucker::test().pdfAbfragen, abfragen);
        const QList<Meldung::Gezeigt> m = Meldung::test().gezeigt;
        QCOMPARE(m.size(), fehler ? 2 : 1);
        QVERIFY(m.first().text.contains(QStringLiteral("kein Drucker")));
        if (fehler) {
            QCOMPARE(m.last().art, Meldung::Art::Fehler);
            QVERIFY(m.last().text.contains(ordner.filePath(name)));
        }
        if (!erwartet.isEmpty()) QCOMPARE(PdfSeiten(ordner.filePath(erwartet)), 1);
        QDir d(ordner.path());
        QCOMPARE(d.entryList(QDir::Files).size(), erwartet.isEmpty() ? 0 : 1);
    }

    void zwischenablage_data() {
        QTest::addColumn<QString>("vorher");
        QTest::newRow("Text") << "text";
        QTest::newRow("Bild") << "bild";
        QTest::newRow("Bild, HTML und Eigenes") << "alles";
    }
    void zwischenablage() {
        QFETCH(QString, vorher);
        // Hier zählt die echte Zwischenablage (offscreen harmlos); der nächste Testfall schaltet
        // die Testbetriebsart wieder ein.
        Testmodus::ausschalten();
        QClipboard* ablage = QGuiApplication::clipboard();
        auto* alt = new QMimeData;
        if (vorher == QLatin1String("text")) alt->setText(QStringLiteral("alter Text"));
        if (vorher != QLatin1String("text")) {
            QImage bild(4, 4, QImage::Format_RGB32);
            bild.fill(Qt::red);
            alt->setImageData(bild);
        }
        if (vorher == QLatin1String("alles")) {
            alt->setHtml(QStringLiteral("<b>alt</b>"));
            alt->setData(QStringLiteral("application/x-velmor-alt"), "123");
        }
        ablage->setMimeData(alt);

        TextKopieren(QStringList{QStringLiteral("Salbei"), QStringLiteral("  gegen Husten")});
        const QMimeData* neu = ablage->mimeData();
        QCOMPARE(neu->formats(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(neu->text(), QStringLiteral("Salbei\n  gegen Husten"));
        QVERIFY(!neu->hasImage());

        TextKopieren(QStringLiteral("eins\r\nzwei"));
        QCOMPARE(ablage->text(), QStringLiteral("eins\nzwei"));
    }
};

QTEST_MAIN(TestDrucken)
#include "test_drucken.moc"
