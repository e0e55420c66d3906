// Wo ein Blatt eine ernste Beschwerde behandelt, sagt es, wann sie zum Arzt gehört, und nennt
// die Warnzeichen: jeder Abschnitt „Bei …:“ eines Nahrungsblatts, dessen Überschrift die
// Beschwerde nennt, und jedes Pflanzenblatt, das sie als Anwendung führt (Krankheitsliste oder
// Absatz „Heilwirkung:“). Ein einziger Satz muss den Arzt und alle Warnzeichen tragen, damit
// die Zeichen nicht zufällig in einem anderen Satz stehen.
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

const QString arzt = uR"(arzt\b|ärztlich|\bNotruf)"_s;

// Sätze enden an . ! ? vor einem großen Anfang; ; und : trennen keine Sätze.
QStringList saetze(const QString& text) {
    static const QRegularExpression ende(uR"((?<=[.!?])\s+(?=[A-ZÄÖÜ0-9„]))"_s);
    return text.split(ende, Qt::SkipEmptyParts);
}

// Ein Satz trägt den Arzt und jedes verlangte Zeichen.
bool hatHinweis(const QString& text, const QStringList& zeichen) {
    for (const QString& satz : saetze(text)) {
        bool alle = satz.contains(QRegularExpression(arzt, art));
        for (const QString& z : zeichen) alle = alle && satz.contains(QRegularExpression(z, art));
        if (alle) return true;
    }
    return false;
}

struct Abschnitt {
    QString kopf;
    QString text;
};

// Die Absätze mit Zwischenüberschrift (eine Zeile mit ":" am Ende nach einer Leerzeile).
QList<Abschnitt> abschnitte(const QStringList& zeilen) {
    QList<Abschnitt> r;
    QStringList absatz;
    QString kopf;
    bool leerDavor = true;
    const auto schliessen = [&] {
        if (!kopf.isEmpty()) r.append({kopf, blocksatz::fliesstext(absatz, false)});
        kopf.clear();
        absatz.clear();
    };
    for (const QString& roh : zeilen) {
        const QString z = roh.trimmed();
        if (z.isEmpty()) {
            schliessen();
            leerDavor = true;
            continue;
        }
        if (leerDavor && z.endsWith(u':'))
            kopf = z.chopped(1);
        else
            absatz.append(z);
        leerDavor = false;
    }
    schliessen();
    return r;
}

QStringList nahrungsZeilen(int k) {
    QStringList z;
    for (int j = 4; j <= Satzlaenge::Nahrung; ++j)
        z += NahrungsText(SatzZelle(k, j, Satzlaenge::Nahrung));
    return z;
}

QStringList pflanzenZeilen(int k) {
    QStringList z;
    for (int j = 16; j <= Satzlaenge::Pflanze; ++j)
        z += PflanzenText(SatzZelle(k, j, Satzlaenge::Pflanze));
    return z;
}

}  // namespace

class TestArzthinweise : public Testbasis {
    Q_OBJECT
  private slots:
    void initTestCase() { AlleLaden(); }

