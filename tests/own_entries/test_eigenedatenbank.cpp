/*
 * Tests the store of the user's own entries (EigeneDatenbank) and its file reader
 * (EigeneDatei::Lesen) against files on disk. init gives each slot a fresh temporary tree and
 * points the globals AppPfad and EigenePfad into it. A typical test writes the data file, often
 * copied from a test data file, then calls Laden and checks Anzahl, Titel, Texte, Bilder and the
 * hint texts. It then calls Speichern and checks the bytes left on disk, together with side files
 * such as .defekt, .konflikt and .lock. Failure cases cap the file size with Dateigrenze, or put a
 * regular file, a link or a FIFO where the code expects something else.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <QtTest>
#include <csignal>
#include <memory>
#include <optional>

#include "Testbasis.h"
#include "content/Werte.h"
#include "own_entries/EigeneDatei.h"
#include "own_entries/EigeneDatenbank.h"

namespace {

// Joins the test data directory, fixed at build time as VELMOR_TESTDATEN, with a name that may
// carry a subfolder such as "defekt/".
QString fixture(const QString& name) {
    return QStringLiteral(VELMOR_TESTDATEN "/eigene/") + name;
}

// Reads a whole file, or returns an empty array when it cannot be opened. A missing file and an
// empty file therefore read the same, and comparisons against expected bytes fail instead of
// aborting.
QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening with WriteOnly truncates any existing file. A failed QVERIFY here only returns from this
// helper: the failure is recorded, but the calling test keeps running.
void schreib(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

// Entries are stored at indices 1 to Anzahl, so index 0 is never read. With Anzahl 0 the list is
// empty.
QStringList titel(const EigeneDatenbank& db) {
    QStringList t;
    for (int k = 1; k <= db.Anzahl; ++k) t << db.Titel[k];
    return t;
}

// Begrenzt die Größe geschriebener Dateien, so dass Schreiben auch als root scheitert
// (wie bei vollem Datenträger).
struct Dateigrenze {
    // Holds the limits in force before construction, so the destructor can put them back.
    rlimit alt{};
    explicit Dateigrenze(rlim_t bytes) {
        // With SIGXFSZ ignored, a write beyond the limit fails with an error and does not end the
        // test process.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &alt);
        rlimit neu = alt;
        // Only the soft limit is lowered. The hard limit stays, so the destructor is allowed to
        // raise the soft limit again.
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    // Tests put the object in its own block, so the limit is lifted before the assertions and the
    // later writes that need full size.
    ~Dateigrenze() { setrlimit(RLIMIT_FSIZE, &alt); }
};

}  // namespace

// Each slot works inside tmp_, which init creates and cleanup deletes. The globals AppPfad and
// EigenePfad are redirected into it before every slot.
class TestEigeneDatenbank : public Testbasis {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;
    // A folder outside EigenePfad, so an import from it has to copy the file into the own folder.
    QString quellOrdner_;  // Bilder "von anderswo"

    // Built from the current AppPfad, so a test that changes AppPfad also changes this path until
    // it sets AppPfad back.
    QString datei() const { return AppPfad + "Eigene.Dat"; }
    // Writes an image into the source folder and returns its full path. On this platform a
    // backslash in the name stays part of the file name.
    QString bild(const QString& name, const QByteArray& inhalt) {
        const QString pfad = quellOrdner_ + name;
        schreib(pfad, inhalt);
        return pfad;
    }

  private slots:
    // Globals are reset before the new paths are set. dummy.jpg with the bytes "DUMMY" is the
    // standard image, and the image tests check later that it is never overwritten.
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
    // The working directory is moved out first, because bildUebernehmen makes the source folder
    // inside tmp_ the current directory before tmp_ is deleted.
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
    // An intact file that is loaded and saved without changes must come back byte for byte. The
    // load gives no hint, and no .defekt copy appears.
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

    // Line breaks inside a quoted field stay as CR LF, characters beyond ASCII come back as the
    // same text, and a field with nothing between its quotes gives an empty string.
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

    // The expected bytes show the layout: a count line with a leading space, then each field in
    // double quotes, every line ending in CR LF. The Windows-1252 row expects single bytes for the
    // characters outside ASCII.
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
    // The condition i + 2 < size takes only complete triples, so an empty list appends nothing.
    // The saved bytes must match exactly, and a second store loaded from them must hold the same
    // fields.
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

    // A two-digit count line, " 12", must be read in full. Entries keep the order of the file, so
    // T1 lands at index 1 and T12 at index 12.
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

    // The entry appended before Laden must be gone afterwards. A missing file gives an empty
    // store, no hint, and no newly created file.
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
        // The column nicht holds text the hint must not contain. The default "---" is expected to
        // appear in none of the hints.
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
        // The count exceeds the range of a 64-bit integer. The message must still quote it digit
        // for digit, and it must not speak of "the first 100", because only two entries exist.
        zeile("riesige Anzahl, zwei Einträge", "riesige_anzahl.dat", zwei,
              "endet nach 2 von 99999999999999999999 angekündigten", "ersten 100");
        zeile("Feld ohne Schluss", "offenes_feld.dat", eins,
              "In Eintrag 2 fehlt das schließende Anführungszeichen");
        // With the field read to the end of its line, entry 3 still loads, so the message must not
        // say that the file ends early.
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
        // Ein Eintrag, der nicht geladen wurde, wurde auch nicht "so weit wie möglich gelesen".
        zeile("abweichend, dann zu Ende", "abweichend_und_kurz.dat", eins,
              "Eintrag 1 weicht vom Dateiformat ab", "Einträge 1 und 2");
        // zu_viele.dat announces 102 entries. Only T1 to T100 are expected, and the message names
        // both numbers.
        QStringList hundert;
        for (int k = 1; k <= 100; ++k) hundert << QString("T%1").arg(k);
        zeile("mehr als 100", "zu_viele.dat", hundert,
              "kündigt 102 Einträge an, das Programm fasst aber höchstens 100. Geladen wurden "
              "nur die ersten 100, die übrigen bleiben in der aufbewahrten Kopie.");
    }
    // Every damaged file must load as far as the test expects, and its hint must start with the
    // native path and name the .defekt copy. After Speichern that copy holds the original bytes,
    // and reloading the newly written file gives no hint and the same titles.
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
        for (const QString& d : QDir(fixture("defekt")).entryList(QDir::Files))
            dateien << "defekt/" + d;
        for (const QString& d : dateien)
            for (int kapazitaet : {2, 100})
                for (int stueck : {1, 2, 7, 64})
                    QTest::addRow("%s, %d, %d", qPrintable(d), kapazitaet, stueck)
                        << d << kapazitaet << stueck;
    }
    // The callback collects each chunk it is handed. Joined together, the chunks must equal the
    // input, and the result of reading chunk by chunk must equal the result of reading the whole
    // buffer at once. A file with no bytes would prove nothing, so it fails at once.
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

    // An existing .defekt file is never overwritten, so the copy goes to .defekt2. The second run
    // meets the same damaged bytes again and reuses .defekt2; no .defekt3 is created. Speichern
    // replaces the data file, so the loop writes the damaged bytes back before the next run.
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
        // Under the 1024-byte limit the copy cannot be written, so Speichern must fail and leave
        // the data file as it was. After the limit is lifted, the same store saves and creates the
        // copy, so the failed attempt left nothing that blocks a retry.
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

    // fremd is the character that NichtSpeicherbar must report. meldung is how the error names it,
    // with its code point.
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
        // The quote appears twice in the input, but the expected result holds it once.
        QCOMPARE(EigeneDatenbank::NichtSpeicherbar(titel + text + titel), fremd);
        schreib(datei(), lies(fixture("gut.dat")));
        EigeneDatenbank db;
        db.Laden();
        // Appended after the three loaded entries, this becomes entry 4, the number the error must
        // name. The refused save must leave the file exactly as it was.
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
    // Speichern is made to fail in one of two ways: AppPfad is set below a regular file, or a
    // 4096-byte cap is set. AppPfad is then restored so the old file can be checked. Apart from
    // the lock of the open store, only Eigene.Dat may remain.
    void scheiterndesSpeichernBehaeltDieAlteDatei() {
        QFETCH(bool, ordnerIstDatei);
        QFETCH(QString, grund);
        const QByteArray alt = lies(fixture("gut.dat"));
        schreib(datei(), alt);
        EigeneDatenbank db;
        db.Laden();
        // 200,000 characters make the new file far larger than the 4096-byte cap, so the write
        // must hit the limit.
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
        QStringList dateien = QDir(AppPfad).entryList(QDir::Files);
        dateien.removeOne("Eigene.Dat.lock");          // die Sperre des offenen Speichers
        QCOMPARE(dateien, QStringList{"Eigene.Dat"});  // keine halbe Zwischendatei
    }

    // gewaehlt is relative to the source folder, and name is the file name expected in the own
    // folder. A backslash counts as a separator, so only the last part is used. In "A:b\"☺.jpg"
    // the colon, the quote and ☺ each become one underscore, which gives "A_b__.jpg".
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
    // An existing image of the same name ("ALT") is replaced, and the source stays as it was. The
    // second call passes only the relative name and relies on the current directory of the process
    // to find the file.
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
        // Wie "DUMMY.JPG" unter Windows: ein zweiter Name derselben Datei (hier ein harter
        // Verweis) ersetzt das Standardbild nie.
        QTest::newRow("anderer Name für dummy.jpg") << "anderswo/Standard.jpg"
                                                    << "dummy.jpg";
    }
    // A hard link makes EigenePfad/Standard.jpg a second name for dummy.jpg. Importing
    // anderswo/Standard.jpg must therefore return "dummy.jpg" and copy nothing. In every row,
    // dummy.jpg keeps "DUMMY" and Kamille.jpg keeps "ALT", so an image already in the own folder
    // is returned by name without a copy.
    void bildWirdNichtKopiert() {
        QFETCH(QString, gewaehlt);
        QFETCH(QString, name);
        schreib(EigenePfad + "Kamille.jpg", "ALT");
        schreib(quellOrdner_ + "dummy.jpg", "FREMD");
        schreib(quellOrdner_ + "Standard.jpg", "FREMD");
        QCOMPARE(::link(QFile::encodeName(EigenePfad + "dummy.jpg").constData(),
                        QFile::encodeName(EigenePfad + "Standard.jpg").constData()),
                 0);
        EigeneDatenbank db;
        QCOMPARE(db.BildUebernehmen(tmp_->path() + "/" + gewaehlt), name);
        QCOMPARE(db.Fehler(), QString());
        QCOMPARE(lies(EigenePfad + "dummy.jpg"), QByteArray("DUMMY"));
        QCOMPARE(lies(EigenePfad + "Kamille.jpg"), QByteArray("ALT"));
    }

    // fall chooses how the import fails, and grund is text the error must contain.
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
        QTest::newRow("benannte Pipe") << "pipe"
                                       << "nicht gefunden";
    }
    // The 300,000-byte source cannot fit under the 4096-byte cap. ergebnis starts as a non-empty
    // string, so the empty result proves that the call returned. Afterwards the own folder must
    // hold only dummy.jpg and Kamille.jpg with "ALT", so no partial or temporary copy is left. A
    // FIFO given as the source is reported as not found, like a missing file.
    void bildUebernehmenScheitert() {
        QFETCH(QString, fall);
        QFETCH(QString, grund);
        schreib(EigenePfad + "Kamille.jpg", "ALT");
        QString quelle = bild("Kamille.jpg", QByteArray(300'000, 'n'));
        if (fall == "fehlt") quelle = quellOrdner_ + "Fehlt.jpg";
        if (fall == "leer") quelle = quellOrdner_;
        if (fall == "ordner") EigenePfad = EigenePfad + "Kamille.jpg/";
        if (fall == "pipe") {
            quelle = quellOrdner_ + "Pipe.jpg";
            QCOMPARE(::mkfifo(QFile::encodeName(quelle).constData(), 0600), 0);
        }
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

    // Eine Verknüpfung im eigenen Ordner wird selbst ersetzt; ihr Ziel bleibt, wie es ist.
    void bildUeberVerknuepfung_data() {
        QTest::addColumn<bool>("zielDa");
        QTest::newRow("auf ein Bild außerhalb") << true;
        QTest::newRow("verwaist") << false;
    }
    // The link at Kamille.jpg is replaced by a regular file holding "NEU", whether or not its
    // target exists. The target outside keeps its bytes. The listing includes hidden files, so no
    // hidden temporary file may be left either.
    void bildUeberVerknuepfung() {
        QFETCH(bool, zielDa);
        const QString aussen = AppPfad + "aussen.jpg";
        if (zielDa) schreib(aussen, "AUSSEN");
        QVERIFY(QFile::link(aussen, EigenePfad + "Kamille.jpg"));
        EigeneDatenbank db;
        QCOMPARE(db.BildUebernehmen(bild("Kamille.jpg", "NEU")), QString("Kamille.jpg"));
        QCOMPARE(db.Fehler(), QString());
        QVERIFY(!QFileInfo(EigenePfad + "Kamille.jpg").isSymLink());
        QCOMPARE(lies(EigenePfad + "Kamille.jpg"), QByteArray("NEU"));
        QCOMPARE(QFileInfo::exists(aussen), zielDa);
        if (zielDa) QCOMPARE(lies(aussen), QByteArray("AUSSEN"));
        QCOMPARE(QDir(EigenePfad).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"dummy.jpg", "Kamille.jpg"}));
    }

    // Eine Verknüpfung an der Stelle der Datendatei wird gelesen, aber nie durchschrieben:
    // Speichern ersetzt die Verknüpfung selbst, ihr Ziel draußen bleibt Byte für Byte, wie es
    // war, und der Hinweis sagt das. Eine fremde Datei dort ist außerdem als Kopie bewahrt.
    void datendateiAlsVerknuepfung_data() {
        // draussen holds the bytes of the link target, and geladen the number of entries expected
        // from it. The foreign bytes load nothing and must also be kept as .defekt.
        QTest::addColumn<QByteArray>("draussen");
        QTest::addColumn<int>("geladen");
        QTest::newRow("abgeglichene Eigene.Dat") << lies(fixture("gut.dat")) << 3;
        QTest::newRow("fremde Datei") << QByteArray("root:x:0:0:root:/root:/bin/bash\n") << 0;
    }
    // After saving, the target outside is unchanged and alone in its folder. Eigene.Dat is then a
    // regular file whose count line is one higher than before, for example " 4" after three
    // entries were loaded. The hint mentions the link.
    void datendateiAlsVerknuepfung() {
        QFETCH(QByteArray, draussen);
        QFETCH(int, geladen);
        const QString ziel = tmp_->path() + "/draussen/Eigene.Dat";
        QVERIFY(QDir().mkpath(tmp_->path() + "/draussen"));
        schreib(ziel, draussen);
        QVERIFY(QFile::link(ziel, datei()));
        EigeneDatenbank db;
        db.Laden();
        QCOMPARE(db.Anzahl, geladen);
        db.Anhaengen("Neu", "Text", "dummy.jpg");
        QVERIFY2(db.Speichern(), qPrintable(db.Fehler()));
        QCOMPARE(lies(ziel), draussen);
        QCOMPARE(QDir(tmp_->path() + "/draussen").entryList(QDir::Files | QDir::Hidden),
                 QStringList{"Eigene.Dat"});
        QVERIFY(!QFileInfo(datei()).isSymLink());
        QVERIFY(lies(datei()).startsWith(QByteArray(" ") + QByteArray::number(geladen + 1)));
        QVERIFY2(db.Hinweis().contains("Verknüpfung"), qPrintable(db.Hinweis()));
        if (geladen == 0) QCOMPARE(lies(datei() + ".defekt"), draussen);
    }

    // Zwei Velmor im selben Programmordner: nur eins darf die Datei ändern.
    void sperre_data() {
        QTest::addColumn<QString>("anderer");
        QTest::addColumn<bool>("nurLesen");
        QTest::newRow("ein anderer Speicher hat sie offen") << "offen" << true;
        QTest::newRow("der andere ist wieder zu") << "zu" << false;
        QTest::newRow("sein Programm ist beendet") << "beendet" << false;
    }
    // In "offen" the first store still holds the lock, so the second store loads read-only: its
    // save fails, the file is unchanged, and the first store can still save. In "zu" the first
    // store is destroyed before the second one loads. In "beendet" a child process leaves a stale
    // lock file behind, and the second store must still be allowed to write.
    void sperre() {
        QFETCH(QString, anderer);
        QFETCH(bool, nurLesen);
        const QByteArray gut = lies(fixture("gut.dat"));
        schreib(datei(), gut);
        auto erster = std::make_unique<EigeneDatenbank>();
        if (anderer == "beendet") {
            // Ein Prozess, der die Sperre hält und ohne Aufräumen endet (wie nach kill -9).
            const pid_t kind = ::fork();
            // The child leaves through _exit, so no destructor runs and the lock file stays.
            // tryLock(0) does not wait, and the exit status reports whether the lock was taken.
            if (kind == 0) {
                QLockFile l(datei() + ".lock");
                ::_exit(l.tryLock(0) ? 0 : 1);
            }
            int status = -1;
            QCOMPARE(::waitpid(kind, &status, 0), kind);
            QCOMPARE(status, 0);
            QVERIFY(QFileInfo::exists(datei() + ".lock"));
        } else {
            erster->Laden();
            QVERIFY(!erster->NurLesen());
        }
        // Destroying the first store releases its lock. In "beendet" that store never loaded, so
        // it holds no lock.
        if (anderer != "offen") erster.reset();

        EigeneDatenbank db;
        db.Laden();
        QCOMPARE(db.NurLesen(), nurLesen);
        QCOMPARE(titel(db), (QStringList{"Kamillentee", "Salbei, frisch", "Leerer Text"}));
        db.Anhaengen("Neu", "neu", "dummy.jpg");
        QCOMPARE(db.Speichern(), !nurLesen);
        QCOMPARE(lies(datei()) == gut, nurLesen);
        if (nurLesen) {
            QVERIFY2(db.SperrHinweis().contains("in einem anderen Velmor geöffnet"),
                     qPrintable(db.SperrHinweis()));
            QVERIFY2(db.Fehler().contains("nur zum Lesen"), qPrintable(db.Fehler()));
            QVERIFY(erster->Speichern());
        }
    }

    // Ändert ein anderes Programm die Datei hinter dem Rücken des Speichers, bleibt seine
    // Fassung stehen und die eigene kommt daneben.
    void fremdeAenderung_data() {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<bool>("konflikt");
        QTest::newRow("geändert") << "geändert" << true;
        QTest::newRow("angelegt") << "angelegt" << true;
        QTest::newRow("gelöscht") << "gelöscht" << false;
        QTest::newRow("gleich neu geschrieben") << "gleich" << false;
        QTest::newRow("nach eigenem Speichern") << "selbst" << false;
    }
    // A file changed or newly created after Laden keeps the other program's bytes, and the store's
    // own version goes to .konflikt. A deleted file, a file rewritten with the same bytes, or a
    // file last written by this store is simply overwritten. Each case saves twice: the second
    // save gives the same result and creates no .konflikt2.
    void fremdeAenderung() {
        QFETCH(QString, fall);
        QFETCH(bool, konflikt);
        const QByteArray gut = lies(fixture("gut.dat"));
        if (fall != "angelegt") schreib(datei(), gut);
        EigeneDatenbank db;
        db.Laden();
        db.Anhaengen("Neu", "neu", "dummy.jpg");
        // In "geändert" the other program writes an empty store, " 0\r\n". In all other cases it
        // writes the same bytes as gut.dat.
        const QByteArray fremd = fall == "geändert" ? QByteArray(" 0\r\n") : gut;
        if (fall == "gelöscht") QVERIFY(QFile::remove(datei()));
        if (fall == "selbst") QVERIFY(db.Speichern());
        if (fall == "geändert" || fall == "angelegt" || fall == "gleich") schreib(datei(), fremd);

        for (int mal = 0; mal < 2; ++mal) {  // ein zweites Speichern legt keine zweite Kopie an
            QVERIFY2(db.Speichern(), qPrintable(db.Fehler()));
            if (konflikt) {
                QCOMPARE(lies(datei()), fremd);
                QVERIFY2(db.Hinweis().contains("von einem anderen Programm geändert") &&
                             db.Hinweis().contains("als „Eigene.Dat.konflikt“ gespeichert"),
                         qPrintable(db.Hinweis()));
                QVERIFY(lies(datei() + ".konflikt").contains("\"Neu\""));
            } else {
                QCOMPARE(db.Hinweis(), QString());
                QVERIFY(lies(datei()).contains("\"Neu\""));
            }
        }
        QCOMPARE(QFileInfo::exists(datei() + ".konflikt"), konflikt);
        QVERIFY(!QFileInfo::exists(datei() + ".konflikt2"));
    }

    // Reste eines abgebrochenen Speicherns verschwinden beim nächsten Laden; Namen, die ein
    // Mensch vergibt, und die eigenen Kopien bleiben, ebenso alles, solange ein anderes
    // Velmor die Einträge offen hat.
    void reste_data() {
        // The rows fix which names next to Eigene.Dat count as leftovers. Only the names ending in
        // AbCdEf and x4Kq9T are removed, and only while no other store holds the data open. The
        // .defekt and .konflikt copies and the other names stay.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("anderesVelmor");
        QTest::addColumn<bool>("bleibt");
        QTest::newRow("Zwischendatei") << "Eigene.Dat.AbCdEf" << false << false;
        QTest::newRow("Zwischendatei mit Ziffern") << "Eigene.Dat.x4Kq9T" << false << false;
        QTest::newRow("Zwischendatei, anderes Velmor offen") << "Eigene.Dat.AbCdEf" << true << true;
        QTest::newRow("bewahrte Kopie") << "Eigene.Dat.defekt" << false << true;
        QTest::newRow("Konfliktkopie") << "Eigene.Dat.konflikt" << false << true;
        QTest::newRow("Sicherung des Benutzers") << "Eigene.Dat.backup" << false << true;
        QTest::newRow("Sicherung, groß") << "Eigene.Dat.BACKUP" << false << true;
        QTest::newRow("Sicherung mit Ziffer") << "Eigene.Dat.Kopie1" << false << true;
        QTest::newRow("Datum") << "Eigene.Dat.240131" << false << true;
        QTest::newRow("fünf Zeichen") << "Eigene.Dat.AbCdE" << false << true;
        QTest::newRow("andere Datei") << "Andere.Dat.AbCdEf" << false << true;
    }
    void reste() {
        QFETCH(QString, name);
        QFETCH(bool, anderesVelmor);
        QFETCH(bool, bleibt);
        schreib(datei(), lies(fixture("gut.dat")));
        // Loaded first, this store holds the lock while the second store loads.
        std::optional<EigeneDatenbank> anderes;  // speichert vielleicht gerade
        if (anderesVelmor) anderes.emplace().Laden();
        // Every leftover gets the start of a cut-off file. The data file itself stays intact, so
        // Laden must still find three entries.
        schreib(AppPfad + name, " 3\r\n\"halb");
        EigeneDatenbank db;
        db.Laden();
        QCOMPARE(db.Anzahl, 3);
        QCOMPARE(QFileInfo::exists(AppPfad + name), bleibt);
    }

    // Eine Datei, die sich nur nicht lesen ließ, heißt in den Meldungen nicht beschädigt.
    void unlesbareDatei() {
        // /proc/self/mem ist eine gewöhnliche Datei, deren Anfang jedes Lesen mit EIO abweist.
        QVERIFY(QFile::link("/proc/self/mem", datei()));
        // Nothing loads, and both the hint and the save error must report the file as unreadable,
        // never as damaged. Speichern is refused, and the link stays in place.
        EigeneDatenbank db;
        db.Laden();
        QCOMPARE(db.Anzahl, 0);
        QVERIFY2(db.LadeHinweis().contains("lässt sich nicht lesen") &&
                     !db.LadeHinweis().contains("beschädigt"),
                 qPrintable(db.LadeHinweis()));
        QVERIFY(!db.Speichern());
        QVERIFY2(db.Fehler().contains("ließ sich beim Öffnen nicht lesen") &&
                     !db.Fehler().contains("beschädigt"),
                 qPrintable(db.Fehler()));
        QVERIFY(QFileInfo(datei()).isSymLink());
    }

    // Bildnamen wie das Dateisystem: unter Windows sind "DUMMY.JPG" und "dummy.jpg." das
    // Standardbild selbst.
    void bildnamenVergleich_data() {
        // windows chooses the Windows rules. There, case is ignored (umlauts included) and
        // trailing dots and spaces are ignored, but a leading space and a different extension
        // still make a different name.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("windows");
        QTest::addColumn<bool>("gleich");
        QTest::newRow("gleich") << "dummy.jpg"
                                << "dummy.jpg" << false << true;
        QTest::newRow("groß, Windows") << "dummy.jpg"
                                       << "DUMMY.JPG" << true << true;
        QTest::newRow("groß, sonst") << "dummy.jpg"
                                     << "DUMMY.JPG" << false << false;
        QTest::newRow("Punkt am Ende, Windows") << "dummy.jpg"
                                                << "dummy.jpg." << true << true;
        QTest::newRow("Punkt am Ende, sonst") << "dummy.jpg"
                                              << "dummy.jpg." << false << false;
        QTest::newRow("Punkte und Leerzeichen, Windows") << "Dummy.Jpg"
                                                         << "dummy.jpg . ." << true << true;
        QTest::newRow("Umlaut, Windows") << "Öl.jpg"
                                         << "öL.JPG" << true << true;
        QTest::newRow("anderer Name, Windows") << "dummy.jpg"
                                               << "dummy.jpeg" << true << false;
        QTest::newRow("Leerzeichen vorn, Windows") << "dummy.jpg"
                                                   << " dummy.jpg" << true << false;
    }
    void bildnamenVergleich() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, windows);
        QFETCH(bool, gleich);
        // The comparison must give the same answer in both argument orders.
        QCOMPARE(EigeneDatenbank::GleicherBildname(a, b, windows), gleich);
        QCOMPARE(EigeneDatenbank::GleicherBildname(b, a, windows), gleich);
    }

    // Ersetzen changes title and text but keeps the image name. Entfernen(2) moves entry 3 down to
    // index 2 and lowers Anzahl to 2. The image files of changed or removed entries stay on disk.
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

    // Among the referenced names, only the plain ones in the own folder that are not dummy.jpg are
    // deleted. geteilt.jpg, named twice, causes no error, and neither does the missing weg.jpg.
    // The relative path and the path into the subfolder leave their files alone, and the
    // unreferenced andere.jpg stays.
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

    // sicher is the expected answer without Windows rules, and unterWindows the answer with them.
    // Three dots, two dots with a space, and device names are accepted only without Windows rules,
    // while a device name inside a longer word is accepted under both.
    void sichererBildname_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sicher");
        QTest::addColumn<bool>("unterWindows");
        QTest::newRow("einfach") << "Kamille.jpg" << true << true;
        QTest::newRow("zwei Punkte im Namen") << "Tee..jpg" << true << true;
        QTest::newRow("leer") << "" << false << false;
        QTest::newRow("Ordner darüber") << ".." << false << false;
        QTest::newRow("Schrägstrich") << "../aussen.jpg" << false << false;
        QTest::newRow("Rückstrich") << "..\\aussen.jpg" << false << false;
        QTest::newRow("absolut") << "/etc/passwd" << false << false;
        QTest::newRow("Laufwerk") << "C:bild.jpg" << false << false;
        // Windows liest "..." als den Ordner selbst, ".. " als den darüber, "nul" als Gerät.
        QTest::newRow("drei Punkte") << "..." << true << false;
        QTest::newRow("zwei Punkte, Leerzeichen") << ".. " << true << false;
        QTest::newRow("Gerätename") << "NUL.jpg" << true << false;
        QTest::newRow("Gerätename klein") << "com1" << true << false;
        QTest::newRow("Punkt am Ende") << "Kamille.jpg." << true << true;
        QTest::newRow("Gerätename als Teil") << "Nulltarif.jpg" << true << true;
    }
    void sichererBildname() {
        QFETCH(QString, name);
        QFETCH(bool, sicher);
        QFETCH(bool, unterWindows);
        QCOMPARE(EigeneDatenbank::SichererBildname(name, false), sicher);
        QCOMPARE(EigeneDatenbank::SichererBildname(name, true), unterWindows);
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
    // True only for a visible regular file: hidden files, folders, missing paths and an empty path
    // all give false. An empty path is passed as it is and is not joined with AppPfad.
    void dateiVorhanden() {
        QFETCH(QString, pfad);
        QFETCH(bool, vorhanden);
        schreib(EigenePfad + ".versteckt.jpg", "V");
        QCOMPARE(EigeneDatenbank::DateiVorhanden(pfad.isEmpty() ? pfad : AppPfad + pfad),
                 vorhanden);
    }

    // A lone LF and a lone CR both become CR LF, and an existing CR LF is kept, so "a\rb\n" gives
    // "a\r\nb\r\n".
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
        // Text converted back for display must contain no CR.
        QVERIFY(!EigeneDatenbank::AnzeigeText(datei).contains(u'\r'));
    }
};

// The class is declared in this .cpp with Q_OBJECT, so the generated moc file must be included
// here. QTEST_MAIN creates the application and runs every private slot.
QTEST_MAIN(TestEigeneDatenbank)
#include "test_eigenedatenbank.moc"
