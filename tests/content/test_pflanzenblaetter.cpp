// Die Pflanzenblätter passen zu den Krankheiten, die auf sie verweisen, und zum
// Monatskalender; die Codestrings der Krankheiten halten ihre Regeln ein; Kopfzeilen
// und Sicherheitsangaben folgen den Regeln für jedes Blatt.
#include <QRegularExpression>
#include <QtTest>

#include "Blocksatz.h"
#include "Stammdaten.h"
#include "Testbasis.h"
#include "content/Kodierung.h"
#include "content/Lader.h"
#include "content/Tabellen.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList monate = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                            "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// Stichwörter, an denen man im Blatt die Anwendung bei einer Krankheit erkennt.
const QHash<QString, QStringList>& stichwoerter() {
    static const QHash<QString, QStringList> t = {
        {"Appetitlosigkeit", {"appetit"}},
        {"Arteriosklerose", {"arterioskler", "arterienverkalk", "gefäßverkalk"}},
        {"Aufstoßen", {"aufstoß"}},
        {"Augenbeschwerden", {"auge"}},
        {"Ausfluß", {"ausfluss", "ausfluß", "weißfluss"}},
        {"Bettnässen", {"bettnäss"}},
        {"Blähungen", {"blähung"}},
        {"Blasenentzündung", {"blasenentz", "harnweg"}},
        {"Blutdruck hoher",
         {"bluthochdruck", "hohem blutdruck", "hoher blutdruck", "hohen blutdruck"}},
        {"Blutdruck niederer",
         {"niedrigem blutdruck", "niedriger blutdruck", "niederem blutdruck"}},
        {"Bluterguß", {"bluterguss", "bluterguß"}},
        {"Bronchitis", {"bronchitis"}},
        {"Depressionen", {"depressi"}},
        {"Durchfall", {"durchfall"}},
        {"Einschlafstörung", {"einschlaf"}},
        {"Erbrechen", {"erbrechen"}},
        {"Erkältung", {"erkältung"}},
        {"Fieber", {"fieber"}},
        {"Fußschweiß", {"fußschweiß", "schweißfüß"}},
        {"Gallenleiden", {"galle"}},
        {"Haarausfall", {"haarausfall"}},
        {"Hämorrhoiden", {"hämorrhoid"}},
        {"Hautleiden",
         {"hautleiden", "hauterkrank", "hautentzünd", "entzündungen von haut", "ekzem"}},
        {"Heiserkeit", {"heiser"}},
        {"Husten", {"husten"}},
        {"Insektenstiche", {"insektenstich"}},
        {"Kopfschmerzen", {"kopfschmerz"}},
        {"Kopfschuppen", {"schuppen"}},
        {"Kräftigung", {"kräftig", "stärkung"}},
        {"Krämpfe", {"krampf", "krämpf"}},
        {"Magen-Darmkatarrh", {"magen-darm", "magenschleimhaut", "darmkatarrh"}},
        {"Menstruationsbeschwerden",
         {"menstruation", "regelbeschwerden", "regelblutung", "monatsblutung"}},
        {"Nachtschweiß", {"nachtschweiß"}},
        {"Nervosität", {"nervosität", "nervös", "unruhe"}},
        {"Rheumatismus", {"rheuma"}},
        {"Samenabgang", {"samenabgang", "samenerguss", "pollution"}},
        {"Scheidenjucken", {"scheide"}},
        {"Schlaflosigkeit", {"schlaflos", "schlafstörung", "durchschlaf", "schlaftrunk"}},
        {"Stoffwechselstörung", {"stoffwechsel"}},
        {"Verdauungsschwäche", {"verdauung"}},
        {"Verstopfung", {"verstopfung"}},
        {"Warzen", {"warze"}},
        {"Wechselbeschwerden", {"wechseljahr"}},
        {"Wunden", {"wunde"}},
        {"Zahnfleischbluten", {"zahnfleisch"}},
        {"Zahnschmerzen", {"zahnschmerz"}},
    };
    return t;
}

// Bei diesen Krankheiten muss das Blatt auf den Arzt verweisen, bei manchen auf den
// zuständigen Facharzt.
const QHash<QString, QStringList>& arztHinweis() {
    static const QStringList arzt = {"arzt", "ärzt"};
    static const QHash<QString, QStringList> t = {
        {"Arteriosklerose", arzt},
        {"Blutdruck hoher", arzt},
        {"Blutdruck niederer", arzt},
        {"Depressionen", arzt},
        {"Haarausfall", arzt},
        {"Nachtschweiß", arzt},
        {"Stoffwechselstörung", arzt},
        {"Ausfluß", {"frauenarzt", "frauenärzt"}},
        {"Scheidenjucken", {"frauenarzt", "frauenärzt"}},
        {"Bettnässen", {"kinderarzt", "kinderärzt"}},
        {"Zahnfleischbluten", {"zahnarzt"}},
        {"Zahnschmerzen", {"zahnarzt"}},
    };
    return t;
}

