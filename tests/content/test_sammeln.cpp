// Sammel- und Einfrierhinweise, Jahres- und Monatskalender: feste Zellen, Spalten, und dass
// beide Kalender zu den Pflanzenblättern passen (Erntemonate, Pflanzenteile, Schutz, Doppelgänger).
#include <QRegularExpression>
#include <QtTest>

#include "Blocksatz.h"
#include "Stammdaten.h"
#include "Testbasis.h"
#include "content/Lader.h"
#include "content/Tabellen.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString rechtsGestutzt(QString z) {
    while (z.endsWith(u' ')) z.chop(1);
    return z;
}

bool blank(const QString& z) {
    return z.trimmed().isEmpty();
}

// Monate einer Erntezeit des Jahreskalenders: "05-06", "09", "11-02" über den Jahreswechsel
// oder ein Wort wie "Herbst" und "u.Herbst"; leer, wenn die Angabe keine dieser Formen hat.
QSet<int> kalenderMonate(const QString& ernte) {
    static const QRegularExpression zahlen(u"^(\\d\\d)(?:-(\\d\\d))?$"_s);
    static const QHash<QString, QList<int>> woerter = {
        {u"Frühjahr"_s, {3, 4, 5}},
        {u"Sommer"_s, {6, 7, 8}},
        {u"Herbst"_s, {9, 10, 11}},
        {u"Winter"_s, {12, 1, 2}},
        {u"ganzjährig"_s, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}};
    QSet<int> m;
    const auto t = zahlen.match(ernte);
    if (t.hasMatch()) {
        int von = t.captured(1).toInt();
        const int bis = t.captured(2).isEmpty() ? von : t.captured(2).toInt();
        if (von < 1 || von > 12 || bis < 1 || bis > 12) return {};
        for (m.insert(von); von != bis; von = von % 12 + 1) m.insert(von % 12 + 1);
        return m;
    }
    const QString wort = ernte.startsWith(u"u."_s) ? ernte.mid(2) : ernte;
    for (int i : woerter.value(wort)) m.insert(i);
    return m;
}

// Monate, die die Erntezeile eines Pflanzenblatts nennt; Spannen "Mai bis Juli" zählen ganz.
QSet<int> blattMonate(const QString& ernte) {
    QSet<int> m;
    if (ernte.contains(u"ganzjährig"_s)) m = kalenderMonate(u"01-12"_s);
    const QString muster = u"(%1)"_s.arg(Stamm::monate.join(u'|'));
    static const QRegularExpression einzeln(u"\\b%1\\b"_s.arg(muster));
    for (auto it = einzeln.globalMatch(ernte); it.hasNext();)
        m.insert(int(Stamm::monate.indexOf(it.next().captured(1))) + 1);
    static const QRegularExpression spanne(u"\\b%1\\s*bis\\s*%1\\b"_s.arg(muster));
    for (auto it = spanne.globalMatch(ernte); it.hasNext();) {
        const auto t = it.next();
        const QString von = QString::number(Stamm::monate.indexOf(t.captured(1)) + 1);
        const QString bis = QString::number(Stamm::monate.indexOf(t.captured(2)) + 1);
        m.unite(kalenderMonate(von.rightJustified(2, u'0') + u'-' + bis.rightJustified(2, u'0')));
    }
    return m;
}

// Hauptwörter eines Pflanzenteils, klein: "junge Blätter (Zweige)" ergibt blätter, zweige.
QStringList hauptwoerter(const QString& teil) {
    static const QRegularExpression wort(u"[\\w-]+"_s,
                                         QRegularExpression::UseUnicodePropertiesOption);
    QStringList r;
    for (auto it = wort.globalMatch(teil); it.hasNext();) {
        const QString w = it.next().captured();
        if (w[0].isUpper()) r.append(w.toLower());
    }
    return r;
}

// Zwei Hauptwörter meinen denselben Teil, wenn eines den Stamm des anderen enthält
// („Blüten“ und „Blütenköpfchen“, „Zweige“ und „Zweigrinde“); kurze Stämme nur gleich.
bool verwandt(const QString& a, const QString& b) {
    const auto stamm = [](QString w) {
        if (w.endsWith(u"en"_s))
            w.chop(2);
        else if (w.endsWith(u'e') || w.endsWith(u'n'))
            w.chop(1);
        return w;
    };
    const QString sa = stamm(a), sb = stamm(b);
    return a == b || (sa.size() >= 4 && b.contains(sa)) || (sb.size() >= 4 && a.contains(sb));
}

