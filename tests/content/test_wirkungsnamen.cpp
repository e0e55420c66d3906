// Jeder Name der Heilwirkungen und jedes Beispiel der Drogenkunde, dem der Text eine Wirkung
// zuschreibt, hat in Velmor ein Blatt (Pflanze, Nahrungsmittel oder Gewürz), und dieses Blatt
// nennt die Wirkung. Ernste Leiden tragen in der Tafel den Hinweis auf den Arzt.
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

// Stichwörter, an denen man im Blatt die Wirkung einer Heilwirkungsgruppe erkennt, und ob die
// Gruppe ein ernstes Leiden meint, dessen Hinweis nach „; “ den Arzt nennen muss.
struct Wirkung {
    QString stichwoerter;
    bool arzt;
};
const QHash<QString, Wirkung>& wirkungen() {
    static const QHash<QString, Wirkung> w = {
        {u"Schweißhemmend:"_s, {u"schwei|schwitz"_s, false}},
        {u"Herzstärkend:"_s, {u"leistung des herzens|herzmuskel|herzschwäche"_s, true}},
        {u"Beruhigender Einfluß auf das Nervensystem:"_s,
         {u"beruhig|unruhe|nervosität|schlaf|stress"_s, false}},
        {u"Antisklerotische Wirkung:"_s,
         {u"arterioskler|arterienverkalk|gefäßveränderung|blutfett|cholesterin"_s, true}},
        {u"Blutdruck senken:"_s,
         {u"bluthochdruck|hohe[mn]? blutdruck|blutdruck\\w* zu senken"_s, true}},
        {u"Hustenlindernd und Auswurffördernd:"_s, {u"husten|bronchitis|katarrh"_s, false}},
        {u"Nervenstärkung:"_s, {u"nervenstärk|unruhe|erschöpfung|depressi|stress"_s, true}},
        {u"Appetitanregend und Verdauungsfördernd:"_s,
         {u"appetit|verdauung|bekömmlich|magensaft"_s, false}},
        {u"Galletreibend:"_s, {u"\\bgalle|gallenfluss"_s, true}},
        {u"Entleerung der Galle:"_s, {u"\\bgalle|gallenfluss|gallenentleerung|gallenwege"_s, true}},
        {u"Harntreibend:"_s, {u"harn"_s, false}},
        {u"Bauchspeicheldrüse (Pankreas) anregen:"_s, {u"bauchspeicheldrüse"_s, true}},
        {u"Gegen üblen Mundgeruch, desodorierend:"_s, {u"mundgeruch"_s, false}},
    };
    return w;
}

