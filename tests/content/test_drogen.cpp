// Drogenkunde und Gewürze: Aufbau der Gruppen und Gewürzblätter in ihren Zellen, und dass jede
// Pflanze, die eine Wirkstoffgruppe als Beispiel nennt, die Gruppe auf ihrem Blatt führt.
#include <QRegularExpression>
#include <QtTest>

#include "Blocksatz.h"
#include "Testbasis.h"
#include "content/Lader.h"
#include "content/Tabellen.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct Gruppe {
    QString titel;
    QStringList stichwoerter;  // eines davon steht in den Inhaltsstoffen jedes Beispiels
    QStringList beispiele;
    QStringList nurWarnung;  // genannt wegen Verwechslung, nicht als Beispiel
};

const QList<Gruppe>& gruppen() {
    static const QList<Gruppe> g = {
        {u"Alkaloid-Drogen"_s,
         {u"alkaloid"_s},
         {u"Erdrauch"_s, u"Leinkraut"_s, u"Beinwell"_s, u"Huflattich"_s},
         {u"Bärlauch"_s}},
        {u"Drogen mit ätherischen Ölen"_s,
         {u"ätherisch"_s},
         u"Kümmel|Fenchel|Anis|Dill|Koriander|Pfefferminze|Thymian|Dost|Salbei|Kamille|"
         "Schafgarbe|Melisse|Baldrian|Rosmarin|Wacholder|Petersilie|Wermut|Beifuß"_s.split(u'|'),
         {}},
        {u"Bitterstoff-Drogen"_s,
         {u"bitterstoff"_s},
         u"Tausendgüldenkraut|Wermut|Wegwarte|Löwenzahn|Schafgarbe|Beifuß|Hopfen|Alant|Dost|"
         "Salbei"_s.split(u'|'),
         {}},
        {u"Flavonid-Drogen"_s,
         {u"flavonoid"_s},
         u"Birke|Goldrute|Weißdorn|Kamille|Linde|Holunder|Johanniskraut|Stiefmütterchen|"
         "Ringelblume"_s.split(u'|'),
         {}},
        {u"Gerbstoff-Drogen"_s,
         {u"gerbstoff"_s},
         u"Eiche|Bärentraube|Brombeere|Himbeere|Schlehe|Taubnessel|Augentrost|Hauswurz|Salbei|"
         "Thymian"_s.split(u'|'),
         {}},
        {u"Glykosid-Drogen"_s,
         {u"glykosid"_s},
         u"Bärentraube|Goldrute|Schlüsselblume|Spitzwegerich|Wegerich|Augentrost|Ehrenpreis|"
         "Taubnessel|Labkraut|Tausendgüldenkraut|Kapuzinerkresse|Hirtentäschel"_s.split(u'|'),
         {u"Beinwell"_s, u"Bärlauch"_s}},
        {u"Kieselsäure-Drogen"_s,
         {u"kieselsäure"_s},
         {u"Brennessel"_s, u"Spitzwegerich"_s, u"Wegerich"_s},
         {}},
        {u"Saponin-Drogen"_s,
         {u"saponin"_s},
         u"Schlüsselblume|Gänseblümchen|Goldrute|Ringelblume|Taubnessel|Knoblauch"_s.split(u'|'),
         {}},
        {u"Schleim-Drogen"_s,
         {u"schleim"_s},
         u"Malve|Spitzwegerich|Wegerich|Linde|Stiefmütterchen|Taubnessel|Kamille|Holunder|"
         "Huflattich|Beinwell|Hauswurz"_s.split(u'|'),
         {}},
        {u"Vitamine, Mineralstoffe, Spurenelemente"_s,
         {u"vitamin"_s, u"kalium"_s},
         u"Hagebutte|Bärlauch|Petersilie|Brennessel|Kapuzinerkresse|Holunder|Brombeere|"
         "Himbeere|Löwenzahn|Hirtentäschel"_s.split(u'|'),
         {}},
    };
    return g;
}

QString rechtsGestutzt(QString z) {
    while (z.endsWith(u' ')) z.chop(1);
    return z;
}

// Welche der 60 Pflanzen ein Text als eigenes Wort nennt („Wegerich“ nicht in „Spitzwegerich“).
QStringList genanntePflanzen(const QString& text) {
    QStringList r;
    for (int p = 1; p <= 60; ++p) {
        const QRegularExpression wort(
            u"\\b%1\\b"_s.arg(QRegularExpression::escape(PflanzenNamen(p))),
            QRegularExpression::UseUnicodePropertiesOption);
        if (wort.match(text).hasMatch()) r.append(PflanzenNamen(p));
    }
    return r;
}