// Die Glieder der Aufzählung „Pflanzenteile“ eines Blatts, je mit ihren Hauptwörtern.
QList<QStringList> blattGlieder(const QString& pflanzenteile) {
    QList<QStringList> r;
    for (const QString& glied : pflanzenteile.split(u','))
        if (!hauptwoerter(glied).isEmpty()) r.append(hauptwoerter(glied));
    return r;
}

// Welche Glieder des Blatts ein Kalenderteil meint. Jedes Hauptwort jedes Kalenderglieds
// muss zu einem Glied passen, sonst ist das Ergebnis leer; Zusätze wie „äußerl.“ zählen nicht.
QSet<int> gemeinteGlieder(const QString& teil, const QList<QStringList>& blatt) {
    QSet<int> r;
    for (const QString& wort : hauptwoerter(teil)) {
        bool gefunden = false;
        for (qsizetype i = 0; i < blatt.size(); ++i)
            for (const QString& s : blatt[i])
                if (verwandt(wort, s)) {
                    r.insert(int(i));
                    gefunden = true;
                }
        if (!gefunden) return {};
    }
    return r;
}

int blattNummer(const QString& kalenderName) {
    const QString n = kalenderName.endsWith(u'.') ? kalenderName.chopped(1) : kalenderName;
    for (int p = 1; p <= 60; ++p)
        if (PflanzenNamen(p).startsWith(n)) return p;
    return 0;
}

QString blattZeilen(int p, int von, int bis) {
    QStringList z;
    for (int j = von; j <= bis; ++j) z.append(PflanzenText((p - 1) * 60 + j));
    return z.join(u' ');
}

// Die Beschreibung eines Blatts als ein Fließtext, Trennungen am Zeilenende zusammengefügt.
QString beschreibung(int p) {
    QStringList zeilen;
    for (int j = 16; j <= 60; ++j) zeilen.append(PflanzenText((p - 1) * 60 + j));
    return blocksatz::fliesstext(zeilen, false);
}

struct Kalenderzeile {
    QString ort, teil;
    QSet<int> monate;
};

// Die Einträge des Jahreskalenders nach Namen, jede Zeile mit ihren Spalten.
QHash<QString, QList<Kalenderzeile>> jahresEintraege() {
    QHash<QString, QList<Kalenderzeile>> r;
    QString name;
    for (int i = 1; i <= 129; ++i) {
        const QString z = JahresKalender(i).leftJustified(62);
        if (blank(z)) continue;
        if (!blank(z.left(16))) name = z.left(16).trimmed();
        r[name].append({z.mid(16, 21).trimmed(), z.mid(37, 17).trimmed(),
                        kalenderMonate(z.mid(54).trimmed())});
    }
    return r;
}

struct Monatseintrag {
    int monat;
    QString ort, teil;
};

QHash<QString, QList<Monatseintrag>> monatsEintraege() {
    QHash<QString, QList<Monatseintrag>> r;
    for (int i = 1; i <= 360; ++i) {
        const QString z = MonatsKalender(i);
        if (!z.isEmpty())
            r[z.left(18).trimmed()].append(
                {(i - 1) / 30 + 1, z.mid(18, 27).trimmed(), z.mid(45).trimmed()});
    }
    return r;
}

using Koepfe = QMap<int, QString>;

bool nenntEines(const QString& text, const QStringList& woerter) {
    return std::any_of(woerter.begin(), woerter.end(),
                       [&](const QString& w) { return text.contains(w, Qt::CaseInsensitive); });
}

}  // namespace

class TestSammeln : public Testbasis {
    Q_OBJECT
  private slots:
    void initTestCase() { AlleLaden(); }

