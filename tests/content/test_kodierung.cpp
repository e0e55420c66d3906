// Lesen von Codestrings, Indexzeilen und Bereichsangaben.
#include <QtTest>

#include "Testbasis.h"
#include "content/Kodierung.h"

using namespace Qt::Literals::StringLiterals;

class TestKodierung : public Testbasis {
    Q_OBJECT
  private slots:
    void codeEintraege_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<qint16>>("erwartet");
        QTest::newRow("eine Pflanze") << u"3200000000000000"_s << QList<qint16>{32};
        QTest::newRow("acht") << u"0309172023313945"_s
                              << QList<qint16>{3, 9, 17, 20, 23, 31, 39, 45};
        QTest::newRow("sieben") << u"0227323443486000"_s
                                << QList<qint16>{2, 27, 32, 34, 43, 48, 60};
        QTest::newRow("leer") << QString() << QList<qint16>{};
    }
    void codeEintraege() {
        QFETCH(QString, code);
        QFETCH(QList<qint16>, erwartet);
        QCOMPARE(CodeEintraege(code), erwartet);
        for (int i = 1; i <= 8; ++i) QCOMPARE(CodePaar(code, i), erwartet.value(i - 1, 0));
    }

    void indexLesen_data() {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("erste");
        QTest::addColumn<int>("letzte");
        QTest::newRow("Allergie") << u"Allergieø0001-0061"_s << u"Allergie"_s << 1 << 61;
        QTest::newRow("mit &") << u"Nase & Nebenhöhlenø1599-1651"_s << u"Nase & Nebenhöhlen"_s
                               << 1599 << 1651;
        QTest::newRow("letzter") << u"Zähneø2076-2114"_s << u"Zähne"_s << 2076 << 2114;
    }
    void indexLesen() {
        QFETCH(QString, index);
        const IndexBereich b = IndexLesen(index);
        QTEST(b.name, "name");
        QTEST(b.erste, "erste");
        QTEST(b.letzte, "letzte");
    }

    void bereichUndSatz() {
        QCOMPARE(BereichLesen(u"001-004"_s).erste, 1);
        QCOMPARE(BereichLesen(u"001-004"_s).letzte, 4);
        QCOMPARE(BereichLesen(u"149-155"_s).erste, 149);
        QCOMPARE(BereichLesen(u"149-155"_s).letzte, 155);
        QCOMPARE(SatzZelle(1, 1, 60), 1);
        QCOMPARE(SatzZelle(60, 60, 60), 3600);
        QCOMPARE(SatzZelle(22, 2, 45), 947);
        QCOMPARE(SatzZelle(10, 3, 24), 219);
    }
};

QTEST_MAIN(TestKodierung)
#include "test_kodierung.moc"