bool nenntEines(const QString& text, const QStringList& woerter) {
    return std::any_of(woerter.begin(), woerter.end(),
                       [&](const QString& w) { return text.contains(w); });
}

// Kopffelder als Zeilenbereiche des Blatts: Volksnamen, Inhaltsstoffe, Teile,
// Blütezeit, Erntezeit.
const QList<std::pair<int, int>> kopffelder = {{3, 5}, {6, 9}, {10, 11}, {12, 13}, {14, 15}};

// Jede Kopfzeile steht für sich: Geht eine Aufzählung auf der nächsten Zeile weiter, endet
// die Zeile mit Komma oder Semikolon, außer eine Klammer ist noch offen.
bool fortsetzungOk(const QString& zeile) {
    const QString z = zeile.trimmed();
    return z.endsWith(u',') || z.endsWith(u';') || z.count(u'(') > z.count(u')');
}

QString zeile(int pflanze, int j) {
    return PflanzenText((pflanze - 1) * 60 + j);
}

// Die Beschreibung als ein Fließtext, Trennungen am Zeilenende wieder zusammengefügt.
QString beschreibung(int pflanze) {
    QStringList zeilen;
    for (int j = 16; j <= 60; ++j) zeilen.append(zeile(pflanze, j));
    return blocksatz::fliesstext(zeilen);
}

// Monate 1..12, die eine Erntezeit nennt; Spannen "Mai bis Juli" zählen ganz.
QSet<int> erntemonate(const QString& ernte) {
    QSet<int> m;
    if (ernte.contains(QStringLiteral("ganzjährig"), Qt::CaseInsensitive))
        for (int i = 1; i <= 12; ++i) m.insert(i);
    const QString muster = QStringLiteral("(%1)").arg(monate.join(u'|'));
    QRegularExpression einzeln(QStringLiteral("\\b%1\\b").arg(muster));
    for (auto it = einzeln.globalMatch(ernte); it.hasNext();)
        m.insert(int(monate.indexOf(it.next().captured(1))) + 1);
    QRegularExpression spanne(QStringLiteral("\\b%1\\s*(?:bis|–|-)\\s*%1\\b").arg(muster));
    for (auto it = spanne.globalMatch(ernte); it.hasNext();) {
        const auto t = it.next();
        int von = int(monate.indexOf(t.captured(1))) + 1;
        const int bis = int(monate.indexOf(t.captured(2))) + 1;
        for (; von != bis; von = von % 12 + 1) m.insert(von);
    }
    return m;
}

}  // namespace

class TestPflanzenblaetter : public Testbasis {
    Q_OBJECT
  private slots:
    void initTestCase() { AlleLaden(); }

    void codestrings() {
        QList<int> verteilung(9, 0);
        for (int k = 1; k <= 46; ++k) {
            const QString code = KrankheitsPflanzen(k);
            QCOMPARE(code.size(), 16);
            const QList<qint16> nr = CodeEintraege(code);
            QVERIFY2(!nr.isEmpty(), qPrintable(KrankheitsNamen(k)));
            for (int i = 1; i < nr.size(); ++i) QVERIFY(nr[i - 1] < nr[i]);
            QCOMPARE(code.mid(2 * int(nr.size())), QString(16 - 2 * nr.size(), u'0'));
            ++verteilung[nr.size()];
        }
        QCOMPARE(verteilung, Stamm::krankheitsVerteilung);
        const auto code = [](const char* name) {
            int k = 1;
            while (k < 46 && KrankheitsNamen(k) != QLatin1String(name)) ++k;
            return KrankheitsPflanzen(k);
        };
        QCOMPARE(code("Appetitlosigkeit"), u"0227323443486000"_s);
        QCOMPARE(code("Arteriosklerose"), u"3200000000000000"_s);
        QCOMPARE(code("Husten"), u"0119284050515255"_s);
        QCOMPARE(CodeEintraege(code("Warzen")).size(), 1);
        QCOMPARE(CodeEintraege(code("Wunden")).size(), 8);
    }

    // Keine Pflanze bleibt ohne Krankheit, sonst führt kein Weg aus der Auswahl zu ihr.
    void jedePflanzeBeiEinerKrankheit() {
        QSet<int> genannt;
        for (int k = 1; k <= 46; ++k)
            for (qint16 p : CodeEintraege(KrankheitsPflanzen(k))) genannt.insert(p);
        for (int p = 1; p <= 60; ++p) QVERIFY2(genannt.contains(p), qPrintable(PflanzenNamen(p)));
    }

    void kopfFortsetzung_data() {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("ok");
        QTest::newRow("Komma") << u"Alliin, beim Zerkleinern Allicin,"_s << true;
        QTest::newRow("ohne Komma") << u"Alliin, beim Zerkleinern Allicin"_s << false;
        QTest::newRow("offene Klammer") << u"Sesquiterpenlactone (Alantolacton,"_s << true;
        QTest::newRow("Semikolon") << u"Pektine, Gerbstoffe, Flavonoide;"_s << true;
    }
    void kopfFortsetzung() {
        QFETCH(QString, zeile);
        QFETCH(bool, ok);
        QCOMPARE(fortsetzungOk(zeile), ok);
    }