    // Köpfe und Leerzeilen genau in ihren Zellen; jede andere Zelle ist Text, bis 60 Zeichen
    // breit und auf 62 aufgefüllt, im Blocksatz volle 60 außer am Absatzende.
    void hinweistafeln_data() {
        QTest::addColumn<QStringList>("zellen");
        QTest::addColumn<Koepfe>("koepfe");
        QTest::addColumn<QList<int>>("leer");
        QStringList hinweis, einfrieren;
        for (int i = 1; i <= 67; ++i) hinweis.append(HinweisText(i));
        for (int i = 1; i <= 11; ++i) einfrieren.append(EinfrierText(i));
        QTest::newRow("Sammelhinweise")
            << hinweis << Koepfe{{1, u"Beachten:"_s},       {5, u"Kenntnis:"_s},
                                 {12, u"Menge:"_s},         {24, u"Bedarf:"_s},
                                 {31, u"Verantwortung:"_s}, {36, u"Sammelzeit:"_s},
                                 {47, u"Sammelstellen:"_s}, {51, u"Anbau:"_s},
                                 {63, u"Frischpflanze:"_s}}
            << QList<int>{4, 11, 23, 30, 35, 46, 50, 62};
        QTest::newRow("Einfrieren")
            << einfrieren << Koepfe{{1, u"Einfrieren:"_s}} << QList<int>{2, 6, 9};
    }
    void hinweistafeln() {
        QFETCH(QStringList, zellen);
        QFETCH(Koepfe, koepfe);
        QFETCH(QList<int>, leer);
        const auto istText = [&](int i) {
            return i <= zellen.size() && !koepfe.contains(i) && !leer.contains(i);
        };
        for (int i = 1; i <= zellen.size(); ++i) {
            const QString& z = zellen[i - 1];
            const QString ort = u"Zelle %1: „%2“"_s.arg(i).arg(z);
            if (koepfe.contains(i)) {
                QCOMPARE(z, koepfe[i].leftJustified(62));
            } else if (leer.contains(i)) {
                QVERIFY2(z == QString(62, u' '), qPrintable(ort));
            } else {
                const QString text = rechtsGestutzt(z);
                QVERIFY2(z.size() == 62 && !text.isEmpty() && !text.startsWith(u' '),
                         qPrintable(ort));
                QVERIFY2(text.size() <= 60, qPrintable(ort));
                if (istText(i + 1)) QVERIFY2(text.size() == 60, qPrintable(ort));
            }
        }
        QVERIFY(istText(int(zellen.size())));
    }

    void kalenderMonateLesen_data() {
        QTest::addColumn<QString>("ernte");
        QTest::addColumn<QList<int>>("monate");
        QTest::newRow("Spanne") << u"05-06"_s << QList<int>{5, 6};
        QTest::newRow("ein Monat") << u"09"_s << QList<int>{9};
        QTest::newRow("über den Jahreswechsel") << u"11-02"_s << QList<int>{1, 2, 11, 12};
        QTest::newRow("Wort") << u"u.Herbst"_s << QList<int>{9, 10, 11};
        QTest::newRow("kein Monat") << u"13"_s << QList<int>{};
        QTest::newRow("unbekanntes Wort") << u"bald"_s << QList<int>{};
    }
    void kalenderMonateLesen() {
        QFETCH(QString, ernte);
        QFETCH(QList<int>, monate);
        QList<int> ist = kalenderMonate(ernte).values();
        std::sort(ist.begin(), ist.end());
        QCOMPARE(ist, monate);
    }

    // Anfangszellen und Namen fest; genau eine Leerzeile zwischen den Einträgen, außer vor
    // Zelle 118 und am Ende.
    void jahresEintraegeInZellen() {
        QList<int> anfaenge;
        QStringList namen;
        for (int i = 1; i <= 129; ++i)
            if (!blank(JahresKalender(i).left(16))) {
                anfaenge.append(i);
                namen.append(JahresKalender(i).left(16).trimmed());
            }
        QCOMPARE(anfaenge, Stamm::jahresAnfaenge);
        QCOMPARE(namen, Stamm::jahresNamen);
        QList<int> laengen(4, 0);
        for (qsizetype e = 0; e < anfaenge.size(); ++e) {
            const int ende = e + 1 < anfaenge.size() ? anfaenge[e + 1] - 1 : 129;
            const bool mitLeerzeile = ende != 117 && ende != 129;
            for (int i = anfaenge[e]; i <= ende; ++i)
                QVERIFY2(blank(JahresKalender(i)) == (mitLeerzeile && i == ende),
                         qPrintable(u"%1, Zelle %2"_s.arg(namen[e]).arg(i)));
            const int zeilen = ende - anfaenge[e] + (mitLeerzeile ? 0 : 1);
            QVERIFY(zeilen >= 1 && zeilen <= 3);
            ++laengen[zeilen];
        }
        QCOMPARE(laengen, (QList<int>{0, 26, 25, 1}));
    }

