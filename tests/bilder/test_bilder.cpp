// Die gezeichneten Symbole und Bilder kommen im Programm an: als Ressource in velmor_kern
// und als Dateien im Programmordner.
#include <QCryptographicHash>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QtTest>

#include "Testbasis.h"

class TestBilder : public Testbasis {
    Q_OBJECT
  private slots:
    void symbole_data();
    void symbole();
    void symbolWaehltDoppelteGroesse();
    void bilder_data();
    void bilder();
    void fotosVerschieden();
};

void TestBilder::symbole_data() {
    QTest::addColumn<int>("nummer");
    for (int n = 1; n <= 17; ++n) QTest::addRow("symbol%02d", n) << n;
}

void TestBilder::symbole() {
    QFETCH(int, nummer);
    const QString stamm = QStringLiteral(":/symbole/symbol%1").arg(nummer, 2, 10, QLatin1Char('0'));
    for (const auto& [zusatz, pixel] : {std::pair{QString(), 16}, {QStringLiteral("@2x"), 32}}) {
        const QImage bild(stamm + zusatz + QStringLiteral(".png"));
        QVERIFY2(!bild.isNull(), qPrintable(stamm + zusatz));
        QCOMPARE(bild.size(), QSize(pixel, pixel));
        QVERIFY(bild.hasAlphaChannel());
        // Durchsichtige Ecke, sichtbares Motiv.
        QCOMPARE(qAlpha(bild.pixel(0, pixel - 1)) < 255 || qAlpha(bild.pixel(pixel - 1, 0)) < 255,
                 true);
        int sichtbar = 0;
        for (int y = 0; y < pixel; ++y)
            for (int x = 0; x < pixel; ++x) sichtbar += qAlpha(bild.pixel(x, y)) > 128;
        QVERIFY2(sichtbar > pixel * pixel / 5, "Motiv fast leer");
    }
}

void TestBilder::symbolWaehltDoppelteGroesse() {
    // Auf einem Bildschirm doppelter Dichte (siehe main) findet QIcon die @2x-Fassung selbst.
    const QIcon symbol(QStringLiteral(":/symbole/symbol01.png"));
    QVERIFY(symbol.availableSizes().contains(QSize(32, 32)));
    const QImage scharf =
        symbol.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage doppelt = QImage(QStringLiteral(":/symbole/symbol01@2x.png"))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(scharf.size(), QSize(32, 32));
    QVERIFY2(scharf == doppelt, "nicht die gezeichnete @2x-Fassung");
}

void TestBilder::bilder_data() {
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<QByteArray>("format");
    QTest::addRow("Löwenzahn") << QStringLiteral(":/bilder/loewenzahn.jpg") << QSize(196, 261)
                               << QByteArray("jpeg");
    QTest::addRow("dummy.jpg") << QStringLiteral(VELMOR_PROGRAMM_DIR "/Eigene/dummy.jpg") << QSize()
                               << QByteArray("jpeg");
    QTest::addRow("Stillleben") << QStringLiteral(":/bilder/stillleben.jpg") << QSize(368, 460)
                                << QByteArray("jpeg");
    for (int m = 1; m <= 12; ++m)
        QTest::addRow("Monat %d", m)
            << QStringLiteral(":/bilder/monat%1.png").arg(m, 2, 10, QLatin1Char('0'))
            << QSize(50, 50) << QByteArray("png");
    // Pflanzen 1 bis 60, Nahrungsmittel 101 bis 144.
    for (int n = 1; n <= 144; n = n == 60 ? 101 : n + 1)
        QTest::addRow("Foto %d", n) << QStringLiteral(VELMOR_PROGRAMM_DIR "/Foto/%1.jpg").arg(n)
                                    << QSize(640, 480) << QByteArray("jpeg");
}

void TestBilder::bilder() {
    QFETCH(QString, pfad);
    QFETCH(QSize, groesse);
    QFETCH(QByteArray, format);
    QImageReader leser(pfad);
    QCOMPARE(leser.format(), format);
    if (format == "jpeg") QVERIFY2(QFileInfo(pfad).size() < 100 * 1024, "größer als 100 KB");
    const QImage bild = leser.read();
    QVERIFY2(!bild.isNull(), qPrintable(pfad + QStringLiteral(": ") + leser.errorString()));
    if (groesse.isValid()) QCOMPARE(bild.size(), groesse);
    QVERIFY(QFileInfo(QStringLiteral(VELMOR_PROGRAMM_DIR "/Foto")).isDir());
}

void TestBilder::fotosVerschieden() {
    // Zwei gleiche Bilder wären ein Versehen in den Beschreibungen.
    QHash<QByteArray, int> gesehen;
    for (int n = 1; n <= 144; n = n == 60 ? 101 : n + 1) {
        QFile datei(QStringLiteral(VELMOR_PROGRAMM_DIR "/Foto/%1.jpg").arg(n));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray summe = QCryptographicHash::hash(datei.readAll(), QCryptographicHash::Md5);
        QVERIFY2(!gesehen.contains(summe),
                 qPrintable(QStringLiteral("%1.jpg gleicht %2.jpg").arg(n).arg(gesehen[summe])));
        gesehen.insert(summe, n);
    }
}

int main(int argc, char* argv[]) {
    // Wie auf einem Bildschirm mit doppelter Pixeldichte.
    qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    TestBilder test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_bilder.moc"
