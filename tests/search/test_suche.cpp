#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <memory>

#include "Testbasis.h"
#include "content/Lader.h"
#include "content/Werte.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/Warnzeichen.h"
#include "plattform/Meldung.h"
#include "search/H_Suche.h"
#include "search/Suchindex.h"
#include "search/Suchquellen.h"
#include "shell/Befehle.h"

namespace {

QStringList zeilen(const QListWidget* l) {
    QStringList z;
    for (int i = 0; i < l->count(); ++i) z += l->item(i)->text();
    return z;
}

// Das sichtbare Fenster mit diesem Namen (jedes gibt es höchstens einmal).
QWidget* fenster(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// Was ein Bedienelement gerade zeigt: Auswahlfeld und Liste ihren gewählten Eintrag.
QString zeigt(const QWidget* w) {
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* l = qobject_cast<const QListWidget*>(w))
        return l->currentItem() ? l->currentItem()->text().trimmed() : QString();
    if (auto* b = qobject_cast<const QLabel*>(w)) return b->text();
    return {};
}

}  // namespace

class TestSuche : public Testbasis {
    Q_OBJECT
  private:
    std::unique_ptr<QTemporaryDir> wurzel;
    QPointer<H_Suche> f;

    H_Suche* suchen(const QString& text) {
        f = Fenster::zeige<H_Suche>();
        kind<QLineEdit>(f, "Suchtext")->setText(text);
        return f;
    }

  private slots:
    void initTestCase() { AlleLaden(); }
    void init() {
        Testbasis::init();
        wurzel = std::make_unique<QTemporaryDir>();
        AppPfad = wurzel->path() + '/';
        EigenePfad = AppPfad + "Eigene/";
        QVERIFY(QDir().mkpath(EigenePfad));
        QVERIFY(QFile::copy(VELMOR_TESTDATEN "/eigene/gut.dat", AppPfad + "Eigene.Dat"));
        Meldung::test() = {};
    }
    void cleanup() {
        QList<QPointer<QWidget>> offen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->testAttribute(Qt::WA_DeleteOnClose)) offen += w;
        for (const QPointer<QWidget>& w : offen) delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void fensterUndBefehl() {
        H_Suche* s = suchen(QString());
        QCOMPARE(s->minimumSize(), s->maximumSize());
        QCOMPARE(s->property("hilfeKontext").toInt(), 59);
        QCOMPARE(kind<QListWidget>(s, "Treffer")->count(), 0);
        const auto tafel = Befehle::tafel();
        const auto z = std::find_if(tafel.begin(), tafel.end(), [](const Befehle::Zeile& z) {
            return QByteArray(z.name) == "mSuchen";
        });
        QVERIFY(z != tafel.end());
        QCOMPARE(QByteArray(z->taste), QByteArray("Ctrl+F"));
    }

