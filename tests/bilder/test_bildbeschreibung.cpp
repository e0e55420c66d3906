// Der Leser der Bildbeschreibungen: wie eine Zeile zerfällt, was der Kopf einer Datei
// festlegt und dass jeder Schreibfehler den Bau mit "datei:zeile:" abbricht, statt still
// eine Vorgabe zu zeichnen.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "Beschreibung.h"
#include "Szene.h"
#include "Testbasis.h"
#include "Werk.h"

using namespace Bildwerk;

class TestBildbeschreibung : public Testbasis {
    Q_OBJECT
  private slots:
    void zerlege_data();
    void zerlege();
    void zugriffe();
    void befehlFehler_data();
    void befehlFehler();
    void kopf_data();
    void kopf();
    void dateiFehler_data();
    void dateiFehler();

  private:
    QString schreibe(const QString& name, const QString& inhalt);
    QTemporaryDir ordner_;
};

QString TestBildbeschreibung::schreibe(const QString& name, const QString& inhalt) {
    const QString pfad = ordner_.filePath(name);
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("%s", qPrintable(pfad));
    f.write(inhalt.toUtf8());
    return pfad;
}

// Optionen als "schluessel=wert", damit die Tabelle sie als Liste vergleichen kann.
static QStringList alsListe(const QMap<QString, QString>& optionen) {
    QStringList liste;
    for (auto it = optionen.begin(); it != optionen.end(); ++it) liste << it.key() + u'=' + *it;
    return liste;
}

void TestBildbeschreibung::zerlege_data() {
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("werte");
    QTest::addColumn<QStringList>("optionen");
    const QStringList keine;
    QTest::newRow("Werte") << "blatt  lanzett 212\t126"
                           << "blatt" << QStringList{"lanzett", "212", "126"} << keine;
    QTest::newRow("Zusätze zwischen Werten")
        << "tupfen 12 saat=7 #ffffff lagen=3"
        << "tupfen" << QStringList{"12", "#ffffff"} << QStringList{"lagen=3", "saat=7"};
    QTest::newRow("Farbe ist kein Kommentar")
        << "hintergrund #f6f3ea #ece6d6"
        << "hintergrund" << QStringList{"#f6f3ea", "#ece6d6"} << keine;
    QTest::newRow("Kommentar am Ende") << "vignette 0.10   # dunkler Rand"
                                       << "vignette" << QStringList{"0.10"} << keine;
    QTest::newRow("Kommentarzeile") << "# nur ein Kommentar"
                                    << "" << keine << keine;
    QTest::newRow("Kommentar ohne Text") << "#"
                                         << "" << keine << keine;
    QTest::newRow("leere Zeile") << ""
                                 << "" << keine << keine;
    QTest::newRow("nur Leerraum") << "  \t "
                                  << "" << keine << keine;
    QTest::newRow("Text und bloßes Wort")
        << "text 160 158 19 #6b7a62 \"Noch kein Bild\" fett"
        << "text" << QStringList{"160", "158", "19", "#6b7a62", "Noch kein Bild", "fett"} << keine;
    QTest::newRow("Text mit Gleichheitszeichen")
        << "text 1 2 3 #000000 \"a=b\""
        << "text" << QStringList{"1", "2", "3", "#000000", "a=b"} << keine;
    QTest::newRow("leerer Zusatz") << "trieb rinde="
                                   << "trieb" << keine << QStringList{"rinde="};
}

void TestBildbeschreibung::zerlege() {
    QFETCH(QString, zeile);
    QFETCH(QString, name);
    QFETCH(QStringList, werte);
    QFETCH(QStringList, optionen);
    const Befehl b = Bildwerk::zerlege(zeile, QStringLiteral("a.bild"), 4);
    QCOMPARE(b.name, name);
    QCOMPARE(b.werte, werte);
    QCOMPARE(alsListe(b.optionen), optionen);
    QCOMPARE(b.datei, QStringLiteral("a.bild"));
    QCOMPARE(b.zeile, 4);
}