int blattNummer(const QString& name) {
    for (int p = 1; p <= 60; ++p)
        if (PflanzenNamen(p) == name) return p;
    return 0;
}

// Blocksatz: Textzeilen bis zur Breite, ohne Einrückung; voll, wenn der Absatz weitergeht.
void pruefeBlocksatz(const QStringList& zeilen, int breite, const QString& wo) {
    for (qsizetype j = 0; j < zeilen.size(); ++j) {
        const QString z = rechtsGestutzt(zeilen[j]);
        if (z.isEmpty()) continue;
        const QString ort = u"%1, Zeile %2: „%3“"_s.arg(wo).arg(j + 1).arg(z);
        QVERIFY2(z.size() <= breite && !z.startsWith(u' '), qPrintable(ort));
        if (j + 1 < zeilen.size() && !rechtsGestutzt(zeilen[j + 1]).isEmpty())
            QVERIFY2(z.size() == breite, qPrintable(ort));
    }
}

}  // namespace

class TestDrogen : public Testbasis {
    Q_OBJECT
  private slots:
    void initTestCase() { AlleLaden(); }

    // Titel, Leerzeile, Text ab Zeile 3 auf 18 bis 24 Zeilen im Blocksatz auf 61; der Text nennt
    // genau die Beispiele und Warnungen der Tabelle oben und keine weitere Pflanze.
    void gruppe_data() {
        QTest::addColumn<int>("nr");
        for (qsizetype k = 0; k < gruppen().size(); ++k)
            QTest::newRow(qPrintable(gruppen()[k].titel)) << int(k + 1);
    }
    void gruppe() {
        QFETCH(int, nr);
        const Gruppe& g = gruppen()[nr - 1];
        const int b = 24 * (nr - 1);
        QCOMPARE(DrogenText(b + 1), g.titel);
        QCOMPARE(DrogenText(b + 2), QString(62, u' '));
        QStringList koerper;
        for (int j = 3; j <= 24; ++j) koerper.append(DrogenText(b + j));
        int letzte = 2;
        for (int j = 3; j <= 24; ++j)
            if (!koerper[j - 3].trimmed().isEmpty()) letzte = j;
        QVERIFY(!koerper.first().trimmed().isEmpty());
        QVERIFY2(letzte >= 18, qPrintable(u"nur %1 Zeilen"_s.arg(letzte)));
        pruefeBlocksatz(koerper, 61, g.titel);
        if (QTest::currentTestFailed()) return;

        const QStringList liste = genanntePflanzen(blocksatz::fliesstext(koerper, false));
        const QSet<QString> genannt(liste.begin(), liste.end());
        QSet<QString> erwartet(g.beispiele.begin(), g.beispiele.end());
        erwartet.unite(QSet<QString>(g.nurWarnung.begin(), g.nurWarnung.end()));
        QVERIFY2(genannt == erwartet,
                 qPrintable(u"zusätzlich genannt: %1; nicht genannt: %2"_s.arg(
                     QStringList(QSet(genannt).subtract(erwartet).values()).join(u", "_s),
                     QStringList(QSet(erwartet).subtract(genannt).values()).join(u", "_s))));
    }

    // Jedes Beispiel führt seine Gruppe in der Kopfzeile „Inhaltsstoffe“ seines Blatts.
    void beispielImBlatt_data() {
        QTest::addColumn<QStringList>("stichwoerter");
        QTest::addColumn<QString>("pflanze");
        for (const Gruppe& g : gruppen())
            for (const QString& p : g.beispiele)
                QTest::addRow("%s/%s", qPrintable(g.titel), qPrintable(p)) << g.stichwoerter << p;
    }
    void beispielImBlatt() {
        QFETCH(QStringList, stichwoerter);
        QFETCH(QString, pflanze);
        const int p = blattNummer(pflanze);
        QVERIFY2(p > 0, qPrintable(pflanze));
        QStringList kopf;
        for (int j = 6; j <= 9; ++j) kopf.append(PflanzenText((p - 1) * 60 + j));
        const QString inhaltsstoffe = kopf.join(u' ');
        QVERIFY2(std::any_of(stichwoerter.begin(), stichwoerter.end(),
                             [&](const QString& w) {
                                 return inhaltsstoffe.contains(w, Qt::CaseInsensitive);
                             }),
                 qPrintable(u"„%1“ nennt nicht „%2“"_s.arg(inhaltsstoffe.simplified(),
                                                           stichwoerter.join(u"“ oder „"_s))));
    }