    // Die Satzregel an kleinen Beispielen.
    void satzregel_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hinweis");
        QTest::newRow("Arzt und Zeichen in einem Satz")
            << u"Gicht behandelt der Arzt; ein geschwollenes Gelenk rasch."_s << true;
        QTest::newRow("Zeichen in einem anderen Satz")
            << u"Gicht behandelt der Arzt. Ein Gelenk ist geschwollen."_s << false;
        QTest::newRow("Zeichen ohne Arzt") << u"Ein geschwollenes Gelenk kühlen."_s << false;
        QTest::newRow("Notruf zählt als Arzt")
            << u"Bei geschwollenem Gelenk und Atemnot: Notruf 112."_s << true;
    }
    void satzregel() {
        QFETCH(QString, text);
        QTEST(hatHinweis(text, {uR"(\bgeschwollen)"_s}), "hinweis");
    }

    // Je Beschwerde: woran man den Nahrungsabschnitt erkennt, welche Krankheiten der Liste und
    // welche Wörter im Absatz „Heilwirkung:“ eine Pflanzenanwendung anzeigen, und was der
    // Satz mit dem Arzt außerdem nennen muss.
    void hinweis_data() {
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QStringList>("krankheiten");
        QTest::addColumn<QString>("heilwirkung");
        QTest::addColumn<QStringList>("zeichen");
        const QString kind = uR"(\bSäugling|\bKleinkind|\bklein\w* Kind)"_s;
        QTest::newRow("Gicht und Rheuma")
            << uR"(\bGicht|\bRheuma)"_s << QStringList{u"Rheumatismus"_s}
            << uR"(\bGicht|\brheumat|\bRheuma)"_s << QStringList{uR"(\bgeschwollen)"_s};
        QTest::newRow("Verstopfung")
            << uR"(\bVerstopfung)"_s << QStringList{u"Verstopfung"_s} << uR"(\bVerstopfung)"_s
            << QStringList{uR"(\bBlut im Stuhl)"_s, uR"(\banhalt|\bneu\b|\blange?\b|\blänger)"_s};
        QTest::newRow("Durchfall")
            << uR"(\bDurchfall)"_s << QStringList{u"Durchfall"_s} << uR"(\bDurchfall)"_s
            << QStringList{uR"(\bdrei (bis vier )?Tage)"_s, uR"(\bFieber)"_s, uR"(\bBlut)"_s, kind};
        QTest::newRow("hoher Blutdruck")
            << uR"(\bBluthochdruck|\bhohe[mnr]? Blutdruck)"_s << QStringList{u"Blutdruck hoher"_s}
            << uR"(\bBluthochdruck|\bhohe[mnr]? Blutdruck)"_s
            << QStringList{uR"(\bersetz|\b(nur|höchstens) (begleit|unterstütz|ergänz))"_s};
        QTest::newRow("Herzschwäche")
            << uR"(\bHerzschwäche)"_s << QStringList{} << uR"(\bHerzschwäche)"_s
            << QStringList{uR"(\bAtemnot)"_s, uR"(\bBeine)"_s};
        QTest::newRow("Nieren und Blase")
            << uR"(\bNiere|\bBlase|\bHarnweg)"_s << QStringList{u"Blasenentzündung"_s}
            << uR"(\bNierengrieß|\bNierenleiden|\bHarnweg|\bHarnstein|\bBlasenentz)"_s
            << QStringList{uR"(\bFieber)"_s, uR"(\bBlut im (Urin|Harn))"_s};
        QTest::newRow("Magen- und Zwölffingerdarmgeschwür, Übersäuerung")
            << uR"(geschwür|übersäuer|\bSodbrennen)"_s << QStringList{}
            << uR"(\bMagengeschwür|\bZwölffingerdarm|\bMagenschleimhautentz)"_s
            << QStringList{uR"(\bschwarze[nr]? Stuhl)"_s, uR"(\b112\b)"_s};
        QTest::newRow("Blutarmut")
            << uR"(\bBlutarmut|\bAnämie)"_s << QStringList{} << uR"(\bBlutarmut|\bAnämie)"_s
            << QStringList{uR"(\bBlutung)"_s};
        QTest::newRow("Fieber") << uR"(\bFieber)"_s << QStringList{u"Fieber"_s}
                                << uR"(\bbei (leichtem |hohem )?Fieber|\bgegen Fieber)"_s
                                << QStringList{uR"(\bdrei Tage)"_s, kind};
        QTest::newRow("Magen-Darm und Verdauung")
            << uR"(\bMagen-Darm|\bVerdauung)"_s
            << QStringList{u"Magen-Darmkatarrh"_s, u"Verdauungsschwäche"_s} << QString()
            << QStringList{uR"(\banhalt|\bwiederkehr|\blänger)"_s};
        QTest::newRow("Appetitlosigkeit") << uR"(\bAppetit)"_s << QStringList{u"Appetitlosigkeit"_s}
                                          << QString() << QStringList{uR"(\bGewicht)"_s};
        QTest::newRow("Kreislaufstörung")
            << uR"(\bKreislauf)"_s << QStringList{u"Blutdruck niederer"_s} << uR"(\bKreislauf)"_s
            << QStringList{uR"(\bOhnmacht|\bbewusstlos)"_s};
    }
    void hinweis() {
        QFETCH(QString, kopf);
        QFETCH(QStringList, krankheiten);
        QFETCH(QString, heilwirkung);
        QFETCH(QStringList, zeichen);
        QStringList fehlt;
        int geprueft = 0;

        const QRegularExpression kopfWort(kopf, art);
        for (int k = 1; k <= NahrungsNamen.Groesse; ++k)
            for (const Abschnitt& a : abschnitte(nahrungsZeilen(k))) {
                if (!a.kopf.startsWith(u"Bei "_s) || !a.kopf.contains(kopfWort)) continue;
                ++geprueft;
                if (!hatHinweis(a.text, zeichen))
                    fehlt += u"%1, „%2:“"_s.arg(NahrungsNamen(k), a.kopf);
            }

        QSet<int> pflanzen;
        for (const QString& name : krankheiten) {
            int nr = 0;
            for (int i = 1; i <= KrankheitsNamen.Groesse; ++i)
                if (KrankheitsNamen(i) == name) nr = i;
            QVERIFY2(nr > 0, qPrintable(u"Krankheit „%1“ fehlt in der Liste"_s.arg(name)));
            for (qint16 p : CodeEintraege(KrankheitsPflanzen(nr))) pflanzen.insert(p);
        }
        const QRegularExpression anwendung(heilwirkung, art);
        for (int k = 1; k <= PflanzenNamen.Groesse; ++k) {
            const QStringList zeilen = pflanzenZeilen(k);
            bool nennt = pflanzen.contains(k);
            for (const Abschnitt& a : abschnitte(zeilen))
                if (!heilwirkung.isEmpty() && a.kopf == u"Heilwirkung"_s &&
                    a.text.contains(anwendung))
                    nennt = true;
            if (!nennt) continue;
            ++geprueft;
            if (!hatHinweis(blocksatz::fliesstext(zeilen, false), zeichen))
                fehlt += PflanzenNamen(k);
        }

        QVERIFY2(geprueft > 0, "kein Blatt behandelt diese Beschwerde");
        for (const QString& f : fehlt) qWarning("%s", qUtf8Printable(f));
        QVERIFY2(fehlt.isEmpty(), qPrintable(u"Hinweis fehlt: "_s + fehlt.join(u"; "_s)));
    }
};

QTEST_MAIN(TestArzthinweise)
#include "test_arzthinweise.moc"
