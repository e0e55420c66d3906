#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <optional>

#include "Testbasis.h"
#include "content/Werte.h"
#include "fensterbau/Bildshow.h"
#include "fensterbau/Fenster.h"
#include "own_entries/EigeneDatenbank.h"
#include "own_entries/H_Eigene.h"
#include "own_entries/H_Eigene2.h"
#include "plattform/Desktop.h"
#include "plattform/Drucker.h"
#include "plattform/Meldung.h"
#include "plattform/StdDialoge.h"
#include "plattform/Zwischenablage.h"
#include "shell/Haupt.h"

namespace {

struct Eintrag {
    QString titel, text, bild;
};

void malen(const QString& pfad, QColor farbe) {
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(farbe);
    QVERIFY(bild.save(pfad, "JPG"));
}

QColor farbeVon(const QString& pfad) {
    const QImage bild(pfad);
    return bild.isNull() ? QColor() : QColor(bild.pixel(bild.width() / 2, bild.height() / 2));
}

bool aehnlich(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 &&
           qAbs(a.blue() - b.blue()) < 40;
}

// Die Datendatei so, wie das Programm sie schreibt.
void schreibeDatei(const QList<Eintrag>& eintraege) {
    QByteArray inhalt = " " + QByteArray::number(eintraege.size()) + "\r\n";
    for (const Eintrag& e : eintraege)
        for (const QString& feld : {e.titel, e.text, e.bild})
            inhalt += '"' + feld.toLatin1() + "\"\r\n";
    QFile datei(AppPfad + "Eigene.Dat");
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

QList<Eintrag> nummeriert(int anzahl) {
    QList<Eintrag> liste;
    for (int i = 1; i <= anzahl; ++i)
        liste.append({QStringLiteral("Eintrag %1").arg(i),
                      QStringLiteral("Text %1\r\nZeile 2").arg(i), QStringLiteral("dummy.jpg")});
    return liste;
}

QByteArray dateiInhalt() {
    QFile datei(AppPfad + "Eigene.Dat");
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// Beantwortet das modale Erfassungsfenster, sobald es erscheint. Bleibt es offen, schließt
// eine zweite Zeitschaltung es, damit kein Test hängt.
void imEditor(std::function<void(H_Eigene2*)> tun) {
    QTimer::singleShot(0, [tun] {
        auto* e = dynamic_cast<H_Eigene2*>(QApplication::activeModalWidget());
        if (!e) return;
        QPointer<H_Eigene2> editor(e);
        tun(e);
        QTimer::singleShot(2000, [editor] {
            if (editor && editor->isVisible()) kind<QPushButton>(editor, "Command4")->click();
        });
    });
}

// Tippt ASCII-Zeichen als Tasten; andere fügt es ein, wie es eine Eingabehilfe täte.
void tippe(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(w, QString(c));
        } else if (auto* zeile = qobject_cast<QLineEdit*>(w)) {
            zeile->insert(QString(c));
        } else {
            static_cast<QPlainTextEdit*>(w)->insertPlainText(QString(c));
        }
    }
}

void erfasse(const QString& titel, const QString& text) {
    imEditor([=](H_Eigene2* e) {
        kind<QLineEdit>(e, "Text1")->setText(titel);
        kind<QPlainTextEdit>(e, "Text2")->setPlainText(text);
        kind<QPushButton>(e, "Command1")->click();
    });
}

}  // namespace

class TestEigeneFenster : public Testbasis {
    Q_OBJECT
  private:
    std::unique_ptr<QTemporaryDir> wurzel;
    QPointer<H_Eigene> f;

