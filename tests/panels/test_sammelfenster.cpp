// Sammelhinweise, Einfrieren, Jahres- und Monats-Sammelkalender.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "Testbasis.h"
#include "content/Lader.h"
#include "content/Tabellen.h"
#include "content/Werte.h"
#include "fensterbau/Fenster.h"
#include "panels/H_Info2.h"
#include "panels/H_Kalender.h"
#include "panels/H_MonKal.h"
#include "plattform/Drucker.h"
#include "plattform/Zwischenablage.h"
#include "shell/Haupt.h"

namespace {

// Opens one of the three windows by its object name through Fenster::zeige. Any name other than
// "H_Info2" or "H_Kalender" falls through to H_MonKal, so a misspelt data row silently tests the
// monthly calendar.
QWidget* oeffne(const QString& fenster) {
    if (fenster == QLatin1String("H_Info2")) return Fenster::zeige<H_Info2>();
    if (fenster == QLatin1String("H_Kalender")) return Fenster::zeige<H_Kalender>();
    return Fenster::zeige<H_MonKal>();
}

// Drückt den Knopf des Monats m (Command2 ist der Januar).
void monat(H_MonKal* f, int m) {
    // The button names are offset by one from the month. m = 1 clicks "Command2" and m = 12 clicks
    // "Command13".
    QTest::mouseClick(kind<QToolButton>(f, QStringLiteral("Command%1").arg(m + 1)), Qt::LeftButton);
}

}  // namespace

// Each slot starts from reset print and clipboard sinks, set in init. Each slot ends with cleanup,
// which closes every calendar or hint window still open and destroys the main window, so no window
// carries over into the next test.
class TestSammelfenster : public Testbasis {
    Q_OBJECT
  private:
    // Only tests that need the menu or the toolbar buttons create the main window, by calling
    // hauptfenster(). Otherwise it stays empty, and cleanup resets it either way.
    std::unique_ptr<Haupt> haupt;

    void hauptfenster() {
        // The assignment destroys any earlier instance before the new one is shown.
        haupt = std::make_unique<Haupt>(false);
        haupt->show();
    }
    // Der Eintrag "eintrag" im Klappmenü des Sammelkalender-Knopfs.
    void klappeintrag(int eintrag) {
        // Button 9 must be a QToolButton with a drop-down menu. QVERIFY inside this void helper
        // only returns from the helper: the test is marked failed, but the caller carries on.
        auto* knopf = qobject_cast<QToolButton*>(haupt->knopf(9));
        QVERIFY(knopf && knopf->menu());
        // eintrag is 1-based, so entry 1 triggers the first action of the menu. Entry 1 opens the
        // yearly calendar and entry 2 the monthly one, as the tests below rely on.
        knopf->menu()->actions().at(eintrag - 1)->trigger();
    }

  private slots:
    // All content tables are loaded once for the whole run, before the first slot.
    void initTestCase() { AlleLaden(); }
    void init() {
        Testbasis::init();
        // Clears captured printouts and clipboard writes, so each test sees only what it produced
        // itself.
        Drucker::test() = {};
        Zwischenablage::test() = {};
    }
    void cleanup() {
        // Fenster::offen yields null for windows that are not open, so only existing ones are
        // closed.
        for (QWidget* w : std::initializer_list<QWidget*>{Fenster::offen<H_Info2>(),
                                                          Fenster::offen<H_Kalender>(),
                                                          Fenster::offen<H_MonKal>()})
            if (w) w->close();
        haupt.reset();
        // Runs the deleteLater requests queued by closing, so the closed widgets are really
        // destroyed before the next test opens fresh ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Each row holds the object name, the window title, the design size in twips (converted by
    // Fenster::groesse) and the help context id.
    void fenster_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QSize>("twips");
        QTest::addColumn<int>("hilfe");
        QTest::newRow("H_Info2") << "H_Info2"
                                 << "Velmor-Information" << QSize(9600, 5355) << 48;
        QTest::newRow("H_Kalender") << "H_Kalender"
                                    << "Jahres-Sammelkalender" << QSize(10110, 6840) << 46;
        QTest::newRow("H_MonKal") << "H_MonKal"
                                  << "Monats-Sammelkalender" << QSize(9720, 7950) << 47;
    }
    void fenster() {
        QFETCH(QString, fenster);
        QFETCH(QString, titel);
        QFETCH(QSize, twips);
        QFETCH(int, hilfe);
        const QWidget* f = oeffne(fenster);
        QCOMPARE(f->objectName(), fenster);
        QCOMPARE(f->windowTitle(), titel);
        QCOMPARE(f->size(), Fenster::groesse(twips.width(), twips.height()));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(f->minimumSize(), f->maximumSize());
        QCOMPARE(f->property("hilfeKontext").toInt(), hilfe);
    }

