#include <sys/stat.h>

#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include "Testbasis.h"
#include "content/Werte.h"
#include "fensterbau/Bildfeld.h"
#include "fensterbau/Bildshow.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/HilfeFenster.h"
#include "plattform/Desktop.h"

namespace {
QString fixture(const QString& name) {
    return QStringLiteral(VELMOR_TESTDATEN "/bilder/") + name;
}

// Rot links, blau rechts, mit etwas Spielraum für JPEG.
bool rot(QRgb p) {
    return qRed(p) > 190 && qBlue(p) < 70;
}
bool blau(QRgb p) {
    return qBlue(p) > 190 && qRed(p) < 70;
}

// Eine benannte Pipe ohne Schreiber: wer sie zum Lesen öffnet, wartet für immer.
QString pipe(const QTemporaryDir& ordner) {
    const QString pfad = ordner.filePath(QStringLiteral("1.jpg"));
    return ::mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0 ? pfad : QString();
}

Bildshow* oeffne(const QString& pfad, const QString& titel) {
    BildPfad = pfad;
    BildTitel = titel;
    Bildshow* f = Fenster::zeige<Bildshow>();
    return f;
}
}  // namespace

class TestBildshow : public Testbasis {
    Q_OBJECT
  private slots:
    void init() {
        Testbasis::init();
        WerteZuruecksetzen();
        Desktop::test() = {};
    }
    void cleanup() {
        if (auto& f = Fenster::offen<Bildshow>()) f->close();
        if (auto& f = Fenster::offen<HilfeFenster>()) f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void laden_data() {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("hinweis");  // leer: das Bild wird gezeigt
        QTest::newRow("JPEG 4:1") << fixture("quer.jpg") << "Baldrian"
                                  << "";
        QTest::newRow("BMP 4:1") << fixture("quer.bmp") << "Eigenes Bild"
                                 << "";
        QTest::newRow("fehlt") << fixture("gibtsnicht.jpg") << "Kamille"
                               << "„" + QDir::toNativeSeparators(fixture("gibtsnicht.jpg")) +
                                      "“ wurde nicht gefunden";
        QTest::newRow("kein Bild") << fixture("kaputt.jpg") << "Salbei"
                                   << "konnte nicht geladen werden";
        QTest::newRow("leerer Pfad") << ""
                                     << "Ohne"
                                     << "kein Bild";
        QTest::newRow("benannte Pipe") << "Pipe"
                                       << "Kamille"
                                       << "wurde nicht gefunden";
    }
    void laden() {
        QFETCH(QString, pfad);
        QFETCH(QString, titel);
        QFETCH(QString, hinweis);
        QTemporaryDir ordner;
        if (pfad == "Pipe") pfad = pipe(ordner);
        QVERIFY(!pfad.isEmpty() || titel == "Ohne");
        Bildshow* f = oeffne(pfad, titel);
        QVERIFY(f->isVisible());
        QCOMPARE(f->windowTitle(), titel);
        QCOMPARE(f->size(), QSize(712, 536));
        QCOMPARE(f->minimumSize(), f->maximumSize());
        QCOMPARE(f->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(f->property("hilfeKontext").toInt(), 58);
        QCOMPARE(kind<QLabel>(f, "Foto")->objectName(), QStringLiteral("Foto"));
        QCOMPARE(kind<QLabel>(f, "Foto")->geometry(), QRect(0, 0, 712, 536));
        QCOMPARE(kind<QLabel>(f, "Foto")->toolTip(),
                 QStringLiteral("Fenster schließen durch Mausklick"));

        if (hinweis.isEmpty()) {
            const QPixmap bild = kind<QLabel>(f, "Foto")->pixmap();
            QCOMPARE(bild.deviceIndependentSize().toSize(), QSize(712, 536));
            // Verzerrt gestreckt: jede Ecke trägt die Farbe ihrer Bildhälfte, kein Rand bleibt.
            const QImage i = bild.toImage().scaled(712, 536);
            for (int y : {0, 268, 535}) {
                QVERIFY2(rot(i.pixel(0, y)) && rot(i.pixel(300, y)),
                         qPrintable(QString::number(y)));
                QVERIFY2(blau(i.pixel(420, y)) && blau(i.pixel(711, y)),
                         qPrintable(QString::number(y)));
            }
        } else {
            QVERIFY(kind<QLabel>(f, "Foto")->pixmap().isNull());
            QVERIFY2(kind<QLabel>(f, "Foto")->text().contains(hinweis),
                     qPrintable(kind<QLabel>(f, "Foto")->text()));
        }
    }

    // Jedes Bild des Programms liest nur gewöhnliche Dateien; alles andere gilt als fehlend,
    // ohne dass etwas wartet.
    void nurGewoehnlicheDateien_data() {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<bool>("gelesen");
        QTest::newRow("JPEG") << fixture("quer.jpg") << true;
        QTest::newRow("Pipe") << "Pipe" << false;
        QTest::newRow("Ordner") << fixture("") << false;
        QTest::newRow("Gerät") << "/dev/zero" << false;
        QTest::newRow("fehlt") << fixture("gibtsnicht.jpg") << false;
    }
    void nurGewoehnlicheDateien() {
        QFETCH(QString, pfad);
        QFETCH(bool, gelesen);
        QTemporaryDir ordner;
        if (pfad == "Pipe") pfad = pipe(ordner);
        QVERIFY(!pfad.isEmpty());
        QCOMPARE(!Bildfeld::bild(pfad, QSize(198, 159)).isNull(), gelesen);
        QCOMPARE(bool(Bildfeld::gewoehnlicheDatei(pfad)), gelesen);
    }

    // Ein Foto über Qts Grenze für ein ganzes Bild öffnet trotzdem, weil es nur in der
    // gezeigten Größe entpackt wird. Die Grenze ist hier klein gestellt, damit ein kleines
    // Bild sie schon überschreitet (wie ein Kamerafoto mit 48 Megapixeln die übliche).
    void grossesFoto_data() {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("Bildanzeige") << QSize(712, 536);
        QTest::newRow("Bildfeld") << QSize(198, 159);
    }
    void grossesFoto() {
        QFETCH(QSize, groesse);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("foto.jpg");
        QImage foto(1600, 1200, QImage::Format_RGB32);
        foto.fill(Qt::red);
        QVERIFY(foto.save(pfad, "JPG"));
        const int grenze = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(2);  // MB; das ganze Foto bräuchte 7,3 MB
        QVERIFY(QImageReader(pfad).read().isNull());
        QImage gelesen;
        QSize gezeigt;
        if (groesse == QSize(712, 536)) {
            Bildshow* f = oeffne(pfad, "Foto");
            gezeigt = kind<QLabel>(f, "Foto")->pixmap().deviceIndependentSize().toSize();
            gelesen = kind<QLabel>(f, "Foto")->pixmap().toImage();
        } else {
            gelesen = Bildfeld::bild(pfad, groesse);
            gezeigt = gelesen.size();
        }
        QImageReader::setAllocationLimit(grenze);
        QVERIFY(!gelesen.isNull());
        QCOMPARE(gezeigt, groesse);
        QVERIFY(rot(gelesen.pixel(gelesen.width() / 2, gelesen.height() / 2)));
    }

    void schliessenPerTaste_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("schliesst");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
        QTest::newRow("Leertaste") << int(Qt::Key_Space) << true;
        QTest::newRow("Buchstabe") << int(Qt::Key_B) << true;
        QTest::newRow("Eingabe") << int(Qt::Key_Return) << true;
        QTest::newRow("Pfeil") << int(Qt::Key_Left) << true;
        QTest::newRow("Umschalt allein") << int(Qt::Key_Shift) << false;
        QTest::newRow("Strg allein") << int(Qt::Key_Control) << false;
    }
    void schliessenPerTaste() {
        QFETCH(int, taste);
        QFETCH(bool, schliesst);
        QPointer<Bildshow> f = oeffne(fixture("quer.jpg"), "Baldrian");
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTest::keyClick(f->windowHandle(), Qt::Key(taste));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(f.isNull(), schliesst);
        QCOMPARE(Fenster::offen<Bildshow>().isNull(), schliesst);
    }

    // F1 ist die Hilfe und lässt das Bild offen.
    void f1OeffnetHilfe() {
        QPointer<Bildshow> f = oeffne(fixture("quer.jpg"), "Baldrian");
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTest::keyClick(f->windowHandle(), Qt::Key_F1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f.isNull());
        QVERIFY(Fenster::offen<HilfeFenster>());
        QCOMPARE(Fenster::offen<HilfeFenster>()->ziel().fragment(), QStringLiteral("k58"));
    }

    void schliessenPerKlick_data() {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<bool>("schliesst");
        QTest::newRow("links") << int(Qt::LeftButton) << true;
        QTest::newRow("rechts") << int(Qt::RightButton) << false;
    }
    void schliessenPerKlick() {
        QFETCH(int, knopf);
        QFETCH(bool, schliesst);
        QPointer<Bildshow> f = oeffne(fixture("gibtsnicht.jpg"), "Ohne Bild");
        QTest::mouseClick(kind<QLabel>(f, "Foto"), Qt::MouseButton(knopf), {}, QPoint(30, 500));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(f.isNull(), schliesst);
    }

    // Ein zweiter Aufruf holt nur das offene Fenster nach vorn; neue Werte gelten erst beim
    // nächsten Öffnen.
    void zweitesOeffnenBehaeltBild() {
        Bildshow* erstes = oeffne(fixture("quer.jpg"), "Baldrian");
        Bildshow* zweites = oeffne(fixture("gibtsnicht.jpg"), "Kamille");
        QCOMPARE(zweites, erstes);
        QCOMPARE(zweites->windowTitle(), QStringLiteral("Baldrian"));
        QVERIFY(!kind<QLabel>(zweites, "Foto")->pixmap().isNull());

        erstes->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Bildshow* neu = oeffne(fixture("gibtsnicht.jpg"), "Kamille");
        QCOMPARE(neu->windowTitle(), QStringLiteral("Kamille"));
        QVERIFY(kind<QLabel>(neu, "Foto")->pixmap().isNull());
    }
};

QTEST_MAIN(TestBildshow)
#include "test_bildshow.moc"