    H_Eigene* oeffnen() {
        f = Fenster::zeige<H_Eigene>();
        QCoreApplication::processEvents();
        return f;
    }
    // Die Freigaberegel, aus der Anzahl abgeleitet.
    void pruefeFreigabe() {
        const bool eintraege = f->Daten.Anzahl > 0;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 kind<QComboBox>(f, "Combo1"), kind<QPushButton>(f, "Command8"),
                 kind<QPushButton>(f, "Command6"), kind<QPushButton>(f, "Command7"),
                 kind<QPushButton>(f, "Command3"), kind<QPushButton>(f, "Command2")})
            QCOMPARE(w->isEnabled(), eintraege);
        QCOMPARE(kind<QPushButton>(f, "Command4")->isEnabled(), f->Daten.Anzahl < 100);
        QVERIFY(kind<QPushButton>(f, "Command1")->isEnabled());
        QVERIFY(kind<QLabel>(f, "Image1")->isEnabled());
    }

  private slots:
    void init() {
        Testbasis::init();
        WerteZuruecksetzen();
        wurzel = std::make_unique<QTemporaryDir>();
        AppPfad = wurzel->path() + '/';
        EigenePfad = AppPfad + "Eigene/";
        QVERIFY(QDir().mkpath(EigenePfad));
        malen(EigenePfad + "dummy.jpg", Qt::green);
        Meldung::test() = {};
        StdDialoge::test() = {};
        Drucker::test() = {};
        Desktop::test() = {};
    }
    void cleanup() {
        delete f;  // ohne Rückfrage
        if (auto& b = Fenster::offen<Bildshow>()) delete b;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void aussehen_data() {
        QTest::addColumn<bool>("editor");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tipp");
        auto zeile = [](bool ed, const char* name, QRect r, const char* text, const char* tipp) {
            QTest::newRow(QByteArray(ed ? "H_Eigene2 " : "H_Eigene ").append(name).constData())
                << ed << QString(name) << r << QString(text) << QString(tipp);
        };
        zeile(false, "Combo1", {90, 150, 6855, 405}, "", "durch Datensätze blätten");
        zeile(false, "Text2", {60, 780, 6855, 6075}, "", "eigene Daten");
        zeile(false, "Image1", {7080, 180, 2970, 2385}, "", "durch Mausklick vergrößert anzeigen");
        zeile(false, "Label1", {7140, 2670, 2835, 345}, "Das Bild kann durch", "");
        zeile(false, "Label2", {7140, 2940, 2865, 315}, "Mausklick vergrößert werden", "");
        zeile(false, "Frame1", {7080, 4710, 2835, 1755}, "Datensatz", "");
        zeile(false, "Command4", {270, 210, 2385, 435}, "&Hinzufügen",
              "neuen Datensatz hinzufügen");
        zeile(false, "Command8", {270, 720, 2385, 435}, "&Ändern", "vorhandenen Datensatz ändern");
        zeile(false, "Command6", {270, 1230, 2385, 435}, "&Löschen",
              "Datensatz unwiderruflich löschen");
        zeile(false, "Command7", {7110, 6930, 2865, 435}, "&komplette Datenbank löschen",
              "alle eigenen Einträge löschen");
        zeile(false, "Command2", {60, 6960, 1800, 375}, "&Clipboard",
              "aktuellen Datensatz in die Zwischenablage kopieren");
        zeile(false, "Command3", {2010, 6960, 1800, 375}, "&Drucken",
              "aktuellen Datensatz ausdrucken");
        zeile(false, "Command1", {5160, 6960, 1800, 375}, "&Schließen",
              "Fenster schließen und Daten speichern");
        zeile(true, "Text1", {120, 60, 6855, 435}, "", "hier Überschrift eingeben");
        zeile(true, "Text2", {120, 600, 6855, 6315}, "", "hier eigene Daten eingeben");
        zeile(true, "Image1", {7140, 60, 2970, 2385}, "", "durch Mausklick eigenes Bild wählen");
        zeile(true, "Label1", {7200, 2610, 2835, 345}, "Auswahl eines eigenen Bildes", "");
        zeile(true, "Label2", {7200, 2850, 2865, 315}, "durch Anklicken des Fotos", "");
        zeile(true, "Command4", {7440, 5970, 2385, 435}, "&Abbrechen",
              "Eingaben verwerfen und Fenster schließen");
        zeile(true, "Command1", {7440, 6510, 2385, 435}, "&Übernehmen",
              "neuen Datensatz hinzufügen");
    }
    void aussehen() {
        QFETCH(bool, editor);
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QString, text);
        QFETCH(QString, tipp);
        H_Eigene2 erfassung;
        QWidget* fenster = editor ? static_cast<QWidget*>(&erfassung) : oeffnen();
        auto* w = fenster->findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(),
                 Fenster::rechteck(twips.x(), twips.y(), twips.width(), twips.height()));
        const QVariant t = w->property(qobject_cast<QGroupBox*>(w) ? "title" : "text");
        if (t.isValid() && !qobject_cast<QLineEdit*>(w)) QCOMPARE(t.toString(), text);
        QCOMPARE(w->toolTip(), tipp);
    }

    void fenster() {
        oeffnen();
        QCOMPARE(f->windowTitle(),
                 QStringLiteral("Eigene Einträge über heilende Pflanzen und Nahrungsmittel"));
        QCOMPARE(f->size(), Fenster::groesse(10095, 7470));
        QCOMPARE(f->minimumSize(), f->maximumSize());
        QCOMPARE(f->property("hilfeKontext").toInt(), 45);
        QCOMPARE(f->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(kind<QComboBox>(f, "Combo1")->palette().color(QPalette::Button),
                 QColor(0xC0, 0xFF, 0xC0));
        QCOMPARE(kind<QPlainTextEdit>(f, "Text2")->palette().color(QPalette::Base),
                 QColor(0xC0, 0xFF, 0xFF));
        QCOMPARE(kind<QGroupBox>(f, "Frame1")->palette().color(QPalette::Window),
                 QColor(0xFF, 0xFF, 0xC0));
        QVERIFY(kind<QPlainTextEdit>(f, "Text2")->isReadOnly());
        QVERIFY(kind<QPlainTextEdit>(f, "Text2")->font().bold() &&
                kind<QPlainTextEdit>(f, "Text2")->font().fixedPitch());
        QCOMPARE(kind<QPlainTextEdit>(f, "Text2")->font().pointSize(), 12);
        QVERIFY(kind<QLabel>(f, "Image1")->hasScaledContents());

        H_Eigene2 e;
        QCOMPARE(e.windowTitle(), QStringLiteral("Eigene Einträge - Datenerfassung"));
        QCOMPARE(e.size(), Fenster::groesse(10215, 7050));
        QVERIFY(!e.property("hilfeKontext").isValid());
        QCOMPARE(kind<QLineEdit>(&e, "Text1")->palette().color(QPalette::Base),
                 QColor(0xC0, 0xFF, 0xC0));
        QCOMPARE(kind<QPlainTextEdit>(&e, "Text2")->palette().color(QPalette::Base),
                 QColor(0xC0, 0xFF, 0xFF));
        QVERIFY(!kind<QPlainTextEdit>(&e, "Text2")->isReadOnly());
        QList<QWidget*> reihe;
        const QList<QWidget*> bedienbar{
            kind<QLineEdit>(&e, "Text1"), kind<QPlainTextEdit>(&e, "Text2"),
            kind<QPushButton>(&e, "Command4"), kind<QPushButton>(&e, "Command1")};
        for (QWidget* w = kind<QLineEdit>(&e, "Text1"); reihe.size() < 4; w = w->nextInFocusChain())
            if (bedienbar.contains(w)) reihe.append(w);
        QCOMPARE(reihe, bedienbar);
    }

    // Die Freigaberegel und die Auswahl nach jedem Befehl.
    void befehle_data() {
        QTest::addColumn<int>("anfang");  // -1: keine Datendatei
        QTest::addColumn<int>("auswahl");
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("erster Start") << -1 << 0 << "" << 0 << "";
        QTest::newRow("leere Datei") << 0 << 0 << "" << 0 << "";
        QTest::newRow("drei Einträge") << 3 << 1 << "" << 3 << "Eintrag 1";
        QTest::newRow("erster hinzugefügt") << -1 << 0 << "hinzufügen" << 1 << "Neu";
        QTest::newRow("Abbrechen fügt nichts hinzu") << 2 << 2 << "abbrechen" << 2 << "Eintrag 2";
        QTest::newRow("Rahmen fügt nichts hinzu") << 2 << 1 << "Rahmen" << 2 << "Eintrag 1";
        QTest::newRow("ändern") << 3 << 2 << "ändern" << 3 << "Neu";
        QTest::newRow("Mitte löschen") << 3 << 2 << "löschen" << 2 << "Eintrag 3";
        QTest::newRow("letzten löschen") << 3 << 3 << "löschen" << 2 << "Eintrag 2";
        QTest::newRow("einzigen löschen") << 1 << 1 << "löschen" << 0 << "";
        QTest::newRow("alles löschen, Ja") << 3 << 1 << "alles Ja" << 0 << "";
        QTest::newRow("alles löschen, Nein") << 3 << 2 << "alles Nein" << 3 << "Eintrag 2";
        QTest::newRow("voll durch Hinzufügen") << 99 << 1 << "hinzufügen" << 100 << "Neu";
        QTest::newRow("voll, einer gelöscht") << 100 << 100 << "löschen" << 99 << "Eintrag 99";
    }
    void befehle() {
        QFETCH(int, anfang);
        QFETCH(int, auswahl);
        QFETCH(QString, befehl);
        QFETCH(int, anzahl);
        QFETCH(QString, gezeigt);
        if (anfang >= 0) schreibeDatei(nummeriert(anfang));
        oeffnen();
        if (auswahl > 0) kind<QComboBox>(f, "Combo1")->setCurrentIndex(auswahl - 1);

        if (befehl == "hinzufügen" || befehl == "ändern")
            erfasse("Neu", "neuer Text\nzweite Zeile");
        if (befehl == "abbrechen")
            imEditor([](H_Eigene2* e) {
                kind<QLineEdit>(e, "Text1")->setText("weg");
                kind<QPushButton>(e, "Command4")->click();
            });
        if (befehl == "Rahmen")
            imEditor([](H_Eigene2* e) {
                kind<QLineEdit>(e, "Text1")->setText("weg");
                e->close();
            });
        if (befehl.startsWith("alles"))
            Meldung::test().antworten = {befehl.endsWith("Ja") ? QMessageBox::Yes
                                                               : QMessageBox::No};

        if (befehl == "hinzufügen" || befehl == "abbrechen" || befehl == "Rahmen")
            kind<QPushButton>(f, "Command4")->click();
        if (befehl == "ändern") kind<QPushButton>(f, "Command8")->click();
        if (befehl == "löschen") kind<QPushButton>(f, "Command6")->click();
        if (befehl.startsWith("alles")) {
            kind<QPushButton>(f, "Command7")->click();
            QCOMPARE(Meldung::test().gezeigt.size(), 1);
            QCOMPARE(Meldung::test().gezeigt[0].titel, QStringLiteral("Sicherheitsabfrage"));
            QCOMPARE(Meldung::test().gezeigt[0].text,
                     QStringLiteral("Möchten Sie wirklich die komplette eigene Datenbank\r\n"
                                    "incl. evtl. vorhandener Bilder löschen?"));
        }

        QCOMPARE(int(f->Daten.Anzahl), anzahl);
        QCOMPARE(kind<QComboBox>(f, "Combo1")->count(), anzahl);
        for (int k = 1; k <= anzahl; ++k)
            QCOMPARE(kind<QComboBox>(f, "Combo1")->itemText(k - 1), f->Daten.Titel[k]);
        QCOMPARE(kind<QComboBox>(f, "Combo1")->currentText(), gezeigt);
        if (gezeigt.isEmpty()) {
            QCOMPARE(kind<QPlainTextEdit>(f, "Text2")->toPlainText(), QString());
            QCOMPARE(f->AktBildTitel, QStringLiteral("dummy.jpg"));
        } else {
            QCOMPARE(f->AktBildTitel, gezeigt);
            const int k = kind<QComboBox>(f, "Combo1")->currentIndex() + 1;
            QCOMPARE(kind<QPlainTextEdit>(f, "Text2")->toPlainText(),
                     EigeneDatenbank::AnzeigeText(f->Daten.Texte[k]));
        }
        QCOMPARE(f->Geaendert(), befehl == "hinzufügen" || befehl == "ändern" ||
                                     befehl == "löschen" || befehl == "alles Ja");
        if (befehl == "hinzufügen" || befehl == "ändern")
            QCOMPARE(f->Daten.Texte[kind<QComboBox>(f, "Combo1")->currentIndex() + 1],
                     QStringLiteral("neuer Text\r\nzweite Zeile"));
        pruefeFreigabe();
        // Die Regel gilt auch, wenn das Fenster wieder aktiv wird.
        QEvent aktiv(QEvent::WindowActivate);
        QCoreApplication::sendEvent(f, &aktiv);
        pruefeFreigabe();
    }

    // Die Bildwahl im Editor und die Übernahme in den eigenen Ordner.
    void bild_data() {
        QTest::addColumn<QString>("wahl");       // "": Abbruch
        QTest::addColumn<bool>("ordnerBelegt");  // ein Ordner "Kamille.jpg" sperrt das Ziel
        QTest::addColumn<QString>("bild");       // Bild des Eintrags danach
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Abbruch") << "" << false << "alt.jpg"
                                 << "";
        QTest::newRow("kein Bild") << "kaputt.jpg" << false << "alt.jpg"
                                   << "Fehler beim Versuch, die Datei zu öffnen!\n\r"
                                      "Möglicherweise keine Bild-Datei!";
        QTest::newRow("neues Bild") << "Kamille.jpg" << false << "Kamille.jpg"
                                    << "";
        QTest::newRow("gleicher Name wie das alte") << "alt.jpg" << false << "alt.jpg"
                                                    << "";
        QTest::newRow("Kopie misslingt") << "Kamille.jpg" << true << "alt.jpg"
                                         << "Das Bild konnte nicht";
    }
    void bild() {
        QFETCH(QString, wahl);
        QFETCH(bool, ordnerBelegt);
        QFETCH(QString, bild);
        QFETCH(QString, meldung);
        malen(EigenePfad + "alt.jpg", Qt::red);
        const QString anderswo = AppPfad + "anderswo/";
        QVERIFY(QDir().mkpath(anderswo));
        malen(anderswo + "Kamille.jpg", Qt::blue);
        malen(anderswo + "alt.jpg", Qt::blue);
        QFile kaputt(anderswo + "kaputt.jpg");
        QVERIFY(kaputt.open(QIODevice::WriteOnly) && kaputt.write("kein Bild") > 0);
        kaputt.close();
        if (ordnerBelegt) QVERIFY(QDir().mkpath(EigenePfad + "Kamille.jpg"));
        schreibeDatei({{"Kamille", "Tee", "alt.jpg"}});
        oeffnen();

        StdDialoge::test().dateien = {wahl.isEmpty() ? QString() : anderswo + wahl};
        imEditor([](H_Eigene2* e) {
            QTest::mouseClick(kind<QLabel>(e, "Image1"), Qt::LeftButton);
            kind<QPushButton>(e, "Command1")->click();
        });
        kind<QPushButton>(f, "Command8")->click();

        QCOMPARE(StdDialoge::test().aufrufe.size(), 1);
        const StdDialoge::DateiAufruf a = StdDialoge::test().aufrufe[0];
        QCOMPARE(a.titel, QStringLiteral("Datei öffnen"));
        QCOMPARE(a.filter, QStringLiteral("Bild-Dateien|*.jpg|alle Dateien|*.*"));
        QCOMPARE(a.endung, QStringLiteral("jpg"));
        QCOMPARE(a.modus, qint16(0));

        QCOMPARE(f->Daten.Bilder[1], bild);
        QCOMPARE(f->AktBildPfad, EigenePfad + bild);
        if (meldung.isEmpty()) {
            QCOMPARE(Meldung::test().gezeigt.size(), 0);
        } else {
            QCOMPARE(Meldung::test().gezeigt.size(), 1);
            QCOMPARE(Meldung::test().gezeigt[0].titel, QStringLiteral("Velmor-Fehlermeldung"));
            QVERIFY2(Meldung::test().gezeigt[0].text.startsWith(meldung),
                     qPrintable(Meldung::test().gezeigt[0].text));
        }
        // Das alte Bild bleibt liegen; ein übernommenes Bild ist die gewählte Datei.
        QVERIFY(aehnlich(farbeVon(EigenePfad + "alt.jpg"),
                         wahl == "alt.jpg" ? QColor(Qt::blue) : QColor(Qt::red)));
        if (bild == "Kamille.jpg") QVERIFY(aehnlich(farbeVon(EigenePfad + bild), Qt::blue));
    }

    void editor_data() {
        QTest::addColumn<QString>("titel");  // getippt
        QTest::addColumn<QString>("text");   // getippt
        QTest::addColumn<QString>("titelSichtbar");
        QTest::addColumn<QString>("textSichtbar");
        QTest::addColumn<QString>("meldung");  // leer: übernommen
        QTest::newRow("leere Überschrift") << ""
                                           << "etwas"
                                           << ""
                                           << "etwas"
                                           << "Bitte geben Sie eine Überschrift ein!";
        QTest::newRow("nur Leerzeichen") << "   "
                                         << ""
                                         << "   "
                                         << ""
                                         << "";
        QTest::newRow("Anführungszeichen") << "\"Kamille\" hilft"
                                           << "Tee (\"warm\") trinken"
                                           << "„Kamille“ hilft"
                                           << "Tee („warm“) trinken"
                                           << "";
        QTest::newRow("Euro und Gedankenstrich") << "Preis 3 €"
                                                 << "a – b"
                                                 << "Preis 3 €"
                                                 << "a – b"
                                                 << "";
        QTest::newRow("griechisch")
            << "Kamille"
            << "enthält α-Bisabolol und β"
            << "Kamille"
            << "enthält α-Bisabolol und β"
            << "Diese Zeichen kann Velmor in den eigenen Daten nicht speichern:\n"
               "„α“ (U+03B1), „β“ (U+03B2)\n\nBitte ersetzen oder löschen Sie sie.";
    }
    void editor() {
        QFETCH(QString, titel);
        QFETCH(QString, text);
        QFETCH(QString, titelSichtbar);
        QFETCH(QString, textSichtbar);
        QFETCH(QString, meldung);
        EintragBild = "dummy.jpg";
        H_Eigene2 e;
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        tippe(kind<QLineEdit>(&e, "Text1"), titel);
        tippe(kind<QPlainTextEdit>(&e, "Text2"), text);
        // Sichtbar ersetzt schon beim Tippen, nicht erst beim Speichern.
        QCOMPARE(kind<QLineEdit>(&e, "Text1")->text(), titelSichtbar);
        QCOMPARE(kind<QPlainTextEdit>(&e, "Text2")->toPlainText(), textSichtbar);

        kind<QPushButton>(&e, "Command1")->click();
        if (meldung.isEmpty()) {
            QCOMPARE(Meldung::test().gezeigt.size(), 0);
            QCOMPARE(EintragOk, qint16(-1));
            QCOMPARE(EintragTitel, titelSichtbar);
            QCOMPARE(EintragText, textSichtbar);
            QVERIFY(!e.isVisible());
        } else {
            QCOMPARE(Meldung::test().gezeigt.size(), 1);
            QCOMPARE(Meldung::test().gezeigt[0].titel, QStringLiteral("Velmor-Hinweis"));
            QCOMPARE(Meldung::test().gezeigt[0].text, meldung);
            QCOMPARE(EintragOk, qint16(0));
            QVERIFY(e.isVisible());
            QCOMPARE(kind<QPlainTextEdit>(&e, "Text2")->toPlainText(), textSichtbar);
        }
    }

    // Was der Benutzer nicht ändert, geht Byte für Byte zurück in die Datei.
    void unveraendertBleibtGleich_data() {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("danach");
        QTest::newRow("geschütztes Leerzeichen im Text") << "Tee" << "5\u00A0g Blüten" << ""
                                                        << "5\u00A0g Blüten";
        QTest::newRow("geschütztes Leerzeichen in der Überschrift") << "Tee\u00A0heiß"
                                                                   << "a" << ""
                                                                   << "a";
        QTest::newRow("einzelnes LF") << "Tee" << "a\nb" << "" << "a\nb";
        QTest::newRow("Tabulator, Umbruch am Ende") << "Tee" << "a\tb\r\n" << "" << "a\tb\r\n";
        QTest::newRow("getippt: das geschützte Leerzeichen bleibt")
            << "Tee" << "5\u00A0g" << "x" << "5\u00A0gx";
    }
    void unveraendertBleibtGleich() {
        QFETCH(QString, titel);
        QFETCH(QString, text);
        QFETCH(QString, getippt);
        QFETCH(QString, danach);
        schreibeDatei({{titel, text, "dummy.jpg"}});
        const QByteArray vorher = dateiInhalt();
        oeffnen();
        imEditor([getippt](H_Eigene2* e) {
            auto* feld = kind<QPlainTextEdit>(e, "Text2");
            feld->moveCursor(QTextCursor::End);
            tippe(feld, getippt);
            kind<QPushButton>(e, "Command1")->click();
        });
        kind<QPushButton>(f, "Command8")->click();
        QCOMPARE(f->Daten.Titel[1], titel);
        QCOMPARE(f->Daten.Texte[1], danach);
        kind<QPushButton>(f, "Command1")->click();
        if (getippt.isEmpty()) QCOMPARE(dateiInhalt(), vorher);
    }

    // Ein Text von 1 MB ohne Leerzeichen und Zeilenumbruch erscheint, weil er überall
    // umbricht (an Wortgrenzen brauchte das Minuten); gewöhnlicher Text bricht an Wörtern.
    // Wie schnell, misst bench_eigene.
    void langeZeile_data() {
        QTest::addColumn<QString>("wo");
        QTest::addColumn<bool>("lang");
        QTest::newRow("Fenster") << "Fenster" << true;
        QTest::newRow("Editor, geladen") << "Editor" << true;
        QTest::newRow("Editor, eingefügt") << "eingefügt" << true;
        QTest::newRow("Editor, Stück für Stück") << "getippt" << true;
        QTest::newRow("Fenster, gewöhnlicher Text") << "Fenster" << false;
    }
    void langeZeile() {
        QFETCH(QString, wo);
        QFETCH(bool, lang);
        QString text = lang ? QString(1 << 20, u'x') : QString("Tee aus Blüten. ").repeated(5000);
        if (wo == "getippt") text = QString(1500, u'x');
        std::optional<H_Eigene2> editor;
        QPlainTextEdit* feld = nullptr;
        if (wo == "Fenster") {
            schreibeDatei({{"Lang", text, "dummy.jpg"}});
            oeffnen();
            feld = kind<QPlainTextEdit>(f, "Text2");
        } else {
            EintragText = wo == "Editor" ? text : QString();
            EintragBild = "dummy.jpg";
            editor.emplace();
            editor->show();
            feld = kind<QPlainTextEdit>(&*editor, "Text2");
            if (wo == "eingefügt") {
                QApplication::clipboard()->setText(text);
                feld->paste();
            }
            if (wo == "getippt")
                for (int i = 0; i < 3; ++i) feld->insertPlainText(text.left(500));
        }
        QVERIFY(QTest::qWaitForWindowExposed(feld->window()));
        QVERIFY(!feld->viewport()->grab().isNull());
        QCOMPARE(feld->document()->characterCount(), text.size() + 1);
        QCOMPARE(feld->wordWrapMode(), lang ? QTextOption::WrapAnywhere
                                            : QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    // Die Liste nicht speicherbarer Zeichen nennt höchstens ein Dutzend.
    void vieleFremdeZeichen() {
        H_Eigene2 e;
        QString fremd;
        for (char16_t c = 0x4E00; c < 0x4E00 + 20000; ++c) fremd += QChar(c);
        kind<QLineEdit>(&e, "Text1")->setText("Tee");
        kind<QPlainTextEdit>(&e, "Text2")->setPlainText(fremd);
        kind<QPushButton>(&e, "Command1")->click();
        QCOMPARE(Meldung::test().gezeigt.size(), 1);
        const QString meldung = Meldung::test().gezeigt[0].text;
        QVERIFY2(meldung.contains("„\u4E0B“ (U+4E0B) und 19988 weitere Zeichen\n") &&
                     meldung.count("U+") == 12,
                 qPrintable(meldung.left(400)));
        QCOMPARE(EintragOk, qint16(0));
    }

    // Zwei Velmor: das zweite zeigt die Einträge nur zum Lesen; hat ein anderes Programm die
    // Datei geändert, bleibt sie stehen und die Einträge kommen daneben.
    void zweiVelmor_data() {
        QTest::addColumn<QString>("fall");
        QTest::newRow("anderes Velmor hat die Einträge offen") << "offen";
        QTest::newRow("anderes Programm ändert die Datei") << "geändert";
    }
    void zweiVelmor() {
        QFETCH(QString, fall);
        schreibeDatei(nummeriert(2));
        const QByteArray vorher = dateiInhalt();
        std::optional<EigeneDatenbank> anderes;
        if (fall == "offen") anderes.emplace().Laden();
        oeffnen();
        if (fall == "offen") {
            QCOMPARE(Meldung::test().gezeigt.size(), 1);
            QCOMPARE(Meldung::test().gezeigt[0].titel, QStringLiteral("Velmor-Hinweis"));
            QVERIFY(Meldung::test().gezeigt[0].text.contains("nur zum Lesen"));
            for (const char* name : {"Command4", "Command8", "Command6", "Command7"})
                QVERIFY2(!kind<QPushButton>(f, name)->isVisibleTo(f), name);
            for (const char* name : {"Command2", "Command3", "Command1"})
                QVERIFY2(kind<QPushButton>(f, name)->isVisibleTo(f) &&
                             kind<QPushButton>(f, name)->isEnabled(),
                         name);
            QCOMPARE(kind<QComboBox>(f, "Combo1")->count(), 2);
            kind<QComboBox>(f, "Combo1")->setCurrentIndex(1);
            QCOMPARE(kind<QPlainTextEdit>(f, "Text2")->toPlainText(), QString("Text 2\nZeile 2"));
            f->Command6_Click();  // auch von innen geht nichts verloren
            QCOMPARE(int(f->Daten.Anzahl), 2);
        } else {
            QCOMPARE(Meldung::test().gezeigt.size(), 0);
            erfasse("Neu", "neu");
            kind<QPushButton>(f, "Command4")->click();
            QFile datei(AppPfad + "Eigene.Dat");
            QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write(" 0\r\n") == 4);
        }
        const QByteArray fremd = dateiInhalt();
        kind<QPushButton>(f, "Command1")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        QCOMPARE(dateiInhalt(), fall == "offen" ? vorher : fremd);
        if (fall == "geändert") {
            QCOMPARE(Meldung::test().gezeigt.size(), 1);
            QCOMPARE(Meldung::test().gezeigt[0].titel, QStringLiteral("Velmor-Hinweis"));
            QVERIFY(Meldung::test().gezeigt[0].text.contains("„Eigene.Dat.konflikt“"));
            QFile konflikt(AppPfad + "Eigene.Dat.konflikt");
            QVERIFY(konflikt.open(QIODevice::ReadOnly) && konflikt.readAll().contains("\"Neu\""));
        } else {
            QCOMPARE(Meldung::test().gezeigt.size(), 1);
        }
    }

    void eingefuegteAnfuehrungszeichen() {
        H_Eigene2 e;
        kind<QPlainTextEdit>(&e, "Text2")->insertPlainText("X ");
        QApplication::clipboard()->setMimeData(new QMimeData);
        QApplication::clipboard()->setText("\"ja\" sagte er");
        kind<QPlainTextEdit>(&e, "Text2")->paste();
        kind<QLineEdit>(&e, "Text1")->setText("A ");
        kind<QLineEdit>(&e, "Text1")->paste();
        QCOMPARE(kind<QPlainTextEdit>(&e, "Text2")->toPlainText(),
                 QStringLiteral("X „ja“ sagte er"));
        QCOMPARE(kind<QLineEdit>(&e, "Text1")->text(), QStringLiteral("A „ja“ sagte er"));
    }

    // Ungesicherte Änderungen: Rückfrage beim Schließen über den Rahmen und beim Programmende.
    void ungesichert_data() {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("aendern");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("bleibtOffen");
        QTest::addColumn<bool>("gespeichert");
        for (const char* weg : {"Rahmen", "Programmende"}) {
            auto zeile = [weg](const char* was) -> QTestData& {
                return QTest::newRow(QByteArray(weg).append(", ").append(was).constData()) << weg;
            };
            zeile("ohne Änderung") << false << 0 << false << false;
            zeile("Ja") << true << int(QMessageBox::Yes) << false << true;
            zeile("Nein") << true << int(QMessageBox::No) << false << false;
            zeile("Abbrechen") << true << int(QMessageBox::Cancel) << true << false;
        }
    }
    void ungesichert() {
        QFETCH(QString, weg);
        QFETCH(bool, aendern);
        QFETCH(int, antwort);
        QFETCH(bool, bleibtOffen);
        QFETCH(bool, gespeichert);
        schreibeDatei(nummeriert(2));
        const QByteArray vorher = dateiInhalt();
        Haupt haupt(false);
        haupt.show();
        kind<QAction>(&haupt, "mEigene")->trigger();
        f = Fenster::offen<H_Eigene>();
        QVERIFY(f);
        QCOMPARE(f->parentWidget(), &haupt);
        if (aendern) kind<QPushButton>(f, "Command6")->click();
        Meldung::test().antworten = {QMessageBox::StandardButton(antwort)};

        bool geschlossen = false;
        if (weg == "Rahmen") {
            geschlossen = f->close();
        } else {
            // In der Ereignisschleife der Anwendung: das Beenden muss sie mit 0 verlassen.
            QTimer::singleShot(0, this, [&] {
                geschlossen = haupt.close();
                if (!geschlossen) QCoreApplication::exit(7);
            });
            const int ergebnis = QApplication::exec();
            QCOMPARE(ergebnis, geschlossen ? 0 : 7);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(Meldung::test().gezeigt.size(), aendern ? 1 : 0);
        if (aendern)
            QCOMPARE(Meldung::test().gezeigt[0].titel, QStringLiteral("Sicherheitsabfrage"));
        QCOMPARE(geschlossen, !bleibtOffen);
        if (weg == "Rahmen") QCOMPARE(bool(f), bleibtOffen);
        QCOMPARE(dateiInhalt() != vorher, gespeichert);
        if (bleibtOffen) QCOMPARE(int(f->Daten.Anzahl), 1);
        delete f;
    }

    // Misslingt das Speichern, bleibt das Fenster mit allen Einträgen offen.
    void speicherfehler_data() {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Schließen") << "Schließen";
        QTest::newRow("Rahmen, Ja") << "Rahmen";
    }
    void speicherfehler() {
        QFETCH(QString, weg);
        QFile sperre(AppPfad + "datei");
        QVERIFY(sperre.open(QIODevice::WriteOnly));
        sperre.close();
        AppPfad = AppPfad + "datei/";
        oeffnen();
        erfasse("Kamille", "Tee");
        kind<QPushButton>(f, "Command4")->click();
        QCOMPARE(int(f->Daten.Anzahl), 1);
        if (weg == "Schließen") {
            kind<QPushButton>(f, "Command1")->click();
        } else {
            Meldung::test().antworten = {QMessageBox::Yes};
            QVERIFY(!f->close());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QCOMPARE(int(f->Daten.Anzahl), 1);
        QCOMPARE(kind<QComboBox>(f, "Combo1")->currentText(), QStringLiteral("Kamille"));
        const Meldung::Gezeigt fehler = Meldung::test().gezeigt.last();
        QCOMPARE(fehler.titel, QStringLiteral("Velmor-Fehlermeldung"));
        QVERIFY2(fehler.text.contains("Eigene.Dat"), qPrintable(fehler.text));
        QVERIFY(f->Geaendert());
    }

    void schliessenSpeichert() {
        oeffnen();
        erfasse("Kamille", "Tee\nheiß");
        kind<QPushButton>(f, "Command4")->click();
        kind<QPushButton>(f, "Command1")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        QCOMPARE(dateiInhalt(),
                 QByteArray(" 1\r\n\"Kamille\"\r\n\"Tee\r\nhei\xDF\"\r\n\"dummy.jpg\"\r\n"));
        QCOMPARE(Meldung::test().gezeigt.size(), 0);
    }

    void druckenUndKopieren() {
        schreibeDatei(nummeriert(2));
        oeffnen();
        kind<QComboBox>(f, "Combo1")->setCurrentIndex(1);
        Drucker::test().nurAufzeichnen = true;
        kind<QPushButton>(f, "Command3")->click();
        QCOMPARE(Drucker::test().ausdrucke.size(), 1);
        QStringList gedruckt;
        for (const DruckZeile& z : Drucker::test().ausdrucke[0]) gedruckt.append(z.text);
        const QStringList eintrag{"Eintrag 2", "", "Text 2", "Zeile 2"};
        QCOMPARE(gedruckt.mid(gedruckt.size() - eintrag.size()), eintrag);
        QVERIFY(
            gedruckt.contains("Auszug aus dem Programm VELMOR - nutze die Heilkraft der Natur"));

        kind<QPushButton>(f, "Command2")->click();
        QCOMPARE(Zwischenablage::text(), eintrag.join('\n'));
    }

    // Klick aufs Bild: die Bildanzeige mit dem gezeigten Bild, fehlende oder fremde Bilder
    // werden zum Standardbild.
    void bildKlick_data() {
        QTest::addColumn<QString>("bild");  // "-": keine Datendatei
        QTest::addColumn<QString>("danach");
        QTest::addColumn<QString>("titel");
        QTest::newRow("erster Start") << "-"
                                      << "dummy.jpg"
                                      << "dummy.jpg";
        QTest::newRow("eigenes Bild") << "rot.jpg"
                                      << "rot.jpg"
                                      << "Kamille";
        QTest::newRow("Bild fehlt") << "weg.jpg"
                                    << "dummy.jpg"
                                    << "Kamille";
        QTest::newRow("außerhalb") << "../rot.jpg"
                                   << "dummy.jpg"
                                   << "Kamille";
        QTest::newRow("Pfad") << "/tmp/rot.jpg"
                              << "dummy.jpg"
                              << "Kamille";
    }
    void bildKlick() {
        QFETCH(QString, bild);
        QFETCH(QString, danach);
        QFETCH(QString, titel);
        malen(EigenePfad + "rot.jpg", Qt::red);
        malen(AppPfad + "rot.jpg", Qt::red);
        if (bild != "-") schreibeDatei({{"Kamille", "Tee", bild}});
        oeffnen();
        if (bild != "-") QCOMPARE(f->Daten.Bilder[1], danach);
        QTest::mouseClick(kind<QLabel>(f, "Image1"), Qt::LeftButton);
        QVERIFY(Fenster::offen<Bildshow>());
        QCOMPARE(BildPfad, EigenePfad + danach);
        QCOMPARE(BildTitel, titel);
        QCOMPARE(Fenster::offen<Bildshow>()->windowTitle(), titel);
    }

    void beschaedigteDatei() {
        QFile datei(AppPfad + "Eigene.Dat");
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(" 3\r\n\"Kamille\"\r\n\"Tee\"\r\n\"dummy.jpg\"\r\n\"Salbei\"\r\n");
        datei.close();
        QString hinweis;
        int anzahl = -1;
        {
            EigeneDatenbank vergleich;  // vor dem Fenster wieder fort, sonst hielte es die Sperre
            vergleich.Laden();
            hinweis = vergleich.LadeHinweis();
            anzahl = vergleich.Anzahl;
        }
        QVERIFY(!hinweis.isEmpty());

        oeffnen();
        QCOMPARE(int(f->Daten.Anzahl), anzahl);
        QCOMPARE(Meldung::test().gezeigt.size(), 1);
        QCOMPARE(Meldung::test().gezeigt[0].text, hinweis);
        QCOMPARE(Meldung::test().gezeigt[0].titel, QStringLiteral("Velmor-Fehlermeldung"));
    }
};

QTEST_MAIN(TestEigeneFenster)
#include "test_eigenefenster.moc"
