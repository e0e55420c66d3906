/*
 * Checks the plant windows. H_Alpha picks a plant from a combo box. H_Auswahl picks a disease and
 * then one of its plants, which opens H_Ausgabe, where a slider steps through that disease's
 * plants. Clicking a picture opens Bildshow. Each plant is a record of 60 lines read through
 * zelle, and pruefeBlatt verifies that a window shows exactly one record, including its picture
 * path and whether the picture loaded. initTestCase creates sample pictures once; init resets the
 * global values, points AppPfad at those pictures and clears the message and print sinks. cleanup
 * closes every window and fails the test if any message was shown.
 */
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QtTest>

#include "Blattpruefung.h"
#include "Testbasis.h"
#include "content/Kodierung.h"
#include "content/Lader.h"
#include "content/Tabellen.h"
#include "content/Werte.h"
#include "fensterbau/Bildkasten.h"
#include "fensterbau/Bildshow.h"
#include "fensterbau/Fenster.h"
#include "plants/H_Alpha.h"
#include "plants/H_Ausgabe.h"
#include "plants/H_Auswahl.h"
#include "plattform/Drucker.h"
#include "plattform/Meldung.h"
#include "plattform/Zwischenablage.h"

namespace {

// Line zeile (1..60) of plant record pflanze, passing 60 lines per record to SatzZelle.
QString zelle(int pflanze, int zeile) {
    return PflanzenText(SatzZelle(pflanze, zeile, 60));
}

// A linear 1-based search. It returns 0 for an unknown name, which callers turn into row −1.
int krankheit(const QString& name) {
    for (int k = 1; k <= KrankheitsNamen.Groesse; ++k)
        if (KrankheitsNamen(k) == name) return k;
    return 0;
}

// Das Blatt zeigt genau Satz p: Zeilen 2..15 im Raster, 45 Zeilen Beschreibung, Bild p.
void pruefeBlatt(const PflanzenBlatt* f, int p, bool bildDa) {
    for (int k = 1; k <= 14; ++k)
        QCOMPARE(kind<QLabel>(f, QStringLiteral("Zeile%1").arg(k))->text(), zelle(p, k + 1));
    QStringList beschreibung;
    for (int j = 16; j <= 60; ++j) beschreibung += zelle(p, j);
    QCOMPARE(listenzeilen(kind<QListWidget>(f, "List1")), beschreibung);
    // The path is built from the record number whether or not the file exists. For example, record
    // 7 gives "Foto/7.jpg".
    QCOMPARE(f->AktBildPfad(), AppPfad + QStringLiteral("Foto/%1.jpg").arg(p));
    // A missing or unreadable picture leaves the pixmap null.
    QCOMPARE(kind<QLabel>(f, "Image1")->pixmap().isNull(), !bildDa);
    if (bildDa) {
        QVERIFY(Probebilder::zeigt(kind<QLabel>(f, "Image1")->pixmap(), p));
    }
}

}  // namespace

class TestPflanzen : public Testbasis {
    Q_OBJECT
  private:
    Probebilder bilder;

    // Opens the selection window and picks the disease row, converting its 1-based index to a
    // 0-based row.
    H_Auswahl* auswahlMit(const QString& name) {
        H_Auswahl* a = Fenster::zeige<H_Auswahl>();
        kind<QListWidget>(a, "List1")->setCurrentRow(krankheit(name) - 1);
        return a;
    }
    // Der Weg über die Krankheitsliste: Krankheit, dann die Pflanze an Stelle "stelle".
    H_Ausgabe* ausgabe(const QString& name, int stelle) {
        // Selecting a plant in List2 opens H_Ausgabe. The result is whatever is open, possibly
        // null, so callers QVERIFY it.
        kind<QListWidget>(auswahlMit(name), "List2")->setCurrentRow(stelle - 1);
        return Fenster::offen<H_Ausgabe>();
    }