    // Jedes Gewürzblatt in seinen Zellen: Überschrift, lateinischer Name, Leerzeile, vier
    // Abschnitte mit Text und Leerzeile danach; die Vanille endet ohne Leerzeile.
    void gewuerzblatt_data() {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<int>("erste");
        QTest::addColumn<int>("letzte");
        QTest::newRow("Basilikum") << u"Basilikum"_s << 1 << 24;
        QTest::newRow("Cayenne") << u"Cayenne-Pfeffer, Chillies"_s << 25 << 51;
        QTest::newRow("Estragon") << u"Estragon"_s << 52 << 79;
        QTest::newRow("Kerbel") << u"Kerbel"_s << 80 << 101;
        QTest::newRow("Liebstöckel") << u"Liebstöckel"_s << 102 << 124;
        QTest::newRow("Gewürznelke") << u"Gewürznelke"_s << 125 << 151;
        QTest::newRow("Pfeffer") << u"Pfeffer"_s << 152 << 180;
        QTest::newRow("Vanille") << u"Vanille"_s << 181 << 201;
    }
    void gewuerzblatt() {
        QFETCH(QString, titel);
        QFETCH(int, erste);
        QFETCH(int, letzte);
        QCOMPARE(GewuerzText(erste), titel);
        QVERIFY(GewuerzText(erste + 1).startsWith(u"lat.Bezeichnung: "_s));
        QVERIFY(GewuerzText(erste + 1).size() > 20);
        QCOMPARE(GewuerzText(erste + 2), QString());
        const QStringList koepfe = {u"Herkunft:"_s, u"Inhaltsstoffe:"_s, u"Verwendung:"_s,
                                    u"Medizinische Wirkung:"_s};
        int i = erste + 3;
        for (qsizetype k = 0; k < koepfe.size(); ++k) {
            QVERIFY(i <= letzte);
            QCOMPARE(GewuerzText(i), koepfe[k]);
            QStringList text;
            for (++i; i <= letzte && !GewuerzText(i).isEmpty(); ++i) text.append(GewuerzText(i));
            QVERIFY2(!text.isEmpty(), qPrintable(koepfe[k]));
            QVERIFY2(!koepfe.contains(text.first()), qPrintable(text.first()));
            pruefeBlocksatz(text, 60, koepfe[k]);
            if (QTest::currentTestFailed()) return;
            if (k + 1 < koepfe.size() || titel != u"Vanille") {
                QVERIFY2(i <= letzte, qPrintable(u"Leerzeile nach %1 fehlt"_s.arg(koepfe[k])));
                ++i;
            }
        }
        QCOMPARE(i, letzte + 1);
        if (titel == u"Vanille") QVERIFY(!GewuerzText(201).isEmpty());
    }

    // Die dreizehn Heilwirkungen: Kopf in seiner Zelle, ein oder zwei Zeilen mit Namen, durch
    // „, “ getrennt, nach „; “ höchstens ein Hinweis, dann eine Leerzeile; die letzte Gruppe
    // endet in Zelle 242.
    void heilwirkungen() {
        const QList<std::pair<int, QString>> koepfe = {
            {202, u"Schweißhemmend:"_s},
            {205, u"Herzstärkend:"_s},
            {208, u"Beruhigender Einfluß auf das Nervensystem:"_s},
            {212, u"Antisklerotische Wirkung:"_s},
            {215, u"Blutdruck senken:"_s},
            {218, u"Hustenlindernd und Auswurffördernd:"_s},
            {221, u"Nervenstärkung:"_s},
            {224, u"Appetitanregend und Verdauungsfördernd:"_s},
            {228, u"Galletreibend:"_s},
            {231, u"Entleerung der Galle:"_s},
            {235, u"Harntreibend:"_s},
            {238, u"Bauchspeicheldrüse (Pankreas) anregen:"_s},
            {241, u"Gegen üblen Mundgeruch, desodorierend:"_s}};
        for (qsizetype k = 0; k < koepfe.size(); ++k) {
            const auto& [zelle, kopf] = koepfe[k];
            QCOMPARE(GewuerzText(zelle), kopf);
            const int ende = k + 1 < koepfe.size() ? koepfe[k + 1].first - 2 : 242;
            QVERIFY2(ende - zelle == 1 || ende - zelle == 2, qPrintable(kopf));
            if (k + 1 < koepfe.size()) QCOMPARE(GewuerzText(ende + 1), QString());
            QStringList zeilen;
            for (int i = zelle + 1; i <= ende; ++i) zeilen.append(GewuerzText(i));
            const QString namen = zeilen.join(u' ').section(u"; "_s, 0, 0);
            for (const QString& name : namen.split(u", "_s))
                QVERIFY2(!name.isEmpty() && name[0].isUpper() && !name.contains(u',') &&
                             name == name.trimmed(),
                         qPrintable(u"%1: „%2“"_s.arg(kopf, zeilen.join(u'|'))));
        }
    }
};

QTEST_MAIN(TestDrogen)
#include "test_drogen.moc"