void TestBildbeschreibung::zugriffe() {
    const Befehl b = Bildwerk::zerlege(
        QStringLiteral("trieb oval -1.5 #336699 \"zwei Wörter\" hohl lagen=3 spitze=#ff0000 "
                       "stellung=quirl"),
        QStringLiteral("a.bild"), 2);
    QCOMPARE(b.wort(0, {QStringLiteral("rund"), QStringLiteral("oval")}), QStringLiteral("oval"));
    QCOMPARE(b.zahl(1), -1.5);
    QCOMPARE(b.farbe(2), QColor(0x33, 0x66, 0x99));
    QCOMPARE(b.text(3), QStringLiteral("zwei Wörter"));
    QVERIFY(b.hat(QStringLiteral("hohl")));
    QVERIFY(!b.hat(QStringLiteral("fett")));
    QCOMPARE(b.rest(3), QStringLiteral("zwei Wörter hohl"));
    // Zusätze: gegeben oder Vorgabe.
    QCOMPARE(b.zahl(QStringLiteral("lagen"), 4), 3.0);
    QCOMPARE(b.zahl(QStringLiteral("neigung"), 0.9), 0.9);
    QCOMPARE(b.farbe(QStringLiteral("spitze"), QColor()), QColor(Qt::red));
    QVERIFY(!b.farbe(QStringLiteral("rippe"), QColor()).isValid());
    QCOMPARE(b.wort(QStringLiteral("stellung"), QStringLiteral("gegen"),
                    {QStringLiteral("gegen"), QStringLiteral("quirl")}),
             QStringLiteral("quirl"));
    QCOMPARE(b.wort(QStringLiteral("rinde"), QString(), {QStringLiteral("birke")}), QString());
    QVERIFY(!b.gibt(QStringLiteral("achsel")));
    // Alles gelesen: kein Fehler.
    b.pruefeGelesen();
}

// Was ein Testfall mit dem Befehl tut, bevor der Fehler kommen muss.
enum class Zugriff { Zahl1, ZahlSaat, Farbe0, Wort0, WortStellung, Zahl0UndPruefe, Pruefe };

void TestBildbeschreibung::befehlFehler_data() {
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<int>("zugriff");
    QTest::addColumn<QString>("meldung");
    const auto z = [](Zugriff w) { return static_cast<int>(w); };
    QTest::newRow("keine Zahl") << "blatt oval 1a" << z(Zugriff::Zahl1) << "„1a“ ist keine Zahl";
    QTest::newRow("Zusatz keine Zahl")
        << "tupfen saat=drei" << z(Zugriff::ZahlSaat) << "„drei“ ist keine Zahl";
    QTest::newRow("Farbe ohne #") << "hintergrund ffcc00" << z(Zugriff::Farbe0)
                                  << "„ffcc00“ ist keine Farbe (#RRGGBB)";
    QTest::newRow("keine Farbe") << "hintergrund #ffcc0g" << z(Zugriff::Farbe0)
                                 << "„#ffcc0g“ ist keine Farbe (#RRGGBB)";
    QTest::newRow("zu wenige Werte")
        << "stiel 10" << z(Zugriff::Zahl1) << "„stiel“ braucht 2 Werte, hat 1";
    QTest::newRow("unbekannte Form") << "frucht quadrat" << z(Zugriff::Wort0)
                                     << "„quadrat“ unbekannt für „frucht“ (bekannt: rund, oval)";
    QTest::newRow("unbekanntes Wort im Zusatz")
        << "trieb stellung=kreuz" << z(Zugriff::WortStellung)
        << "„stellung=kreuz“ unbekannt für „trieb“ (bekannt: gegen, wechsel, quirl)";
    QTest::newRow("unbekannter Zusatz")
        << "vignette 0.1 farbe=#000000" << z(Zugriff::Zahl0UndPruefe) << "versteht „farbe=“ nicht";
    QTest::newRow("überzähliger Wert")
        << "vignette 0.1 0.2" << z(Zugriff::Zahl0UndPruefe) << "versteht „0.2“ nicht";
    QTest::newRow("vertipptes bloßes Wort")
        << "vignette 0.1 hohll" << z(Zugriff::Zahl0UndPruefe) << "versteht „hohll“ nicht";
    QTest::newRow("nichts gelesen")
        << "kreis 1 rand=2" << z(Zugriff::Pruefe) << "„kreis“ versteht „1“, „rand=“ nicht";
}