    // Die Zeile, die bei einer Anfrage oben steht, und eine, die nicht mehr vorkommen darf.
    void ersterTreffer_data() {
        QTest::addColumn<QString>("anfrage");
        QTest::addColumn<QString>("erster");
        QTest::addColumn<QString>("fehlt");
        QTest::newRow("Volksname") << "Holler"
                                   << "Pflanze: Holunder"
                                   << "";
        QTest::newRow("Alltagswort") << "Sodbrennen"
                                     << "Beschwerde: Magenübersäuerung"
                                     << "";
        QTest::newRow("ue statt ü") << "Magenuebersaeuerung"
                                    << "Beschwerde: Magenübersäuerung"
                                    << "";
        QTest::newRow("Wortanfang, klein") << "kamill"
                                           << "Pflanze: Kamille"
                                           << "";
        QTest::newRow("Tippfehler") << "Thymain"
                                    << "Pflanze: Thymian"
                                    << "";
        QTest::newRow("Mehrzahl") << "Gerbstoffe"
                                  << "Drogengruppe: Gerbstoff-Drogen"
                                  << "";
        QTest::newRow("zwei Wörter") << "Blutdruck niederer"
                                     << "Krankheitsbild: Blutdruck niederer"
                                     << "Krankheitsbild: Blutdruck hoher";
        QTest::newRow("Alltagswort aus zwei Wörtern") << "hoher Blutdruck"
                                                      << "Krankheitsbild: Blutdruck hoher"
                                                      << "";
        QTest::newRow("eigener Eintrag") << "Kamillentee"
                                         << "eigener Eintrag: Kamillentee"
                                         << "";
        QTest::newRow("zerlegte Umlaute") << QString::fromUtf16(u"Magenu\u0308bersa\u0308uerung")
                                          << "Beschwerde: Magenübersäuerung"
                                          << "";
        QTest::newRow("ß als ss") << "Paranuss"
                                  << "Nahrungsmittel: Paranuß"
                                  << "";
        QTest::newRow("ganzer Name vor längerem") << "Mai"
                                                  << "Sammelkalender: Mai"
                                                  << "";
        QTest::newRow("Monat und Sammeln") << "Juni sammeln"
                                           << "Sammelkalender: Juni"
                                           << "";
        QTest::newRow("Zusammensetzung") << "Hagebuttentee"
                                         << "Pflanze: Hagebutte"
                                         << "";
        QTest::newRow("zweites Wort erst angefangen") << "Kamille Te"
                                                      << "Pflanze: Kamille"
                                                      << "";
        QTest::newRow("Ende einer Zusammensetzung") << "Kalender"
                                                    << "Sammelkalender: Jahres-Sammelkalender"
                                                    << "";
    }
    void ersterTreffer() {
        QFETCH(QString, anfrage);
        QFETCH(QString, erster);
        QFETCH(QString, fehlt);
        const QStringList z = zeilen(kind<QListWidget>(suchen(anfrage), "Treffer"));
        QVERIFY2(!z.isEmpty(), qPrintable(anfrage));
        QVERIFY2(z.first().startsWith(erster + QStringLiteral(" –")) || z.first() == erster,
                 qPrintable(z.first()));
        if (!fehlt.isEmpty())
            for (const QString& t : z) QVERIFY2(!t.startsWith(fehlt), qPrintable(t));
    }

    // Ein am Zeilenende getrenntes Wort wird ganz gefunden, die Marke sitzt auf dem Anfang.
    void getrenntesWort() {
        Suche::Suchindex ix;
        Suche::Sache s;
        s.art = Suche::Art::Eintrag;
        s.nummer = 1;
        s.name = QStringLiteral("Tee");
        s.zeilen = {{s.name, Suche::Klasse::Name},
                    {QStringLiteral("Ein  Aufguss  aus  Kamil-"), Suche::Klasse::Text, 0},
                    {QStringLiteral("lentee beruhigt."), Suche::Klasse::Text, 1}};
        ix.hinzufuegen(s);
        ix.abschliessen();
        const QList<Suche::Fund> f = ix.suche(QStringLiteral("Kamillentee"));
        QCOMPARE(f.size(), 1);
        QCOMPARE(f[0].zeile, QStringLiteral("Ein Aufguss aus Kamil-"));
        QCOMPARE(f[0].zeilenMarken, (QList<std::pair<int, int>>{{16, 5}}));
        QCOMPARE(f[0].reihe, qint16(0));
        QVERIFY(ix.suche(QStringLiteral("Magen-Darmkatarrh")).isEmpty());
    }

    void nichtsGefunden() {
        H_Suche* s = suchen(QStringLiteral("Xylophonzauberei"));
        QCOMPARE(kind<QListWidget>(s, "Treffer")->count(), 0);
        QCOMPARE(kind<QLabel>(s, "Hinweis")->text(),
                 QStringLiteral("Nichts gefunden. Prüfen Sie bitte die Schreibweise."));
    }