// Beispiele der Drogenkunde, denen der Text eine Wirkung oder einen Stoff zuschreibt.
struct Beispiel {
    QString gruppe;
    QString stichwoerter;
    QStringList namen;
};
const QList<Beispiel>& beispiele() {
    static const QList<Beispiel> b = {
        {u"Alkaloid-Drogen"_s, u"galle"_s, {u"Erdrauch"_s}},
        {u"Alkaloid-Drogen"_s, u"giftig"_s, {u"Leinkraut"_s}},
        {u"Alkaloid-Drogen"_s, u"leber"_s, {u"Beinwell"_s, u"Huflattich"_s}},
        {u"Drogen mit ätherischen Ölen"_s, u"krampf|blähung"_s,
         u"Kümmel|Fenchel|Anis|Dill|Koriander|Pfefferminze"_s.split(u'|')},
        {u"Drogen mit ätherischen Ölen"_s, u"schleim|keim"_s, {u"Thymian"_s, u"Dost"_s}},
        {u"Drogen mit ätherischen Ölen"_s,
         u"entzünd"_s,
         {u"Kamille"_s, u"Schafgarbe"_s, u"Salbei"_s}},
        {u"Drogen mit ätherischen Ölen"_s,
         u"beruhig|schlaf|unruhe"_s,
         {u"Melisse"_s, u"Baldrian"_s}},
        {u"Drogen mit ätherischen Ölen"_s, u"durchblutung"_s, {u"Rosmarin"_s}},
        {u"Drogen mit ätherischen Ölen"_s, u"harn"_s, {u"Wacholder"_s, u"Petersilie"_s}},
        {u"Drogen mit ätherischen Ölen"_s, u"thujon"_s, {u"Salbei"_s, u"Wermut"_s, u"Beifuß"_s}},
        {u"Drogen mit ätherischen Ölen"_s,
         u"estragol"_s,
         {u"Anis"_s, u"Fenchel"_s, u"Basilikum"_s, u"Estragon"_s}},
        {u"Bitterstoff-Drogen"_s,
         u"appetit|verdauung"_s,
         {u"Tausendgüldenkraut"_s, u"Wermut"_s, u"Wegwarte"_s, u"Löwenzahn"_s}},
        {u"Flavonid-Drogen"_s, u"durchspülung|harnweg"_s, {u"Birke"_s, u"Goldrute"_s}},
        {u"Flavonid-Drogen"_s, u"leistung des herzens|herzschwäche"_s, {u"Weißdorn"_s}},
        {u"Flavonid-Drogen"_s, u"magen|darm"_s, {u"Kamille"_s}},
        {u"Flavonid-Drogen"_s, u"erkältung"_s, {u"Linde"_s, u"Holunder"_s}},
        {u"Glykosid-Drogen"_s, u"harnweg"_s, {u"Bärentraube"_s}},
        {u"Glykosid-Drogen"_s, u"entzünd"_s,
         u"Spitzwegerich|Wegerich|Augentrost|Ehrenpreis|Taubnessel|Labkraut"_s.split(u'|')},
        {u"Glykosid-Drogen"_s, u"bitter"_s, {u"Tausendgüldenkraut"_s}},
        {u"Glykosid-Drogen"_s, u"senföl"_s, {u"Kapuzinerkresse"_s, u"Hirtentäschel"_s}},
        {u"Saponin-Drogen"_s,
         u"schleim|husten|auswurf"_s,
         {u"Schlüsselblume"_s, u"Gänseblümchen"_s}},
        {u"Saponin-Drogen"_s, u"durchspülung|harnweg"_s, {u"Goldrute"_s}},
    };
    return b;
}

// Namen der Tafel, die anders heißen als ihr Blatt.
const QHash<QString, QString> andereNamen = {{u"Chili"_s, u"Cayenne-Pfeffer, Chillies"_s}};

QString text(const QStringList& zeilen) {
    return blocksatz::fliesstext(zeilen, false);
}

// Alle Blätter, die so heißen: Himbeere und Holunder sind Pflanze und Nahrungsmittel.
QStringList blaetter(const QString& name) {
    QStringList r;
    for (int p = 1; p <= PflanzenNamen.Groesse; ++p)
        if (PflanzenNamen(p) == name)
            r.append(text(zellen(PflanzenText, SatzZelle(p, 1, Satzlaenge::Pflanze),
                                 SatzZelle(p, Satzlaenge::Pflanze, Satzlaenge::Pflanze))));
    for (int n = 1; n <= NahrungsNamen.Groesse; ++n)
        if (NahrungsNamen(n) == name)
            r.append(text(zellen(NahrungsText, SatzZelle(n, 1, Satzlaenge::Nahrung),
                                 SatzZelle(n, Satzlaenge::Nahrung, Satzlaenge::Nahrung))));
    const QString titel = andereNamen.value(name, name);
    for (const auto& g : Stamm::gewuerzBlaetter)
        if (g.titel == titel) r.append(text(zellen(GewuerzText, g.erste, g.erste + g.zeilen - 1)));
    return r;
}

// Welches Blatt zu einem Namen die Wirkung nennt; Meldung, wenn keines.
QString pruefeBlatt(const QString& name, const QString& stichwoerter) {
    const QStringList b = blaetter(name);
    if (b.isEmpty()) return u"„%1“ hat kein Blatt"_s.arg(name);
    const QRegularExpression wort(stichwoerter, QRegularExpression::CaseInsensitiveOption |
                                                    QRegularExpression::UseUnicodePropertiesOption);
    for (const QString& t : b)
        if (t.contains(wort)) return {};
    return u"das Blatt „%1“ nennt nichts von „%2“"_s.arg(name, stichwoerter);
}