void TestBildbeschreibung::befehlFehler() {
    QFETCH(QString, zeile);
    QFETCH(int, zugriff);
    QFETCH(QString, meldung);
    const Befehl b = Bildwerk::zerlege(zeile, QStringLiteral("inhalt/x.bild"), 7);
    try {
        switch (static_cast<Zugriff>(zugriff)) {
            case Zugriff::Zahl1:
                b.zahl(1);
                break;
            case Zugriff::ZahlSaat:
                b.zahl(QStringLiteral("saat"), 0);
                break;
            case Zugriff::Farbe0:
                b.farbe(0);
                break;
            case Zugriff::Wort0:
                b.wort(0, {QStringLiteral("rund"), QStringLiteral("oval")});
                break;
            case Zugriff::WortStellung:
                b.wort(
                    QStringLiteral("stellung"), QStringLiteral("gegen"),
                    {QStringLiteral("gegen"), QStringLiteral("wechsel"), QStringLiteral("quirl")});
                break;
            case Zugriff::Zahl0UndPruefe:
                b.zahl(0);
                b.hat(QStringLiteral("hohl"));
                b.pruefeGelesen();
                break;
            case Zugriff::Pruefe:
                b.pruefeGelesen();
                break;
        }
        QFAIL("kein Fehler");
    } catch (const Fehler& f) {
        const QString text = QString::fromUtf8(f.what());
        QVERIFY2(text.startsWith(QStringLiteral("inhalt/x.bild:7: ")), qPrintable(text));
        QVERIFY2(text.contains(meldung), qPrintable(text));
    }
}

void TestBildbeschreibung::kopf_data() {
    QTest::addColumn<QString>("inhalt");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ressource");
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<int>("qualitaet");
    QTest::addColumn<QStringList>("befehle");
    QTest::newRow("vollständig") << "# Kopf\nname  Noch kein Bild\nziel programm Eigene/dummy.jpg\n"
                                    "groesse 320 240\nqualitaet 88\n\nhintergrund #ffffff\n"
                                    "vignette 0.1 # Rand\n"
                                 << "Noch kein Bild" << false << "Eigene/dummy.jpg"
                                 << QSize(320, 240) << 88 << QStringList{"hintergrund", "vignette"};
    QTest::newRow("Vorgaben") << "ziel ressource bilder/a.png\ngroesse 50 40\n"
                              << "bilder/a.png" << true << "bilder/a.png" << QSize(50, 40) << 90
                              << QStringList();
}

void TestBildbeschreibung::kopf() {
    QFETCH(QString, inhalt);
    QFETCH(QString, name);
    QFETCH(bool, ressource);
    QFETCH(QString, pfad);
    QFETCH(QSize, groesse);
    QFETCH(int, qualitaet);
    QFETCH(QStringList, befehle);
    const Beschreibung d = lies(schreibe(QStringLiteral("kopf.bild"), inhalt));
    QCOMPARE(d.name, name);
    QCOMPARE(d.ziel, ressource ? Ziel::Ressource : Ziel::Programm);
    QCOMPARE(d.pfad, pfad);
    QCOMPARE(QSize(d.breite, d.hoehe), groesse);
    QCOMPARE(d.qualitaet, qualitaet);
    QStringList namen;
    for (const Befehl& b : d.befehle) namen << b.name;
    QCOMPARE(namen, befehle);
}

