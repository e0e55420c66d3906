// Das Fenster der seelischen Ursachen: Bereiche, Text ohne Überschrift, Sprichwörter mit dem
// Schieberegler, Drucken und Kopieren, Öffnen aus dem Hauptfenster.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "Testbasis.h"
#include "causes/H_Seele.h"
#include "content/Kodierung.h"
#include "content/Lader.h"
#include "content/Tabellen.h"
#include "fensterbau/Fenster.h"
#include "plattform/Drucker.h"
#include "plattform/Zwischenablage.h"
#include "shell/Haupt.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Die Zellen erste..letzte von SeeleText, jede hinter fünf Leerzeichen.
QStringList eingerueckt(int erste, int letzte) {
    QStringList z;
    for (int i = erste; i <= letzte; ++i) z += u"     "_s + SeeleText(i);
    return z;
}

QComboBox* combo(const H_Seele* f) {
    return kind<QComboBox>(f, u"Combo1"_s);
}
QSlider* schieber(const H_Seele* f) {
    return kind<QSlider>(f, u"Slider1"_s);
}
QString sprichwort(const H_Seele* f) {
    return kind<QLabel>(f, u"SW"_s)->text();
}

H_Seele* mitBereich(const QString& name) {
    H_Seele* f = Fenster::zeige<H_Seele>();
    combo(f)->setCurrentIndex(combo(f)->findText(name));
    return f;
}

}  // namespace

class TestUrsachen : public Testbasis {
    Q_OBJECT
  private slots:
    void initTestCase() { AlleLaden(); }
    void init() {
        Testbasis::init();
        Drucker::test() = {};
    }
    void cleanup() {
        if (Fenster::offen<H_Seele>()) Fenster::offen<H_Seele>()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void oeffnen() {
        H_Seele* f = Fenster::zeige<H_Seele>();
        QCOMPARE(f->windowTitle(), u"Mögliche seelische Ursachen von Erkrankungen"_s);
        QCOMPARE(f->size(), Fenster::groesse(9600, 7395));
        QCOMPARE(f->property("hilfeKontext").toInt(), 56);
        QCOMPARE(combo(f)->count(), 35);
        QCOMPARE(combo(f)->currentText(), u"Allergie"_s);
        QCOMPARE(combo(f)->itemText(34), u"Zähne"_s);
        // Namen mit "&" erscheinen so, wie sie heißen.
        QCOMPARE(combo(f)->itemText(26), u"Nase & Nebenhöhlen"_s);
        QCOMPARE(combo(f)->itemText(29), u"Rheuma & Gicht"_s);
        QCOMPARE(f->Bereich(), qint16(1));
        const QStringList liste = listenzeilen(kind<QListWidget>(f, u"List1"_s));
        QCOMPARE(liste, eingerueckt(2, 61));
        QCOMPARE(liste.first(), u"     "_s);
        QCOMPARE(sprichwort(f), Sprichwoerter(1));
        QCOMPARE(schieber(f)->minimum(), 1);
        QCOMPARE(schieber(f)->maximum(), 4);
        QCOMPARE(schieber(f)->value(), 1);
        QCOMPARE(schieber(f)->pageStep(), 1);
        QCOMPARE(schieber(f)->tickInterval(), 1);
    }

    // Text ohne die Überschrift, erstes Sprichwort, Regler über die Sprichwörter des Bereichs.
    void bereichWaehlen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("erste");
        QTest::addColumn<int>("letzte");
        QTest::addColumn<int>("spruch");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("Zähne") << u"Zähne"_s << 2077 << 2114 << 149 << 7;
        QTest::newRow("Haare") << u"Haare"_s << 717 << 824 << 45 << 7;
        QTest::newRow("Nase & Nebenhöhlen") << u"Nase & Nebenhöhlen"_s << 1600 << 1651 << 112 << 5;
    }
    void bereichWaehlen() {
        QFETCH(QString, name);
        QFETCH(int, erste);
        QFETCH(int, letzte);
        QFETCH(int, spruch);
        QFETCH(int, anzahl);
        H_Seele* f = mitBereich(name);
        QCOMPARE(listenzeilen(kind<QListWidget>(f, u"List1"_s)), eingerueckt(erste, letzte));
        QCOMPARE(sprichwort(f), Sprichwoerter(spruch));
        QCOMPARE(schieber(f)->value(), 1);
        QCOMPARE(schieber(f)->maximum(), anzahl);
    }

