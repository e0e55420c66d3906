// Die zwanzig Tabellen nach dem Laden: jede Zelle einmal gesetzt, Füllregeln, feste Daten.
#include <QtTest>
#include <functional>

#include "Testbasis.h"
#include "content/Kodierung.h"
#include "content/Lader.h"
#include "content/Tabellen.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct Ansicht {
    int groesse;
    std::function<QString(int)> zelle;
    std::function<int(int)> gesetzt;
};

template <int N>
Ansicht ansicht(const Tabelle<N>& t) {
    return {N, [&t](int i) { return t(i); }, [&t](int i) { return t.gesetzt(i); }};
}

const QMap<QString, Ansicht>& alle() {
    static const QMap<QString, Ansicht> m = {
        {u"SeeleText"_s, ansicht(SeeleText)},
        {u"SeeleIndex"_s, ansicht(SeeleIndex)},
        {u"Sprichwoerter"_s, ansicht(Sprichwoerter)},
        {u"KrankheitsNamen"_s, ansicht(KrankheitsNamen)},
        {u"KrankheitsPflanzen"_s, ansicht(KrankheitsPflanzen)},
        {u"NahrungsNamen"_s, ansicht(NahrungsNamen)},
        {u"BeschwerdenNamen"_s, ansicht(BeschwerdenNamen)},
        {u"BeschwerdenNahrung"_s, ansicht(BeschwerdenNahrung)},
        {u"PflanzenNamen"_s, ansicht(PflanzenNamen)},
        {u"SprichwortBereich"_s, ansicht(SprichwortBereich)},
        {u"WeitereNahrungText"_s, ansicht(WeitereNahrungText)},
        {u"WeitereNahrungNamen"_s, ansicht(WeitereNahrungNamen)},
        {u"MonatsKalender"_s, ansicht(MonatsKalender)},
        {u"PflanzenText"_s, ansicht(PflanzenText)},
        {u"DrogenText"_s, ansicht(DrogenText)},
        {u"EinfrierText"_s, ansicht(EinfrierText)},
        {u"HinweisText"_s, ansicht(HinweisText)},
        {u"JahresKalender"_s, ansicht(JahresKalender)},
        {u"GewuerzText"_s, ansicht(GewuerzText)},
        {u"NahrungsText"_s, ansicht(NahrungsText)},
    };
    return m;
}

bool inWindows1252(QChar c) {
    static const QString zusatz = u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"_s;
    const char16_t u = c.unicode();
    return (u >= 0x20 && u < 0x7F) || (u >= 0xA1 && u <= 0xFF) || zusatz.contains(c);
}

QString gross(const QString& s) {
    QString r;
    for (QChar c : s) r += c == u'ß' ? c : c.toUpper();
    return r;
}

bool blank(const QString& s) {
    return s.trimmed().isEmpty();
}

}  // namespace

class TestTabellen : public Testbasis {
    Q_OBJECT
  private slots:
    void initTestCase() { AlleLaden(); }

    void jedeZelleGenauEinmal() {
        int summe = 0;
        for (auto it = alle().begin(); it != alle().end(); ++it) {
            for (int i = 1; i <= it->groesse; ++i)
                QVERIFY2(it->gesetzt(i) == 1, qPrintable(u"%1(%2)"_s.arg(it.key()).arg(i)));
            summe += it->groesse;
        }
        QCOMPARE(alle().size(), 20);
        QCOMPARE(summe, 9370);
    }