    // wahl is written to InfoWahl before the window opens. Only 1 selects the general hints. The
    // rows for 0 and 3 show that the out-of-range values behave like 2. blank holds the 1-based
    // row numbers that must be whitespace-only.
    void hinweise_data() {
        QTest::addColumn<int>("wahl");
        QTest::addColumn<QString>("ueberschrift");
        QTest::addColumn<QString>("erste");
        QTest::addColumn<QList<int>>("blank");
        const QList<int> einfrierBlank{2, 6, 9};
        QTest::newRow("Sammelhinweise") << 1 << "allgemeine Sammelhinweise"
                                        << "Beachten:" << QList<int>{4, 11, 23, 30, 35, 46, 50, 62};
        QTest::newRow("Einfrieren") << 2 << "Hinweise zum Eingefrieren"
                                    << "Einfrieren:" << einfrierBlank;
        QTest::newRow("InfoWahl 0") << 0 << "Hinweise zum Eingefrieren"
                                    << "Einfrieren:" << einfrierBlank;
        QTest::newRow("InfoWahl 3") << 3 << "Hinweise zum Eingefrieren"
                                    << "Einfrieren:" << einfrierBlank;
    }
    void hinweise() {
        QFETCH(int, wahl);
        QFETCH(QString, ueberschrift);
        QFETCH(QString, erste);
        QFETCH(QList<int>, blank);
        // Must be set before Fenster::zeige. The window picks its text when it is created, and
        // hinweiseWechseln shows that a later change does not reach an open window.
        InfoWahl = qint16(wahl);
        H_Info2* f = Fenster::zeige<H_Info2>();
        QCOMPARE(kind<QLabel>(f, "Label1")->text(), ueberschrift);
        const QStringList ist = listenzeilen(kind<QListWidget>(f, "List1"));
        // Rows must equal cells 1..67 of HinweisText or cells 1..11 of EinfrierText, nothing more
        // and nothing less.
        QCOMPARE(ist, wahl == 1 ? zellen(HinweisText, 1, 67) : zellen(EinfrierText, 1, 11));
        // Rows are padded to 62 characters. For example, "Beachten:" has 9 characters followed by
        // 53 spaces.
        QCOMPARE(ist.first(), erste.leftJustified(62));
        // The check runs both ways: every listed row must be blank, and every blank row must be
        // listed. i is 1-based to match the data.
        for (int i = 1; i <= ist.size(); ++i)
            QCOMPARE(ist[i - 1].trimmed().isEmpty(), blank.contains(i));
    }