    // Spalten ab 1, 17, 38 und 55, jedes Feld linksbündig; nur „Tausendgüldenkr.“ füllt
    // seine Spalte und berührt den Fundort.
    void jahresSpalten() {
        for (int i = 1; i <= 129; ++i) {
            const QString z = JahresKalender(i).leftJustified(62);
            if (blank(z)) continue;
            const QString ort = u"Zelle %1: „%2“"_s.arg(i).arg(z);
            const QString name = z.left(16), fundort = z.mid(16, 21), teil = z.mid(37, 17),
                          ernte = z.mid(54);
            if (i == 114) {
                QCOMPARE(name, u"Tausendgüldenkr."_s);
                QVERIFY2(z[16] != u' ', qPrintable(ort));
            } else {
                QVERIFY2(z[15] == u' ', qPrintable(ort));
            }
            QVERIFY2(z[36] == u' ' && z[53] == u' ', qPrintable(ort));
            for (const QString& feld : {fundort, teil, ernte})
                QVERIFY2(blank(feld) || feld[0] != u' ', qPrintable(ort));
            if (!blank(name))
                QVERIFY2(!blank(fundort) && !blank(teil), qPrintable(ort));
            else
                QVERIFY2(!blank(fundort) || !blank(teil), qPrintable(ort));
            QVERIFY2(blank(teil) == blank(ernte), qPrintable(ort));
            if (!blank(ernte))
                QVERIFY2(!kalenderMonate(ernte.trimmed()).isEmpty(), qPrintable(ort));
        }
    }

    // Je Monat genau die festen Namen in ihrer Reihenfolge, dahinter leere Zellen; Spalten
    // ab 1, 19 und 46, der Teil höchstens 15 Zeichen.
    void monatsKalender_data() {
        QTest::addColumn<int>("monat");
        QTest::addColumn<int>("anzahl");
        const int anzahlen[] = {1, 3, 10, 10, 22, 30, 21, 19, 17, 14, 4, 1};
        for (int m = 1; m <= 12; ++m)
            QTest::newRow(qPrintable(Stamm::monate[m - 1])) << m << anzahlen[m - 1];
    }
    void monatsKalender() {
        QFETCH(int, monat);
        QFETCH(int, anzahl);
        QStringList namen;
        for (int j = 1; j <= 30; ++j) {
            const QString z = MonatsKalender(30 * monat - 30 + j);
            const QString ort = u"Zelle %1: „%2“"_s.arg(30 * monat - 30 + j).arg(z);
            if (j > anzahl) {
                QVERIFY2(z.isEmpty(), qPrintable(ort));
                continue;
            }
            QVERIFY2(z.size() > 46 && z[0] != u' ' && z[17] == u' ' && z[18] != u' ' &&
                         z[44] == u' ' && z[45] != u' ',
                     qPrintable(ort));
            QVERIFY2(z.mid(45).size() <= 15, qPrintable(ort));
            namen.append(z.left(18).trimmed());
            QVERIFY2(Stamm::jahresNamen.contains(namen.last()), qPrintable(ort));
        }
        QCOMPARE(namen, Stamm::monatsPflanzen[monat - 1]);
    }

    // Wie die Kalenderteile den Zeilen „Pflanzenteile“ der Blätter zugeordnet werden.
    void teilImBlatt_data() {
        QTest::addColumn<QString>("teil");
        QTest::addColumn<QString>("blatt");
        QTest::addColumn<bool>("passt");
        QTest::newRow("Wortform") << u"Blüten, äußerl."_s << u"Blütenköpfchen"_s << true;
        QTest::newRow("Zusammensetzung")
            << u"Zweigrinde"_s << u"Rinde junger Zweige („Spiegelrinde“)"_s << true;
        QTest::newRow("zwei Glieder")
            << u"Blüten, Blätter"_s << u"Blütenköpfchen, junge Blätter"_s << true;
        QTest::newRow("Früchte statt Beeren") << u"Früchte"_s << u"Blüten, reife Beeren"_s << false;
        QTest::newRow("Wurzel statt Blüten") << u"Wurzel"_s << u"Blütenköpfchen"_s << false;
        QTest::newRow("ein Glied fehlt") << u"Kraut, Wurzel"_s << u"blühendes Kraut"_s << false;
    }
    void teilImBlatt() {
        QFETCH(QString, teil);
        QFETCH(QString, blatt);
        QFETCH(bool, passt);
        QCOMPARE(!gemeinteGlieder(teil, blattGlieder(blatt)).isEmpty(), passt);
    }