    // Füllregel je Tabelle: frei (höchstens W, nie aufgefüllt) oder aufgefüllt (genau W).
    void fuellregeln_data() {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<int>("breite");
        QTest::addColumn<bool>("aufgefuellt");
        const struct {
            const char* name;
            int breite;
            bool auf;
        } regeln[] = {{"SeeleText", 51, false},          {"SeeleIndex", 28, false},
                      {"Sprichwoerter", 49, false},      {"KrankheitsNamen", 24, false},
                      {"KrankheitsPflanzen", 16, false}, {"NahrungsNamen", 22, false},
                      {"BeschwerdenNamen", 22, false},   {"BeschwerdenNahrung", 16, false},
                      {"PflanzenNamen", 18, false},      {"SprichwortBereich", 7, false},
                      {"WeitereNahrungText", 57, false}, {"WeitereNahrungNamen", 13, false},
                      {"MonatsKalender", 60, false},     {"PflanzenText", 50, false},
                      {"EinfrierText", 62, true},        {"HinweisText", 62, true},
                      {"GewuerzText", 60, false},        {"NahrungsText", 50, true}};
        for (const auto& r : regeln)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.breite << r.auf;
    }
    void fuellregeln() {
        QFETCH(QString, tabelle);
        QFETCH(int, breite);
        QFETCH(bool, aufgefuellt);
        const Ansicht& t = alle()[tabelle];
        for (int i = 1; i <= t.groesse; ++i) {
            const QString z = t.zelle(i);
            const QString ort = u"%1(%2) = \"%3\""_s.arg(tabelle).arg(i).arg(z);
            if (aufgefuellt)
                QVERIFY2(z.size() == breite, qPrintable(ort));
            else
                QVERIFY2(z.size() <= breite && !z.endsWith(u' '), qPrintable(ort));
            for (QChar c : z) {
                QVERIFY2(inWindows1252(c), qPrintable(ort));
                QVERIFY2(c != u'ø' || tabelle == u"SeeleIndex", qPrintable(ort));
            }
        }
    }

    // Drogentitel frei in Zeile 1, sonst 62 Zeichen; Jahreskalender mit seinen Ausnahmen.
    void drogenUndJahreskalender() {
        for (int i = 1; i <= 240; ++i) {
            const QString z = DrogenText(i);
            if (i % 24 == 1 && !blank(z))
                QVERIFY2(z.size() >= 14 && z.size() <= 39 && !z.endsWith(u' '), qPrintable(z));
            else
                QCOMPARE(z.size(), 62);
        }
        bool gefuellt = false;
        for (int i = 1; i <= 129; ++i) gefuellt = gefuellt || !blank(JahresKalender(i));
        for (int i = 1; i <= 129; ++i) {
            const QString z = JahresKalender(i);
            if (!gefuellt)
                QCOMPARE(z, QString(62, u' '));
            else if (QList<int>{6, 15, 39, 46}.contains(i))
                QCOMPARE(z.size(), 59);
            else if (QList<int>{7, 16, 40, 47}.contains(i))
                QCOMPARE(z, QString());
            else
                QCOMPARE(z.size(), 62);
        }
    }