    // Jede Art von Treffer öffnet ihr Fenster an der richtigen Stelle.
    void oeffnen_data() {
        QTest::addColumn<QString>("anfrage");
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<QString>("liste");  // Liste, die zur Zeile des Treffers rollt
        QTest::newRow("Pflanze") << "Holunder"
                                 << "H_Alpha"
                                 << "Combo1"
                                 << "Holunder"
                                 << "List1";
        QTest::newRow("Nahrungsmittel") << "Paranuss"
                                        << "H_Essen"
                                        << "Combo1"
                                        << "Paranuß"
                                        << "List1";
        QTest::newRow("Krankheitsbild") << "Bronchitis"
                                        << "H_Auswahl"
                                        << "List1"
                                        << "Bronchitis"
                                        << "";
        QTest::newRow("Beschwerde") << "Magenübersäuerung"
                                    << "H_Auswahl1"
                                    << "List1"
                                    << "Magenübersäuerung"
                                    << "";
        QTest::newRow("weiteres Nahrungsmittel") << "Preiselbeeren"
                                                 << "H_Mehress"
                                                 << "List1"
                                                 << "Preiselbeeren"
                                                 << "";
        QTest::newRow("Körperbereich") << "Wirbelsäule"
                                       << "H_Seele"
                                       << "Combo1"
                                       << "Wirbelsäule"
                                       << "List1";
        QTest::newRow("Sprichwort") << "Schmetterlinge Bauch"
                                    << "H_Seele"
                                    << "SW"
                                    << "Schmetterlinge im Bauch haben"
                                    << "";
        QTest::newRow("Drogengruppe") << "Gerbstoffe"
                                      << "H_Droge"
                                      << "Combo1"
                                      << "Gerbstoff-Drogen"
                                      << "List1";
        QTest::newRow("Gewürz, Eintrag kürzer als Überschrift") << "Cayenne"
                                                                << "H_Infobox"
                                                                << "SagInfo"
                                                                << "Cayenne-Pfeffer, Chili"
                                                                << "InfoAusgabe";
        QTest::newRow("Heilwirkung") << "Schweißhemmend"
                                     << "H_Info1"
                                     << "List1"
                                     << "Schweißhemmend:"
                                     << "List1";
        QTest::newRow("Einfrieren") << "Einfrieren"
                                    << "H_Info2"
                                    << "Label1"
                                    << "Hinweise zum Eingefrieren"
                                    << "List1";
        QTest::newRow("Jahreskalender") << "Jahres-Sammelkalender"
                                        << "H_Kalender"
                                        << ""
                                        << ""
                                        << "List2";
        QTest::newRow("Monatskalender") << "Dezember"
                                        << "H_MonKal"
                                        << "Label1"
                                        << "Sammelkalender für den Monat Dezember"
                                        << "List1";
        QTest::newRow("eigener Eintrag") << "Salbei frisch"
                                         << "H_Eigene"
                                         << "Combo1"
                                         << "Salbei, frisch"
                                         << "";
    }
    void oeffnen() {
        QFETCH(QString, anfrage);
        QFETCH(QString, fenster);
        QFETCH(QString, element);
        QFETCH(QString, erwartet);
        QFETCH(QString, liste);
        // Das Zielfenster ist schon offen und zeigt etwas anderes: es muss umschalten.
        if (fenster == QStringLiteral("H_Info2")) {
            InfoWahl = 1;
            suchen(QStringLiteral("Sammelhinweise"));
            QTest::keyClick(kind<QLineEdit>(f, "Suchtext"), Qt::Key_Return);
        }
        H_Suche* s = suchen(anfrage);
        const QList<Suche::Fund> funde = Suche::Finden(anfrage, Suche::Suchindex());
        QVERIFY(!funde.isEmpty());
        QTest::keyClick(kind<QLineEdit>(s, "Suchtext"), Qt::Key_Return);
        QWidget* w = ::fenster(fenster);
        QVERIFY2(w, qPrintable(fenster));
        if (!element.isEmpty()) QCOMPARE(zeigt(kind<QWidget>(w, element)), erwartet);
        if (!liste.isEmpty() && funde.first().art != Suche::Art::Eintrag)
            QCOMPARE(kind<QListWidget>(w, liste)->currentRow(), int(funde.first().reihe));
    }

