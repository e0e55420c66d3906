// Wer von Depression, Suizidgedanken oder einer Krise liest, findet im selben Text den Weg zur
// Hilfe: die Telefonseelsorge mit allen drei Nummern und den Notruf 112. Geprüft wird jedes
// Blatt, jeder Abschnitt und jeder Eintrag aller gesetzten Tabellen, die Zeilen zu einem Text
// zusammengefügt, denn der Setzer bricht auch mitten in einer Nummer um.
#include <QRegularExpression>
#include <QtTest>

#include "Blocksatz.h"
#include "Testbasis.h"
#include "content/Kodierung.h"
#include "content/Lader.h"
#include "content/Tabellen.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QRegularExpression::PatternOptions art =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

// Depression (auch „Winterdepression“ und „depressiv“, nicht aber „Antidepressiva“), Suizid in
// seinen Umschreibungen und die Krise (auch „Lebenskrise“).
const QRegularExpression nennt(
    uR"(depression|\bdepressiv|suizid|selbstmord|selbsttötung|lebensmüde|)"
    uR"(das leben (zu )?(nehmen|nimmt)|nicht mehr (zu )?leben (zu )?(wollen|will|möchte|mag)\b|)"
    uR"(krise)"_s,
    art);

const QRegularExpression notruf(uR"(\b112\b)"_s);
const QStringList seelsorge = {u"0800 111 0 111"_s, u"0800 111 0 222"_s, u"116 123"_s};

// Was dem Text vom Krisenweg fehlt; leer, wenn er vollständig ist.
QStringList fehlt(const QString& text) {
    QStringList f;
    for (const QString& nummer : seelsorge)
        if (!text.contains(nummer)) f += nummer;
    if (!text.contains(notruf)) f += u"112"_s;
    return f;
}

// Ein Blatt, ein Abschnitt oder ein Eintrag, zusammen mit dem, was ihn im Fehlerfall nennt.
struct Einheit {
    QString wo;
    QStringList zeilen;
};

enum class Quelle {
    Pflanzen,
    Nahrung,
    WeitereNahrung,
    Gewuerze,
    Heilwirkungen,
    Drogen,
    Sammeln,
    Einfrieren,
    Jahreskalender,
    Monatskalender,
    Seele,
    Sprichwoerter,
};

// Datensätze gleicher Länge: Blatt k umfasst die Zeilen (k-1)*laenge+1 bis k*laenge.
template <int N, class Name>
QList<Einheit> saetze(const Tabelle<N>& t, int laenge, Name name) {
    QList<Einheit> e;
    for (int k = 1; k * laenge <= N; ++k)
        e.append({name(k), zellen(t, SatzZelle(k, 1, laenge), SatzZelle(k, laenge, laenge))});
    return e;
}

// Durch Leerzeilen getrennte Abschnitte der Zellen erste..letzte.
template <int N>
QList<Einheit> absaetze(const Tabelle<N>& t, int erste, int letzte, const QString& name) {
    QList<Einheit> e;
    QStringList block;
    int anfang = erste;
    for (int i = erste; i <= letzte + 1; ++i) {
        const bool leer = i > letzte || t(i).trimmed().isEmpty();
        if (!leer) {
            if (block.isEmpty()) anfang = i;
            block += t(i);
        } else if (!block.isEmpty()) {
            e.append({u"%1, ab Zeile %2"_s.arg(name).arg(anfang), block});
            block.clear();
        }
    }
    return e;
}

// Die Gewürzblätter beginnen mit ihrer Überschrift, auf die „lat.Bezeichnung:“ folgt; hinter
// dem letzten Blatt stehen ab Zelle 202 die Heilwirkungen.
constexpr int heilwirkungenAb = 202;

QList<Einheit> gewuerze() {
    QList<int> koepfe;
    for (int i = 1; i + 1 < heilwirkungenAb; ++i)
        if (GewuerzText(i + 1).startsWith(u"lat.Bezeichnung:"_s)) koepfe += i;
    QList<Einheit> e;
    for (qsizetype b = 0; b < koepfe.size(); ++b) {
        const int ende = b + 1 < koepfe.size() ? koepfe[b + 1] - 1 : heilwirkungenAb - 1;
        e.append({GewuerzText(koepfe[b]).trimmed(), zellen(GewuerzText, koepfe[b], ende)});
    }
    return e;
}