    // Die Namenslisten genau in ihrer festen Reihenfolge.
    void namen_data() {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("namen");
        QTest::newRow("PflanzenNamen")
            << u"PflanzenNamen"_s
            << u"Alant|Anis|Arnika|Augentrost|Bärentraube|Bärlauch|Baldrian|Beifuß|Beinwell|Birke|Bohnenkraut|Brennessel|Brombeere|Dill|Dost|Ehrenpreis|Eiche|Erdrauch|Fenchel|Gänseblümchen|Goldrute|Hagebutte|Hauswurz|Himbeere|Hirtentäschel|Holunder|Hopfen|Huflattich|Johanniskraut|Kamille|Kapuzinerkresse|Knoblauch|Koriander|Kümmel|Labkraut|Leinkraut|Linde|Löwenzahn|Majoran|Malve|Melisse|Mistel|Petersilie|Pfefferminze|Ringelblume|Rosmarin|Salbei|Schafgarbe|Schlehe|Schlüsselblume|Spitzwegerich|Stiefmütterchen|Taubnessel|Tausendgüldenkraut|Thymian|Wacholder|Wegerich|Wegwarte|Weißdorn|Wermut"_s;
        QTest::newRow("KrankheitsNamen")
            << u"KrankheitsNamen"_s
            << u"Appetitlosigkeit|Arteriosklerose|Aufstoßen|Augenbeschwerden|Ausfluß|Bettnässen|Blähungen|Blasenentzündung|Blutdruck hoher|Blutdruck niederer|Bluterguß|Bronchitis|Depressionen|Durchfall|Einschlafstörung|Erbrechen|Erkältung|Fieber|Fußschweiß|Gallenleiden|Haarausfall|Hämorrhoiden|Hautleiden|Heiserkeit|Husten|Insektenstiche|Kopfschmerzen|Kopfschuppen|Kräftigung|Krämpfe|Magen-Darmkatarrh|Menstruationsbeschwerden|Nachtschweiß|Nervosität|Rheumatismus|Samenabgang|Scheidenjucken|Schlaflosigkeit|Stoffwechselstörung|Verdauungsschwäche|Verstopfung|Warzen|Wechselbeschwerden|Wunden|Zahnfleischbluten|Zahnschmerzen"_s;
        QTest::newRow("NahrungsNamen")
            << u"NahrungsNamen"_s
            << u"Ananas|Apfel|Aprikose|Artischocke|Banane|Broccoli|Brunnenkresse|Buttermilch|Chicoree|Dattel|Erdbeere|Feige|Getreidefrischbrei|Grapefruit|Gurke|Hafer|Hefe|Heidelbeere|Himbeere|Holunder|Honig|Rote Johannisbeere|Schwarze Johannisbeere|Kartoffel|Kohl|Kopfsalat|Lauch|Meerrettich|Möhre|Paprika|Paranuß|Pfirsich|Pflaume|Rettich|Rhabarber|Sanddorn|Sauerkraut|Sellerie|Senf|Sojabohne|Spinat|Tomate|Weizenkeime|Zwiebel"_s;
        QTest::newRow("BeschwerdenNamen")
            << u"BeschwerdenNamen"_s
            << u"Appetitlosigkeit|Arterienverkalkung|Augenprobleme|Blasenbeschwerden|Blutarmut|Bluthochdruck|Bronchitis|Depression|Diabetes|Durchfall|Erkältung|Fieber|Gallebeschwerden|Gicht|Hautunreinheiten|Hämorrhoiden|Herzschwäche|Husten|Immunschwäche|Infektion|Knochenerweichung|Konzentrationsschwäche|Krampfadern|Kreislaufstörung|Leberbeschwerden|Leistungsabfall|Nervenschwäche|Nierenbeschwerden|Magen-Darmbeschwerden|Magenübersäuerung|Müdigkeit|Muskelschmerzen|Rekonvaleszenz|Rheuma|Schlaflosigkeit|Stoffwechselfehler|Verdauungsstörung|Verstopfung|Wunden"_s;
        QTest::newRow("WeitereNahrungNamen")
            << u"WeitereNahrungNamen"_s
            << u"Auberginen|Bier|Bohnen|Erbsen|Fisch|Gerste|Kaffee|Kirschen|Mais|Milch|Olivenöl|Pilze|Preiselbeeren|Reis|Wein|Zucker"_s;
        QTest::newRow("SeeleIndex")
            << u"SeeleIndex"_s
            << u"Allergieø0001-0061|Asthmaø0062-0121|Atmungø0122-0179|Augeø0180-0281|Blaseø0282-0318|Blutø0319-0397|Diabetesø0398-0443|Darmø0444-0521|Erkältungø0522-0554|Galleø0555-0601|Gelenkeø0602-0666|Geschmackø0667-0715|Haareø0716-0824|Halsø0825-0869|Handø0870-0932|Hautø0933-1041|Herzø1042-1103|Infektionø1104-1167|Knochenø1168-1213|Kopfø1214-1283|Krampfadernø1284-1331|Leberø1332-1389|Lungeø1390-1422|Magenø1423-1485|Menstruationø1486-1558|Migräneø1559-1598|Nase & Nebenhöhlenø1599-1651|Nierenø1652-1721|Ohrø1722-1771|Rheuma & Gichtø1772-1822|Schlafø1823-1883|Suchtø1884-1965|Unfälleø1966-2011|Wirbelsäuleø2012-2075|Zähneø2076-2114"_s;
        QTest::newRow("SprichwortBereich")
            << u"SprichwortBereich"_s
            << u"001-004|005-008|009-012|013-016|017-019|020-023|024-026|027-030|031-034|035-038|039-041|042-044|045-051|052-056|057-061|062-067|068-075|076-079|080-083|084-088|089-091|092-094|095-097|098-105|106-108|109-111|112-116|117-119|120-126|127-129|130-133|134-136|137-144|145-148|149-155"_s;
    }
    void namen() {
        QFETCH(QString, tabelle);
        QFETCH(QString, namen);
        const Ansicht& t = alle()[tabelle];
        QStringList ist;
        for (int i = 1; i <= t.groesse; ++i) ist.append(t.zelle(i));
        QCOMPARE(ist, namen.split(u'|'));
    }

