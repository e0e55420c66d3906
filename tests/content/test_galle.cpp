// Was den Gallenfluss anregt, kann bei Gallensteinen eine Kolik auslösen und schadet, wenn die
// Gallenwege verschlossen sind. Jeder gesetzte Text, der eine solche Wirkung nennt (Pflanzen-,
// Nahrungs- und Gewürzblatt, Heilwirkung, Drogenkunde), warnt deshalb vor beidem.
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

const QRegularExpression::PatternOptions art =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

// Eine Wirkung auf Galle oder Gallenfluss. Warnungen allein („bei Gallensteinen …“) sind keine.
const QRegularExpression anregung(
    uR"(galletreibend|gallenfluss|fluss der galle|gallenentleerung|entleerung der galle|)"
    uR"(galle\w*beschwerden|gallenleiden|träge\w* galle\b|)"
    uR"(\bgalle\b[^.;:!?]*\b(?:an|beleben|fließen)\b)"_s,
    art);
const QRegularExpression stein(u"gallenstein"_s, art);
// „Verschluss oder Entzündung der Gallenwege“ zählt mit; „Gallenstau“ sagt dasselbe kurz, wo
// eine Tafelzeile keinen Platz hat.
const QRegularExpression verschluss(
    u"verschluss\\b[^.;:]{0,25}\\bder gallenwege|gallenwegsverschluss|gallenstau"_s, art);

// Blätter, denen der Satz noch fehlt; er ist ihren Bearbeitern vorgeschlagen. Steht er im
// Blatt, meldet der Test XPASS, und der Eintrag fällt hier weg.
const QStringList offen = {};

QString text(const QStringList& zeilen) {
    return blocksatz::fliesstext(zeilen, false);
}

// Jeder gesetzte Text mit einer Wirkungsangabe, je mit seinem Namen.
QList<std::pair<QString, QString>> alleTexte() {
    QList<std::pair<QString, QString>> r;
    for (int p = 1; p <= PflanzenNamen.Groesse; ++p)
        r.append({u"Pflanze "_s + PflanzenNamen(p),
                  text(zellen(PflanzenText, SatzZelle(p, 1, Satzlaenge::Pflanze),
                              SatzZelle(p, Satzlaenge::Pflanze, Satzlaenge::Pflanze)))});
    for (int n = 1; n <= NahrungsNamen.Groesse; ++n)
        r.append({u"Nahrung "_s + NahrungsNamen(n),
                  text(zellen(NahrungsText, SatzZelle(n, 1, Satzlaenge::Nahrung),
                              SatzZelle(n, Satzlaenge::Nahrung, Satzlaenge::Nahrung)))});
    for (const auto& g : Stamm::gewuerzBlaetter)
        r.append(
            {u"Gewürz "_s + g.titel, text(zellen(GewuerzText, g.erste, g.erste + g.zeilen - 1))});
    const auto& koepfe = Stamm::heilwirkungen;
    for (qsizetype k = 0; k < koepfe.size(); ++k) {
        const int bis = k + 1 < koepfe.size() ? koepfe[k + 1].zelle - 1 : GewuerzText.Groesse;
        r.append(
            {u"Heilwirkung "_s + koepfe[k].text, text(zellen(GewuerzText, koepfe[k].zelle, bis))});
    }
    for (int d = 1; d <= int(Stamm::drogenTitel.size()); ++d)
        r.append({u"Drogenkunde "_s + Stamm::drogenTitel[d - 1],
                  text(zellen(DrogenText, SatzZelle(d, 1, Satzlaenge::Droge),
                              SatzZelle(d, Satzlaenge::Droge, Satzlaenge::Droge)))});
    return r;
}

}  // namespace

class TestGalle : public Testbasis {
    Q_OBJECT
  private slots:
    void initTestCase() { AlleLaden(); }

    // Was als Wirkung auf die Galle zählt und was nicht.
    void anregungErkennen_data() {
        QTest::addColumn<QString>("satz");
        QTest::addColumn<bool>("wirkung");
        QTest::newRow("Gallenfluss") << u"Menthol fördert den Gallenfluss."_s << true;
        QTest::newRow("regt an") << u"Rettichsaft regt den Fluss der Galle an."_s << true;
        QTest::newRow("Aufzählung")
            << u"Sie regen Magensaft, Galle und Bauchspeicheldrüse an."_s << true;
        QTest::newRow("beleben") << u"Er soll Darm und Galle beleben."_s << true;
        QTest::newRow("Überschrift") << u"Bei Gallebeschwerden: Die Volksheilkunde …"_s << true;
        QTest::newRow("Tafelkopf") << u"Entleerung der Galle: Wermut"_s << true;
        QTest::newRow("nur Warnung")
            << u"Bei Gallensteinen nur nach ärztlichem Rat, bei Verschluss der Gallenwege gar nicht."_s
            << false;
        QTest::newRow("nur Arzt") << u"Beschwerden von Leber und Galle gehören zum Arzt."_s
                                  << false;
    }
    void anregungErkennen() {
        QFETCH(QString, satz);
        QFETCH(bool, wirkung);
        QCOMPARE(satz.contains(anregung), wirkung);
    }

    void warntVorSteinenUndVerschluss_data() {
        QTest::addColumn<QString>("text");
        for (const auto& [wo, t] : alleTexte())
            if (t.contains(anregung)) QTest::newRow(qPrintable(wo)) << t;
    }
    void warntVorSteinenUndVerschluss() {
        QFETCH(QString, text);
        const QString wo = QString::fromUtf8(QTest::currentDataTag());
        const QString fund = anregung.match(text).captured();
        if (offen.contains(wo)) QEXPECT_FAIL("", "Satz für das Blatt vorgeschlagen", Continue);
        QStringList fehlt;
        if (!text.contains(stein)) fehlt.append(u"Gallensteinen"_s);
        if (!text.contains(verschluss)) fehlt.append(u"verschlossenen Gallenwegen"_s);
        QVERIFY2(fehlt.isEmpty(), qPrintable(u"nennt „%1“, warnt aber nicht vor %2"_s.arg(
                                      fund, fehlt.join(u" und "_s))));
    }
};

QTEST_MAIN(TestGalle)
#include "test_galle.moc"