// Eine Heilwirkungsgruppe: Namen vor „; “, ohne Zusatz in Klammern, und der Hinweis danach.
struct Gruppe {
    QString kopf;
    QStringList namen;
    QString hinweis;
};
QList<Gruppe> heilwirkungsGruppen() {
    QList<Gruppe> r;
    const auto& koepfe = Stamm::heilwirkungen;
    for (qsizetype k = 0; k < koepfe.size(); ++k) {
        const int bis = k + 1 < koepfe.size() ? koepfe[k + 1].zelle - 1 : GewuerzText.Groesse;
        const QString zeilen = text(zellen(GewuerzText, koepfe[k].zelle + 1, bis));
        Gruppe g{koepfe[k].text, {}, zeilen.section(u"; "_s, 1)};
        static const QRegularExpression zusatz(u"\\s*\\(.*\\)$"_s);
        for (QString n : zeilen.section(u"; "_s, 0, 0).split(u", "_s))
            g.namen.append(n.remove(zusatz));
        r.append(g);
    }
    return r;
}

}  // namespace

class TestWirkungsnamen : public Testbasis {
    Q_OBJECT
  private slots:
    void initTestCase() { AlleLaden(); }

    void heilwirkung_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stichwoerter");
        for (const Gruppe& g : heilwirkungsGruppen()) {
            QVERIFY2(wirkungen().contains(g.kopf), qPrintable(g.kopf));
            for (const QString& n : g.namen)
                QTest::addRow("%s %s", qPrintable(g.kopf), qPrintable(n))
                    << n << wirkungen().value(g.kopf).stichwoerter;
        }
    }
    void heilwirkung() {
        QFETCH(QString, name);
        QFETCH(QString, stichwoerter);
        const QString fehler = pruefeBlatt(name, stichwoerter);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    // Herz, Blutdruck, Gefäße, Depression, Galle und Bauchspeicheldrüse behandelt der Arzt;
    // die Tafel sagt es, bevor jemand allein nach ihr greift.
    void ernsteLeidenMitArzt() {
        for (const Gruppe& g : heilwirkungsGruppen())
            if (wirkungen().value(g.kopf).arzt)
                QVERIFY2(g.hinweis.contains(u"Arzt"_s),
                         qPrintable(u"%1 ohne Hinweis auf den Arzt"_s.arg(g.kopf)));
    }

    void drogenBeispiel_data() {
        QTest::addColumn<QString>("gruppe");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stichwoerter");
        for (const Beispiel& b : beispiele())
            for (const QString& n : b.namen)
                QTest::addRow("%s %s (%s)", qPrintable(b.gruppe), qPrintable(n),
                              qPrintable(b.stichwoerter))
                    << b.gruppe << n << b.stichwoerter;
    }
    void drogenBeispiel() {
        QFETCH(QString, gruppe);
        QFETCH(QString, name);
        QFETCH(QString, stichwoerter);
        const int d = int(Stamm::drogenTitel.indexOf(gruppe)) + 1;
        QVERIFY2(d > 0, qPrintable(gruppe));
        const QString t = text(zellen(DrogenText, SatzZelle(d, 1, Satzlaenge::Droge),
                                      SatzZelle(d, Satzlaenge::Droge, Satzlaenge::Droge)));
        const QRegularExpression wort(u"\\b%1\\b"_s.arg(QRegularExpression::escape(name)),
                                      QRegularExpression::UseUnicodePropertiesOption);
        QVERIFY2(t.contains(wort), qPrintable(u"„%1“ nennt %2 nicht"_s.arg(gruppe, name)));
        const QString fehler = pruefeBlatt(name, stichwoerter);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }
};

QTEST_MAIN(TestWirkungsnamen)
#include "test_wirkungsnamen.moc"
