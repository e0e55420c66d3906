// Drogenkunde, Gewürze und ihre Heilwirkung: aus Menü und Symbolleiste geöffnet, die gezeigten
// Zellen, die Auswahllisten, ein offenes Fenster bei neuer Wahl, Drucken und Kopieren.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "Testbasis.h"
#include "content/Lader.h"
#include "content/Tabellen.h"
#include "content/Werte.h"
#include "fensterbau/Fenster.h"
#include "panels/H_Droge.h"
#include "panels/H_Info1.h"
#include "panels/H_Infobox.h"
#include "plattform/Drucker.h"
#include "plattform/Zwischenablage.h"
#include "shell/Haupt.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The name is matched against the window's object name, and any name other than H_Droge or
// H_Infobox falls through to H_Info1. Each branch asks Fenster::offen for the currently open
// window of that type, and the tests treat a null result as no window open.
QWidget* offenesFenster(const QString& name) {
    if (name == u"H_Droge") return Fenster::offen<H_Droge>();
    if (name == u"H_Infobox") return Fenster::offen<H_Infobox>();
    return Fenster::offen<H_Info1>();
}

// Jede Zeile passt in die Liste; sonst wäre sie abgeschnitten und bräuchte eine waagrechte
// Bildlaufleiste.
bool passt(QListWidget* liste) {
    // Pending events are processed first so the list's layout and scroll range reflect the items
    // just filled. Otherwise the maximum could still be zero from before the rows arrived.
    QCoreApplication::processEvents();
    return liste->horizontalScrollBar()->maximum() == 0;
}

// H_Infobox names its list InfoAusgabe, while H_Droge and H_Info1 both use List1. The table-driven
// tests use this to find the list of whichever window they opened.
QString listeVon(const QString& fenster) {
    return fenster == u"H_Infobox" ? u"InfoAusgabe"_s : u"List1"_s;
}

}  // namespace

class TestDrogenfenster : public Testbasis {
    Q_OBJECT
  private:
    // A fresh main window is built in init and destroyed in cleanup, so no window or selection
    // carries over between test functions.
    std::unique_ptr<Haupt> haupt;

    // Ein Befehl des Hauptfensters: aus dem Menü ("mAlk") oder aus dem Klappmenü eines Knopfs
    // der Symbolleiste ("17/4").
    void befehl(const QString& name) {
        // A slash marks the toolbar form "button/entry". A name without a slash is taken as the
        // object name of an action under the main window.
        if (name.contains(u'/')) {
            // The part before the slash is the button number passed to knopf. qobject_cast gives
            // null if that widget is not a QToolButton, and the QVERIFY below then fails.
            auto* b = qobject_cast<QToolButton*>(haupt->knopf(name.section(u'/', 0, 0).toInt()));
            QVERIFY(b && b->menu());
            // The entry number is 1-based, so "17/4" triggers actions().at(3) of button 17's menu.
            b->menu()->actions().at(name.section(u'/', 1).toInt() - 1)->trigger();
        } else {
            kind<QAction>(haupt.get(), name)->trigger();
        }
    }

