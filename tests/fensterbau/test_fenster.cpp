#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QtTest>

#include "Testbasis.h"
#include "fensterbau/Fenster.h"

namespace {
int angelegt = 0;

// Ein Fenster, das sich wie die Themenfenster einrichtet.
class Probe : public QWidget {
  public:
    explicit Probe(QWidget* eltern) : QWidget(eltern) {
        ++angelegt;
        Fenster::einrichten(this, 4500, 3000, QColor(0xE0, 0xE0, 0xE0), 46);
    }
};
}  // namespace

class TestFenster : public Testbasis {
    Q_OBJECT
  private slots:
    void cleanup() {
        if (auto& f = Fenster::offen<Probe>()) f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Fenster::setzeBesitzer(nullptr);
        angelegt = 0;
    }

    void twips_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixel");
        QTest::newRow("null") << 0 << 0;
        QTest::newRow("ein Pixel") << 15 << 1;
        QTest::newRow("abgerundet") << 7 << 0;
        QTest::newRow("aufgerundet") << 8 << 1;
        QTest::newRow("Bildbreite") << 10680 << 712;
        QTest::newRow("Bildhöhe") << 8040 << 536;
        QTest::newRow("Fensterbreite") << 6735 << 449;
        QTest::newRow("aufgerundet groß") << 1000 << 67;
    }
    void twips() {
        QFETCH(int, twips);
        QFETCH(int, pixel);
        QCOMPARE(Fenster::px(twips), pixel);
    }

    void rechteckUndGroesse() {
        QCOMPARE(Fenster::rechteck(90, 45, 6540, 4095), QRect(6, 3, 436, 273));
        QCOMPARE(Fenster::groesse(10680, 8040), QSize(712, 536));
    }

    void einrichten() {
        Probe* f = Fenster::zeige<Probe>();
        QCOMPARE(f->size(), QSize(300, 200));
        QCOMPARE(f->minimumSize(), QSize(300, 200));
        QCOMPARE(f->maximumSize(), QSize(300, 200));
        QVERIFY(f->autoFillBackground());
        QCOMPARE(f->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(f->property("hilfeKontext").toInt(), 46);
        auto* f1 = f->findChild<QShortcut*>(QStringLiteral("F1"));
        QVERIFY(f1);
        QCOMPARE(f1->key(), QKeySequence(Qt::Key_F1));

        // Beim ersten Anzeigen mitten auf dem Bildschirm.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        const QPoint mitte = f->screen()->availableGeometry().center();
        QVERIFY2((f->frameGeometry().center() - mitte).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2")
                                .arg(f->frameGeometry().center().x())
                                .arg(f->frameGeometry().center().y())));
    }

    void ohneHilfekontext() {
        QWidget w;
        Fenster::einrichten(&w, 1500, 1500, QColor(), 0);
        QVERIFY(!w.property("hilfeKontext").isValid());
        QVERIFY(!w.findChild<QShortcut*>());
        QVERIFY(!w.autoFillBackground());
    }

    // Jedes Fenster gibt es höchstens einmal; ein zweites Zeigen holt es unverändert nach vorn.
    void zeigeLegtEinmalAn() {
        Probe* erstes = Fenster::zeige<Probe>();
        erstes->setWindowTitle(QStringLiteral("unverändert"));
        erstes->showMinimized();
        Probe* zweites = Fenster::zeige<Probe>();
        QCOMPARE(zweites, erstes);
        QCOMPARE(angelegt, 1);
        QCOMPARE(zweites->windowTitle(), QStringLiteral("unverändert"));
        QVERIFY(zweites->isVisible());
        QVERIFY(!zweites->isMinimized());
        QVERIFY(zweites->testAttribute(Qt::WA_DeleteOnClose));

        // Geschlossen ist es verworfen; das nächste Zeigen legt es frisch an.
        QPointer<Probe> weg = erstes;
        erstes->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(weg.isNull());
        QVERIFY(Fenster::offen<Probe>().isNull());
        Fenster::zeige<Probe>();
        QCOMPARE(angelegt, 2);
    }

    // Mit dem Hauptfenster als Besitzer bleibt es ein eigenes Fenster und geht mit ihm.
    void besitzer() {
        auto* haupt = new QWidget;
        Fenster::setzeBesitzer(haupt);
        QPointer<Probe> f = Fenster::zeige<Probe>();
        QVERIFY(f->isWindow());
        QCOMPARE(f->parentWidget(), haupt);
        delete haupt;
        QVERIFY(f.isNull());
    }
};

QTEST_MAIN(TestFenster)
#include "test_fenster.moc"