    // Pfeiltasten im Suchfeld blättern, ein Doppelklick öffnet.
    void tastatur() {
        H_Suche* s = suchen(QStringLiteral("Kamille"));
        auto* t = kind<QListWidget>(s, "Treffer");
        QVERIFY(t->count() > 2);
        QCOMPARE(t->currentRow(), 0);
        QTest::keyClick(kind<QLineEdit>(s, "Suchtext"), Qt::Key_Down);
        QTest::keyClick(kind<QLineEdit>(s, "Suchtext"), Qt::Key_Down);
        QCOMPARE(t->currentRow(), 2);
        QTest::keyClick(kind<QLineEdit>(s, "Suchtext"), Qt::Key_Up);
        QCOMPARE(t->currentRow(), 1);
        QVERIFY(t->item(0)->text().startsWith(QStringLiteral("Pflanze: Kamille –")));
        QVERIFY(QTest::qWaitForWindowExposed(s));
        // Wie der Benutzer: erst ein Klick, dann der zweite als Doppelklick.
        const QPoint zeile0 = t->visualItemRect(t->item(0)).center();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, zeile0);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, zeile0);
        QWidget* alpha = fenster(QStringLiteral("H_Alpha"));
        QVERIFY(alpha);
        QCOMPARE(kind<QComboBox>(alpha, "Combo1")->currentText(), QStringLiteral("Kamille"));
    }

    // Unter der persönlichen Vorsicht tragen Pflanzen- und Nahrungstreffer das Warnzeichen,
    // sobald die Wahl sich ändert; andere Treffer nie.
    void vorsichtInTreffern() {
        H_Suche* s = suchen(QStringLiteral("Johanniskraut"));
        auto* t = kind<QListWidget>(s, "Treffer");
        QVERIFY(t->item(0)->text().startsWith(QStringLiteral("Pflanze: Johanniskraut")));
        QVERIFY(t->item(0)->icon().isNull());
        Vorsicht::instanz().setze(Lage::Pille, true);
        QVERIFY(!t->item(0)->icon().isNull());
        QVERIFY(t->item(0)->toolTip().startsWith(QStringLiteral("Johanniskraut: schwächt")));
        for (int i = 1; i < t->count(); ++i)
            if (!t->item(i)->text().startsWith(QStringLiteral("Pflanze:")))
                QVERIFY2(t->item(i)->icon().isNull(), qPrintable(t->item(i)->text()));
        suchen(QStringLiteral("Honig"));
        QVERIFY(t->item(0)->icon().isNull());  // Pille betrifft sie nicht
        Vorsicht::instanz().setze(Lage::Kleinkind2, true);
        QVERIFY(!t->item(0)->icon().isNull());
        Vorsicht::instanz().setze(Lage::Kleinkind2, false);
        Vorsicht::instanz().setze(Lage::Pille, false);
        QVERIFY(t->item(0)->icon().isNull());
        QCOMPARE(t->item(0)->toolTip(), t->item(0)->text());
    }

    // Neu gespeicherte eigene Einträge findet die Suche, sobald das Fenster wieder aktiv wird.
    void eigeneNeuGelesen() {
        H_Suche* s = suchen(QStringLiteral("Brennnesselsuppe"));
        QCOMPARE(kind<QListWidget>(s, "Treffer")->count(), 0);
        QFile d(AppPfad + "Eigene.Dat");
        QVERIFY(d.open(QIODevice::WriteOnly));
        d.write(
            " 1\r\n\"Brennnesselsuppe\"\r\n\"im Fr\xfc"
            "hjahr\"\r\n\"dummy.jpg\"\r\n");
        d.close();
        QEvent aktiv(QEvent::WindowActivate);
        QApplication::sendEvent(s, &aktiv);
        QCOMPARE(zeilen(kind<QListWidget>(s, "Treffer")),
                 QStringList{QStringLiteral("eigener Eintrag: Brennnesselsuppe – im Frühjahr")});
    }

    // Steht an der Stelle von Eigene.Dat keine gewöhnliche Datei, sucht das Fenster ohne sie
    // und hängt nie, auch wenn sie erst bei offenem Fenster dorthin kommt.
    void eigeneDateiUngewoehnlich_data() {
        QTest::addColumn<QString>("stelle");
        QTest::newRow("Pipe") << "fifo";
        QTest::newRow("Gerät") << "geraet";
        QTest::newRow("Ordner") << "ordner";
    }
    void eigeneDateiUngewoehnlich() {
        QFETCH(QString, stelle);
        const QString datei = AppPfad + "Eigene.Dat";
        auto ersetzen = [&] {
            QFile::remove(datei);
            if (stelle == u"fifo")
                QCOMPARE(::mkfifo(QFile::encodeName(datei).constData(), 0600), 0);
            if (stelle == u"geraet") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), datei));
            if (stelle == u"ordner") QVERIFY(QDir().mkpath(datei));
        };
        ersetzen();
        H_Suche* s = suchen(QStringLiteral("Kamille"));
        QVERIFY(kind<QListWidget>(s, "Treffer")->count() > 0);
        QDir(datei).removeRecursively();
        QFile::remove(datei);
        // Erst eine echte Datei, dann beim Wiederkommen ins Fenster wieder das Fremde.
        QVERIFY(QFile::copy(VELMOR_TESTDATEN "/eigene/gut.dat", datei));
        QEvent aktiv(QEvent::WindowActivate);
        QApplication::sendEvent(s, &aktiv);
        suchen(QStringLiteral("Kamillentee"));
        QCOMPARE(
            kind<QListWidget>(s, "Treffer")->item(0)->text().section(QStringLiteral(" – "), 0, 0),
            QStringLiteral("eigener Eintrag: Kamillentee"));
        ersetzen();
        QApplication::sendEvent(s, &aktiv);
        QVERIFY(!s->liestNoch());
        QVERIFY(
            zeilen(kind<QListWidget>(s, "Treffer")).filter(QStringLiteral("eigener")).isEmpty());
    }

    // Ein Abgleichprogramm ersetzt die Datei durch eine gleich große mit derselben Zeit: die
    // Suche merkt es trotzdem.
    void eigeneDateiErsetzt() {
        const QString datei = AppPfad + "Eigene.Dat";
        auto inhalt = [](const char* titel) {
            return QByteArray(" 1\r\n\"") + titel + "\"\r\n\"Text\"\r\n\"dummy.jpg\"\r\n";
        };
        {
            QFile d(datei);
            QVERIFY(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
            d.write(inhalt("Lindenbluete"));
        }
        const QDateTime zeit = QFileInfo(datei).lastModified();
        H_Suche* s = suchen(QStringLiteral("Holunderbluete"));
        QVERIFY(
            zeilen(kind<QListWidget>(s, "Treffer")).filter(QStringLiteral("eigener")).isEmpty());
        const QString neu = AppPfad + "neu.tmp";
        {
            QFile d(neu);
            QVERIFY(d.open(QIODevice::WriteOnly));
            d.write(inhalt("Holunderbluete"));
            d.close();
            QVERIFY(d.open(QIODevice::ReadOnly));
            QVERIFY(d.setFileTime(zeit, QFileDevice::FileModificationTime));
        }
        QVERIFY(::rename(QFile::encodeName(neu).constData(),
                         QFile::encodeName(datei).constData()) == 0);
        QCOMPARE(QFileInfo(datei).lastModified(), zeit);
        QEvent aktiv(QEvent::WindowActivate);
        QApplication::sendEvent(s, &aktiv);
        QCOMPARE(zeilen(kind<QListWidget>(s, "Treffer")).filter(QStringLiteral("eigener")),
                 QStringList{QStringLiteral("eigener Eintrag: Holunderbluete – Text")});
    }

    // Eine große Datei wird im Hintergrund gelesen: das Fenster ist sofort da, die eigenen
    // Treffer kommen nach.
    void grosseDateiImHintergrund() {
        QByteArray text;
        while (text.size() <= H_Suche::SofortBis) text += "Wegwartenwurzel und Gartenbuchnotiz ";
        QFile d(AppPfad + "Eigene.Dat");
        QVERIFY(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        d.write(" 1\r\n\"Gartenbuch\"\r\n\"" + text + "\"\r\n\"dummy.jpg\"\r\n");
        d.close();
        H_Suche* s = suchen(QStringLiteral("Gartenbuchnotiz"));
        QTRY_VERIFY(!s->liestNoch());
        QTRY_COMPARE(kind<QListWidget>(s, "Treffer")->item(0)->text().left(30),
                     QStringLiteral("eigener Eintrag: Gartenbuch – "));
    }
};

QTEST_MAIN(TestSuche)
#include "test_suche.moc"