    // Die andere Wahl holt das offene Fenster nur nach vorn; erst nach dem Schließen gilt sie.
    void hinweiseWechseln() {
        hauptfenster();
        // mMerk opens the general hints with their 67 rows.
        kind<QAction>(haupt.get(), "mMerk")->trigger();
        QPointer<H_Info2> f = Fenster::offen<H_Info2>();
        QVERIFY(f);
        QCOMPARE(kind<QListWidget>(f, "List1")->count(), 67);
        // Main button 11 switches InfoWahl to 2. The already open window is only raised and keeps
        // its heading and its 67 rows.
        QTest::mouseClick(haupt->knopf(11), Qt::LeftButton);
        QCOMPARE(InfoWahl, qint16(2));
        QCOMPARE(Fenster::offen<H_Info2>(), f);
        QCOMPARE(kind<QLabel>(f, "Label1")->text(), QStringLiteral("allgemeine Sammelhinweise"));
        QCOMPARE(kind<QListWidget>(f, "List1")->count(), 67);

        // Command1 closes the window. After flushing deferred deletes, the QPointer must have
        // become null.
        QTest::mouseClick(kind<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        // A fresh window now reads InfoWahl 2 and shows the 11 freezing rows.
        kind<QAction>(haupt.get(), "mKalt")->trigger();
        QCOMPARE(kind<QListWidget>(Fenster::offen<H_Info2>(), "List1")->count(), 11);
    }

    void jahreskalender() {
        hauptfenster();
        // Entry 1 of the drop-down menu opens the yearly calendar.
        klappeintrag(1);
        H_Kalender* f = Fenster::offen<H_Kalender>();
        QVERIFY(f);
        const QString kopf = kind<QLabel>(f, "Label1")->text();
        // Character positions in the header label (0, 33, 79, 114) differ from the list columns
        // (0, 16, 37, 54). kopfUeberSpalten checks that they line up in pixels instead.
        QCOMPARE(kopf.size(), 123);
        const QStringList woerter{"Name", "Fundort", "Pflanzenteil", "Erntezeit"};
        const QList<int> stellen{0, 33, 79, 114};
        for (int i = 0; i < 4; ++i) QCOMPARE(kopf.indexOf(woerter[i]), stellen[i]);

        const QStringList z = listenzeilen(kind<QListWidget>(f, "List2"));
        // List row i is JahresKalender cell i, so z[0] is row 1 and z[127] is row 128.
        QCOMPARE(z, zellen(JahresKalender, 1, 129));
        QVERIFY(z.first().startsWith(QStringLiteral("Alant ")));
        // The last row has an empty name column, which is its first 16 characters.
        QVERIFY(z.last().startsWith(QString(16, QLatin1Char(' '))));
        QVERIFY(z[127].startsWith(QStringLiteral("Wermut ")));
        // Der gekürzte Name berührt den Fundort; die übrigen Spalten stehen trotzdem.
        const QString tausend = z[113];
        QVERIFY2(tausend.startsWith(QStringLiteral("Tausendgüldenkr.geschützt: nur Anbau")),
                 qPrintable(tausend));
        // Column 36 is a gap, the Pflanzenteil column starts at 37, column 53 is a gap, and
        // Erntezeit starts at 54.
        QCOMPARE(tausend.mid(36, 2).at(0), QLatin1Char(' '));
        QVERIFY(tausend.at(37) != QLatin1Char(' ') && tausend.at(54) != QLatin1Char(' '));
        QCOMPARE(tausend.at(53), QLatin1Char(' '));
        // Rows 7, 16, 40 and 47 are truly empty strings. Row 3 (z[2]) is a separator of 62 spaces.
        for (int r : {7, 16, 40, 47}) QCOMPARE(z[r - 1], QString());
        QCOMPARE(z[2], QString(62, QLatin1Char(' ')));
        // Schlehe: drei Zeilen, drei Pflanzenteile mit je eigener Erntezeit.
        QVERIFY(z[103].startsWith(QStringLiteral("Schlehe ")));
        QSet<QString> zeiten;
        // Rows 104..106 each carry a plant part in columns 37..53 (17 characters) and a harvest
        // time from column 54 on. The continuation rows 105 and 106 leave the name column blank.
        for (int r = 104; r <= 106; ++r) {
            QVERIFY(!z[r - 1].mid(37, 17).trimmed().isEmpty());
            zeiten.insert(z[r - 1].mid(54).trimmed());
            if (r > 104) QVERIFY(z[r - 1].left(16).trimmed().isEmpty());
        }
        // The three harvest times are distinct and none is empty.
        QCOMPARE(zeiten.size(), 3);
        QVERIFY(!zeiten.contains(QString()));
        // Row 107 after the block is again a 62-space separator.
        QCOMPARE(z[106], QString(62, QLatin1Char(' ')));
    }

    void monatOeffnen() {
        hauptfenster();
        // Entry 2 of the drop-down menu opens the monthly calendar.
        klappeintrag(2);
        H_MonKal* f = Fenster::offen<H_MonKal>();
        QVERIFY(f);
        // Label2 shows the static header Kopf unchanged.
        QCOMPARE(kind<QLabel>(f, "Label2")->text(), H_MonKal::Kopf);
        QCOMPARE(H_MonKal::Kopf.size(), 62);
        const char* namen[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                               "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
        for (int m = 1; m <= 12; ++m) {
            auto* k = kind<QToolButton>(f, QStringLiteral("Command%1").arg(m + 1));
            QCOMPARE(k->text(), QString::fromUtf8(namen[m - 1]));
            // The positions are twips with six buttons per row. For example, m = 8 gives column
            // (8−1)%6 = 1, so x = 300 + 1560 = 1860, and the second row gives y = 1350.
            QCOMPARE(k->geometry(),
                     Fenster::rechteck(300 + (m - 1) % 6 * 1560, m <= 6 ? 120 : 1350, 1350, 1125));
            // The first available icon size must be 50×50.
            QCOMPARE(k->icon().availableSizes().value(0), QSize(50, 50));
        }
        // Immer der Januar: ein Hauswurz und 29 leere Zeilen.
        QCOMPARE(kind<QLabel>(f, "Label1")->text(),
                 QStringLiteral("Sammelkalender für den Monat Januar"));
        // The list always has 30 rows. Empty rows are empty strings, not padding.
        const QStringList z = listenzeilen(kind<QListWidget>(f, "List1"));
        QCOMPARE(z.size(), 30);
        QVERIFY(z.first().startsWith(QStringLiteral("Hauswurz ")));
        QCOMPARE(z.mid(1), QStringList(29, QString()));

        // Switches to June, then uses the menu again. The open window is only raised and keeps
        // month 6.
        monat(f, 6);
        kind<QAction>(haupt.get(), "mMonat")->trigger();
        QCOMPARE(Fenster::offen<H_MonKal>(), f);
        QCOMPARE(f->Monat(), 6);
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // After closing and flushing, the menu builds a new window, which starts at January again.
        kind<QAction>(haupt.get(), "mMonat")->trigger();
        QCOMPARE(Fenster::offen<H_MonKal>()->Monat(), 1);
    }

    // knoepfe is the sequence of months clicked. eintraege is how many rows at the top are
    // non-empty. The repeated and back-and-forth rows check that no rows of an earlier month
    // remain.
    void monate_data() {
        QTest::addColumn<QList<int>>("knoepfe");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("eintraege");
        QTest::newRow("Juni ganz voll") << QList<int>{6} << "Juni" << 30;
        QTest::newRow("März") << QList<int>{3} << "März" << 10;
        QTest::newRow("März zweimal") << QList<int>{3, 3} << "März" << 10;
        QTest::newRow("Dezember") << QList<int>{12} << "Dezember" << 1;
        QTest::newRow("Dezember, dann Januar") << QList<int>{12, 1} << "Januar" << 1;
        QTest::newRow("Juni, dann Februar") << QList<int>{6, 2} << "Februar" << 3;
    }
    void monate() {
        QFETCH(QList<int>, knoepfe);
        QFETCH(QString, name);
        QFETCH(int, eintraege);
        H_MonKal* f = Fenster::zeige<H_MonKal>();
        for (int m : knoepfe) monat(f, m);
        const int m = knoepfe.last();
        QCOMPARE(f->Monat(), m);
        QCOMPARE(kind<QLabel>(f, "Label1")->text(),
                 QStringLiteral("Sammelkalender für den Monat ") + name);
        const QStringList z = listenzeilen(kind<QListWidget>(f, "List1"));
        // Each month owns a block of 30 cells in MonatsKalender. Month m covers 30m−29..30m; for
        // example, March covers 61..90 and December covers 331..360.
        QCOMPARE(z, zellen(MonatsKalender, 30 * m - 29, 30 * m));
        // The first eintraege rows are filled and the rest are empty strings. June fills all 30.
        for (int i = 0; i < 30; ++i) QCOMPARE(z[i].isEmpty(), i >= eintraege);
    }

    // Der Spaltenkopf behält Schrift und Text, seine Wörter stehen aber über den Spalten.
    void kopfUeberSpalten_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QString>("liste");
        // punkt is the expected bold point size of the header. spalten holds the list columns, in
        // characters, where each header word must start.
        QTest::addColumn<qreal>("punkt");
        QTest::addColumn<QList<int>>("spalten");
        QTest::newRow("Jahreskalender") << "H_Kalender"
                                        << "Label1"
                                        << "List2" << 9.75 << QList<int>{0, 16, 37, 54};
        QTest::newRow("Monatskalender") << "H_MonKal"
                                        << "Label2"
                                        << "List1" << 11.25 << QList<int>{0, 18, 45};
    }
    void kopfUeberSpalten() {
        QFETCH(QString, fenster);
        QFETCH(QString, kopf);
        QFETCH(QString, liste);
        QFETCH(qreal, punkt);
        QFETCH(QList<int>, spalten);
        QWidget* f = oeffne(fenster);
        const QLabel* k = kind<QLabel>(f, kopf);
        QCOMPARE(k->font().pointSizeF(), punkt);
        QVERIFY(k->font().bold());
        const QFontMetricsF km(k->font());
        // The width of 'M' in the list font is used as the width of one list column.
        const qreal zeichen =
            QFontMetricsF(kind<QListWidget>(f, liste)->font()).horizontalAdvance(QLatin1Char('M'));
        // Header words are split at spaces, so each word must be one column title. A title
        // containing a space would break the word count.
        const QStringList woerter = k->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(woerter.size(), spalten.size());
        for (int i = 1; i < woerter.size(); ++i) {
            // x is the pixel width of the header text before word i, measured in the header's own
            // font. Word 0 is skipped because it starts at 0 in both.
            const qreal x = km.horizontalAdvance(k->text().left(k->text().indexOf(woerter[i])));
            // The tolerance is half a column. For example, with 8 px per column, a word at column
            // 16 must start between 124 and 132 px.
            QVERIFY2(qAbs(x - spalten[i] * zeichen) < zeichen / 2,
                     qPrintable(QStringLiteral("%1 bei %2 statt %3")
                                    .arg(woerter[i])
                                    .arg(x)
                                    .arg(spalten[i] * zeichen)));
        }
    }

    void aprilZweimalSchlehe() {
        H_MonKal* f = Fenster::zeige<H_MonKal>();
        // April has the same plant twice in a row, rows 9 and 10, differing from column 45 on. Row
        // 11 is empty.
        monat(f, 4);
        const QStringList z = listenzeilen(kind<QListWidget>(f, "List1"));
        QVERIFY(z[8].startsWith(QStringLiteral("Schlehe ")));
        QVERIFY(z[9].startsWith(QStringLiteral("Schlehe ")));
        QVERIFY(z[8].mid(45) != z[9].mid(45));
        QVERIFY(z[10].isEmpty());
    }

    // Ausdruck und Zwischenablage: Überschrift, Spaltenkopf über den Spalten, Zeilen ohne
    // Füllblanks, in fester Zeichenbreite.
    void druckenUndKopieren_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QStringList>("kopf");
        QTest::addColumn<QList<int>>("spalten");
        // kopf lists the printed lines expected before the list rows: the title, a blank line and,
        // for the calendars, the print header. The hints have no columns, so spalten is empty.
        QTest::newRow("Sammelhinweise")
            << "H_Info2"
            << "List1" << QStringList{"allgemeine Sammelhinweise", ""} << QList<int>{};
        QTest::newRow("Jahreskalender")
            << "H_Kalender"
            << "List2" << QStringList{"Jahres-Sammelkalender", "", H_Kalender::Druckkopf}
            << QList<int>{0, 16, 37, 54};
        QTest::newRow("Monatskalender, Juni")
            << "H_MonKal"
            << "List1" << QStringList{"Sammelkalender für den Monat Juni", "", H_MonKal::Druckkopf}
            << QList<int>{0, 18, 45};
    }
    void druckenUndKopieren() {
        QFETCH(QString, fenster);
        QFETCH(QString, liste);
        QFETCH(QStringList, kopf);
        QFETCH(QList<int>, spalten);
        // With InfoWahl 1, the hints window shows the general hints.
        InfoWahl = 1;
        QWidget* f = oeffne(fenster);
        // The monthly calendar is switched to June so that all 30 rows are filled.
        if (auto* monkal = dynamic_cast<H_MonKal*>(f)) monat(monkal, 6);
        // Die Wörter des Druckkopfs stehen genau über den Spalten der Zeilen.
        const QString druckkopf = kopf.value(2);
        const QStringList woerter = druckkopf.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int i = 0; i < spalten.size(); ++i)
            QCOMPARE(druckkopf.indexOf(woerter.value(i)), spalten[i]);

