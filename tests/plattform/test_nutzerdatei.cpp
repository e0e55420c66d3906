// Der eine Weg zu den Dateien des Benutzers unter Angriff: was an der Stelle einer Datei steht
// (Verknüpfung nach draußen, ins Leere, auf eine andere Datei des Benutzers, Pipe, Gerät,
// Ordner), nie wird außerhalb des Programmordners etwas berührt, nie wartet ein Lesen, und die
// Datei ist danach alt oder neu, nie halb.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "Testbasis.h"
#include "content/Werte.h"
#include "plattform/Nutzerdatei.h"

namespace {

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

void schreib(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

}  // namespace

class TestNutzerdatei : public Testbasis {
    Q_OBJECT
  private:
    std::unique_ptr<QTemporaryDir> programm, draussen;
    QString datei() const { return AppPfad + QStringLiteral("Vorsicht.txt"); }
    QString ziel() const { return draussen->filePath(QStringLiteral("passwd")); }

  private slots:
    void init() {
        Testbasis::init();
        programm = std::make_unique<QTemporaryDir>();
        draussen = std::make_unique<QTemporaryDir>();
        AppPfad = programm->path() + u'/';
    }

    // Was an der Stelle steht, und ob danach dort die neue Datei liegt.
    void schreiben_data() {
        QTest::addColumn<QString>("stelle");
        QTest::addColumn<bool>("gelingt");
        QTest::newRow("nichts") << "nichts" << true;
        QTest::newRow("alte Fassung") << "datei" << true;
        QTest::newRow("Verknüpfung nach draußen") << "draussen" << true;
        QTest::newRow("Verknüpfung ins Leere") << "insLeere" << true;
        QTest::newRow("Verknüpfung auf andere Datei") << "andere" << true;
        QTest::newRow("Ordner") << "ordner" << false;
        QTest::newRow("Pfad außerhalb") << "aussen" << false;
        QTest::newRow("Ordner als Verknüpfung nach draußen") << "ordnerLink" << false;
    }
    void schreiben() {
        QFETCH(QString, stelle);
        QFETCH(bool, gelingt);
        schreib(ziel(), "root:x:0:0\n");
        const QString andere = AppPfad + QStringLiteral("Eigene.Dat");
        schreib(andere, " 0\r\n");
        QString pfad = datei();
        if (stelle == u"datei") schreib(pfad, "alt");
        if (stelle == u"draussen" || stelle == u"andere")
            QVERIFY(QFile::link(stelle == u"andere" ? andere : ziel(), pfad));
        if (stelle == u"insLeere")
            QVERIFY(QFile::link(draussen->filePath(QStringLiteral("neu")), pfad));
        if (stelle == u"ordner") QVERIFY(QDir().mkpath(pfad));
        if (stelle == u"aussen") pfad = draussen->filePath(QStringLiteral("Vorsicht.txt"));
        if (stelle == u"ordnerLink") {
            QVERIFY(QFile::link(draussen->path(), AppPfad + QStringLiteral("Eigene")));
            pfad = AppPfad + QStringLiteral("Eigene/bild.jpg");
        }
        const QStringList vorher = QDir(draussen->path()).entryList(QDir::Files | QDir::System);

        QString grund;
        bool verknuepfung = false;
        QCOMPARE(Nutzerdatei::schreiben(pfad, "neu", grund, &verknuepfung), gelingt);
        QCOMPARE(grund.isEmpty(), gelingt);
        QCOMPARE(verknuepfung,
                 stelle == u"draussen" || stelle == u"andere" || stelle == u"insLeere");
        QCOMPARE(QDir(draussen->path()).entryList(QDir::Files | QDir::System), vorher);
        QCOMPARE(lies(ziel()), QByteArray("root:x:0:0\n"));
        QCOMPARE(lies(andere), QByteArray(" 0\r\n"));
        if (gelingt) {
            QVERIFY(!QFileInfo(pfad).isSymLink());
            QCOMPARE(lies(pfad), QByteArray("neu"));
        }
        // Keine Zwischendatei bleibt liegen.
        QCOMPARE(
            QDir(AppPfad).entryList({QStringLiteral("*.velmor-*")}, QDir::Files | QDir::Hidden),
            QStringList{});
    }

    // Lesen kehrt sofort zurück, was immer dort steht.
    void lesen_data() {
        QTest::addColumn<QString>("stelle");
        QTest::addColumn<int>("art");
        using Art = Nutzerdatei::Inhalt::Art;
        QTest::newRow("fehlt") << "nichts" << int(Art::Fehlt);
        QTest::newRow("Verknüpfung ins Leere") << "insLeere" << int(Art::Fehlt);
        QTest::newRow("Pipe ohne Schreiber") << "fifo" << int(Art::Unlesbar);
        QTest::newRow("Gerät") << "geraet" << int(Art::Unlesbar);
        QTest::newRow("Ordner") << "ordner" << int(Art::Unlesbar);
        QTest::newRow("zu groß") << "gross" << int(Art::ZuGross);
        QTest::newRow("Verknüpfung nach draußen") << "draussen" << int(Art::Gelesen);
    }
    void lesen() {
        QFETCH(QString, stelle);
        QFETCH(int, art);
        const QString pfad = datei();
        if (stelle == u"insLeere") QVERIFY(QFile::link(ziel(), pfad));
        if (stelle == u"fifo") QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
        if (stelle == u"geraet") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pfad));
        if (stelle == u"ordner") QVERIFY(QDir().mkpath(pfad));
        if (stelle == u"gross") schreib(pfad, QByteArray(5000, 'x'));
        if (stelle == u"draussen") {
            schreib(ziel(), "Velmor Vorsicht 1\r\n");
            QVERIFY(QFile::link(ziel(), pfad));
        }
        const Nutzerdatei::Inhalt i = Nutzerdatei::lesen(pfad, 4096);
        QCOMPARE(int(i.art), art);
        QCOMPARE(i.ordner, stelle == u"ordner");
        if (i.art == Nutzerdatei::Inhalt::Art::Unlesbar) QVERIFY(!i.grund.isEmpty());
        if (i.art == Nutzerdatei::Inhalt::Art::ZuGross) QCOMPARE(i.daten.size(), 4096);
    }

    // Reste abgebrochener Schreibvorgänge gehen, Namen eines Menschen bleiben.
    void resteEntfernen() {
        const QStringList weg{"Vorsicht.txt.velmor-0badc0de", "Vorsicht.txt.AbCdEf"};
        const QStringList bleibt{"Vorsicht.txt.backup", "Vorsicht.txt.defekt",
                                 "Vorsicht.txt.velmor-alt", "Andere.txt.velmor-0badc0de"};
        for (const QString& n : weg + bleibt) schreib(AppPfad + n, "x");
        Nutzerdatei::resteEntfernen(datei());
        QStringList da = QDir(AppPfad).entryList(QDir::Files | QDir::Hidden);
        da.sort();
        QStringList erwartet = bleibt;
        erwartet.sort();
        QCOMPARE(da, erwartet);
    }

    // Die Sperre hält ein zweites Velmor fern, bis das erste sie freigibt.
    void sperre() {
        Nutzerdatei::Sperre erste(datei()), zweite(datei());
        QVERIFY(erste.holen());
        QVERIFY(!zweite.holen());
        QVERIFY(zweite.fremd());
        erste.freigeben();
        QVERIFY(zweite.holen());
    }
};

QTEST_MAIN(TestNutzerdatei)
#include "test_nutzerdatei.moc"
