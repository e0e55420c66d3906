#include <sys/resource.h>

#include <QtTest>
#include <csignal>
#include <memory>
#include <optional>

#include "own_entries/EigeneDatei.h"
#include "own_entries/EigeneDatenbank.h"
#include "content/Werte.h"
#include "Testbasis.h"

namespace {

QString fixture(const QString& name) {
    return QStringLiteral(VELMOR_TESTDATEN "/eigene/") + name;
}

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreib(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

QStringList titel(const EigeneDatenbank& db) {
    QStringList t;
    for (int k = 1; k <= db.Anzahl; ++k) t << db.Titel[k];
    return t;
}

// Begrenzt die Größe geschriebener Dateien, so dass Schreiben auch als root scheitert
// (wie bei vollem Datenträger).
struct Dateigrenze {
    rlimit alt{};
    explicit Dateigrenze(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &alt);
        rlimit neu = alt;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigrenze() { setrlimit(RLIMIT_FSIZE, &alt); }
};

}  // namespace

class TestEigeneDatenbank : public Testbasis {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;
    QString quellOrdner_;  // Bilder "von anderswo"

    QString datei() const { return AppPfad + "Eigene.Dat"; }
    QString bild(const QString& name, const QByteArray& inhalt) {
        const QString pfad = quellOrdner_ + name;
        schreib(pfad, inhalt);
        return pfad;
    }

  private slots:
    void init() {
        Testbasis::init();
        WerteZuruecksetzen();
        tmp_ = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp_->isValid());
        AppPfad = tmp_->path() + "/Velmor/";
        EigenePfad = AppPfad + "Eigene/";
        quellOrdner_ = tmp_->path() + "/anderswo/";
        QVERIFY(QDir().mkpath(EigenePfad));
        QVERIFY(QDir().mkpath(quellOrdner_));
        schreib(EigenePfad + "dummy.jpg", "DUMMY");
    }
    void cleanup() {
        QDir::setCurrent(QDir::tempPath());
        tmp_.reset();
    }