        QPushButton* kopieren = nullptr;
        QPushButton* drucken = nullptr;
        // The buttons are found by their captions. The '&' marks the keyboard mnemonic.
        for (QPushButton* k : f->findChildren<QPushButton*>()) {
            if (k->text() == QLatin1String("&Clipboard")) kopieren = k;
            if (k->text() == QLatin1String("&Drucken")) drucken = k;
        }
        QVERIFY(kopieren && drucken);
        QTest::mouseClick(drucken, Qt::LeftButton);
        QCOMPARE(Drucker::test().ausdrucke.size(), 1);
        QStringList gedruckt;
        // Only the lines after the first seven printed lines are compared. Every one of them must
        // be flagged as fixed width.
        for (const DruckZeile& z : Drucker::test().ausdrucke.first().mid(7)) {
            QVERIFY(z.festeBreite);
            gedruckt += z.text;
        }
        QCOMPARE(gedruckt.mid(0, kopf.size()), kopf);
        QStringList erwartet;
        // The expected lines are the list rows with trailing spaces stripped. Empty rows inside
        // the list stay, and only the empty rows at the end are dropped.
        for (const QString& z : listenzeilen(kind<QListWidget>(f, liste))) {
            QString ohne = z;
            while (ohne.endsWith(QLatin1Char(' '))) ohne.chop(1);
            erwartet += ohne;
        }
        while (!erwartet.isEmpty() && erwartet.last().isEmpty()) erwartet.removeLast();
        QCOMPARE(gedruckt.mid(kopf.size()), erwartet);

        QTest::mouseClick(kopieren, Qt::LeftButton);
        // The clipboard must get exactly one write: the printed lines joined with newlines.
        QCOMPARE(Zwischenablage::test().gesetzt, QStringList{gedruckt.join(QLatin1Char('\n'))});
    }
};

QTEST_MAIN(TestSammelfenster)
#include "test_sammelfenster.moc"