    void beschwerdenNahrung() {
        const QStringList erwartet =
            u"0104101622323944 0437400000000000 4300000000000000 1538000000000000 0331410000000000 4000000000000000 2739000000000000 1617293800000000 4300000000000000 0205182023293500 2136000000000000 3600000000000000 0407091230340000 0711141937404200 0308151741430000 1119000000000000 0206143100000000 2134440000000000 4244000000000000 3600000000000000 1012000000000000 1316000000000000 1400000000000000 2124420000000000 0307091019212943 1316000000000000 1217212631400000 0206111519324200 0108162529303438 2400000000000000 1316000000000000 3900000000000000 0305182336400000 0711141923373840 2126290000000000 1700000000000000 0507440000000000 0810121320333537 2500000000000000"_s
                .split(u' ');
        QCOMPARE(erwartet.size(), 39);
        for (int i = 1; i <= 39; ++i) QCOMPARE(BeschwerdenNahrung(i), erwartet[i - 1]);
    }

    // Codestrings: 16 Ziffern, aufsteigend, "00" nur hinten, mindestens ein Eintrag, im
    // Zielbereich.
    void codeStrings_data() {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<int>("hoechste");
        QTest::newRow("KrankheitsPflanzen") << u"KrankheitsPflanzen"_s << 60;
        QTest::newRow("BeschwerdenNahrung") << u"BeschwerdenNahrung"_s << 44;
    }
    void codeStrings() {
        QFETCH(QString, tabelle);
        QFETCH(int, hoechste);
        const Ansicht& t = alle()[tabelle];
        for (int i = 1; i <= t.groesse; ++i) {
            const QString code = t.zelle(i);
            if (code.isEmpty() && tabelle == u"KrankheitsPflanzen") continue;  // noch ohne Quelle
            QCOMPARE(code.size(), 16);
            const auto eintraege = CodeEintraege(code);
            QVERIFY(!eintraege.isEmpty());
            for (qsizetype k = 0; k < eintraege.size(); ++k) {
                QVERIFY(eintraege[k] <= hoechste);
                if (k > 0) QVERIFY2(eintraege[k - 1] < eintraege[k], qPrintable(code));
                QCOMPARE(CodePaar(code, int(k + 1)), eintraege[k]);
            }
            QCOMPARE(code.mid(2 * eintraege.size()), QString(16 - 2 * eintraege.size(), u'0'));
        }
    }

