// Der Textsetzer: Blocksatz, Trennung, Auffüllen, feste Spalten und Ablehnungen mit Ort.
#include <QSet>
#include <QtTest>
#include <algorithm>

#include "Satz.h"
#include "Setzer.h"
#include "Stammdaten.h"
#include "Testbasis.h"
#include "content/Zusatzdaten.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString inhalt = QStringLiteral(VELMOR_QUELLE "/inhalt");
const QString daten = QStringLiteral(VELMOR_TESTDATEN "/setzer");

const Trenner& trenner() {
    static const Trenner t(QStringLiteral(VELMOR_TRENNMUSTER));
    return t;
}

QStringList texte(const QList<Satzzeile>& zeilen) {
    QStringList r;
    for (const auto& z : zeilen) r.append(z.text);
    return r;
}

// Ohne Trennstriche und Füllblanks wieder zu Fließtext.
QString zurueck(const QStringList& zeilen) {
    QString r;
    for (const auto& z : zeilen) {
        const QString s = z.simplified();
        if (s.endsWith(u'-') && s.size() > 1 && s[s.size() - 2].isLower())
            r += s.chopped(1);
        else
            r += s + u' ';
    }
    return r.trimmed();
}

}  // namespace

class TestSetzer : public Testbasis {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY(trenner().bereit()); }

    void blocksatz_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("breite");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("verteilt, letzte Zeile kurz")
            << u"eins zwei drei vier fünf sechs sieben acht"_s << 16
            << QStringList{u"eins  zwei  drei"_s, u"vier fünf  sechs"_s, u"sieben acht"_s};
        QTest::newRow("passt in eine Zeile")
            << u"Kurzer Satz."_s << 50 << QStringList{u"Kurzer Satz."_s};
        QTest::newRow("Bindestrich als Trennstelle")
            << u"Hilft bei Magen-Darmkatarrh"_s << 16
            << QStringList{u"Hilft bei Magen-"_s, u"Darmkatarrh"_s};
    }
    void blocksatz() {
        QFETCH(QString, text);
        QFETCH(int, breite);
        Quelle q;
        q.ort = u"probe"_s;
        QTEST(texte(setzeAbsatz(text, 1, {breite, true, true}, &trenner(), q)), "erwartet");
    }

    // Ein langes Wort wird nach deutschen Regeln getrennt; volle Zeilen haben genau W Zeichen.
    void silbentrennung_data() {
        QTest::addColumn<int>("breite");
        QTest::newRow("20") << 20;
        QTest::newRow("50") << 50;
        QTest::newRow("61") << 61;
    }
    void silbentrennung() {
        QFETCH(int, breite);
        const QString text =
            u"Die Blätter enthalten reichlich Schleimstoffe, Gerbstoffe und ätherisches Öl; "
            "der Tee wirkt entzündungshemmend, krampflösend und beruhigend auf die "
            "Donaudampfschifffahrtsgesellschaft."_s;
        Quelle q;
        const QStringList zeilen = texte(setzeAbsatz(text, 1, {breite, true, true}, &trenner(), q));
        for (qsizetype i = 0; i + 1 < zeilen.size(); ++i)
            QVERIFY2(zeilen[i].size() == breite || !zeilen[i].contains(u' '),
                     qPrintable(zeilen[i]));
        QVERIFY(zeilen.last().size() <= breite);
        QCOMPARE(zurueck(zeilen), text);
        QVERIFY(zeilen.join(u'\n').contains(u"-\n"_s));
        const QList<int> stellen = trenner().stellen(u"Donaudampfschifffahrtsgesellschaft"_s);
        QVERIFY(stellen.contains(5));   // Donau-
        QVERIFY(stellen.contains(16));  // Donaudampfschiff-
    }

    // Eigene Trennungen gelten vor den Mustern; Stellen im Abstand von einem Buchstaben
    // (falsch erkannte Fugen) fallen weg.
    void eigeneTrennungen() {
        Trenner t(QStringLiteral(VELMOR_TRENNMUSTER));
        QVERIFY(!t.stellen(u"Pflanzenteile"_s).contains(9));  // nicht "Pflanzent-eile"
        t.ausnahme(u"Al-ler-gie"_s);
        QCOMPARE(t.stellen(u"Allergie."_s), (QList<int>{2, 5}));    // Al-ler-gie, nicht All-er-gie
        QCOMPARE(t.stellen(u"Korbblütler-Allergie"_s).last(), 17);  // Korbblütler-Aller-

        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"trennungen.txt"_s);
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("% Kommentar\nVi-ta-mi-ne\nKamil le\n");
        f.close();
        QString fehler;
        QVERIFY(!t.ausnahmenLaden(datei, &fehler));
        QVERIFY2(fehler.startsWith(datei + u":3:"_s), qPrintable(fehler));
        QCOMPARE(t.stellen(u"Vitamine"_s), (QList<int>{2, 4, 6}));
    }

    void pflanzenblatt() {
        Setzer s(inhalt, &trenner());
        QVERIFY(s.setzeListen());
        s.pflanze(daten + u"/gut/kamille.txt"_s);
        QVERIFY2(s.fehler().isEmpty(), qPrintable(s.fehler().join(u'\n')));
        const Satztabelle& t = s.tabelle(u"PflanzenText"_s);
        const int b = 29 * 60;  // Kamille ist Pflanze 30
        QCOMPARE(t.zellen[b], u"KAMILLE"_s);
        QCOMPARE(t.zellen[b + 1], u"Matricaria chamomilla L."_s);
        QCOMPARE(t.zellen[b + 2], u"Feldkamille, Echte Kamille, Mutterkraut"_s);
        QCOMPARE(t.zellen[b + 3], QString());
        QVERIFY(t.zellen[b + 5].size() <= 50 &&
                !t.zellen[b + 6].isEmpty());  // Inhaltsstoffe umbrochen
        QCOMPARE(t.zellen[b + 15], u"Heilwirkung:"_s);
        for (int j = 16; j < 60; ++j) QVERIFY(t.zellen[b + j].size() <= 50);
        QCOMPARE(t.zellen[b + 59], QString());
    }

    // Vorsicht und Suchwörter: Namen werden zu Listennummern, ein Vorsatz wählt die Liste,
    // ein Name in zwei Listen ergibt zwei Ziele.
    void zusatzdaten() {
        Setzer s(inhalt, &trenner());
        QVERIFY(s.setzeListen());
        s.vorsicht(inhalt + u"/vorsicht.txt"_s);
        s.suchwoerter(inhalt + u"/suchwoerter.txt"_s);
        QVERIFY2(s.fehler().isEmpty(), qPrintable(s.fehler().join(u'\n')));
        const auto& v = s.vorsichtZeilen();
        QVERIFY(v.size() > 400);
        auto hat = [&](int liste, int nummer, Lage lage) {
            return std::any_of(v.begin(), v.end(), [&](const auto& z) {
                return z.liste == liste && z.nummer == nummer && z.lage == int(lage);
            });
        };
        QVERIFY(hat(0, 29, Lage::Pille));             // Johanniskraut
        QVERIFY(hat(0, 26, Lage::Schwangerschaft));   // Pflanze:Holunder
        QVERIFY(!hat(1, 20, Lage::Schwangerschaft));  // Nahrung:Holunder nennt sie nicht
        QVERIFY(std::is_sorted(v.begin(), v.end(), [](const auto& a, const auto& b) {
            return std::tie(a.liste, a.nummer, a.lage) < std::tie(b.liste, b.nummer, b.lage);
        }));
        QStringList ziele;
        for (const auto& z : s.suchZeilen())
            if (z.wort == u"hoher Blutdruck")
                ziele.append(s.tabelle(z.liste == 2 ? u"KrankheitsNamen"_s : u"BeschwerdenNamen"_s)
                                 .zellen[z.nummer - 1]);
        ziele.sort();
        QCOMPARE(ziele, (QStringList{u"Blutdruck hoher"_s, u"Bluthochdruck"_s}));
        QVERIFY(s.zusatzQuelle().contains(u"Lage::Pille, u\"Johanniskraut: "_s));
    }

    // Die Kennwörter der Belegstufen gelten an Wortanfängen, auch hinter einem Bindestrich; ein
    // Punkt hinter einer Abkürzung beendet keinen Satz.
    void kennwoerter_data() {
        QTest::addColumn<QString>("absatz");
        QTest::addColumn<QStringList>("erwartet");  // je Satz die gefundenen Stufen
        QTest::newRow("Bindestrich")
            << u"Die EU-Monographie nennt ihn."_s << QStringList{u"Monographie"_s};
        QTest::newRow("nur am Wortanfang")
            << u"Aus Lebenserfahrung. Kommission Europas. Erfahrungsgemäß hilft es."_s
            << QStringList{QString(), QString(), u"Erfahrung"_s};
        QTest::newRow("rät … ab getrennt")
            << u"Die Kommission E rät heute davon ab."_s << QStringList{u"Monographie abgeraten"_s};
        QTest::newRow("Abkürzung und Zahl")
            << u"Etwa 2. Wahl, z. B. in klinischen Studien. Ein altes Hausmittel!"_s
            << QStringList{u"Studien"_s, u"Erfahrung"_s};
    }
    void kennwoerter() {
        QFETCH(QString, absatz);
        QStringList gefunden;
        for (const QString& satz : saetze(absatz)) {
            QStringList stufen;
            const auto w = kennwoerterImSatz(satz);
            for (int i = 0; i < BelegstufenAnzahl; ++i)
                if (!w[i].isEmpty()) stufen += QLatin1String(BelegstufenKennung[i]);
            gefunden += stufen.join(u' ');
        }
        QTEST(gefunden, "erwartet");
    }

    // Jeder Verweis der echten Listen trägt genau eine Stufe, abgeraten mit Grund, und landet in
    // den erzeugten Daten.
    void belegstufen() {
        Setzer s(inhalt, &trenner());
        QVERIFY(s.setzeListen());
        int verweise = 0;
        for (const char* t : {"KrankheitsPflanzen", "BeschwerdenNahrung"})
            for (const QString& code : s.tabelle(QLatin1String(t)).zellen)
                for (int i = 0; i < 16; i += 2) verweise += code.mid(i, 2) != u"00";
        QSet<QString> gesehen;
        for (const auto& v : s.stufenVerweise()) {
            QVERIFY(v.nummer > 0);
            QVERIFY(!gesehen.contains(u"%1/%2/%3"_s.arg(v.liste).arg(v.wofuer).arg(v.nummer)));
            gesehen.insert(u"%1/%2/%3"_s.arg(v.liste).arg(v.wofuer).arg(v.nummer));
            QCOMPARE(v.grund.isEmpty(), v.stufe != int(Belegstufe::Abgeraten));
        }
        QCOMPARE(gesehen.size(), verweise);
        QVERIFY(s.zusatzQuelle().contains(u"BelegEintraege() { return belege; }"_s));
    }

    void nahrungsblattAufgefuellt() {
        Setzer s(inhalt, &trenner());
        QVERIFY(s.setzeListen());
        s.nahrung(daten + u"/gut/ananas.txt"_s);
        QVERIFY2(s.fehler().isEmpty(), qPrintable(s.fehler().join(u'\n')));
        const Satztabelle& t = s.tabelle(u"NahrungsText"_s);
        QCOMPARE(t.zellen[0], u"Heilnahrung ANANAS:"_s.leftJustified(50));
        QCOMPARE(t.zellen[1], u"Ananas comosus"_s.leftJustified(50));
        QCOMPARE(t.zellen[2], QString(50, u' '));
        QVERIFY(t.zellen[3].simplified().startsWith(u"Die Ananas enthält"_s));
        for (int i = 0; i < 45; ++i) QCOMPARE(t.zellen[i].size(), 50);
        QCOMPARE(t.zellen[44], QString(50, u' '));
    }

    // Jahreskalender aus einer im Test erzeugten Quelle: Spalten 1, 17, 38, 55.
    void festeSpalten() {
        QTemporaryDir dir;
        QString quelle;
        const auto& anf = Stamm::jahresAnfaenge;
        for (qsizetype e = 0; e < anf.size(); ++e) {
            const int ende = e + 1 < anf.size() ? anf[e + 1] : 130;
            const int zeilen = (ende == 118 || ende == 130) ? ende - anf[e] : ende - anf[e] - 1;
            quelle += Stamm::jahresNamen[e] + u" | Wald, Wiese | Blüten | 05-06\n"_s;
            for (int z = 1; z < zeilen; ++z) quelle += u" | | Wurzel | Herbst\n"_s;
            if (ende != 118) quelle += u'\n';
        }
        QFile f(dir.filePath(u"jahr.txt"_s));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(quelle.toUtf8());
        f.close();
        Setzer s(inhalt, &trenner());
        s.jahresKalender(f.fileName());
        QVERIFY2(s.fehler().isEmpty(), qPrintable(s.fehler().join(u'\n')));
        const auto& z = s.tabelle(u"JahresKalender"_s).zellen;
        QCOMPARE(z[0], u"Alant           Wald, Wiese          Blüten           05-06   "_s);
        QCOMPARE(z[113].left(27), u"Tausendgüldenkr.Wald, Wiese"_s);
        QCOMPARE(z[113].mid(37, 6), u"Blüten"_s);
        QCOMPARE(z[113].mid(54, 5), u"05-06"_s);
        QCOMPARE(z[1], u"                                     Wurzel           Herbst  "_s);
        QCOMPARE(z[5].size(), 59);
        QCOMPARE(z[6], QString());
        QCOMPARE(z[2], QString(62, u' '));
        QVERIFY(!z[116].trimmed().isEmpty());  // 117 geht ohne Leerzeile in 118 über
    }

    // Jede Ablehnung nennt Datei und Zeile; die erste Zeile der Probe sagt, welche.
    void ablehnungen_data() {
        QTest::addColumn<QString>("datei");
        const QDir d(daten + u"/fehler"_s);
        for (const auto& name : d.entryList({u"*.txt"_s}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << d.filePath(name);
    }
    void ablehnungen() {
        QFETCH(QString, datei);
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString erste = QString::fromUtf8(f.readLine()).trimmed();
        static const QRegularExpression muster(u"^% erwartet (\\d+): (.+)$"_s);
        const auto m = muster.match(erste);
        QVERIFY2(m.hasMatch(), qPrintable(erste));

        Setzer s(inhalt, &trenner());
        const QString art = QFileInfo(datei).baseName().section(u'-', 0, 0);
        const QString listen = inhalt + u"/listen/"_s;
        if (art != u"pflanzen") s.pflanzenNamen(listen + u"pflanzen.txt"_s);
        s.nahrungsNamen(listen + u"nahrungsmittel.txt"_s);
        s.bereiche(inhalt + u"/seele/bereiche.txt"_s);
        if (art == u"suchwoerter") {
            s.krankheiten(listen + u"krankheiten.txt"_s);
            s.beschwerden(listen + u"beschwerden.txt"_s);
        }
        QVERIFY(s.fehler().isEmpty());
        const QHash<QString, std::function<void(const QString&)>> arten = {
            {u"pflanze"_s, [&](const QString& p) { s.pflanze(p); }},
            {u"pflanzen"_s, [&](const QString& p) { s.pflanzenNamen(p); }},
            {u"nahrung"_s, [&](const QString& p) { s.nahrung(p); }},
            {u"gewuerz"_s, [&](const QString& p) { s.gewuerz(p); }},
            {u"hinweise"_s, [&](const QString& p) { s.hinweise(p); }},
            {u"weitere"_s, [&](const QString& p) { s.weitereNahrung(p); }},
            {u"krankheiten"_s, [&](const QString& p) { s.krankheiten(p); }},
            {u"beschwerden"_s, [&](const QString& p) { s.beschwerden(p); }},
            {u"seele"_s, [&](const QString& p) { s.seele(p); }},
            {u"vorsicht"_s, [&](const QString& p) { s.vorsicht(p); }},
            {u"suchwoerter"_s, [&](const QString& p) { s.suchwoerter(p); }},
            // Belegstufen gegen ein Blatt: nur dessen Verweise werden geprüft.
            {u"krankheitsstufe"_s,
             [&](const QString& p) {
                 s.krankheiten(p);
                 s.pflanze(daten + u"/stufen/kamille.txt"_s);
                 s.stufenPruefen();
             }},
            {u"beschwerdenstufe"_s,
             [&](const QString& p) {
                 s.beschwerden(p);
                 s.nahrung(daten + u"/stufen/ananas.txt"_s);
                 s.stufenPruefen();
             }},
        };
        QVERIFY2(arten.contains(art), qPrintable(art));
        arten[art](datei);
        QCOMPARE(s.fehler().size(), 1);
        const QString meldung = s.fehler().first();
        QVERIFY2(meldung.contains(QFileInfo(datei).fileName() + u":"_s + m.captured(1) + u": "_s),
                 qPrintable(meldung));
        QVERIFY2(meldung.contains(m.captured(2)), qPrintable(meldung));
    }
};

QTEST_MAIN(TestSetzer)
#include "test_setzer.moc"