    // Die Bereiche mit acht Sprichwörtern: am Ende des Reglers steht das eigene letzte.
    void achtSprichwoerter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("letztes");
        QTest::newRow("Herz") << u"Herz"_s << 75;
        QTest::newRow("Magen") << u"Magen"_s << 105;
        QTest::newRow("Unfälle") << u"Unfälle"_s << 144;
    }
    void achtSprichwoerter() {
        QFETCH(QString, name);
        QFETCH(int, letztes);
        H_Seele* f = mitBereich(name);
        QCOMPARE(schieber(f)->maximum(), 8);
        QTest::keyClick(schieber(f), Qt::Key_End);
        QCOMPARE(sprichwort(f), Sprichwoerter(letztes));
        QTest::keyClick(schieber(f), Qt::Key_Right);
        QTest::keyClick(schieber(f), Qt::Key_PageUp);
        QCOMPARE(schieber(f)->value(), 8);
        QCOMPARE(sprichwort(f), Sprichwoerter(letztes));
    }

    // Beim Ziehen nur der Hinweis, nach dem Loslassen das Sprichwort; Pfeiltaste geht eins weiter.
    void ziehen() {
        H_Seele* f = Fenster::zeige<H_Seele>();
        schieber(f)->setSliderDown(true);
        schieber(f)->setSliderPosition(3);
        QCOMPARE(schieber(f)->property("ziehhinweis").toString(), u"Sprichwort 3"_s);
        QCOMPARE(sprichwort(f), Sprichwoerter(1));
        schieber(f)->setSliderDown(false);
        QCOMPARE(sprichwort(f), Sprichwoerter(3));
        QTest::keyClick(schieber(f), Qt::Key_Right);
        QCOMPARE(sprichwort(f), Sprichwoerter(4));
    }

    // Ein Bereichswechsel setzt den Regler zuerst auf 1, der kleinere Bereich schneidet nichts.
    void wechselSetztZurueck() {
        H_Seele* f = Fenster::zeige<H_Seele>();
        schieber(f)->setValue(4);
        QCOMPARE(sprichwort(f), Sprichwoerter(4));
        combo(f)->setCurrentIndex(combo(f)->findText(u"Blase"_s));
        QCOMPARE(schieber(f)->value(), 1);
        QCOMPARE(schieber(f)->maximum(), 3);
        QCOMPARE(sprichwort(f), Sprichwoerter(17));
    }

    // Ohne gewählten Bereich ändert weder die Liste noch der Regler etwas.
    void ohneBereich() {
        H_Seele* f = mitBereich(u"Ohr"_s);
        schieber(f)->setValue(5);
        const QStringList liste = listenzeilen(kind<QListWidget>(f, u"List1"_s));
        combo(f)->setCurrentIndex(-1);
        QCOMPARE(f->Bereich(), qint16(0));
        schieber(f)->setValue(2);
        QCOMPARE(listenzeilen(kind<QListWidget>(f, u"List1"_s)), liste);
        QCOMPARE(sprichwort(f), Sprichwoerter(124));
    }

    // Menübefehl und Symbolknopf öffnen das Fenster; ist es offen, kommt es unverändert nach
    // vorn. Nach dem Schließen beginnt es wieder bei Allergie.
    void ausDemHauptfenster() {
        auto haupt = std::make_unique<Haupt>(false);
        haupt->show();
        kind<QToolButton>(haupt.get(), u"Knopf22"_s)->click();
        QPointer<H_Seele> f = Fenster::offen<H_Seele>();
        QVERIFY(f);
        QCOMPARE(f->parentWidget(), haupt.get());
        combo(f)->setCurrentIndex(combo(f)->findText(u"Zähne"_s));
        schieber(f)->setValue(3);
        kind<QAction>(haupt.get(), u"mSeele"_s)->trigger();
        QCOMPARE(Fenster::offen<H_Seele>().data(), f.data());
        QCOMPARE(combo(f)->currentText(), u"Zähne"_s);
        QCOMPARE(sprichwort(f), Sprichwoerter(151));

        kind<QPushButton>(f, u"Command1"_s)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        kind<QAction>(haupt.get(), u"mSeele"_s)->trigger();
        QCOMPARE(combo(Fenster::offen<H_Seele>())->currentText(), u"Allergie"_s);
        QCOMPARE(sprichwort(Fenster::offen<H_Seele>()), Sprichwoerter(1));
    }

    // Gedruckt und kopiert werden Name, Text ohne Einzug und das gezeigte Sprichwort.
    void druckenUndKopieren() {
        H_Seele* f = mitBereich(u"Rheuma & Gicht"_s);
        schieber(f)->setValue(2);
        kind<QPushButton>(f, u"Command3"_s)->click();
        QCOMPARE(Drucker::test().ausdrucke.size(), 1);
        QStringList gedruckt;
        for (const DruckZeile& z : Drucker::test().ausdrucke.first().mid(7)) gedruckt += z.text;

        const IndexBereich b = IndexLesen(SeeleIndex(30));
        QCOMPARE(gedruckt.value(0), u"Rheuma & Gicht"_s);
        QCOMPARE(gedruckt.value(1), QString());
        QCOMPARE(gedruckt.value(2), SeeleText(b.erste + 2));
        QVERIFY(!gedruckt.contains(SeeleText(b.erste)));
        QCOMPARE(gedruckt.last(), Sprichwoerter(128));
        QCOMPARE(gedruckt.value(gedruckt.size() - 2), QString());
        QVERIFY(!gedruckt.value(gedruckt.size() - 3).isEmpty());
        for (const QString& z : gedruckt) QVERIFY(!z.startsWith(u"     "_s));

        kind<QPushButton>(f, u"Command2"_s)->click();
        QCOMPARE(Zwischenablage::text(), gedruckt.join(u'\n'));
    }
};

QTEST_MAIN(TestUrsachen)
#include "test_ursachen.moc"