    void bereicheDeckenAb() {
        int seele = 0, spruch = 0;
        for (int k = 1; k <= 35; ++k) {
            const IndexBereich i = IndexLesen(SeeleIndex(k));
            QCOMPARE(i.erste, seele + 1);
            QVERIFY(i.letzte > i.erste);
            seele = i.letzte;
            const Bereich b = BereichLesen(SprichwortBereich(k));
            QCOMPARE(b.erste, spruch + 1);
            QVERIFY(b.letzte - b.erste + 1 >= 3 && b.letzte - b.erste + 1 <= 8);
            spruch = b.letzte;
        }
        QCOMPARE(seele, 2114);
        QCOMPARE(spruch, 155);
    }

    // Kopfzeilen der Blätter, soweit ihre Quellen schon da sind.
    void kopfzeilen() {
        for (int k = 1; k <= 60; ++k) {
            const QString kopf = PflanzenText(SatzZelle(k, 1, 60));
            if (kopf.isEmpty()) continue;
            QCOMPARE(kopf, k == 22 ? u"HAGEBUTTE (Heckenrose)"_s : gross(PflanzenNamen(k)));
            for (int j = 2; j <= 60; j += 1)
                if (QList<int>{2, 3, 6, 10, 12, 14}.contains(j))
                    QVERIFY(!PflanzenText(SatzZelle(k, j, 60)).isEmpty());
        }
        for (int k = 1; k <= 44; ++k) {
            const QString kopf = NahrungsText(SatzZelle(k, 1, 45));
            if (blank(kopf)) continue;
            QCOMPARE(kopf.trimmed(), u"Heilnahrung "_s + gross(NahrungsNamen(k)) + u':');
        }
        const QStringList titel =
            u"Alkaloid-Drogen|Drogen mit ätherischen Ölen|Bitterstoff-Drogen|Flavonid-Drogen|Gerbstoff-Drogen|Glykosid-Drogen|Kieselsäure-Drogen|Saponin-Drogen|Schleim-Drogen|Vitamine, Mineralstoffe, Spurenelemente"_s
                .split(u'|');
        for (int k = 1; k <= 10; ++k) {
            if (blank(DrogenText(SatzZelle(k, 1, 24)))) continue;
            QCOMPARE(DrogenText(SatzZelle(k, 1, 24)), titel[k - 1]);
            QCOMPARE(DrogenText(SatzZelle(k, 2, 24)), QString(62, u' '));
        }
        for (int k = 1; k <= 35; ++k) {
            const IndexBereich b = IndexLesen(SeeleIndex(k));
            if (SeeleText(b.erste).isEmpty()) continue;
            QCOMPARE(SeeleText(b.erste).trimmed(), gross(b.name));
            QVERIFY(qAbs(2 * (SeeleText(b.erste).size() - b.name.size()) - (51 - b.name.size())) <=
                    1);
            QCOMPARE(SeeleText(b.erste + 1), QString());
        }
        if (!blank(HinweisText(1))) {
            const QMap<int, QString> koepfe = {
                {1, u"Beachten:"_s},       {5, u"Kenntnis:"_s},       {12, u"Menge:"_s},
                {24, u"Bedarf:"_s},        {31, u"Verantwortung:"_s}, {36, u"Sammelzeit:"_s},
                {47, u"Sammelstellen:"_s}, {51, u"Anbau:"_s},         {63, u"Frischpflanze:"_s}};
            for (auto it = koepfe.begin(); it != koepfe.end(); ++it)
                QCOMPARE(HinweisText(it.key()).trimmed(), it.value());
            for (int i : {4, 11, 23, 30, 35, 46, 50, 62}) QVERIFY(blank(HinweisText(i)));
        }
        if (!blank(EinfrierText(1))) QCOMPARE(EinfrierText(1).trimmed(), u"Einfrieren:"_s);
        if (!GewuerzText(202).isEmpty()) {
            QCOMPARE(GewuerzText(202), u"Schweißhemmend:"_s);
            QCOMPARE(GewuerzText(241), u"Gegen üblen Mundgeruch, desodorierend:"_s);
        }
    }
};

QTEST_MAIN(TestTabellen)
#include "test_tabellen.moc"
