#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include "Testbasis.h"
#include "caution/H_Vorsicht.h"
#include "content/Kodierung.h"
#include "content/Lader.h"
#include "content/Tabellen.h"
#include "content/Werte.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/Warnzeichen.h"
#include "food/H_Auswahl1.h"
#include "food/H_Essen.h"
#include "food/H_Essen1.h"
#include "plants/H_Alpha.h"
#include "plants/H_Ausgabe.h"
#include "plants/H_Auswahl.h"
#include "plattform/Meldung.h"
#include "plattform/Nutzerdatei.h"
#include "plattform/StdDialoge.h"
#include "shell/Haupt.h"

namespace {

template <int N>
int nummer(const Tabelle<N>& namen, const QString& name) {
    for (int k = 1; k <= N; ++k)
        if (namen(k) == name) return k;
    qFatal("„%s“ steht nicht in der Liste", qUtf8Printable(name));
}

Lage lageVon(const QString& kennung) {
    for (int i = 0; i < LagenAnzahl; ++i)
        if (kennung == QLatin1String(LagenKennung[i])) return Lage(i);
    qFatal("unbekannte Lage „%s“", qUtf8Printable(kennung));
}

// Eine Zeile ist markiert, wenn sie Warnzeichen und Hinweis trägt; sonst trägt sie keins von
// beiden.
bool markiert(const QComboBox* feld, int zeile) {
    const bool zeichen = !feld->itemIcon(zeile).isNull();
    const bool tipp = feld->itemData(zeile, Qt::ToolTipRole).isValid();
    if (zeichen != tipp) qFatal("Zeichen und Hinweis passen nicht zusammen");
    return zeichen;
}
bool markiert(const QListWidgetItem* z) {
    const bool zeichen = !z->icon().isNull();
    if (zeichen != z->data(Qt::ToolTipRole).isValid())
        qFatal("Zeichen und Hinweis passen nicht zusammen");
    return zeichen;
}
// Jede Zeile der rechten Liste eines Auswahlfensters, bei jeder Wahl links, ist markiert wie
// derselbe Name im Namensfeld.
void wieImNamensfeld(const QWidget* auswahl, const QComboBox* feld) {
    auto* links = kind<QListWidget>(auswahl, "List1");
    auto* rechts = kind<QListWidget>(auswahl, "List2");
    for (int k = 0; k < links->count(); ++k) {
        links->setCurrentRow(k);
        for (int i = 0; i < rechts->count(); ++i)
            QCOMPARE(markiert(rechts->item(i)),
                     markiert(feld, feld->findText(rechts->item(i)->text())));
    }
}

int markierteZeilen(const QComboBox* feld) {
    int n = 0;
    for (int i = 0; i < feld->count(); ++i) n += markiert(feld, i);
    return n;
}

// Die Warnung liegt im Fenster und deckt kein anderes Element ihres Rahmens zu.
void pruefeWarnung(const QWidget* fenster, const QString& grund) {
    auto* w = kind<QPushButton>(fenster, "Warnung");
    QVERIFY(w->isVisible());
    QVERIFY(w->toolTip().contains(grund));
    QVERIFY(
        QRect(QPoint(), fenster->size()).contains(QRect(w->mapTo(fenster, QPoint()), w->size())));
    for (const QObject* o : w->parent()->children()) {
        auto* nachbar = qobject_cast<const QWidget*>(o);
        if (nachbar && nachbar != w && nachbar->isVisible())
            QVERIFY2(!nachbar->geometry().intersects(w->geometry()),
                     qPrintable(nachbar->objectName()));
    }
}

}  // namespace

class TestVorsichtFenster : public Testbasis {
    Q_OBJECT
  private:
    QTemporaryDir ordner;