QList<Einheit> einheiten(Quelle q) {
    switch (q) {
        case Quelle::Pflanzen:
            return saetze(PflanzenText, Satzlaenge::Pflanze,
                          [](int k) { return PflanzenNamen(k); });
        case Quelle::Nahrung:
            return saetze(NahrungsText, Satzlaenge::Nahrung,
                          [](int k) { return NahrungsNamen(k); });
        case Quelle::WeitereNahrung:
            return saetze(WeitereNahrungText, Satzlaenge::WeitereNahrung,
                          [](int k) { return WeitereNahrungNamen(k); });
        case Quelle::Gewuerze:
            return gewuerze();
        case Quelle::Heilwirkungen:
            return absaetze(GewuerzText, heilwirkungenAb, GewuerzText.Groesse, u"Heilwirkungen"_s);
        case Quelle::Drogen:
            return saetze(DrogenText, Satzlaenge::Droge,
                          [](int k) { return DrogenText(SatzZelle(k, 1, Satzlaenge::Droge)); });
        case Quelle::Sammeln:
            return absaetze(HinweisText, 1, HinweisText.Groesse, u"Sammelhinweise"_s);
        case Quelle::Einfrieren:
            return absaetze(EinfrierText, 1, EinfrierText.Groesse, u"Einfrierhinweise"_s);
        case Quelle::Jahreskalender:
            return absaetze(JahresKalender, 1, JahresKalender.Groesse, u"Jahreskalender"_s);
        case Quelle::Monatskalender:
            return saetze(MonatsKalender, Satzlaenge::Monat,
                          [](int k) { return u"Monat %1"_s.arg(k); });
        case Quelle::Seele: {
            QList<Einheit> e;
            for (int k = 1; k <= SeeleIndex.Groesse; ++k) {
                const IndexBereich b = IndexLesen(SeeleIndex(k));
                e.append({b.name, zellen(SeeleText, b.erste + 1, b.letzte)});
            }
            return e;
        }
        case Quelle::Sprichwoerter: {
            QList<Einheit> e;
            for (int i = 1; i <= Sprichwoerter.Groesse; ++i)
                e.append({u"Sprichwort %1"_s.arg(i), {Sprichwoerter(i)}});
            return e;
        }
    }
    return {};
}

}  // namespace

class TestKrisenweg : public Testbasis {
    Q_OBJECT
  private slots:
    void initTestCase() { AlleLaden(); }

    // Die Erkennung an kleinen Beispielen: über Zeilenenden hinweg, mit Füllblanks des
    // Blocksatzes, und ohne Fehlalarm bei Wörtern, die nur ähnlich aussehen.
    void erkennung_data() {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<bool>("spricht");
        QTest::addColumn<bool>("vollstaendig");
        QTest::newRow("getrennt") << QStringList{u"Eine Depres-"_s, u"sion klärt der Arzt."_s}
                                  << true << false;
        QTest::newRow("Umschreibung")
            << QStringList{u"Bei Gedanken, nicht mehr leben zu wollen"_s} << true << false;
        QTest::newRow("Bierhefe") << QStringList{u"die nicht mehr lebende Bierhefe"_s} << false
                                  << false;
        QTest::newRow("Arzneimittel")
            << QStringList{u"Wechselwirkung mit Antidepressiva"_s} << false << false;
        QTest::newRow("Nummern umbrochen")
            << QStringList{u"In einer Krise: Notruf 112, Telefonseelsorge  0800  111"_s,
                           u"0 111,  0800 111 0 222 oder 116"_s, u"123."_s}
            << true << true;
        QTest::newRow("116 123 fehlt")
            << QStringList{u"Bei Depression: 112, 0800 111 0 111 oder 0800 111 0 222."_s} << true
            << false;
    }
    void erkennung() {
        QFETCH(QStringList, zeilen);
        QFETCH(bool, spricht);
        QFETCH(bool, vollstaendig);
        const QString text = blocksatz::fliesstext(zeilen);
        QCOMPARE(text.contains(nennt), spricht);
        QCOMPARE(fehlt(text).isEmpty(), vollstaendig);
    }

    // Jede Tabelle: Wo ein Text von Depression, Suizid oder Krise spricht, steht der Krisenweg.
    void krisenweg_data() {
        QTest::addColumn<int>("quelle");
        QTest::newRow("Pflanzenblätter") << int(Quelle::Pflanzen);
        QTest::newRow("Nahrungsblätter") << int(Quelle::Nahrung);
        QTest::newRow("weitere Nahrungsmittel") << int(Quelle::WeitereNahrung);
        QTest::newRow("Gewürze") << int(Quelle::Gewuerze);
        QTest::newRow("Heilwirkungen der Gewürze") << int(Quelle::Heilwirkungen);
        QTest::newRow("Drogenkunde") << int(Quelle::Drogen);
        QTest::newRow("Sammelhinweise") << int(Quelle::Sammeln);
        QTest::newRow("Einfrierhinweise") << int(Quelle::Einfrieren);
        QTest::newRow("Jahreskalender") << int(Quelle::Jahreskalender);
        QTest::newRow("Monatskalender") << int(Quelle::Monatskalender);
        QTest::newRow("seelische Ursachen") << int(Quelle::Seele);
        QTest::newRow("Sprichwörter") << int(Quelle::Sprichwoerter);
    }
    void krisenweg() {
        QFETCH(int, quelle);
        const QList<Einheit> alle = einheiten(Quelle(quelle));
        QVERIFY(!alle.isEmpty());
        QStringList mangel;
        for (const Einheit& e : alle) {
            const QString text = blocksatz::fliesstext(e.zeilen);
            const QRegularExpressionMatch m = nennt.match(text);
            if (!m.hasMatch()) continue;
            const QStringList f = fehlt(text);
            if (!f.isEmpty())
                mangel += u"%1: „%2“, es fehlt %3"_s.arg(e.wo, m.captured(), f.join(u", "_s));
        }
        // Die Meldung schneidet lange Listen ab: jeden Mangel einzeln nennen.
        for (const QString& m : mangel) qWarning("%s", qUtf8Printable(m));
        QVERIFY2(mangel.isEmpty(), qPrintable(mangel.join(u'\n')));
    }
};

QTEST_MAIN(TestKrisenweg)
#include "test_krisenweg.moc"