void TestBildbeschreibung::dateiFehler_data() {
    QTest::addColumn<QString>("inhalt");
    QTest::addColumn<int>("zeile");  // 0: die Meldung nennt nur die Datei
    QTest::addColumn<QString>("meldung");
    const QString kopf = QStringLiteral("ziel programm a.jpg\ngroesse 20 20\n");
    // Kopf
    QTest::newRow("unbekanntes Ziel") << "ziel irgendwo a.jpg\ngroesse 20 20\n"
                                      << 1 << "„irgendwo“ unbekannt für „ziel“";
    QTest::newRow("unmögliche Größe") << "ziel programm a.jpg\ngroesse 0 20\n"
                                      << 2 << "unmögliche Größe";
    QTest::newRow("Größe keine Zahl") << "ziel programm a.jpg\ngroesse 20 x\n"
                                      << 2 << "„x“ ist keine Zahl";
    QTest::newRow("Qualität zu hoch") << kopf + "qualitaet 101\n"
                                      << 3 << "Qualität 101 außerhalb von 1 bis 100";
    QTest::newRow("Kopf mit Zusatz") << kopf + "qualitaet 80 saat=2\n"
                                     << 3 << "„qualitaet“ versteht „saat=“ nicht";
    QTest::newRow("Ziel fehlt") << "groesse 20 20\n" << 0 << "„ziel“ fehlt";
    QTest::newRow("Größe fehlt") << "ziel programm a.jpg\n" << 0 << "„groesse“ fehlt";
    // Zeichenbefehle
    QTest::newRow("unbekannter Befehl") << kopf + "\nkreis 10 10 5\n"
                                        << 4 << "unbekannter Befehl „kreis“";
    QTest::newRow("unbekannte Fruchtform")
        << kopf + "frucht quadrat 10 10 8 8 90 #aa3322\n"
        << 3 << "„quadrat“ unbekannt für „frucht“ (bekannt: rund, oval, beere,";
    QTest::newRow("unbekannte Blattform")
        << kopf + "blatt eckig 10 10 8 4 90 #33aa22\n"
        << 3 << "„eckig“ unbekannt für „blatt“ (bekannt: eifoermig,";
    QTest::newRow("unbekannte Einheit im Zusatz") << kopf + "knaeuel 10 10 5 #aa22aa art=wolke\n"
                                                  << 3 << "„art=wolke“ unbekannt";
    QTest::newRow("unbekannte Textur")
        << kopf + "gefaess schale 10 5 12 8 #eeeeee inhalt=#aa8844 textur=kies\n"
        << 3 << "„textur=kies“ unbekannt für „gefaess“";
    QTest::newRow("unbekannte Blattstellung")
        << kopf + "trieb 5 20 6 10 8 2 1 #55aa33 knoten=2 stellung=spirale\n"
        << 3 << "„stellung=spirale“ unbekannt";
    QTest::newRow("unbekannter Zusatz") << kopf + "vignette 0.2 staerke=3\n"
                                        << 3 << "„vignette“ versteht „staerke=“ nicht";
    QTest::newRow("vertipptes bloßes Wort") << kopf + "stiel 2 18 5 10 10 2 1.5 #558833 hohll\n"
                                            << 3 << "„stiel“ versteht „hohll“ nicht";
    QTest::newRow("Zusatz ohne Wirkung") << kopf + "trieb 5 20 6 10 8 2 1 #55aa33 bf=#66bb44\n"
                                         << 3 << "versteht „bf=“ nicht";
    QTest::newRow("Farbe im Zeichenbefehl") << kopf + "hintergrund #fff #12345\n"
                                            << 3 << "„#12345“ ist keine Farbe";
    // Symbolliste: Zeilen, deren Name mit "Symbol" beginnt, liest das Werk als symbole.txt.
    QTest::newRow("Symbol falsch gezählt") << "1 drucker Drucken\n3 beenden Ende\n"
                                           << 2 << "erwartet Symbol Nummer 2";
    QTest::newRow("Symbol ohne Namen") << "1 drucker\n" << 1 << "Name des Symbols fehlt";
    QTest::newRow("Symbol mit unbekanntem Motiv") << "1 drucker Drucken\n2 wolke Wetter\n"
                                                  << 2 << "Motiv „wolke“ unbekannt (bekannt: ";
}

void TestBildbeschreibung::dateiFehler() {
    QFETCH(QString, inhalt);
    QFETCH(int, zeile);
    QFETCH(QString, meldung);
    // Die Symbolliste liegt allein in ihrem Ordner, wie unter inhalt/bilder.
    const bool symbole = QString::fromUtf8(QTest::currentDataTag()).startsWith(u"Symbol");
    QDir(ordner_.path()).mkdir(QStringLiteral("symbole"));
    const QString pfad = schreibe(
        symbole ? QStringLiteral("symbole/symbole.txt") : QStringLiteral("fehler.bild"), inhalt);
    try {
        if (symbole)
            fertige(ordner_.filePath(QStringLiteral("symbole")));
        else
            zeichne(lies(pfad));
        QFAIL("kein Fehler");
    } catch (const Fehler& f) {
        const QString text = QString::fromUtf8(f.what());
        const QString ort = zeile > 0 ? QStringLiteral("%1:%2: ").arg(pfad).arg(zeile)
                                      : QStringLiteral("%1: ").arg(pfad);
        QVERIFY2(text.startsWith(ort), qPrintable(text));
        QVERIFY2(text.contains(meldung), qPrintable(text));
    }
}

QTEST_MAIN(TestBildbeschreibung)
#include "test_bildbeschreibung.moc"