  private slots:
    // Qt runs initTestCase once before the first test function, so the tables compared against,
    // such as DrogenText and GewuerzText, are filled for every row.
    void initTestCase() { AlleLaden(); }
    void init() {
        Testbasis::init();
        // The print recorder is reset before each test so that ausdrucke starts empty.
        // druckenUndKopieren expects exactly one print job, and gewuerzUnbekannt expects none.
        Drucker::test() = {};
        haupt = std::make_unique<Haupt>(false);
        haupt->show();
    }
    void cleanup() {
        // Das Hauptfenster nimmt seine Fenster mit.
        haupt.reset();
        // No event loop runs between test functions, so deferred deletions must be flushed by hand
        // before checking that every window is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Fenster::offen<H_Droge>() && !Fenster::offen<H_Infobox>() &&
                !Fenster::offen<H_Info1>());
    }

    void fenster_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<int>("hilfe");
        QTest::newRow("Drogenkunde") << "mAlk"
                                     << "H_Droge"
                                     << "Kleine Drogenkunde" << Fenster::groesse(9915, 6510) << 55;
        QTest::newRow("Gewürze") << "mBas"
                                 << "H_Infobox"
                                 << "Informationstext zu Gewürzen" << Fenster::groesse(9675, 6870)
                                 << 53;
        QTest::newRow("Heilwirkung") << "mTun"
                                     << "H_Info1"
                                     << "Velmor-Information" << Fenster::groesse(8820, 5550) << 54;
    }
    // Opens each window by its command and checks name, title, fixed size, help context and a
    // monospaced list font. It then closes the window with Command1.
    void fenster() {
        QFETCH(QString, befehl);
        QFETCH(QString, name);
        QFETCH(QString, titel);
        QFETCH(QSize, groesse);
        QFETCH(int, hilfe);
        this->befehl(befehl);
        QWidget* f = offenesFenster(name);
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->objectName(), name);
        QCOMPARE(f->windowTitle(), titel);
        QCOMPARE(f->size(), groesse);
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(f->minimumSize(), f->maximumSize());
        QCOMPARE(f->property("hilfeKontext").toInt(), hilfe);
        // QFontInfo reports the font actually resolved, not just the one requested, so a fallback
        // to a proportional font would fail here.
        QVERIFY(QFontInfo(kind<QListWidget>(f, listeVon(name))->font()).fixedPitch());
        kind<QPushButton>(f, "Command1")->click();
        // Flushing deferred deletes lets the closed window disappear, so offenesFenster must
        // return null afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!offenesFenster(name));
    }

    // Jede Gruppe zeigt die Zeilen 3 bis 24 ihres Satzes, den Titel in der Auswahlliste.
    void drogeAusMenue_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<int>("gruppe");
        QTest::newRow("Alkaloide") << "mAlk" << 1;
        QTest::newRow("Vitamine etc.") << "mVit" << 10;
        QTest::newRow("Symbolleiste, Saponine") << "20/8" << 8;
    }
    void drogeAusMenue() {
        QFETCH(QString, befehl);
        QFETCH(int, gruppe);
        this->befehl(befehl);
        // The command itself stores the group number, before the window reads it.
        QCOMPARE(DrogenWahl, qint16(gruppe));
        H_Droge* f = Fenster::offen<H_Droge>();
        QVERIFY(f);
        // Each group takes 24 consecutive cells, with the title in the first and the rows from the
        // third. For Vitamine, group 10: b = 216, so the title is cell 217 and the rows are cells
        // 219 to 240.
        const int b = 24 * (gruppe - 1);
        // The selection list holds one entry per group, 10 in all.
        QCOMPARE(kind<QComboBox>(f, "Combo1")->count(), 10);
        QCOMPARE(kind<QComboBox>(f, "Combo1")->currentText(), DrogenText(b + 1));
        QCOMPARE(listenzeilen(kind<QListWidget>(f, "List1")), zellen(DrogenText, b + 3, b + 24));
        QVERIFY(passt(kind<QListWidget>(f, "List1")));
    }

    // Die Auswahlliste schreibt DrogenWahl; Pfeiltasten wählen, jedes Loslassen füllt neu.
    void drogeWaehlen() {
        befehl(u"mAlk"_s);
        H_Droge* f = Fenster::offen<H_Droge>();
        QVERIFY(f);
        auto* combo = kind<QComboBox>(f, "Combo1");
        auto* liste = kind<QListWidget>(f, "List1");
        combo->setCurrentIndex(combo->findText(u"Glykosid-Drogen"_s));
        // Choosing "Glykosid-Drogen" writes group 6 back, so b = 120 and the list shows cells 123
        // to 144.
        QCOMPARE(DrogenWahl, qint16(6));
        QCOMPARE(listenzeilen(liste), zellen(DrogenText, 123, 144));

        // The Down key moves to group 7: b = 144, so the rows are cells 147 to 168.
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(DrogenWahl, qint16(7));
        QCOMPARE(listenzeilen(liste), zellen(DrogenText, 147, 168));
        // Editing the first row and then releasing a key on the selection list proves the list is
        // rebuilt from the table, because the edited text is replaced again.
        liste->item(0)->setText(u"verändert"_s);
        QTest::keyRelease(combo, Qt::Key_Shift);
        QCOMPARE(listenzeilen(liste), zellen(DrogenText, 147, 168));
    }

    // Das Gewürz wählt der Eintrag der Auswahlliste, nicht die Folge der Blätter in der Tabelle.
    void gewuerzAusMenue_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<int>("wahl");
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<int>("erste");
        QTest::addColumn<int>("letzte");
        // Entry order and table order differ. Entry 4, Gewürznelke, starts at cell 126, while the
        // next entry, Kerbel, starts earlier at cell 81.
        QTest::newRow("Gewürznelke") << "mNelk" << 4 << "Gewürznelke" << 126 << 151;
        QTest::newRow("Basilikum") << "mBas" << 1 << "Basilikum" << 2 << 24;
        QTest::newRow("Vanille") << "mVan" << 8 << "Vanille" << 182 << 201;
        QTest::newRow("Symbolleiste, Cayenne")
            << "17/2" << 2 << "Cayenne-Pfeffer, Chili" << 26 << 51;
    }
    void gewuerzAusMenue() {
        QFETCH(QString, befehl);
        QFETCH(int, wahl);
        QFETCH(QString, eintrag);
        QFETCH(int, erste);
        QFETCH(int, letzte);
        this->befehl(befehl);
        QCOMPARE(GewuerzWahl, qint16(wahl));
        H_Infobox* f = Fenster::offen<H_Infobox>();
        QVERIFY(f);
        // The selection list offers 8 spices, so valid choices run from 1 to 8.
        QCOMPARE(kind<QComboBox>(f, "SagInfo")->count(), 8);
        QCOMPARE(kind<QComboBox>(f, "SagInfo")->currentText(), eintrag);
        const QStringList z = listenzeilen(kind<QListWidget>(f, "InfoAusgabe"));
        QCOMPARE(z, zellen(GewuerzText, erste, letzte));
        QVERIFY(z.first().startsWith(u"lat.Bezeichnung: "_s));
        // Nur die Vanille endet ohne Leerzeile.
        QCOMPARE(z.last().isEmpty(), eintrag != u"Vanille");
        QVERIFY(passt(kind<QListWidget>(f, "InfoAusgabe")));
    }

    // Ohne gültige Wahl und bei einem Text, der keinem Eintrag genau gleicht, bleibt die Liste
    // leer; Drucken und Kopieren tun dann nichts.
    void gewuerzUnbekannt_data() {
        QTest::addColumn<int>("wahl");
        QTest::newRow("0") << 0;
        QTest::newRow("9") << 9;
        QTest::newRow("-1") << -1;
    }
    // Stores an out-of-range choice directly, bypassing the menu, then opens the window with
    // Fenster::zeige. Values 0, 9 and -1 all lie outside the 8 entries.
    void gewuerzUnbekannt() {
        QFETCH(int, wahl);
        GewuerzWahl = qint16(wahl);
        H_Infobox* f = Fenster::zeige<H_Infobox>();
        QCOMPARE(kind<QComboBox>(f, "SagInfo")->currentIndex(), -1);
        QCOMPARE(kind<QComboBox>(f, "SagInfo")->currentText(), QString());
        QCOMPARE(kind<QListWidget>(f, "InfoAusgabe")->count(), 0);
        kind<QPushButton>(f, "Drucken")->click();
        kind<QPushButton>(f, "Clip")->click();
        // Neither button may produce a print job when the list is empty.
        QVERIFY(Drucker::test().ausdrucke.isEmpty());
        // Opening the window must leave the stored choice as it was, even when the choice is
        // invalid.
        QCOMPARE(GewuerzWahl, qint16(wahl));
    }

    // Gedrückt und losgelassen füllen neu; verglichen wird genau, auch in Groß und Klein.
    void gewuerzTasten() {
        befehl(u"mNelk"_s);
        H_Infobox* f = Fenster::offen<H_Infobox>();
        QVERIFY(f);
        auto* combo = kind<QComboBox>(f, "SagInfo");
        auto* liste = kind<QListWidget>(f, "InfoAusgabe");
        liste->item(0)->setText(u"verändert"_s);
        // Unlike drogeWaehlen, the key press alone also refills the list; the release is checked
        // separately below.
        QTest::keyPress(combo, Qt::Key_Shift);
        QCOMPARE(listenzeilen(liste), zellen(GewuerzText, 126, 151));
        liste->item(0)->setText(u"verändert"_s);
        QTest::keyRelease(combo, Qt::Key_Shift);
        QCOMPARE(listenzeilen(liste), zellen(GewuerzText, 126, 151));

        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), u"Kerbel"_s);
        QCOMPARE(listenzeilen(liste), zellen(GewuerzText, 81, 101));
        // Unlike the drug selection list, moving within this list does not write GewuerzWahl, so
        // the value set by the menu stays.
        QCOMPARE(GewuerzWahl, qint16(4));

        // Renaming the current entry to lower case makes its text match no table entry exactly.
        // The next refill then finds nothing and empties the list.
        combo->setItemText(combo->currentIndex(), u"kerbel"_s);
        QTest::keyRelease(combo, Qt::Key_Shift);
        QCOMPARE(liste->count(), 0);
    }

    void heilwirkung() {
        befehl(u"mTun"_s);
        H_Info1* f = Fenster::offen<H_Info1>();
        QVERIFY(f);
        QCOMPARE(kind<QLabel>(f, "Label2")->text(), u"Heilwirkung von Gewürzen"_s);
        const QStringList z = listenzeilen(kind<QListWidget>(f, "List1"));
        // 41 rows equals cells 202 to 242 inclusive.
        QCOMPARE(z.size(), 41);
        QCOMPARE(z, zellen(GewuerzText, 202, 242));
        QCOMPARE(z.first(), u"Schweißhemmend:"_s);
        QVERIFY(passt(kind<QListWidget>(f, "List1")));
    }

    // Eine zweite Wahl im Hauptfenster merkt sich die Nummer und holt das offene Fenster
    // unverändert nach vorn; erst neu geöffnet zeigt es die neue Wahl.
    void zweiteWahl_data() {
        QTest::addColumn<QString>("erste");
        QTest::addColumn<QString>("zweite");
        QTest::addColumn<QString>("name");
        QTest::newRow("Drogen, Menü") << "mAlk"
                                      << "mGly"
                                      << "H_Droge";
        QTest::newRow("Drogen, Symbolleiste") << "mVit"
                                              << "20/2"
                                              << "H_Droge";
        QTest::newRow("Gewürze") << "mNelk"
                                 << "mVan"
                                 << "H_Infobox";
        QTest::newRow("Heilwirkung") << "mTun"
                                     << "mTun"
                                     << "H_Info1";
    }
    void zweiteWahl() {
        QFETCH(QString, erste);
        QFETCH(QString, zweite);
        QFETCH(QString, name);
        befehl(erste);
        // QPointer becomes null when the window is deleted, which the check after closing relies
        // on.
        QPointer<QWidget> f = offenesFenster(name);
        QVERIFY(f);
        const QList<QComboBox*> auswahl = f->findChildren<QComboBox*>();
        // H_Info1 has no selection list, so its row only checks that the same window returns with
        // the same rows, then stops at the early return.
        const QString text = auswahl.isEmpty() ? QString() : auswahl.first()->currentText();
        const QStringList vorher = listenzeilen(kind<QListWidget>(f, listeVon(name)));
        // Both gewürz windows read GewuerzWahl. For Heilwirkung the value is captured but never
        // compared, because of the early return.
        const qint16 wahl = name == u"H_Droge" ? DrogenWahl : GewuerzWahl;
        befehl(zweite);
        // The second command must bring back the same window object, not create a new one.
        QCOMPARE(offenesFenster(name), f.data());
        QCOMPARE(listenzeilen(kind<QListWidget>(f, listeVon(name))), vorher);
        if (auswahl.isEmpty()) return;
        QCOMPARE(auswahl.first()->currentText(), text);
        // The command stored the new choice even though the open window still shows the old one.
        QVERIFY((name == u"H_Droge" ? DrogenWahl : GewuerzWahl) != wahl);

        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The window must be gone after closing, so the next command builds a new one that reads
        // the stored choice.
        QVERIFY(!f);
        befehl(zweite);
        f = offenesFenster(name);
        QVERIFY(f);
        QVERIFY(f->findChild<QComboBox*>()->currentText() != text);
    }

    // Gedruckt und kopiert wird der Titel, dann die gezeigten Zeilen ohne Leerzeichen am Ende
    // und ohne die leeren Zeilen am Schluss.
    void druckenUndKopieren_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("drucken");
        QTest::addColumn<QString>("kopieren");
        QTest::newRow("Drogenkunde") << "mVit"
                                     << "H_Droge"
                                     << "Vitamine, Mineralstoffe, Spurenelemente"
                                     << "Command3"
                                     << "Command2";
        QTest::newRow("Cayenne") << "mPfef"
                                 << "H_Infobox"
                                 << "Cayenne-Pfeffer, Chillies"
                                 << "Drucken"
                                 << "Clip";
        QTest::newRow("Heilwirkung") << "mTun"
                                     << "H_Info1"
                                     << "Heilwirkung von Gewürzen"
                                     << "Command3"
                                     << "Command2";
    }
    void druckenUndKopieren() {
        QFETCH(QString, befehl);
        QFETCH(QString, name);
        QFETCH(QString, titel);
        QFETCH(QString, drucken);
        QFETCH(QString, kopieren);
        this->befehl(befehl);
        QWidget* f = offenesFenster(name);
        QVERIFY(f);
        kind<QPushButton>(f, drucken)->click();
        QCOMPARE(Drucker::test().ausdrucke.size(), 1);
        QStringList gedruckt;
        // The printed text is compared from the eighth print line on; the earlier lines are not
        // checked here.
        for (const DruckZeile& z : Drucker::test().ausdrucke.first().mid(7)) gedruckt += z.text;

        QStringList erwartet{titel};
        for (QString z : listenzeilen(kind<QListWidget>(f, listeVon(name)))) {
            while (z.endsWith(u' ')) z.chop(1);
            erwartet += z;
        }
        while (erwartet.last().isEmpty()) erwartet.removeLast();
        QCOMPARE(gedruckt, erwartet);
        // More than 15 lines ensures the comparison covered real content and not just the title.
        QVERIFY(erwartet.size() > 15);

        kind<QPushButton>(f, kopieren)->click();
        // The clipboard holds the same lines as the printout, joined by newlines with none at the
        // end.
        QCOMPARE(Zwischenablage::text(), gedruckt.join(u'\n'));
    }
};

// QTEST_MAIN creates the application object and runs every private slot in order. The moc include
// is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestDrogenfenster)
#include "test_drogenfenster.moc"
