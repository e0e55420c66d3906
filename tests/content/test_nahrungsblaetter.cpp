// Die Nahrungsblätter: Kopfzeile, Blocksatz und Länge jedes Blatts; jedes Blatt spricht von
// allen Beschwerden, die es nennen, bei ernsten mit Hinweis auf den Arzt. Dazu die Punkte der
// weiteren Nahrungsmittel.
#include <QtTest>

#include "Blocksatz.h"
#include "Testbasis.h"
#include "content/Kodierung.h"
#include "content/Lader.h"
#include "content/Tabellen.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Stichwörter, an denen man im Blatt die Beschwerde erkennt; eines genügt.
const QHash<QString, QStringList>& stichwoerter() {
    static const QHash<QString, QStringList> t = {
        {"Appetitlosigkeit", {"appetit"}},
        {"Arterienverkalkung", {"arterienverkalk", "arterioskler", "gefäßverkalk"}},
        {"Augenprobleme", {"augenproblem", "augenleiden"}},
        {"Blasenbeschwerden", {"blasenbeschwerd", "blasenentz", "harnweg"}},
        {"Blutarmut", {"blutarmut", "anämie"}},
        {"Bluthochdruck", {"bluthochdruck", "hoher blutdruck", "hohem blutdruck"}},
        {"Bronchitis", {"bronchitis"}},
        {"Depression", {"depressi"}},
        {"Diabetes", {"diabetes"}},
        {"Durchfall", {"durchfall"}},
        {"Erkältung", {"erkältung"}},
        {"Fieber", {"fieber"}},
        {"Gallebeschwerden", {"gallebeschwerd", "gallenbeschwerd", "gallenleiden"}},
        {"Gicht", {"gicht"}},
        {"Hautunreinheiten", {"hautunrein", "unreine haut", "pickel", "akne"}},
        {"Hämorrhoiden", {"hämorrhoid"}},
        {"Herzschwäche", {"herzschwäche", "herzinsuffizienz"}},
        {"Husten", {"husten"}},
        {"Immunschwäche", {"immunschwäch", "abwehrschwäch", "immunsystem", "abwehrkräfte"}},
        {"Infektion", {"infekt"}},
        {"Knochenerweichung", {"knochenerweich", "osteomalazie", "osteoporose"}},
        {"Konzentrationsschwäche", {"konzentration"}},
        {"Krampfadern", {"krampfader"}},
        {"Kreislaufstörung", {"kreislaufstör", "kreislaufbeschw", "kreislaufschwäch"}},
        {"Leberbeschwerden", {"leberbeschwerd", "leberleiden", "lebererkrank"}},
        {"Leistungsabfall", {"leistungsabfall", "leistungsfähig"}},
        {"Nervenschwäche", {"nervenschwäche", "nervös"}},
        {"Nierenbeschwerden", {"nierenbeschwerd", "nierenleiden", "nierenerkrank"}},
        {"Magen-Darmbeschwerden", {"magen-darm"}},
        {"Magenübersäuerung", {"übersäuer", "sodbrennen", "magensäure"}},
        {"Müdigkeit", {"müdigkeit", "müde"}},
        {"Muskelschmerzen", {"muskelschmerz"}},
        {"Rekonvaleszenz", {"rekonvaleszenz", "genesung"}},
        {"Rheuma", {"rheuma"}},
        {"Schlaflosigkeit", {"schlaflos", "einschlaf", "durchschlaf", "schlafstörung"}},
        {"Stoffwechselfehler", {"stoffwechselfehler", "stoffwechselstör", "stoffwechselkrank"}},
        {"Verdauungsstörung", {"verdauungsstör", "verdauungsbeschw", "verdauungsschwäch"}},
        {"Verstopfung", {"verstopfung"}},
        {"Wunden", {"wunde"}},
    };
    return t;
}

// Ernste Beschwerden behandelt der Arzt; Nahrung kann höchstens unterstützen.
const QStringList ernst = {
    "Arterienverkalkung", "Bluthochdruck",     "Herzschwäche",    "Diabetes",
    "Depression",         "Infektion",         "Fieber",          "Blutarmut",
    "Knochenerweichung",  "Nierenbeschwerden", "Leberbeschwerden"};

bool nenntEines(const QString& text, const QStringList& woerter) {
    return std::any_of(woerter.begin(), woerter.end(),
                       [&](const QString& w) { return text.contains(w); });
}

QString gross(const QString& s) {
    QString r;
    for (QChar c : s) r += c == u'ß' ? c : c.toUpper();
    return r;
}

// Zeilen von bis bis (je einschließlich) im Blatt des Nahrungsmittels k.
QStringList zeilen(int k, int von, int bis) {
    QStringList r;
    for (int j = von; j <= bis; ++j) r.append(NahrungsText(SatzZelle(k, j, 45)));
    return r;
}

QString ort(int k, int zeile) {
    return u"%1, Zeile %2: „%3“"_s.arg(NahrungsNamen(k))
        .arg(zeile)
        .arg(NahrungsText(SatzZelle(k, zeile, 45)).trimmed());
}

}  // namespace

class TestNahrungsblaetter : public Testbasis {
    Q_OBJECT
  private slots:
    void initTestCase() { AlleLaden(); }