  private slots:
    void initTestCase() {
        AlleLaden();
        // Bild 7 fehlt, Bild 8 ist kein Bild.
        QVERIFY(bilder.anlegen({1, 2, 3, 17, 22, 26, 28, 32, 40, 60}, 8));
    }
    void init() {
        Testbasis::init();
        // Resets the globals such as KrankheitsWahl and PflanzenPosition, so one test's choices
        // cannot leak into the next.
        WerteZuruecksetzen();
        // Every picture path is resolved against the temporary folder of the sample pictures.
        AppPfad = bilder.pfad();
        Meldung::test() = {};
        Drucker::test() = {};
    }
    void cleanup() {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 Fenster::offen<H_Alpha>(), Fenster::offen<H_Ausgabe>(),
                 Fenster::offen<H_Auswahl>(), Fenster::offen<Bildshow>()})
            if (w) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Any message shown during a test fails it here, after the windows are closed.
        QVERIFY(Meldung::test().gezeigt.isEmpty());
    }

    void alphaOeffnen() {
        H_Alpha* f = Fenster::zeige<H_Alpha>();
        QCOMPARE(f->windowTitle(), QStringLiteral("Pflanzenbeschreibung und Heilwirkung"));
        QCOMPARE(f->size(), Fenster::groesse(10215, 8100));
        QCOMPARE(f->minimumSize(), f->maximumSize());
        QCOMPARE(f->property("hilfeKontext").toInt(), 43);
        // There is one combo entry per plant, 60 in all, from Alant at index 0 to Wermut at index
        // 59.
        QCOMPARE(kind<QComboBox>(f, "Combo1")->count(), 60);
        QCOMPARE(kind<QComboBox>(f, "Combo1")->currentText(), QStringLiteral("Alant"));
        QCOMPARE(kind<QComboBox>(f, "Combo1")->itemText(59), QStringLiteral("Wermut"));
        QCOMPARE(f->Nummer(), qint16(1));
        // Each of the 14 grid labels must be found by a direct findChild lookup.
        for (int k = 1; k <= 14; ++k)
            QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Zeile%1").arg(k)),
                     kind<QLabel>(f, QStringLiteral("Zeile%1").arg(k)));
        // The grid and the description use fixed-pitch fonts so that their columns line up.
        QVERIFY(QFontInfo(kind<QLabel>(f, QStringLiteral("Zeile%1").arg(1))->font()).fixedPitch());
        QVERIFY(QFontInfo(kind<QListWidget>(f, "List1")->font()).fixedPitch());
        pruefeBlatt(f, 1, true);
        QCOMPARE(f->AktBildTitel(), QStringLiteral("Alant"));
    }

    // nummer is the expected record number. Records 7 and 8 have no usable picture, as set up in
    // initTestCase.
    void alphaWaehlen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<bool>("bildDa");
        QTest::newRow("Wermut, letzter Satz") << "Wermut" << 60 << true;
        QTest::newRow("Hagebutte") << "Hagebutte" << 22 << true;
        QTest::newRow("Baldrian, Bild fehlt") << "Baldrian" << 7 << false;
        QTest::newRow("Beifuß, Bild unlesbar") << "Beifuß" << 8 << false;
    }
    void alphaWaehlen() {
        QFETCH(QString, name);
        QFETCH(int, nummer);
        QFETCH(bool, bildDa);
        H_Alpha* f = Fenster::zeige<H_Alpha>();
        kind<QComboBox>(f, "Combo1")->setCurrentIndex(kind<QComboBox>(f, "Combo1")->findText(name));
        QCOMPARE(f->Nummer(), qint16(nummer));
        pruefeBlatt(f, nummer, bildDa);
        QCOMPARE(f->AktBildTitel(), name);
        // Die Großschreibung aus Zeile 1 des Satzes erscheint in diesem Fenster nirgends.
        for (const QLabel* l : f->findChildren<QLabel*>())
            QVERIFY(l->text().isEmpty() || l->text() != zelle(nummer, 1));
    }

    // Dieselbe Wahl, die Maus und das Loslassen einer Taste bauen das Blatt neu auf.
    void alphaErneutWaehlen() {
        H_Alpha* f = Fenster::zeige<H_Alpha>();
        // The first row is overwritten so that a rebuild becomes visible. Re-activating the same
        // index 0 must restore it.
        kind<QListWidget>(f, "List1")->item(0)->setText(QStringLiteral("verändert"));
        emit kind<QComboBox>(f, "Combo1")->activated(0);
        pruefeBlatt(f, 1, true);
        kind<QListWidget>(f, "List1")->item(0)->setText(QStringLiteral("verändert"));
        // A bare key release with no change of selection also rebuilds the sheet.
        QTest::keyRelease(kind<QComboBox>(f, "Combo1"), Qt::Key_Shift);
        pruefeBlatt(f, 1, true);
        // Down moves the combo to the next entry, record 2.
        QTest::keyClick(kind<QComboBox>(f, "Combo1"), Qt::Key_Down);
        QCOMPARE(f->Nummer(), qint16(2));
        pruefeBlatt(f, 2, true);
    }

    void bildKlick_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("pflanze");
        QTest::addColumn<QString>("titel");
        QTest::newRow("Pflanzenliste Hagebutte") << "H_Alpha"
                                                 << "Hagebutte"
                                                 << "Hagebutte";
        QTest::newRow("Pflanzenliste Beifuß") << "H_Alpha"
                                              << "Beifuß"
                                              << "Beifuß";
        QTest::newRow("Verstopfung Hagebutte") << "H_Ausgabe"
                                               << "Hagebutte"
                                               << "HAGEBUTTE (Heckenrose)";
    }
    void bildKlick() {
        QFETCH(QString, fenster);
        QFETCH(QString, pflanze);
        QFETCH(QString, titel);
        PflanzenBlatt* f = nullptr;
        if (fenster == QLatin1String("H_Alpha")) {
            H_Alpha* a = Fenster::zeige<H_Alpha>();
            kind<QComboBox>(a, "Combo1")
                ->setCurrentIndex(kind<QComboBox>(a, "Combo1")->findText(pflanze));
            f = a;
        } else {
            H_Auswahl* a = auswahlMit(QStringLiteral("Verstopfung"));
            kind<QListWidget>(a, "List2")
                ->setCurrentItem(
                    kind<QListWidget>(a, "List2")->findItems(pflanze, Qt::MatchExactly).value(0));
            f = Fenster::offen<H_Ausgabe>();
        }
        QVERIFY(f);
        const QString pfad = f->AktBildPfad();
        // Clicking the picture opens Bildshow. The globals BildTitel and BildPfad must match the
        // window title and the sheet's picture path.
        QTest::mouseClick(kind<QLabel>(f, "Image1"), Qt::LeftButton);
        QPointer<Bildshow> b = Fenster::offen<Bildshow>();
        QVERIFY(b);
        QCOMPARE(b->windowTitle(), titel);
        QCOMPARE(BildTitel, titel);
        QCOMPARE(BildPfad, pfad);
    }

    // An empty krankheit means the state right after opening, with disease 1 preselected and its
    // seven plants.
    void auswahl_data() {
        QTest::addColumn<QString>("krankheit");
        QTest::addColumn<QStringList>("pflanzen");
        QTest::newRow("beim Öffnen")
            << "" << QStringList{"Anis",       "Hopfen",     "Knoblauch", "Kümmel",
                                 "Petersilie", "Schafgarbe", "Wermut"};
        QTest::newRow("Arteriosklerose") << "Arteriosklerose" << QStringList{"Knoblauch"};
        QTest::newRow("Wunden") << "Wunden"
                                << QStringList{"Eiche",         "Gänseblümchen", "Johanniskraut",
                                               "Kamille",       "Ringelblume",   "Schafgarbe",
                                               "Spitzwegerich", "Wegerich"};
    }
    void auswahl() {
        QFETCH(QString, krankheit);
        QFETCH(QStringList, pflanzen);
        H_Auswahl* a = Fenster::zeige<H_Auswahl>();
        QCOMPARE(a->windowTitle(), QStringLiteral("Auswahl der Heilkräuter"));
        QCOMPARE(a->property("hilfeKontext").toInt(), 42);
        QCOMPARE(kind<QListWidget>(a, "List1")->count(), 46);
        if (!krankheit.isEmpty())
            kind<QListWidget>(a, "List1")->setCurrentRow(::krankheit(krankheit) - 1);
        QCOMPARE(KrankheitsWahl, qint16(krankheit.isEmpty() ? 1 : ::krankheit(krankheit)));
        QCOMPARE(listenzeilen(kind<QListWidget>(a, "List2")), pflanzen);
        // Choosing a disease alone selects no plant and opens no output window.
        QVERIFY(kind<QListWidget>(a, "List2")->selectedItems().isEmpty());
        QVERIFY(!Fenster::offen<H_Ausgabe>());
    }

    void ausgabeHusten() {
        // Position 3 for Husten is record 28, HUFLATTICH. Husten has 8 plants, so the slider runs
        // from 1 to 8.
        H_Ausgabe* f = ausgabe(QStringLiteral("Husten"), 3);
        QVERIFY(f);
        QCOMPARE(PflanzenPosition, qint16(3));
        QCOMPARE(f->windowTitle(), QStringLiteral("Heilkräuter bei Husten"));
        QCOMPARE(f->property("hilfeKontext").toInt(), 43);
        QCOMPARE(f->Anzahl(), qint16(8));
        QVERIFY(kind<QSlider>(f, "Slider1")->isVisibleTo(f));
        QCOMPARE(kind<QSlider>(f, "Slider1")->minimum(), 1);
        QCOMPARE(kind<QSlider>(f, "Slider1")->maximum(), 8);
        QCOMPARE(kind<QSlider>(f, "Slider1")->value(), 3);
        QCOMPARE(kind<QLabel>(f, "Label8")->text(), QStringLiteral("HUFLATTICH"));
        pruefeBlatt(f, 28, true);

        QTest::keyClick(kind<QSlider>(f, "Slider1"), Qt::Key_Right);
        QCOMPARE(kind<QLabel>(f, "Label8")->text(), zelle(40, 1));
        pruefeBlatt(f, 40, true);
        QCOMPARE(f->AktBildTitel(), zelle(40, 1));

        // Bildtasten springen um fünf, höchstens bis an das Ende.
        QTest::keyClick(kind<QSlider>(f, "Slider1"), Qt::Key_PageUp);
        // From 4, a jump of five would reach 9, so it stops at 8. The plant at position 8 has no
        // sample picture.
        QCOMPARE(kind<QSlider>(f, "Slider1")->value(), 8);
        pruefeBlatt(f, CodePaar(KrankheitsPflanzen(KrankheitsWahl), 8), false);
        QTest::keyClick(kind<QSlider>(f, "Slider1"), Qt::Key_PageDown);
        // PageDown goes back five, from 8 to 3, which is record 28 again.
        QCOMPARE(kind<QSlider>(f, "Slider1")->value(), 3);
        pruefeBlatt(f, 28, true);
    }

    void einzelnePflanze_data() {
        QTest::addColumn<QString>("krankheit");
        QTest::newRow("Arteriosklerose") << "Arteriosklerose";
        QTest::newRow("Warzen") << "Warzen";
    }
    void einzelnePflanze() {
        QFETCH(QString, krankheit);
        H_Ausgabe* f = ausgabe(krankheit, 1);
        QVERIFY(f);
        QCOMPARE(f->Anzahl(), qint16(1));
        // With one plant only, the slider is hidden.
        QVERIFY(kind<QSlider>(f, "Slider1")->isHidden());
        // CodePaar with position 1 gives the record number of the disease's only plant.
        const int p = CodePaar(KrankheitsPflanzen(::krankheit(krankheit)), 1);
        QCOMPARE(kind<QLabel>(f, "Label8")->text(), zelle(p, 1));
        // Whether a picture is expected follows from whether Bildkasten::Fotopfad exists, since
        // these records may not be among the sample pictures.
        pruefeBlatt(f, p, QFile::exists(Bildkasten::Fotopfad(p)));
    }

    // Jeder Pfeiltastenschritt in der rechten Liste ist eine Wahl; ist die Beschreibung offen,
    // kommt sie nur unverändert nach vorn.
    void pfeiltastenInList2() {
        H_Auswahl* a = auswahlMit(QStringLiteral("Husten"));
        kind<QListWidget>(a, "List2")->setFocus();
        // The first Down selects a row and opens the output window. Its slider matches the new
        // PflanzenPosition.
        QTest::keyClick(kind<QListWidget>(a, "List2"), Qt::Key_Down);
        QPointer<H_Ausgabe> f = Fenster::offen<H_Ausgabe>();
        QVERIFY(f);
        const qint16 erste = PflanzenPosition;
        QVERIFY(erste >= 1);
        QCOMPARE(kind<QSlider>(f, "Slider1")->value(), int(erste));

        // The second Down still updates PflanzenPosition, but the open window keeps its slider at
        // the old value.
        QTest::keyClick(kind<QListWidget>(a, "List2"), Qt::Key_Down);
        QCOMPARE(PflanzenPosition, qint16(erste + 1));
        QCOMPARE(Fenster::offen<H_Ausgabe>().data(), f.data());
        QCOMPARE(kind<QSlider>(f, "Slider1")->value(), int(erste));

        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        // With the window closed, the next Down opens a new one at erste + 2.
        QTest::keyClick(kind<QListWidget>(a, "List2"), Qt::Key_Down);
        QVERIFY(Fenster::offen<H_Ausgabe>());
        QCOMPARE(kind<QSlider>(Fenster::offen<H_Ausgabe>(), "Slider1")->value(), erste + 2);
    }

    void ziehen() {
        H_Ausgabe* f = ausgabe(QStringLiteral("Verstopfung"), 2);
        QVERIFY(f);
        const QString vorher = kind<QLabel>(f, "Label8")->text();
        const QStringList liste = listenzeilen(kind<QListWidget>(f, "List1"));
        // While the slider is held down, moving it only sets the "ziehhinweis" property. Its
        // wording and case differ from the Label8 heading.
        kind<QSlider>(f, "Slider1")->setSliderDown(true);
        kind<QSlider>(f, "Slider1")->setSliderPosition(1);
        QCOMPARE(kind<QSlider>(f, "Slider1")->property("ziehhinweis").toString(),
                 QStringLiteral("Hagebutte (heckenrose)"));
        // Label and description stay on the old plant until the slider is released.
        QCOMPARE(kind<QLabel>(f, "Label8")->text(), vorher);
        QCOMPARE(listenzeilen(kind<QListWidget>(f, "List1")), liste);
        kind<QSlider>(f, "Slider1")->setSliderDown(false);
        // On release, position 1 of Verstopfung loads record 22.
        QCOMPARE(kind<QLabel>(f, "Label8")->text(), QStringLiteral("HAGEBUTTE (Heckenrose)"));
        pruefeBlatt(f, 22, true);
    }

    void druckenUndKopieren_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<int>("pflanze");
        QTest::addColumn<QString>("name");
        QTest::newRow("Pflanzenliste") << "H_Alpha" << 22 << "Hagebutte";
        QTest::newRow("Husten") << "H_Ausgabe" << 28 << "HUFLATTICH";
    }
    void druckenUndKopieren() {
        QFETCH(QString, fenster);
        QFETCH(int, pflanze);
        QFETCH(QString, name);
        PflanzenBlatt* f = nullptr;
        if (fenster == QLatin1String("H_Alpha")) {
            H_Alpha* a = Fenster::zeige<H_Alpha>();
            // Combo rows follow the record order, so index pflanze − 1 selects record 22
            // (Hagebutte).
            kind<QComboBox>(a, "Combo1")->setCurrentIndex(pflanze - 1);
            f = a;
        } else {
            f = ausgabe(QStringLiteral("Husten"), 3);
        }
        QVERIFY(f);
        QTest::mouseClick(kind<QPushButton>(f, "Drucken"), Qt::LeftButton);
        QCOMPARE(Drucker::test().ausdrucke.size(), 1);
        QStringList gedruckt;
        // The first seven printed lines are skipped.
        for (const DruckZeile& z : Drucker::test().ausdrucke.first().mid(7)) gedruckt += z.text;

        // Name, dann jede belegte Rasterzeile mit ihrer Überschrift, Folgezeilen eingerückt.
        QCOMPARE(gedruckt.value(0), name);
        QCOMPARE(gedruckt.value(1), QStringLiteral("lateinisch:     ") + zelle(pflanze, 2));
        QCOMPARE(gedruckt.value(2), QStringLiteral("Volksnamen:     ") + zelle(pflanze, 3));
        // The first empty line separates the grid part from the description. At least name, Latin
        // name, folk names and the four headings checked below come before it.
        const int leer = gedruckt.indexOf(QString());
        QVERIFY(leer > 6);
        const QStringList kopf = gedruckt.mid(1, leer - 1);
        // Each of the four headings occurs exactly once, followed by spaces and then text.
        for (const char* k : {"Inhaltsstoffe:", "Pflanzenteile:", "Blütezeit:", "Erntezeit:"})
            QCOMPARE(kopf.filter(QRegularExpression(QStringLiteral("^") + QString::fromUtf8(k) +
                                                    QStringLiteral(" +\\S")))
                         .size(),
                     1);
        for (const QString& z : kopf) {
            QVERIFY2(!z.trimmed().isEmpty(), "leere Rasterzeile gedruckt");
            // Column 15 is a space in every grid line: either the end of the heading padding or
            // the indentation of a continuation line.
            QCOMPARE(z.at(15), QLatin1Char(' '));
        }
        QCOMPARE(gedruckt.value(leer + 1), zelle(pflanze, 16));
        QVERIFY(gedruckt.size() <= leer + 46);
        QVERIFY(!gedruckt.last().trimmed().isEmpty());

        QTest::mouseClick(kind<QPushButton>(f, "Clip"), Qt::LeftButton);
        // Clip puts the same printed lines, joined with newlines, on the clipboard.
        QCOMPARE(Zwischenablage::text(), gedruckt.join(QLatin1Char('\n')));
    }
};

// Creates the application object and runs every private slot of TestPflanzen, with data rows where
// a _data slot exists.
QTEST_MAIN(TestPflanzen)
#include "test_pflanzen.moc"