    void heileDateiBleibtByteGleich_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("titel");
        QTest::newRow("leer") << "leer.dat" << QStringList{};
        QTest::newRow("drei Einträge")
            << "gut.dat" << QStringList{"Kamillentee", "Salbei, frisch", "Leerer Text"};
    }
    void heileDateiBleibtByteGleich() {
        QFETCH(QString, fixture);
        QFETCH(QStringList, titel);
        const QByteArray original = lies(::fixture(fixture));
        schreib(datei(), original);
        EigeneDatenbank db;
        db.Laden();
        QCOMPARE(db.LadeHinweis(), QString());
        QCOMPARE(::titel(db), titel);
        QVERIFY(db.Speichern());
        QCOMPARE(lies(datei()), original);
        QVERIFY(!QFileInfo::exists(datei() + ".defekt"));
    }

    void gelesenWieGeschrieben() {
        schreib(datei(), lies(fixture("gut.dat")));
        EigeneDatenbank db;
        db.Laden();
        QCOMPARE(db.Texte[1],
                 "Bei Magendrücken:\r\n1 Teelöffel Blüten, 10 Minuten ziehen "
                 "lassen.\r\nLauwarm trinken.");
        QCOMPARE(db.Texte[2], "Gurgeln bei Halsweh – kostet kaum 1 €.");
        QCOMPARE(db.Bilder[1], "Kamille.jpg");
        QCOMPARE(db.Texte[3], "");
    }

    void schreibtDasFormat_data() {
        QTest::addColumn<QStringList>("felder");  // je drei: Überschrift, Text, Bild
        QTest::addColumn<QByteArray>("erwartet");
        QTest::newRow("leerer Speicher") << QStringList{} << QByteArray(" 0\r\n");
        QTest::newRow("dreizeiliger Text")
            << QStringList{"Tee", "eins\r\nzwei\r\ndrei", "dummy.jpg"}
            << QByteArray(" 1\r\n\"Tee\"\r\n\"eins\r\nzwei\r\ndrei\"\r\n\"dummy.jpg\"\r\n");
        QTest::newRow("Windows-1252")
            << QStringList{"Öl, „gut“", "5 € – ß", "Bild.jpg"}
            << QByteArray(
                   " 1\r\n\"\xD6l, \x84gut\x93\"\r\n\"5 \x80 \x96 \xDF\"\r\n\"Bild.jpg\"\r\n");
    }
    void schreibtDasFormat() {
        QFETCH(QStringList, felder);
        QFETCH(QByteArray, erwartet);
        EigeneDatenbank db;
        for (int i = 0; i + 2 < felder.size(); i += 3)
            db.Anhaengen(felder[i], felder[i + 1], felder[i + 2]);
        QVERIFY2(db.Speichern(), qPrintable(db.Fehler()));
        QCOMPARE(lies(datei()), erwartet);
        EigeneDatenbank zurueck;
        zurueck.Laden();
        QCOMPARE(zurueck.LadeHinweis(), QString());
        QCOMPARE(zurueck.Anzahl, db.Anzahl);
        for (int k = 1; k <= db.Anzahl; ++k) {
            QCOMPARE(zurueck.Titel[k], db.Titel[k]);
            QCOMPARE(zurueck.Texte[k], db.Texte[k]);
            QCOMPARE(zurueck.Bilder[k], db.Bilder[k]);
        }
    }

    void zwoelfEintraegeInDateiReihenfolge() {
        QByteArray d = " 12\r\n";
        for (int k = 1; k <= 12; ++k)
            d += QByteArray("\"T%1\"\r\n\"Text %1\"\r\n\"b%1.jpg\"\r\n")
                     .replace("%1", QByteArray::number(k));
        schreib(datei(), d);
        EigeneDatenbank db;
        db.Laden();
        QCOMPARE(db.Anzahl, 12);
        for (int k = 1; k <= 12; ++k) {
            QCOMPARE(db.Titel[k], QString("T%1").arg(k));
            QCOMPARE(db.Bilder[k], QString("b%1.jpg").arg(k));
        }
    }

    void ohneDateiLeerUndNichtsAngelegt() {
        EigeneDatenbank db;
        db.Anhaengen("alt", "alt", "dummy.jpg");
        db.Laden();
        QCOMPARE(db.Anzahl, 0);
        QCOMPARE(db.LadeHinweis(), QString());
        QVERIFY(!QFileInfo::exists(datei()));
    }

    // Jede Art von Schaden: was lädt, was die Meldung sagt (und was sie nicht behaupten
    // darf), und die bewahrte Kopie.
    void beschaedigteDatei_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("titel");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("nicht");
        auto zeile = [](const char* name, const char* fixture, const QStringList& titel,
                        const QString& meldung, const QString& nicht = "---") {
            QTest::newRow(name) << fixture << titel << meldung << nicht;
        };
        const QStringList eins{"Eins"}, zwei{"Eins", "Zwei"};
        // Hinter einer unbrauchbaren ersten Zeile wird trotzdem gelesen.
        zeile("keine Zahl", "keine_zahl.dat", eins, "keine gültige Anzahl");
        zeile("negative Zahl", "negativ.dat", eins, "keine gültige Anzahl");
        zeile("Zeile mit der Anzahl fehlt", "ohne_anzahl.dat", eins,
              "Die Zeile mit der Anzahl der Einträge fehlt");
        zeile("UTF-8 mit Markierung", "bom.dat", {"Öl"}, "UTF-8-Markierung");
        zeile("endet vorzeitig", "endet_frueh.dat", zwei, "endet nach 2 von 3 angekündigten");
        zeile("riesige Anzahl, zwei Einträge", "riesige_anzahl.dat", zwei,
              "endet nach 2 von 99999999999999999999 angekündigten", "ersten 100");
        zeile("Feld ohne Schluss", "offenes_feld.dat", eins,
              "In Eintrag 2 fehlt das schließende Anführungszeichen");
        zeile("Anführungszeichen fehlt in Eintrag 2 von 3", "ungeschlossen.dat",
              {"Eins", "Zwei", "Drei"},
              "In Eintrag 2 fehlt ein schließendes Anführungszeichen; das Feld wurde bis zum "
              "Ende seiner Zeile gelesen.",
              "endet");
        zeile("Bytes ohne Text", "fremde_bytes.dat", zwei,
              "Eintrag 2 enthielt Zeichen, die kein Text sind");
        zeile("Feld ohne Anführungszeichen", "ohne_anfuehrung.dat", eins,
              "Eintrag 1 weicht vom Dateiformat ab");
        zeile("Daten hinter dem Ende", "restdaten.dat", eins, "weitere Daten");
        QStringList hundert;
        for (int k = 1; k <= 100; ++k) hundert << QString("T%1").arg(k);
        zeile("mehr als 100", "zu_viele.dat", hundert,
              "kündigt 102 Einträge an, das Programm fasst aber höchstens 100. Geladen wurden "
              "nur die ersten 100, die übrigen bleiben in der aufbewahrten Kopie.");
    }
    void beschaedigteDatei() {
        QFETCH(QString, fixture);
        QFETCH(QStringList, titel);
        QFETCH(QString, meldung);
        QFETCH(QString, nicht);
        const QByteArray original = lies(::fixture("defekt/" + fixture));
        schreib(datei(), original);

        EigeneDatenbank db;
        db.Laden();
        QCOMPARE(::titel(db), titel);
        const QString hinweis = db.LadeHinweis();
        QVERIFY2(hinweis.contains(meldung) && !hinweis.contains(nicht), qPrintable(hinweis));
        QVERIFY2(hinweis.startsWith("Die Datei „" + QDir::toNativeSeparators(datei()) +
                                    "“ ist beschädigt."),
                 qPrintable(hinweis));
        QVERIFY(hinweis.contains("als „Eigene.Dat.defekt“ daneben aufbewahrt"));

        QVERIFY2(db.Speichern(), qPrintable(db.Fehler()));
        QCOMPARE(lies(datei() + ".defekt"), original);
        EigeneDatenbank neu;
        neu.Laden();
        QCOMPARE(neu.LadeHinweis(), QString());
        QCOMPARE(::titel(neu), titel);
    }

    // Stückweise gelesen ergibt jede Datei dasselbe wie am Stück, auch wenn die Stücke Zahlen,
    // Zeilenenden und Felder zerschneiden; die Prüfsumme sieht jedes Byte.
    void stueckweiseWieAmStueck_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("kapazitaet");
        QTest::addColumn<int>("stueck");
        QStringList dateien{"gut.dat", "leer.dat"};
        for (const QString& d : QDir(fixture("defekt")).entryList(QDir::Files)) dateien << "defekt/" + d;
        for (const QString& d : dateien)
            for (int kapazitaet : {2, 100})
                for (int stueck : {1, 2, 7, 64})
                    QTest::addRow("%s, %d, %d", qPrintable(d), kapazitaet, stueck)
                        << d << kapazitaet << stueck;
    }
    void stueckweiseWieAmStueck() {
        QFETCH(QString, fixture);
        QFETCH(int, kapazitaet);
        QFETCH(int, stueck);
        QByteArray inhalt = lies(::fixture(fixture));
        QVERIFY(!inhalt.isEmpty());
        QBuffer quelle(&inhalt);
        QVERIFY(quelle.open(QIODevice::ReadOnly));
        QByteArray gesehen;
        const EigeneDatei::Lesung l = EigeneDatei::Lesen(
            quelle, kapazitaet, [&gesehen](QByteArrayView s) { gesehen += s; }, stueck);
        QVERIFY(l == EigeneDatei::Lesen(inhalt, kapazitaet));
        QCOMPARE(gesehen, inhalt);
    }

    void aeltereKopieBleibt() {
        schreib(datei() + ".defekt", "ältere Kopie");
        const QByteArray kaputt = lies(fixture("defekt/endet_frueh.dat"));
        schreib(datei(), kaputt);
        for (int lauf = 0; lauf < 2; ++lauf) {  // zweimal laden: keine dritte Kopie
            EigeneDatenbank db;
            db.Laden();
            QVERIFY(db.LadeHinweis().contains("„Eigene.Dat.defekt2“"));
            QVERIFY(db.Speichern());
            schreib(datei(), kaputt);
        }
        QCOMPARE(lies(datei() + ".defekt"), QByteArray("ältere Kopie"));
        QCOMPARE(lies(datei() + ".defekt2"), kaputt);
        QVERIFY(!QFileInfo::exists(datei() + ".defekt3"));
    }

    // Lässt sich die beschädigte Datei nicht bewahren, wird sie auch nicht überschrieben.
    void ohneKopieKeinSpeichern() {
        const QByteArray kaputt = lies(fixture("defekt/zu_viele.dat"));
        schreib(datei(), kaputt);
        EigeneDatenbank db;
        db.Laden();
        bool ok = true;
        {
            Dateigrenze grenze(1024);
            ok = db.Speichern();
        }
        QVERIFY(!ok);
        QVERIFY2(db.Fehler().contains("nicht als „" + QDir::toNativeSeparators(datei()) +
                                      ".defekt“ aufbewahren"),
                 qPrintable(db.Fehler()));
        QCOMPARE(lies(datei()), kaputt);
        QVERIFY(db.Speichern());  // ohne Grenze gelingt beides
        QCOMPARE(lies(datei() + ".defekt"), kaputt);
    }

    void unspeicherbareWerteWerdenAbgewiesen_data() {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fremd");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Anführungszeichen") << "Tee"
                                           << "sagte \"ja\""
                                           << "\""
                                           << "\" (U+0022)";
        QTest::newRow("außerhalb von Windows-1252") << "Tee ☺"
                                                    << ""
                                                    << "☺"
                                                    << "☺ (U+263A)";
        QTest::newRow("Steuerzeichen") << "Tee"
                                       << "a\x01"
                                       << "\x01"
                                       << "(U+0001)";
    }
    void unspeicherbareWerteWerdenAbgewiesen() {
        QFETCH(QString, titel);
        QFETCH(QString, text);
        QFETCH(QString, fremd);
        QFETCH(QString, meldung);
        QCOMPARE(EigeneDatenbank::NichtSpeicherbar(titel + text + titel), fremd);
        schreib(datei(), lies(fixture("gut.dat")));
        EigeneDatenbank db;
        db.Laden();
        db.Anhaengen(titel, text, "dummy.jpg");
        QVERIFY(!db.Speichern());
        QVERIFY2(db.Fehler().contains("Eintrag 4") && db.Fehler().contains(meldung) &&
                     db.Fehler().contains("Eigene.Dat“ wurde nicht gespeichert"),
                 qPrintable(db.Fehler()));
        QCOMPARE(lies(datei()), lies(fixture("gut.dat")));
    }

    void scheiterndesSpeichernBehaeltDieAlteDatei_data() {
        QTest::addColumn<bool>("ordnerIstDatei");
        QTest::addColumn<QString>("grund");
        QTest::newRow("Ordner ist eine Datei") << true << "ist kein Ordner";
        QTest::newRow("Datenträger voll") << false << "Datenträger voll";
    }
    void scheiterndesSpeichernBehaeltDieAlteDatei() {
        QFETCH(bool, ordnerIstDatei);
        QFETCH(QString, grund);
        const QByteArray alt = lies(fixture("gut.dat"));
        schreib(datei(), alt);
        EigeneDatenbank db;
        db.Laden();
        db.Texte[1] = QString(200'000, u'x');
        if (ordnerIstDatei) AppPfad = datei() + "/";
        bool ok = true;
        {
            std::optional<Dateigrenze> grenze;
            if (!ordnerIstDatei) grenze.emplace(4096);
            ok = db.Speichern();
        }
        QVERIFY(!ok);
        QVERIFY2(db.Fehler().contains("Eigene.Dat“ konnte nicht gespeichert werden") &&
                     db.Fehler().contains(grund),
                 qPrintable(db.Fehler()));
        AppPfad = tmp_->path() + "/Velmor/";
        QCOMPARE(lies(datei()), alt);
        QCOMPARE(QDir(AppPfad).entryList(QDir::Files),
                 QStringList{"Eigene.Dat"});  // keine halbe Zwischendatei
    }

    void bildUebernehmen_data() {
        QTest::addColumn<QString>("gewaehlt");  // relativ zum Quellordner
        QTest::addColumn<QString>("name");
        QTest::newRow("aus anderem Ordner") << "Kamille.jpg"
                                            << "Kamille.jpg";
        QTest::newRow("Rückstrich als Trenner") << "alt\\Kamille.jpg"
                                                << "Kamille.jpg";
        QTest::newRow("Zeichen, die die Datei nicht fasst") << "A:b\"☺.jpg"
                                                            << "A_b__.jpg";
    }
    void bildUebernehmen() {
        QFETCH(QString, gewaehlt);
        QFETCH(QString, name);
        schreib(EigenePfad + "Kamille.jpg", "ALT");
        const QString quelle = bild(gewaehlt, "NEU");
        EigeneDatenbank db;
        QCOMPARE(db.BildUebernehmen(quelle), name);
        QCOMPARE(db.Fehler(), QString());
        QCOMPARE(lies(EigenePfad + name), QByteArray("NEU"));
        QCOMPARE(lies(quelle), QByteArray("NEU"));
        // Ohne Ordner: aus dem aktuellen Ordner des Prozesses.
        schreib(EigenePfad + name, "ALT");
        QVERIFY(QDir::setCurrent(quellOrdner_));
        QCOMPARE(db.BildUebernehmen(gewaehlt), name);
        QCOMPARE(lies(EigenePfad + name), QByteArray("NEU"));
    }

    void bildWirdNichtKopiert_data() {
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<QString>("name");
        QTest::newRow("dummy.jpg von anderswo") << "anderswo/dummy.jpg"
                                                << "dummy.jpg";
        QTest::newRow("schon im eigenen Ordner") << "Velmor/Eigene/Kamille.jpg"
                                                 << "Kamille.jpg";
    }
    void bildWirdNichtKopiert() {
        QFETCH(QString, gewaehlt);
        QFETCH(QString, name);
        schreib(EigenePfad + "Kamille.jpg", "ALT");
        schreib(quellOrdner_ + "dummy.jpg", "FREMD");
        EigeneDatenbank db;
        QCOMPARE(db.BildUebernehmen(tmp_->path() + "/" + gewaehlt), name);
        QCOMPARE(db.Fehler(), QString());
        QCOMPARE(lies(EigenePfad + "dummy.jpg"), QByteArray("DUMMY"));
        QCOMPARE(lies(EigenePfad + "Kamille.jpg"), QByteArray("ALT"));
    }

    void bildUebernehmenScheitert_data() {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("grund");
        QTest::newRow("Kopie bricht ab") << "voll"
                                         << "Das vorhandene Bild gleichen Namens bleibt erhalten";
        QTest::newRow("Quelle fehlt") << "fehlt"
                                      << "nicht gefunden";
        QTest::newRow("eigener Ordner ist eine Datei") << "ordner"
                                                       << "kein Ordner";
        QTest::newRow("kein Dateiname") << "leer"
                                        << "keinen Dateinamen";
    }
    void bildUebernehmenScheitert() {
        QFETCH(QString, fall);
        QFETCH(QString, grund);
        schreib(EigenePfad + "Kamille.jpg", "ALT");
        QString quelle = bild("Kamille.jpg", QByteArray(300'000, 'n'));
        if (fall == "fehlt") quelle = quellOrdner_ + "Fehlt.jpg";
        if (fall == "leer") quelle = quellOrdner_;
        if (fall == "ordner") EigenePfad = EigenePfad + "Kamille.jpg/";
        EigeneDatenbank db;
        QString ergebnis = "unverändert";
        {
            std::optional<Dateigrenze> grenze;
            if (fall == "voll") grenze.emplace(4096);
            ergebnis = db.BildUebernehmen(quelle);
        }
        QCOMPARE(ergebnis, QString());
        QVERIFY2(db.Fehler().startsWith("Das Bild „" + QDir::toNativeSeparators(quelle) +
                                        "“ konnte nicht in den Ordner") &&
                     db.Fehler().contains(grund),
                 qPrintable(db.Fehler()));
        EigenePfad = AppPfad + "Eigene/";
        QCOMPARE(lies(EigenePfad + "Kamille.jpg"), QByteArray("ALT"));
        QCOMPARE(QDir(EigenePfad).entryList(QDir::Files),
                 (QStringList{"dummy.jpg", "Kamille.jpg"}));
    }

    void aendernUndEntfernen() {
        EigeneDatenbank db;
        db.Anhaengen("A", "a", "a.jpg");
        db.Anhaengen("B", "b", "b.jpg");
        db.Anhaengen("C", "c", "c.jpg");
        schreib(EigenePfad + "b.jpg", "B");
        schreib(EigenePfad + "c.jpg", "C");
        db.Ersetzen(3, "C2", "c2");
        QCOMPARE(db.Bilder[3], "c.jpg");
        db.Entfernen(2);
        QCOMPARE(db.Anzahl, 2);
        QCOMPARE(titel(db), (QStringList{"A", "C2"}));
        QCOMPARE(db.Texte[2], "c2");
        QCOMPARE(db.Bilder[2], "c.jpg");
        QVERIFY(QFileInfo::exists(EigenePfad + "b.jpg"));
        QVERIFY(QFileInfo::exists(EigenePfad + "c.jpg"));
        db.Entfernen(2);
        QCOMPARE(titel(db), QStringList{"A"});
    }

    void allesLoeschenBleibtImEigenenOrdner() {
        schreib(EigenePfad + "geteilt.jpg", "G");
        schreib(EigenePfad + "andere.jpg", "A");
        schreib(AppPfad + "aussen.jpg", "AUSSEN");
        QVERIFY(QDir().mkpath(EigenePfad + "unter"));
        schreib(EigenePfad + "unter/x.jpg", "X");
        EigeneDatenbank db;
        for (const char* b :
             {"geteilt.jpg", "dummy.jpg", "geteilt.jpg", "../aussen.jpg", "unter/x.jpg", "weg.jpg"})
            db.Anhaengen("T", "t", b);
        db.AllesLoeschen();
        QCOMPARE(db.Anzahl, 0);
        QCOMPARE(db.Fehler(), QString());
        QCOMPARE(QDir(EigenePfad).entryList(QDir::Files), (QStringList{"andere.jpg", "dummy.jpg"}));
        QVERIFY(QFileInfo::exists(AppPfad + "aussen.jpg"));
        QVERIFY(QFileInfo::exists(EigenePfad + "unter/x.jpg"));
    }

    void sichererBildname_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sicher");
        QTest::newRow("einfach") << "Kamille.jpg" << true;
        QTest::newRow("zwei Punkte im Namen") << "Tee..jpg" << true;
        QTest::newRow("leer") << "" << false;
        QTest::newRow("Ordner darüber") << ".." << false;
        QTest::newRow("Schrägstrich") << "../aussen.jpg" << false;
        QTest::newRow("Rückstrich") << "..\\aussen.jpg" << false;
        QTest::newRow("absolut") << "/etc/passwd" << false;
        QTest::newRow("Laufwerk") << "C:bild.jpg" << false;
    }
    void sichererBildname() {
        QFETCH(QString, name);
        QFETCH(bool, sicher);
        QCOMPARE(EigeneDatenbank::SichererBildname(name), sicher);
    }

    void dateiVorhanden_data() {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<bool>("vorhanden");
        QTest::newRow("Datei") << "Eigene/dummy.jpg" << true;
        QTest::newRow("versteckt") << "Eigene/.versteckt.jpg" << false;
        QTest::newRow("Ordner") << "Eigene" << false;
        QTest::newRow("fehlt") << "Eigene/fehlt.jpg" << false;
        QTest::newRow("leer") << "" << false;
    }
    void dateiVorhanden() {
        QFETCH(QString, pfad);
        QFETCH(bool, vorhanden);
        schreib(EigenePfad + ".versteckt.jpg", "V");
        QCOMPARE(EigeneDatenbank::DateiVorhanden(pfad.isEmpty() ? pfad : AppPfad + pfad),
                 vorhanden);
    }

    void zeilenumbrueche_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("datei");
        QTest::newRow("LF") << "a\nb"
                            << "a\r\nb";
        QTest::newRow("CR LF bleibt") << "a\r\nb"
                                      << "a\r\nb";
        QTest::newRow("einzelnes CR") << "a\rb\n"
                                      << "a\r\nb\r\n";
    }
    void zeilenumbrueche() {
        QFETCH(QString, eingabe);
        QFETCH(QString, datei);
        QCOMPARE(EigeneDatenbank::DateiText(eingabe), datei);
        QVERIFY(!EigeneDatenbank::AnzeigeText(datei).contains(u'\r'));
    }
};

QTEST_MAIN(TestEigeneDatenbank)
#include "test_eigenedatenbank.moc"