    QString datei() const { return ordner.filePath(QStringLiteral("Vorsicht.txt")); }
    void schreibe(const QByteArray& inhalt) {
        QFile f(datei());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    static void ankreuzen(H_Vorsicht* f, const char* kennung, bool an = true) {
        kind<QCheckBox>(f, QLatin1String(kennung))->setChecked(an);
    }

  private slots:
    void initTestCase() {
        AlleLaden();
        QVERIFY(ordner.isValid());
    }
    void init() {
        Testbasis::init();
        AppPfad = ordner.path() + QLatin1Char('/');
        QFile::remove(datei());
        QDir(datei()).removeRecursively();
        Meldung::test() = {};
    }
    void cleanup() {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 Fenster::offen<H_Vorsicht>(), Fenster::offen<H_Alpha>(),
                 Fenster::offen<H_Ausgabe>(), Fenster::offen<H_Auswahl>(),
                 Fenster::offen<H_Essen>(), Fenster::offen<H_Essen1>(),
                 Fenster::offen<H_Auswahl1>()})
            if (w) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Ohne Datei ist nichts angekreuzt und keine Liste, kein Blatt trägt eine Warnung.
    void anfangsNichtsMarkiert() {
        H_Vorsicht* v = Fenster::zeige<H_Vorsicht>();
        QCOMPARE(v->property("hilfeKontext").toInt(), 60);
        QCOMPARE(v->minimumSize(), v->maximumSize());
        for (const char* k : LagenKennung)
            QVERIFY(!kind<QCheckBox>(v, QLatin1String(k))->isChecked());
        QVERIFY(kind<QLabel>(v, "Label2")->text().contains(QStringLiteral("nicht unbedenklich")));
        QVERIFY(kind<QLabel>(v, "Label3")->isHidden());

        H_Alpha* a = Fenster::zeige<H_Alpha>();
        auto* namen = kind<QComboBox>(a, "Combo1");
        namen->setCurrentIndex(nummer(PflanzenNamen, QStringLiteral("Johanniskraut")) - 1);
        QCOMPARE(markierteZeilen(namen), 0);
        QVERIFY(kind<QPushButton>(a, "Warnung")->isHidden());
        H_Essen* e = Fenster::zeige<H_Essen>();
        QCOMPARE(markierteZeilen(kind<QComboBox>(e, "Combo1")), 0);
        QVERIFY(kind<QPushButton>(e, "Warnung")->isHidden());
        QVERIFY(!QFile::exists(datei()));
    }

    // Angekreuztes steht sofort in der Datei und kommt beim nächsten Start wieder.
    void speichernUndLaden() {
        H_Vorsicht* v = Fenster::zeige<H_Vorsicht>();
        ankreuzen(v, "Pille");
        ankreuzen(v, "Schwangerschaft");
        ankreuzen(v, "Niere");
        ankreuzen(v, "Niere", false);
        QFile f(datei());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Velmor Vorsicht 1\r\nSchwangerschaft\r\nPille\r\n"));
        v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        Vorsicht::zuruecksetzen();
        v = Fenster::zeige<H_Vorsicht>();
        for (int i = 0; i < LagenAnzahl; ++i)
            QCOMPARE(kind<QCheckBox>(v, QLatin1String(LagenKennung[i]))->isChecked(),
                     Lage(i) == Lage::Pille || Lage(i) == Lage::Schwangerschaft);
        QVERIFY(Vorsicht::instanz().hinweis().isEmpty());
    }

