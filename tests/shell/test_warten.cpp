// Die Startpause: Uhr ablesen, Mitternacht überbrücken, Ereignisse abarbeiten.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "Testbasis.h"
#include "shell/Funktionen.h"

namespace {
// Eine Uhr, die bei jeder Ablesung den nächsten Wert liefert. Ist die Folge
// erschöpft, springt sie weit voraus, damit auch ein fehlerhaftes Warten endet.
struct Folgeuhr {
    QList<float> werte;
    int ablesungen = 0;
    bool erschoepft = false;
    float operator()() {
        if (ablesungen < werte.size()) return werte[ablesungen++];
        ++ablesungen;
        erschoepft = true;
        return 1.0e6f;
    }
};
}  // namespace

class TestWarten : public Testbasis {
    Q_OBJECT
  private slots:
    void endetNachDerZeit_data();
    void endetNachDerZeit();
    void arbeitetEreignisseAb();
    void lastetDenProzessorNichtAus();
};

void TestWarten::endetNachDerZeit_data() {
    QTest::addColumn<float>("sekunden");
    QTest::addColumn<QList<float>>("uhr");
    QTest::addColumn<int>("ablesungen");

    // Start, dann Ablesungen; erst eine vergangene Zeit über der Dauer beendet.
    QTest::newRow("mittags") << 1.5f << QList<float>{43200.0f, 43200.5f, 43201.5f, 43201.6f} << 4;
    QTest::newRow("genau die Dauer reicht nicht")
        << 1.0f << QList<float>{100.0f, 101.0f, 101.25f} << 3;
    QTest::newRow("über Mitternacht")
        << 1.5f << QList<float>{86399.5f, 86399.9f, 0.3f, 0.75f, 1.25f} << 5;
    QTest::newRow("Start eine Sekunde vor Mitternacht")
        << 1.5f << QList<float>{86399.0f, 0.0f, 0.25f, 0.75f} << 4;
    QTest::newRow("null Sekunden: eine Ablesung nach dem Start")
        << 0.0f << QList<float>{10.0f, 10.5f} << 2;
}

void TestWarten::endetNachDerZeit() {
    QFETCH(float, sekunden);
    QFETCH(QList<float>, uhr);
    QFETCH(int, ablesungen);

    Folgeuhr folge{uhr};
    Warten(sekunden, std::ref(folge));
    QVERIFY(!folge.erschoepft);
    QCOMPARE(folge.ablesungen, ablesungen);
}

void TestWarten::arbeitetEreignisseAb() {
    // Auch wenn die Zeit schon bei der ersten Ablesung um ist, laufen die
    // anstehenden Ereignisse (der Vorspann muss sich zeichnen können).
    bool gelaufen = false;
    QTimer::singleShot(0, this, [&] { gelaufen = true; });
    Folgeuhr folge{{0.0f, 5.0f}};
    Warten(1.5f, std::ref(folge));
    QVERIFY(gelaufen);
    QCOMPARE(folge.ablesungen, 2);
}

void TestWarten::lastetDenProzessorNichtAus() {
    // Zwischen zwei Ablesungen wird auf Ereignisse gewartet, nicht gekreiselt:
    // 0,3 Sekunden echter Zeit kommen mit wenigen Ablesungen aus.
    int ablesungen = 0;
    QElapsedTimer echt;
    echt.start();
    Warten(0.3f, [&] {
        ++ablesungen;
        return static_cast<float>(echt.nsecsElapsed()) / 1.0e9f;
    });
    QVERIFY(echt.elapsed() >= 300);
    QVERIFY2(ablesungen < 100, qPrintable(QString::number(ablesungen)));
}

QTEST_MAIN(TestWarten)
#include "test_warten.moc"
