#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include "Blattpruefung.h"
#include "Testbasis.h"
#include "content/Kodierung.h"
#include "content/Lader.h"
#include "content/Tabellen.h"
#include "content/Werte.h"
#include "fensterbau/Bildshow.h"
#include "fensterbau/Fenster.h"
#include "food/H_Auswahl1.h"
#include "food/H_Essen.h"
#include "food/H_Essen1.h"
#include "food/H_Mehress.h"
#include "plattform/Drucker.h"
#include "plattform/Meldung.h"
#include "plattform/Zwischenablage.h"
#include "shell/Haupt.h"

namespace {

int nummer(const QString& name, const auto& tabelle) {
    for (int k = 1; k <= tabelle.Groesse; ++k)
        if (tabelle(k) == name) return k;
    return 0;
}

// Das Blatt zeigt Satz f: die Zeilen 2..45 unverändert, Bild 100 + f (oder ein leeres Feld).
void pruefeBlatt(const NahrungsBlatt* b, int f, bool bildDa) {
    QStringList satz;
    for (int j = 2; j <= 45; ++j) satz += NahrungsText(SatzZelle(f, j, 45));
    QCOMPARE(listenzeilen(kind<QListWidget>(b, "List1")), satz);
    QCOMPARE(b->AktBildPfad(), AppPfad + QStringLiteral("Foto/%1.jpg").arg(100 + f));
    const QPixmap bild = kind<QLabel>(b, "Image1")->pixmap();
    QCOMPARE(bild.isNull(), !bildDa);
    if (bildDa) QVERIFY(Probebilder::zeigt(bild, 100 + f));
}

}  // namespace

class TestNahrung : public Testbasis {
    Q_OBJECT
  private:
    Probebilder bilder;

    H_Auswahl1* auswahlMit(const QString& beschwerde) {
        H_Auswahl1* a = Fenster::zeige<H_Auswahl1>();
        kind<QListWidget>(a, "List1")->setCurrentRow(nummer(beschwerde, BeschwerdenNamen) - 1);
        return a;
    }
    // Der Weg über die Beschwerdenliste: Beschwerde, dann das Nahrungsmittel an Stelle "stelle".
    H_Essen1* blatt(const QString& beschwerde, int stelle) {
        kind<QListWidget>(auswahlMit(beschwerde), "List2")->setCurrentRow(stelle - 1);
        return Fenster::offen<H_Essen1>();
    }
    H_Essen* essenMit(const QString& name) {
        H_Essen* f = Fenster::zeige<H_Essen>();
        auto* c = kind<QComboBox>(f, "Combo1");
        c->setCurrentIndex(c->findText(name));
        return f;
    }