    // Die Datei "Vorsicht.txt" unter Angriff und nach fremden Programmen. Für jeden Fall:
    // außerhalb des Programmordners wird nichts berührt, und nichts geht verloren (was nicht
    // ganz lesbar war, liegt unverändert als "Vorsicht.txt.defekt" daneben). Gelesen wird
    // nachsichtig: jede bekannte Lage bleibt angekreuzt, der Hinweis nennt die fremden Zeilen.
    void feindlicheDatei_data() {
        QTest::addColumn<QString>("art");  // datei, ordner, draussen, eigene, insLeere, rest
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QStringList>("angekreuzt");
        QTest::addColumn<QString>("hinweis");  // ein Stück des Hinweises, leer: keiner
        const QByteArray passwort = "root:x:0:0:root:/root:/bin/bash\n";
        QTest::newRow("BOM wie vom Windows-Editor")
            << "datei" << QByteArray("\xEF\xBB\xBFVelmor Vorsicht 1\r\nPille\r\n")
            << QStringList{"Pille"} << "";
        QTest::newRow("unbekannte Zeile")
            << "datei" << QByteArray("Velmor Vorsicht 1\r\nPille\r\nHusten\r\n")
            << QStringList{"Pille"} << "„Husten“";
        QTest::newRow("ohne erste Zeile") << "datei" << QByteArray("Pille\nNiere\n")
                                          << QStringList{"Pille", "Niere"} << "erste Zeile";
        QTest::newRow("fremde Datei") << "datei" << passwort << QStringList{} << "unbekannt";
        QTest::newRow("leer") << "datei" << QByteArray() << QStringList{} << "erste Zeile";
        QTest::newRow("zu groß") << "datei"
                                 << QByteArray("Velmor Vorsicht 1\nPille\n") +
                                        QByteArray(5000, '\n')
                                 << QStringList{"Pille"} << "größer";
        QTest::newRow("Ordner") << "ordner" << QByteArray() << QStringList{} << "";
        QTest::newRow("Verknüpfung nach draußen")
            << "draussen" << passwort << QStringList{} << "unbekannt";
        QTest::newRow("Verknüpfung auf Eigene.Dat")
            << "eigene" << QByteArray(" 1\r\n\"Tee\"\r\n\"Text\"\r\n\"dummy.jpg\"\r\n")
            << QStringList{} << "unbekannt";
        QTest::newRow("Verknüpfung ins Leere") << "insLeere" << QByteArray() << QStringList{} << "";
        QTest::newRow("Rest eines abgebrochenen Speicherns")
            << "rest" << QByteArray("Velmor Vorsicht 1\r\nStillzeit\r\n")
            << QStringList{"Stillzeit"} << "";
    }
    void feindlicheDatei() {
        QFETCH(QString, art);
        QFETCH(QByteArray, inhalt);
        QFETCH(QStringList, angekreuzt);
        QFETCH(QString, hinweis);
        QTemporaryDir draussen;
        const QString ziel = draussen.filePath(QStringLiteral("ziel"));
        const QString eigene = ordner.filePath(QStringLiteral("Eigene.Dat"));
        QFile::remove(eigene);
        auto inDatei = [&inhalt](const QString& pfad) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        };
        if (art == u"ordner") {
            QVERIFY(QDir().mkpath(datei()));
        } else if (art == u"draussen") {
            inDatei(ziel);
            QVERIFY(QFile::link(ziel, datei()));
        } else if (art == u"eigene") {
            inDatei(eigene);
            QVERIFY(QFile::link(eigene, datei()));
        } else if (art == u"insLeere") {
            QVERIFY(QFile::link(ziel, datei()));
        } else {
            inDatei(datei());
        }
        const QString rest = datei() + QStringLiteral(".velmor-0badc0de");
        if (art == u"rest") {
            QFile r(rest);
            QVERIFY(r.open(QIODevice::WriteOnly));
        }
        const QStringList vorher = QDir(draussen.path()).entryList(QDir::Files | QDir::System);

        // Start: ein Hinweis höchstens einmal, und nur, wenn etwas nicht lesbar war.
        {
            Haupt haupt(false);
            QTest::qWait(20);
            QCOMPARE(Meldung::test().gezeigt.size(), hinweis.isEmpty() ? 0 : 1);
            if (!hinweis.isEmpty()) {
                const QString text = Meldung::test().gezeigt[0].text;
                QVERIFY2(text.contains(hinweis), qPrintable(text));
                QVERIFY2(
                    text.contains(angekreuzt.isEmpty() ? QStringLiteral("nichts angekreuzt")
                                                       : QStringLiteral("Angekreuzt ist jetzt")),
                    qPrintable(text));
            }
        }
        QStringList jetzt;
        for (int i = 0; i < LagenAnzahl; ++i)
            if (Vorsicht::instanz().an(Lage(i))) jetzt += QLatin1String(LagenKennung[i]);
        QCOMPARE(jetzt, angekreuzt);
        QVERIFY(!QFile::exists(rest));