    void kopfzeilenMitKomma() {
        for (int p = 1; p <= 60; ++p)
            for (const auto& [von, bis] : kopffelder)
                for (int j = von; j < bis; ++j)
                    if (!zeile(p, j + 1).isEmpty())
                        QVERIFY2(fortsetzungOk(zeile(p, j)),
                                 qPrintable(QStringLiteral("%1, Zeile %2: „%3“")
                                                .arg(PflanzenNamen(p))
                                                .arg(j)
                                                .arg(zeile(p, j))));
    }

    // Jedes Blatt sagt etwas zu Schwangerschaft, Stillzeit und Kindern.
    void schwangerschaftStillzeitKinder() {
        for (int p = 1; p <= 60; ++p) {
            const QString text = beschreibung(p);
            QVERIFY2(text.contains(u"schwanger"_s), qPrintable(PflanzenNamen(p)));
            QVERIFY2(text.contains(u"stillzeit"_s) || text.contains(u"stillende"_s),
                     qPrintable(PflanzenNamen(p)));
            QVERIFY2(text.contains(u"kind"_s) || text.contains(u"säugling"_s) ||
                         text.contains(u"erwachsene"_s),
                     qPrintable(PflanzenNamen(p)));
        }
    }

    void kopfzeilen() {
        for (int p = 1; p <= 60; ++p) {
            const QString name = PflanzenNamen(p);
            // Großbuchstaben, nur "ß" bleibt; Hagebutte trägt ihren zweiten Namen.
            QString erwartet;
            for (QChar c : name) erwartet += c == u'ß' ? c : c.toUpper();
            if (p == 22) erwartet = QStringLiteral("HAGEBUTTE (Heckenrose)");
            QCOMPARE(zeile(p, 1), erwartet);
            // Latein, Volksnamen, Inhaltsstoffe, Teile, Blüte- und Erntezeit sind nie leer.
            for (int j : {2, 3, 6, 10, 12, 14})
                QVERIFY2(!zeile(p, j).isEmpty(),
                         qPrintable(QStringLiteral("%1, Zeile %2").arg(name).arg(j)));
            QVERIFY2(beschreibung(p).size() > 600, qPrintable(name));
        }
    }

    void anwendungenImBlatt() {
        for (int k = 1; k <= 46; ++k) {
            const QString krankheit = KrankheitsNamen(k);
            const QStringList woerter = stichwoerter().value(krankheit);
            QVERIFY2(!woerter.isEmpty(), qPrintable(krankheit));
            for (qint16 p : CodeEintraege(KrankheitsPflanzen(k))) {
                const QString text = beschreibung(p);
                QVERIFY2(nenntEines(text, woerter),
                         qPrintable(
                             QStringLiteral("%1 nennt %2 nicht").arg(PflanzenNamen(p), krankheit)));
                if (arztHinweis().contains(krankheit))
                    QVERIFY2(nenntEines(text, arztHinweis().value(krankheit)),
                             qPrintable(QStringLiteral("%1: Hinweis auf den Arzt bei %2 fehlt")
                                            .arg(PflanzenNamen(p), krankheit)));
            }
        }
    }

    void ernteWieImMonatskalender() {
        for (int m = 0; m < 12; ++m)
            for (const QString& eintrag : Stamm::monatsPflanzen[m]) {
                int p = 1;
                while (p <= 60 && !PflanzenNamen(p).startsWith(
                                      eintrag.chopped(eintrag.endsWith(u'.') ? 1 : 0)))
                    ++p;
                QVERIFY2(p <= 60, qPrintable(eintrag));
                const QString ernte = zeile(p, 14) + u' ' + zeile(p, 15);
                QVERIFY2(erntemonate(ernte).contains(m + 1),
                         qPrintable(QStringLiteral("%1: Erntezeit „%2“ nennt %3 nicht")
                                        .arg(PflanzenNamen(p), ernte.trimmed(), monate[m])));
            }
    }

    void erntemonateLesen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("monate");
        QTest::newRow("Spanne") << u"Blätter: Mai bis Juli"_s << QList<int>{5, 6, 7};
        QTest::newRow("über den Jahreswechsel")
            << u"November bis Februar"_s << QList<int>{1, 2, 11, 12};
        QTest::newRow("Aufzählung") << u"Wurzel: März und Oktober"_s << QList<int>{3, 10};
        QTest::newRow("ganzjährig")
            << u"ganzjährig"_s << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    }
    void erntemonateLesen() {
        QFETCH(QString, text);
        QFETCH(QList<int>, monate);
        QList<int> ist = erntemonate(text).values();
        std::sort(ist.begin(), ist.end());
        QCOMPARE(ist, monate);
    }
};

QTEST_MAIN(TestPflanzenblaetter)
#include "test_pflanzenblaetter.moc"