  private slots:
    void initTestCase() {
        AlleLaden();
        // Bild 102 (Apfel) fehlt, Bild 103 (Aprikose) ist kein Bild.
        QVERIFY(bilder.anlegen({101, 110, 116, 122, 131, 143, 144}, 103));
    }
    void init() {
        Testbasis::init();
        WerteZuruecksetzen();
        AppPfad = bilder.pfad();
        Meldung::test() = {};
        Drucker::test() = {};
    }
    void cleanup() {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 Fenster::offen<H_Essen>(), Fenster::offen<H_Essen1>(),
                 Fenster::offen<H_Auswahl1>(), Fenster::offen<H_Mehress>(),
                 Fenster::offen<Bildshow>()})
            if (w) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Meldung::test().gezeigt.isEmpty());
    }

    // F5, F6 und F7 (und die Knöpfe der Symbolleiste mit denselben Befehlen) öffnen die Fenster.
    void befehle_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("fenster");
        QTest::newRow("F5") << "mAua"
                            << "H_Auswahl1";
        QTest::newRow("F6") << "mIss"
                            << "H_Essen";
        QTest::newRow("F7") << "mMhr"
                            << "H_Mehress";
    }
    void befehle() {
        QFETCH(QString, befehl);
        QFETCH(QString, fenster);
        Haupt haupt(false);
        kind<QAction>(&haupt, befehl)->trigger();
        const QWidget* f = haupt.findChild<QWidget*>(fenster);
        QVERIFY(f && f->isVisible());
    }

    void essenOeffnen() {
        H_Essen* f = Fenster::zeige<H_Essen>();
        QCOMPARE(f->windowTitle(), QStringLiteral("Wirkung heilender Nahrungsmittel"));
        QCOMPARE(f->size(), Fenster::groesse(11115, 7125));
        QCOMPARE(f->property("hilfeKontext").toInt(), 50);
        auto* c = kind<QComboBox>(f, "Combo1");
        QCOMPARE(c->count(), 44);
        QCOMPARE(c->currentText(), QStringLiteral("Ananas"));
        // Das Namensfeld ist rosa wie sein Streifen, nicht vom Stil aufgehellt.
        const QImage feld = c->grab().toImage();
        QCOMPARE(feld.pixelColor(feld.width() * 2 / 3, feld.height() / 2), QColor(0xFFC0C0));
        QCOMPARE(f->Nummer(), qint16(1));
        QVERIFY(QFontInfo(kind<QListWidget>(f, "List1")->font()).fixedPitch());
        pruefeBlatt(f, 1, true);
        QCOMPARE(f->AktBildTitel(), QStringLiteral("Ananas"));
        // 44 Zeilen zu je 50 Zeichen; die Kopfzeile des Satzes steht nicht darin.
        for (const QString& z : listenzeilen(kind<QListWidget>(f, "List1"))) {
            QCOMPARE(z.size(), 50);
            QVERIFY(!z.contains(QStringLiteral("Heilnahrung ANANAS:")));
        }
    }

    void essenWaehlen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("satz");
        QTest::addColumn<bool>("bildDa");
        QTest::newRow("Zwiebel, letzter Satz") << "Zwiebel" << 44 << true;
        QTest::newRow("Rote Johannisbeere") << "Rote Johannisbeere" << 22 << true;
        QTest::newRow("Apfel, Bild fehlt") << "Apfel" << 2 << false;
        QTest::newRow("Aprikose, Bild unlesbar") << "Aprikose" << 3 << false;
    }
    void essenWaehlen() {
        QFETCH(QString, name);
        QFETCH(int, satz);
        QFETCH(bool, bildDa);
        H_Essen* f = essenMit(name);
        QCOMPARE(f->Nummer(), qint16(satz));
        pruefeBlatt(f, satz, bildDa);
        QCOMPARE(f->AktBildTitel(), name);
    }

    // Die Johannisbeeren stehen unter J, zwischen Honig und Kartoffel.
    void johannisbeerenPlatz() {
        const QStringList namen = {"Honig", "Rote Johannisbeere", "Schwarze Johannisbeere",
                                   "Kartoffel"};
        auto* c = kind<QComboBox>(Fenster::zeige<H_Essen>(), "Combo1");
        const int honig = c->findText(namen.first());
        for (int i = 0; i < namen.size(); ++i) QCOMPARE(c->itemText(honig + i), namen[i]);
    }

    // Loslassen einer Taste und die Pfeiltaste im Namensfeld bauen das Blatt neu auf.
    void essenTasten() {
        H_Essen* f = Fenster::zeige<H_Essen>();
        kind<QListWidget>(f, "List1")->item(0)->setText(QStringLiteral("verändert"));
        QTest::keyRelease(kind<QComboBox>(f, "Combo1"), Qt::Key_Shift);
        pruefeBlatt(f, 1, true);
        QTest::keyClick(kind<QComboBox>(f, "Combo1"), Qt::Key_Down);
        QCOMPARE(f->Nummer(), qint16(2));
        pruefeBlatt(f, 2, false);
    }

    void auswahl_data() {
        QTest::addColumn<QString>("beschwerde");
        QTest::addColumn<QStringList>("nahrung");
        QTest::newRow("beim Öffnen")
            << "" << QStringList{"Ananas",   "Artischocke", "Dattel", "Hafer", "Rote Johannisbeere",
                                 "Pfirsich", "Senf",        "Zwiebel"};
        QTest::newRow("Augenprobleme") << "Augenprobleme" << QStringList{"Weizenkeime"};
        QTest::newRow("Müdigkeit") << "Müdigkeit" << QStringList{"Getreidefrischbrei", "Hafer"};
    }
    void auswahl() {
        QFETCH(QString, beschwerde);
        QFETCH(QStringList, nahrung);
        H_Auswahl1* a = Fenster::zeige<H_Auswahl1>();
        QCOMPARE(a->windowTitle(), QStringLiteral("Auswahl der Heilnahrung"));
        QCOMPARE(a->property("hilfeKontext").toInt(), 49);
        QCOMPARE(kind<QListWidget>(a, "List1")->count(), 39);
        if (!beschwerde.isEmpty())
            kind<QListWidget>(a, "List1")->setCurrentRow(nummer(beschwerde, BeschwerdenNamen) - 1);
        QCOMPARE(BeschwerdenWahl,
                 qint16(beschwerde.isEmpty() ? 1 : nummer(beschwerde, BeschwerdenNamen)));
        QCOMPARE(listenzeilen(kind<QListWidget>(a, "List2")), nahrung);
        QVERIFY(kind<QListWidget>(a, "List2")->selectedItems().isEmpty());
        QVERIFY(!Fenster::offen<H_Essen1>());
    }

    // Pfeiltasten links erneuern die rechte Liste; der erste Schritt rechts öffnet das Blatt.
    void auswahlPfeiltasten() {
        H_Auswahl1* a = Fenster::zeige<H_Auswahl1>();
        QTest::keyClick(kind<QListWidget>(a, "List1"), Qt::Key_Down);
        QCOMPARE(BeschwerdenWahl, qint16(2));
        QCOMPARE(listenzeilen(kind<QListWidget>(a, "List2")),
                 (QStringList{"Artischocke", "Sauerkraut", "Sojabohne"}));
        kind<QListWidget>(a, "List2")->setFocus();
        QTest::keyClick(kind<QListWidget>(a, "List2"), Qt::Key_Down);
        QVERIFY(Fenster::offen<H_Essen1>());
        QVERIFY(NahrungsPosition >= 1);
    }

    void blattDattel() {
        H_Essen1* f = blatt(QStringLiteral("Appetitlosigkeit"), 3);
        QVERIFY(f);
        QCOMPARE(NahrungsPosition, qint16(3));
        QCOMPARE(BeschwerdenWahl, qint16(1));
        QCOMPARE(f->windowTitle(), QStringLiteral("Heilkräuter bei Appetitlosigkeit"));
        QCOMPARE(f->property("hilfeKontext").toInt(), 50);
        QCOMPARE(kind<QLabel>(f, "Label4")->text(), QStringLiteral("D a t t e l "));
        QCOMPARE(f->AktBildTitel(), QStringLiteral("D a t t e l "));
        pruefeBlatt(f, 10, true);
        auto* s = kind<QSlider>(f, "Slider1");
        QVERIFY(s->isVisibleTo(f));
        QCOMPARE(f->Anzahl(), qint16(8));
        QCOMPARE(s->minimum(), 1);
        QCOMPARE(s->maximum(), 8);
        QCOMPARE(s->value(), 3);
        QCOMPARE(s->tickInterval(), 1);
        QCOMPARE(s->singleStep(), 1);
        QCOMPARE(s->pageStep(), 5);

        // Auch die Pfeiltaste zeigt das Nahrungsmittel unter dem Regler.
        QTest::keyClick(s, Qt::Key_Right);
        QCOMPARE(kind<QLabel>(f, "Label4")->text(), QStringLiteral("H a f e r "));
        pruefeBlatt(f, 16, true);
        QTest::keyClick(s, Qt::Key_PageUp);
        QCOMPARE(s->value(), 8);
        pruefeBlatt(f, 44, true);
    }

    // Beim Ziehen nennt der Hinweis den schlichten Namen; erst das Loslassen zeigt das Blatt.
    void blattZiehen() {
        H_Essen1* f = blatt(QStringLiteral("Appetitlosigkeit"), 3);
        QVERIFY(f);
        auto* s = kind<QSlider>(f, "Slider1");
        s->setSliderDown(true);
        s->setSliderPosition(8);
        QCOMPARE(s->property("ziehhinweis").toString(), QStringLiteral("Zwiebel"));
        pruefeBlatt(f, 10, true);
        s->setSliderDown(false);
        QCOMPARE(kind<QLabel>(f, "Label4")->text(), QStringLiteral("Z w i e b e l "));
        pruefeBlatt(f, 44, true);
    }

    void blattEinzeln() {
        H_Essen1* f = blatt(QStringLiteral("Augenprobleme"), 1);
        QVERIFY(f);
        QCOMPARE(f->Anzahl(), qint16(1));
        for (const char* name : {"Slider1", "Label5", "Label6"})
            QVERIFY2(kind<QWidget>(f, name)->isHidden(), name);
        QCOMPARE(kind<QLabel>(f, "Label4")->text(), QStringLiteral("W e i z e n k e i m e "));
        pruefeBlatt(f, 43, true);
    }

    void bildKlick_data() {
        QTest::addColumn<bool>("zurBeschwerde");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<int>("bild");
        QTest::newRow("Nahrungsmittel Paranuß") << false << "Paranuß" << 131;
        QTest::newRow("Appetitlosigkeit Rote Johannisbeere") << true << "Rote Johannisbeere" << 122;
    }
    void bildKlick() {
        QFETCH(bool, zurBeschwerde);
        QFETCH(QString, titel);
        QFETCH(int, bild);
        NahrungsBlatt* f = nullptr;
        if (zurBeschwerde) {
            H_Essen1* b = blatt(QStringLiteral("Appetitlosigkeit"), 5);
            QVERIFY(b);
            // Das Leerzeichen im Namen wird zu drei Leerzeichen.
            QCOMPARE(kind<QLabel>(b, "Label4")->text().size(), 36);
            QVERIFY(kind<QLabel>(b, "Label4")->text().contains(QStringLiteral("e   J")));
            f = b;
        } else {
            f = essenMit(titel);
        }
        QTest::mouseClick(kind<QLabel>(f, "Image1"), Qt::LeftButton);
        QPointer<Bildshow> b = Fenster::offen<Bildshow>();
        QVERIFY(b);
        QCOMPARE(b->windowTitle(), titel);
        QCOMPARE(BildTitel, titel);
        QCOMPARE(BildPfad, AppPfad + QStringLiteral("Foto/%1.jpg").arg(bild));
    }

    // Gedruckt und kopiert wird der Name, dann die Zeilen ohne die Füllzeichen am Ende.
    void druckenUndKopieren_data() {
        QTest::addColumn<bool>("zurBeschwerde");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("satz");
        QTest::newRow("Nahrungsmittel") << false << "Zwiebel" << 44;
        QTest::newRow("Beschwerde") << true << "Dattel" << 10;
    }
    void druckenUndKopieren() {
        QFETCH(bool, zurBeschwerde);
        QFETCH(QString, name);
        QFETCH(int, satz);
        NahrungsBlatt* f =
            zurBeschwerde
                ? static_cast<NahrungsBlatt*>(blatt(QStringLiteral("Appetitlosigkeit"), 3))
                : essenMit(name);
        QVERIFY(f);
        QTest::mouseClick(kind<QPushButton>(f, "Command3"), Qt::LeftButton);
        QCOMPARE(Drucker::test().ausdrucke.size(), 1);
        QStringList gedruckt;
        for (const DruckZeile& z : Drucker::test().ausdrucke.first().mid(7)) gedruckt += z.text;
        QCOMPARE(gedruckt.value(0), name);
        QCOMPARE(gedruckt.value(1), NahrungsText(SatzZelle(satz, 2, 45)).trimmed());
        QVERIFY(gedruckt.size() <= 45);
        for (const QString& z : gedruckt) QVERIFY(!z.endsWith(QLatin1Char(' ')));
        QVERIFY(!gedruckt.last().isEmpty());

        QTest::mouseClick(kind<QPushButton>(f, "Command2"), Qt::LeftButton);
        QCOMPARE(Zwischenablage::text(), gedruckt.join(QLatin1Char('\n')));
    }

    void mehressOeffnen() {
        H_Mehress* f = Fenster::zeige<H_Mehress>();
        QCOMPARE(f->windowTitle(), QStringLiteral("Heilkraft weiterer Nahrungsmittel"));
        QCOMPARE(f->size(), Fenster::groesse(9105, 7020));
        QCOMPARE(f->property("hilfeKontext").toInt(), 52);
        QCOMPARE(kind<QLabel>(f, "Label2")->text(),
                 QStringLiteral("e r f o r s c h t e    W i r k u n g e n:"));
        QVERIFY(!kind<QLabel>(f, "Image1")->pixmap().isNull());
        // Weder Drucken noch Kopieren.
        QCOMPARE(f->findChildren<QPushButton*>().size(), 1);
        auto* namen = kind<QListWidget>(f, "List1");
        QCOMPARE(namen->count(), 16);
        QCOMPARE(namen->item(0)->text(), QStringLiteral(" Auberginen"));
        QVERIFY(namen->selectedItems().isEmpty());
        QCOMPARE(f->Weitere(), qint16(1));
    }

    void mehressWaehlen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("punkte");
        QTest::newRow("beim Öffnen") << "" << 3;
        QTest::newRow("Kirschen") << "Kirschen" << 1;
        QTest::newRow("Bohnen") << "Bohnen" << 7;
        QTest::newRow("Milch") << "Milch" << 7;
    }
    void mehressWaehlen() {
        QFETCH(QString, name);
        QFETCH(int, punkte);
        H_Mehress* f = Fenster::zeige<H_Mehress>();
        const int k = name.isEmpty() ? 1 : nummer(name, WeitereNahrungNamen);
        if (!name.isEmpty()) kind<QListWidget>(f, "List1")->setCurrentRow(k - 1);
        QCOMPARE(f->Weitere(), qint16(k));
        const QStringList z = listenzeilen(kind<QListWidget>(f, "List2"));
        QCOMPARE(z.size(), 7);
        for (int j = 1; j <= 7; ++j)
            QCOMPARE(z[j - 1], j <= punkte
                                   ? QLatin1Char(' ') + WeitereNahrungText(SatzZelle(k, j, 7))
                                   : QStringLiteral(" "));
    }

    // Ein zweites Öffnen holt das Fenster nur nach vorn; was es zeigt, bleibt.
    void wiederOeffnen() {
        H_Essen* e = essenMit(QStringLiteral("Zwiebel"));
        QCOMPARE(Fenster::zeige<H_Essen>(), e);
        QCOMPARE(e->Nummer(), qint16(44));

        H_Mehress* m = Fenster::zeige<H_Mehress>();
        kind<QListWidget>(m, "List1")->setCurrentRow(7);
        QCOMPARE(Fenster::zeige<H_Mehress>(), m);
        QCOMPARE(m->Weitere(), qint16(8));

        H_Essen1* b = blatt(QStringLiteral("Appetitlosigkeit"), 3);
        H_Auswahl1* a = auswahlMit(QStringLiteral("Durchfall"));
        QCOMPARE(Fenster::zeige<H_Auswahl1>(), a);
        QCOMPARE(kind<QListWidget>(a, "List1")->currentRow(), 9);
        kind<QListWidget>(a, "List2")->setCurrentRow(1);
        QCOMPARE(BeschwerdenWahl, qint16(10));
        QCOMPARE(NahrungsPosition, qint16(2));
        QCOMPARE(Fenster::offen<H_Essen1>().data(), b);
        QCOMPARE(b->windowTitle(), QStringLiteral("Heilkräuter bei Appetitlosigkeit"));
        pruefeBlatt(b, 10, true);
    }
};

QTEST_MAIN(TestNahrung)
#include "test_nahrung.moc"