        // Ein Kreuz dazu: gespeichert im Programmordner, nie durch eine Verknüpfung.
        H_Vorsicht* v = Fenster::zeige<H_Vorsicht>();
        ankreuzen(v, "Leber");
        if (art == u"ordner") {
            QVERIFY(kind<QLabel>(v, "Label3")->text().contains(QStringLiteral("Ordner")));
            QVERIFY(QFileInfo(datei()).isDir());
        } else {
            QVERIFY2(kind<QLabel>(v, "Label3")->isHidden(),
                     qPrintable(kind<QLabel>(v, "Label3")->text()));
            QVERIFY(!QFileInfo(datei()).isSymLink());
            QFile f(datei());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll().contains("Leber\r\n"));
        }
        // Draußen ist nichts entstanden und nichts geändert; nichts ging verloren.
        QCOMPARE(QDir(draussen.path()).entryList(QDir::Files | QDir::System), vorher);
        auto inhaltVon = [](const QString& pfad) {
            QFile f(pfad);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
        };
        if (art == u"draussen") QCOMPARE(inhaltVon(ziel), inhalt);
        if (art == u"eigene") QCOMPARE(inhaltVon(eigene), inhalt);
        if (!hinweis.isEmpty() && !inhalt.isEmpty())
            QCOMPARE(inhaltVon(datei() + QStringLiteral(".defekt")), inhalt);
        QFile::remove(datei() + QStringLiteral(".defekt"));
        QFile::remove(eigene);
    }

    // Zwei laufende Velmor: was das andere inzwischen angekreuzt hat, geht beim eigenen
    // Speichern nicht verloren; hält es gerade die Sperre, sagt dieses es deutlich.
    void zweiVelmor() {
        H_Vorsicht* v = Fenster::zeige<H_Vorsicht>();
        ankreuzen(v, "Schwangerschaft");
        ankreuzen(v, "Niere");
        // Das andere Velmor (vorher gestartet) hat Niere weggenommen und Pille angekreuzt.
        schreibe("Velmor Vorsicht 1\r\nSchwangerschaft\r\nPille\r\n");
        ankreuzen(v, "Stillzeit");
        QFile f(datei());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(),
                 QByteArray("Velmor Vorsicht 1\r\nSchwangerschaft\r\nStillzeit\r\nPille\r\n"));
        QVERIFY(kind<QCheckBox>(v, "Pille")->isChecked());
        QVERIFY(!kind<QCheckBox>(v, "Niere")->isChecked());

        Nutzerdatei::Sperre anderes(datei());
        QVERIFY(anderes.holen());
        ankreuzen(v, "Leber");
        QVERIFY(kind<QLabel>(v, "Label3")->text().contains(QStringLiteral("anderes Velmor")));
    }

    void markierung_data() {
        QTest::addColumn<QString>("lage");
        QTest::addColumn<QStringList>("pflanzen");
        QTest::addColumn<QStringList>("nahrung");
        QTest::addColumn<QStringList>("ohnePflanzen");
        QTest::addColumn<QStringList>("ohneNahrung");
        QTest::newRow("Schwangerschaft")
            << "Schwangerschaft"
            << QStringList{"Salbei", "Beifuß", "Wermut", "Petersilie", "Johanniskraut"}
            << QStringList{"Sojabohne", "Rhabarber"} << QStringList{"Bärlauch"}
            << QStringList{"Apfel", "Ananas", "Honig"};
        QTest::newRow("Pille") << "Pille" << QStringList{"Johanniskraut"}
                               << QStringList{"Grapefruit"} << QStringList{"Kamille", "Salbei"}
                               << QStringList{"Apfel"};
        QTest::newRow("Gerinnung")
            << "Gerinnung" << QStringList{"Johanniskraut", "Knoblauch", "Bärlauch"}
            << QStringList{"Grapefruit", "Spinat", "Kohl"} << QStringList{"Kamille"}
            << QStringList{"Apfel", "Banane"};
        QTest::newRow("Kleinkind2")
            << "Kleinkind2" << QStringList{"Pfefferminze", "Thymian", "Fenchel"}
            << QStringList{"Honig", "Paranuß"} << QStringList{"Bärlauch"}
            << QStringList{"Grapefruit", "Kohl"};
        QTest::newRow("Korbbluetler") << "Korbbluetler" << QStringList{"Kamille", "Arnika"}
                                      << QStringList{"Artischocke", "Chicoree"}
                                      << QStringList{"Salbei"} << QStringList{"Apfel"};
    }
    // Die Namensfelder beider Blattfenster und beide Auswahllisten markieren genau, was die
    // Lage betrifft.
    void markierung() {
        QFETCH(QString, lage);
        QFETCH(QStringList, pflanzen);
        QFETCH(QStringList, nahrung);
        QFETCH(QStringList, ohnePflanzen);
        QFETCH(QStringList, ohneNahrung);
        Vorsicht::instanz().setze(lageVon(lage), true);
        auto* p = kind<QComboBox>(Fenster::zeige<H_Alpha>(), "Combo1");
        auto* n = kind<QComboBox>(Fenster::zeige<H_Essen>(), "Combo1");
        for (const QString& name : pflanzen) {
            QVERIFY2(markiert(p, nummer(PflanzenNamen, name) - 1), qPrintable(name));
            QVERIFY(p->itemData(nummer(PflanzenNamen, name) - 1, Qt::ToolTipRole)
                        .toString()
                        .startsWith(name + QLatin1Char(':')));
        }
        for (const QString& name : ohnePflanzen)
            QVERIFY2(!markiert(p, nummer(PflanzenNamen, name) - 1), qPrintable(name));
        for (const QString& name : nahrung)
            QVERIFY2(markiert(n, nummer(NahrungsNamen, name) - 1), qPrintable(name));
        for (const QString& name : ohneNahrung)
            QVERIFY2(!markiert(n, nummer(NahrungsNamen, name) - 1), qPrintable(name));

        // Die Auswahllisten: jede Zeile wie im Namensfeld.
        wieImNamensfeld(Fenster::zeige<H_Auswahl>(), p);
        wieImNamensfeld(Fenster::zeige<H_Auswahl1>(), n);
    }

    // Derselbe Satz unter zwei Lagen erscheint einmal.
    void gleicheGruendeEinmal() {
        Vorsicht& v = Vorsicht::instanz();
        v.setze(Lage::Kind12, true);
        v.setze(Lage::Kleinkind2, true);
        const QStringList g = v.gruende(Liste::Pflanze, nummer(PflanzenNamen, "Johanniskraut"));
        QCOMPARE(g, QStringList{
                        QStringLiteral("Johanniskraut: Kindern unter zwölf Jahren nicht geben.")});
    }

    // Ein Häkchen wirkt sofort in jedem offenen Fenster, das Wegnehmen ebenso.
    void aenderungWirktSofort() {
        H_Alpha* a = Fenster::zeige<H_Alpha>();
        auto* namen = kind<QComboBox>(a, "Combo1");
        const int johanniskraut = nummer(PflanzenNamen, "Johanniskraut");
        namen->setCurrentIndex(johanniskraut - 1);
        H_Auswahl* s = Fenster::zeige<H_Auswahl>();
        kind<QListWidget>(s, "List1")->setCurrentRow(nummer(KrankheitsNamen, "Depressionen") - 1);
        auto* kraut = kind<QListWidget>(s, "List2");
        Haupt haupt(false);
        QTRY_VERIFY(haupt.findChild<QLabel*>("VorsichtAn"));
        QCoreApplication::processEvents();
        auto* status = kind<QLabel>(&haupt, "VorsichtAn");
        QVERIFY(status->isHidden());

        haupt.findChild<QAction*>("mVorsicht")->trigger();
        H_Vorsicht* v = Fenster::offen<H_Vorsicht>();
        QVERIFY(v);
        ankreuzen(v, "Pille");
        QVERIFY(markiert(namen, johanniskraut - 1));
        QCOMPARE(markierteZeilen(namen), 1);
        QVERIFY(markiert(kraut->findItems("Johanniskraut", Qt::MatchExactly).value(0)));
        QVERIFY(!status->isHidden());
        QVERIFY(status->toolTip().contains(QStringLiteral("Pille")));
        pruefeWarnung(a, QStringLiteral("Johanniskraut: schwächt die Wirkung der Pille ab"));

        ankreuzen(v, "Pille", false);
        QCOMPARE(markierteZeilen(namen), 0);
        QVERIFY(!markiert(kraut->findItems("Johanniskraut", Qt::MatchExactly).value(0)));
        QVERIFY(kind<QPushButton>(a, "Warnung")->isHidden());
        QVERIFY(status->isHidden());
    }

    // Jedes Blattfenster zeigt die Gründe des gezeigten Eintrags an freier Stelle; ein Klick
    // nennt sie ganz.
    void warnungInDenBlaettern() {
        Vorsicht::instanz().setze(Lage::Gerinnung, true);
        H_Alpha* a = Fenster::zeige<H_Alpha>();
        kind<QComboBox>(a, "Combo1")->setCurrentIndex(nummer(PflanzenNamen, "Knoblauch") - 1);
        pruefeWarnung(a, QStringLiteral("Knoblauch: größere Mengen"));
        kind<QComboBox>(a, "Combo1")->setCurrentIndex(nummer(PflanzenNamen, "Kamille") - 1);
        QVERIFY(kind<QPushButton>(a, "Warnung")->isHidden());

        // Arteriosklerose hat nur Knoblauch.
        KrankheitsWahl = qint16(nummer(KrankheitsNamen, "Arteriosklerose"));
        PflanzenPosition = 1;
        pruefeWarnung(Fenster::zeige<H_Ausgabe>(), QStringLiteral("Knoblauch:"));

        H_Essen* e = Fenster::zeige<H_Essen>();
        kind<QComboBox>(e, "Combo1")->setCurrentIndex(nummer(NahrungsNamen, "Spinat") - 1);
        pruefeWarnung(e, QStringLiteral("Spinat: enthält viel Vitamin K"));
        kind<QPushButton>(e, "Warnung")->click();
        QCOMPARE(Meldung::test().gezeigt.size(), 1);
        QVERIFY(Meldung::test().gezeigt[0].text.contains(QStringLiteral("Spinat: enthält")));

        // Gicht: Grapefruit an dritter Stelle.
        BeschwerdenWahl = qint16(nummer(BeschwerdenNamen, "Gicht"));
        NahrungsPosition = 3;
        pruefeWarnung(Fenster::zeige<H_Essen1>(), QStringLiteral("Grapefruit:"));

        // Die Namenszeilen links der Warnung sind schmaler geworden: jeder Name passt noch.
        const QLabel* gross = kind<QLabel>(Fenster::offen<H_Ausgabe>(), "Label8");
        for (int p = 1; p <= PflanzenNamen.Groesse; ++p) {
            const QString z = PflanzenText(SatzZelle(p, 1, Satzlaenge::Pflanze));
            QVERIFY2(gross->fontMetrics().horizontalAdvance(z) <= gross->width(), qPrintable(z));
        }
        const QLabel* gesperrt = kind<QLabel>(Fenster::offen<H_Essen1>(), "Label4");
        for (int f = 1; f <= NahrungsNamen.Groesse; ++f) {
            const QString z = StdDialoge::Sperren(NahrungsNamen(f));
            QVERIFY2(gesperrt->fontMetrics().horizontalAdvance(z) <= gesperrt->width(),
                     qPrintable(z));
        }
    }
};

QTEST_MAIN(TestVorsichtFenster)
#include "test_vorsichtfenster.moc"