    // Für jede Pflanze des Jahreskalenders: Teile und Erntemonate stehen so im Blatt; jeder
    // Monat des Monatskalenders liegt in der Erntezeit einer Jahreszeile desselben Teils;
    // geschützte Arten nur aus Anbau, Garten oder Apotheke; die Warnung vor tödlichen
    // Doppelgängern steht in beiden Kalendern und im Blatt.
    void uebereinstimmung_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("geschuetzt");
        QTest::addColumn<QString>("doppelgaenger");
        const QStringList geschuetzt = {u"Arnika"_s, u"Bärentraube"_s, u"Hauswurz"_s,
                                        u"Schlüsselblume"_s, u"Tausendgüldenkr."_s};
        const QHash<QString, QString> doppelgaenger = {{u"Beinwell"_s, u"Fingerhut"_s},
                                                       {u"Spitzwegerich"_s, u"Fingerhut"_s},
                                                       {u"Petersilie"_s, u"Schierling"_s},
                                                       {u"Schafgarbe"_s, u"Schierling"_s},
                                                       {u"Wacholder"_s, u"Sadebaum"_s}};
        for (const QString& name : Stamm::jahresNamen)
            QTest::newRow(qPrintable(name))
                << name << geschuetzt.contains(name) << doppelgaenger.value(name);
    }
    void uebereinstimmung() {
        QFETCH(QString, name);
        QFETCH(bool, geschuetzt);
        QFETCH(QString, doppelgaenger);
        static const auto jahr = jahresEintraege();
        static const auto monat = monatsEintraege();
        const int p = blattNummer(name);
        QVERIFY2(p > 0, qPrintable(name));
        const auto glieder = blattGlieder(blattZeilen(p, 10, 11));
        const QSet<int> ernte = blattMonate(blattZeilen(p, 14, 15));
        const QList<Kalenderzeile>& zeilen = jahr.value(name);
        QVERIFY(!zeilen.isEmpty());

        QString jahrText;
        for (const Kalenderzeile& z : zeilen) {
            jahrText += z.ort + u' ' + z.teil + u' ';
            if (z.teil.isEmpty()) continue;
            QVERIFY2(!gemeinteGlieder(z.teil, glieder).isEmpty(),
                     qPrintable(u"Jahreskalender „%1“ steht nicht unter „%2“"_s.arg(
                         z.teil, blattZeilen(p, 10, 11).trimmed())));
            QVERIFY2(ernte.contains(z.monate),
                     qPrintable(u"„%1“: Monate des Jahreskalenders nicht in „%2“"_s.arg(
                         z.teil, blattZeilen(p, 14, 15).trimmed())));
        }
        for (const Monatseintrag& e : monat.value(name)) {
            const QString wo = u"%1 im %2"_s.arg(e.teil, Stamm::monate[e.monat - 1]);
            for (const QString& glied : e.teil.split(u',')) {
                if (hauptwoerter(glied).isEmpty()) continue;
                const QSet<int> gemeint = gemeinteGlieder(glied, glieder);
                QVERIFY2(!gemeint.isEmpty(),
                         qPrintable(u"%1: „%2“ steht nicht unter „%3“"_s.arg(
                             wo, glied.trimmed(), blattZeilen(p, 10, 11).trimmed())));
                const bool imJahr = std::any_of(zeilen.begin(), zeilen.end(), [&](const auto& z) {
                    return z.monate.contains(e.monat) &&
                           gemeinteGlieder(z.teil, glieder).intersects(gemeint);
                });
                QVERIFY2(imJahr,
                         qPrintable(wo + u": keine passende Erntezeit im Jahreskalender"_s));
            }
            if (geschuetzt)
                QVERIFY2(
                    nenntEines(e.ort, {u"geschützt"_s, u"Anbau"_s, u"Garten"_s, u"Apotheke"_s}),
                    qPrintable(wo + u": „"_s + e.ort + u"“"_s));
            // Was nur aus der Apotheke kommen darf, sammelt niemand: dort genügt das Blatt.
            if (!doppelgaenger.isEmpty() && !e.ort.contains(u"Apotheke"_s))
                QVERIFY2((e.ort + e.teil).contains(doppelgaenger), qPrintable(wo));
        }
        if (geschuetzt)
            QVERIFY2(nenntEines(zeilen.first().ort,
                                {u"geschützt"_s, u"Anbau"_s, u"Garten"_s, u"Apotheke"_s}),
                     qPrintable(zeilen.first().ort));
        if (!doppelgaenger.isEmpty()) {
            if (!jahrText.contains(u"Apotheke"_s))
                QVERIFY2(jahrText.contains(doppelgaenger), qPrintable(jahrText));
            QVERIFY2(beschreibung(p).contains(doppelgaenger),
                     qPrintable(u"Blatt nennt %1 nicht"_s.arg(doppelgaenger)));
        }
    }
};

QTEST_MAIN(TestSammeln)
#include "test_sammeln.moc"
