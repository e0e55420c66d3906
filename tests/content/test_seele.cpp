// Die Texte zu den seelischen Ursachen und die Sprichwörter: jeder Bereich vollständig im
// Blocksatz, mit Verweis auf den Arzt; Sprichwörter je Bereich in fester Zahl, ohne Doppelte.
// Form der Überschriften und Bereichsgrenzen prüft test_tabellen.
#include <QtTest>

#include "Blocksatz.h"
#include "Testbasis.h"
#include "content/Kodierung.h"
#include "content/Lader.h"
#include "content/Tabellen.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Der Text eines Bereichs ohne Überschrift und Leerzeile danach.
QStringList text(const IndexBereich& b) {
    QStringList r;
    for (int i = b.erste + 2; i <= b.letzte; ++i) r.append(SeeleText(i));
    return r;
}

}  // namespace

class TestSeele : public Testbasis {
    Q_OBJECT
  private slots:
    void initTestCase() { AlleLaden(); }

    // Überschrift vorhanden, Blocksatz auf 51 ohne Zwischenüberschriften, Absätze durch genau
    // eine Leerzeile getrennt, höchstens vier leere Zeilen am Ende.
    void bereiche() {
        for (int k = 1; k <= 35; ++k) {
            const IndexBereich b = IndexLesen(SeeleIndex(k));
            QVERIFY2(!SeeleText(b.erste).trimmed().isEmpty(), qPrintable(b.name));
            const QStringList t = text(b);
            const int bruch = blocksatz::bruch(t, 51, false);
            QVERIFY2(bruch < 0, qPrintable(u"%1, Zeile %2: „%3“"_s.arg(b.name)
                                               .arg(b.erste + 2 + bruch)
                                               .arg(t.value(bruch))));
            QVERIFY2(t.size() - blocksatz::benutzt(t) <= 4, qPrintable(b.name));
        }
    }

    // Jeder Bereich beginnt beim Körper: die Beschwerde klärt zuerst der Arzt.
    void arztInJedemBereich() {
        for (int k = 1; k <= 35; ++k) {
            const IndexBereich b = IndexLesen(SeeleIndex(k));
            const QString t = blocksatz::fliesstext(text(b));
            QVERIFY2(t.contains(u"arzt"_s) || t.contains(u"ärzt"_s), qPrintable(b.name));
        }
    }

    // Wo es Notfälle gibt, sagt der Text, wann sofort Hilfe zu rufen ist.
    void notfall_data() {
        QTest::addColumn<int>("bereich");
        QTest::newRow("Asthma") << 2;
        QTest::newRow("Herz") << 17;
        QTest::newRow("Sucht") << 32;
        QTest::newRow("Unfälle") << 33;
    }
    void notfall() {
        QFETCH(int, bereich);
        const QString t = blocksatz::fliesstext(text(IndexLesen(SeeleIndex(bereich))));
        QVERIFY(t.contains(u"112"_s));
    }

    // Jeder Platz im Bereich trägt ein Sprichwort von 12 bis 49 Zeichen ohne Schlusszeichen;
    // keines kommt zweimal vor.
    void sprichwoerter() {
        QSet<QString> gesehen;
        for (int k = 1; k <= 35; ++k) {
            const Bereich b = BereichLesen(SprichwortBereich(k));
            const QString name = IndexLesen(SeeleIndex(k)).name;
            for (int i = b.erste; i <= b.letzte; ++i) {
                const QString s = Sprichwoerter(i);
                const QString wo = u"%1, Sprichwort %2: „%3“"_s.arg(name).arg(i).arg(s);
                QVERIFY2(s.size() >= 12 && s.size() <= 49, qPrintable(wo));
                QVERIFY2(!u".!?,;:"_s.contains(s.back()), qPrintable(wo));
                const QString schluessel = s.simplified().toLower();
                QVERIFY2(!gesehen.contains(schluessel), qPrintable(wo));
                gesehen.insert(schluessel);
            }
        }
        QCOMPARE(gesehen.size(), 155);
    }
};

QTEST_MAIN(TestSeele)
#include "test_seele.moc"