    // Die Prüfung selbst an kleinen Beispielen der Breite 10.
    void blocksatzPruefung_data() {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<bool>("koepfe");
        QTest::addColumn<int>("bruch");
        QTest::newRow("Absatz, letzte Zeile kurz")
            << QStringList{u"eins  zwei"_s, u"drei"_s, u""_s, u"vier"_s, u""_s} << false << -1;
        QTest::newRow("aufgefüllt") << QStringList{u"eins  zwei"_s, u"drei      "_s} << false << -1;
        QTest::newRow("kurze Zeile mitten im Absatz")
            << QStringList{u"eins zwei"_s, u"drei"_s} << false << 0;
        QTest::newRow("Leerzeichen vor der Füllung")
            << QStringList{u"eins zwei "_s, u"drei"_s} << false << 0;
        QTest::newRow("Zwischenüberschrift")
            << QStringList{u"Kopf:"_s, u"eins  zwei"_s, u"drei"_s} << true << -1;
        QTest::newRow("Zwischenüberschrift nicht erlaubt")
            << QStringList{u"Kopf:"_s, u"eins  zwei"_s} << false << 0;
        QTest::newRow("Doppelpunkt mitten im Absatz")
            << QStringList{u"eins  zwei"_s, u"drei:"_s, u"vier"_s} << true << 1;
        QTest::newRow("zwei Leerzeilen")
            << QStringList{u"eins"_s, u""_s, u""_s, u"zwei"_s} << false << 2;
        QTest::newRow("führendes Leerzeichen") << QStringList{u" eins zwei"_s} << false << 0;
        QTest::newRow("zu lang") << QStringList{u"eins  zwei!"_s} << false << 0;
    }
    void blocksatzPruefung() {
        QFETCH(QStringList, zeilen);
        QFETCH(bool, koepfe);
        QTEST(blocksatz::bruch(zeilen, 10, koepfe), "bruch");
    }

    void fliesstext_data() {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("text");
        QTest::newRow("Silbentrennung")
            << QStringList{u"bei  Verdauungs-"_s, u"störung"_s} << u"bei verdauungsstörung"_s;
        QTest::newRow("Bindestrich bleibt")
            << QStringList{u"Magen-"_s, u"Darmbeschwerden"_s} << u"magen-darmbeschwerden"_s;
        QTest::newRow("Leerzeilen")
            << QStringList{u"eins"_s, u"     "_s, u"zwei"_s} << u"eins zwei"_s;
    }
    void fliesstext() {
        QFETCH(QStringList, zeilen);
        QTEST(blocksatz::fliesstext(zeilen), "text");
    }

    // Kopfzeile, Leerzeile 3, Blocksatz ab Zeile 4; der Text reicht mindestens bis Zeile 39,
    // also höchstens sechs leere Zeilen am Ende.
    void blaetter() {
        for (int k = 1; k <= 44; ++k) {
            const QString kopf = u"Heilnahrung "_s + gross(NahrungsNamen(k)) + u':';
            QCOMPARE(NahrungsText(SatzZelle(k, 1, 45)), kopf.leftJustified(50));
            QVERIFY2(NahrungsText(SatzZelle(k, 3, 45)).trimmed().isEmpty(), qPrintable(ort(k, 3)));
            const int bruch = blocksatz::bruch(zeilen(k, 4, 45), 50, true);
            QVERIFY2(bruch < 0, qPrintable(ort(k, bruch + 4)));
            QVERIFY2(blocksatz::benutzt(zeilen(k, 1, 45)) >= 39, qPrintable(NahrungsNamen(k)));
        }
    }

    void beschwerdenImBlatt() {
        for (int b = 1; b <= 39; ++b) {
            const QString beschwerde = BeschwerdenNamen(b);
            const QStringList woerter = stichwoerter().value(beschwerde);
            QVERIFY2(!woerter.isEmpty(), qPrintable(beschwerde));
            for (qint16 k : CodeEintraege(BeschwerdenNahrung(b))) {
                const QString text = blocksatz::fliesstext(zeilen(k, 2, 45));
                QVERIFY2(nenntEines(text, woerter),
                         qPrintable(u"%1 nennt %2 nicht"_s.arg(NahrungsNamen(k), beschwerde)));
                if (ernst.contains(beschwerde))
                    QVERIFY2(nenntEines(text, {u"arzt"_s, u"ärzt"_s}),
                             qPrintable(u"%1: Hinweis auf den Arzt bei %2 fehlt"_s.arg(
                                 NahrungsNamen(k), beschwerde)));
            }
        }
    }

    // Je Nahrungsmittel genau so viele Punkte "- …" wie festgelegt, der Rest des Satzes leer.
    void weitereNahrung() {
        const QList<int> anzahl = {3, 2, 7, 3, 7, 2, 3, 1, 2, 7, 5, 3, 3, 5, 4, 6};
        for (int k = 1; k <= 16; ++k)
            for (int j = 1; j <= 7; ++j) {
                const QString z = WeitereNahrungText(SatzZelle(k, j, 7));
                const QString wo =
                    u"%1, Zeile %2: „%3“"_s.arg(WeitereNahrungNamen(k)).arg(j).arg(z);
                if (j <= anzahl[k - 1])
                    QVERIFY2(z.startsWith(u"- "_s) && z.size() > 2 && z[2] != u' ', qPrintable(wo));
                else
                    QVERIFY2(z.isEmpty(), qPrintable(wo));
            }
    }
};

QTEST_MAIN(TestNahrungsblaetter)
#include "test_nahrungsblaetter.moc"
