// Die Belegstufe in den Auswahlfenstern: jede Zeile der rechten Liste trägt ihr Zeichen am
// rechten Rand und nennt die Stufe im Hinweis; abgeraten sieht anders aus und sagt warum; die
// persönliche Vorsicht bleibt daneben sichtbar; das geöffnete Blatt nennt die Stufe.
#include <QHelpEvent>
#include <QImage>
#include <QListWidget>
#include <QToolTip>
#include <QtTest>

#include "Testbasis.h"
#include "content/Belege.h"
#include "content/Lader.h"
#include "content/Tabellen.h"
#include "content/Werte.h"
#include "fensterbau/Fenster.h"
#include "fensterbau/Stufenzeichen.h"
#include "modell/Vorsicht.h"
#include "food/H_Auswahl1.h"
#include "food/H_Essen1.h"
#include "plants/H_Ausgabe.h"
#include "plants/H_Auswahl.h"

Q_DECLARE_METATYPE(Liste)

namespace {

// Der letzte Verweis der Liste, der (nicht) abgeraten ist, damit links eine andere als die erste
// Zeile gewählt wird; mit Vorsicht: einer, den eine Lage betrifft (die Lage in *lage).
const BelegEintrag* verweis(Liste liste, bool abgeraten, Lage* lage = nullptr) {
    const BelegEintrag* gefunden = nullptr;
    for (const BelegEintrag& e : BelegEintraege()) {
        if (e.liste != liste || (e.stufe == Belegstufe::Abgeraten) != abgeraten) continue;
        for (const VorsichtEintrag& v : VorsichtEintraege())
            if (lage && v.liste == liste && v.nummer == e.nummer) {
                *lage = v.lage;
                gefunden = &e;
            }
        if (!lage) gefunden = &e;
    }
    return gefunden;
}

QString name(Liste liste, int nummer) {
    return liste == Liste::Pflanze ? PflanzenNamen(nummer) : NahrungsNamen(nummer);
}

// Öffnet das Auswahlfenster der Liste bei "wofuer" und gibt seine rechte Liste.
QListWidget* rechteListe(Liste liste, int wofuer) {
    QWidget* f = liste == Liste::Pflanze ? static_cast<QWidget*>(Fenster::zeige<H_Auswahl>())
                                         : Fenster::zeige<H_Auswahl1>();
    kind<QListWidget>(f, "List1")->setCurrentRow(wofuer - 1);
    QCoreApplication::processEvents();  // die Liste ordnet ihre neuen Zeilen verzögert an
    return kind<QListWidget>(f, "List2");
}

// Der Hinweis, den die Liste über der Zeile zeigt, wie ein Mausstillstand ihn auslöst.
QString hinweis(QListWidget* l, QListWidgetItem* z) {
    const QPoint stelle = l->visualItemRect(z).center();
    QHelpEvent e(QEvent::ToolTip, stelle, l->viewport()->mapToGlobal(stelle));
    QCoreApplication::sendEvent(l->viewport(), &e);
    const QString text = QToolTip::text();
    QToolTip::hideText();
    return text;
}

// Steht am rechten Rand der Zeile die Farbe der Stufe?
bool zeichenDa(QListWidget* l, QListWidgetItem* z, Belegstufe s) {
    const QImage bild = l->viewport()->grab().toImage();
    const QRect r = l->visualItemRect(z);
    const QRgb soll = Stufenzeichen::farbe(s).rgb();
    for (int x = r.right() - 45; x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (bild.pixel(x, y) == soll) return true;
    return false;
}

}  // namespace

class TestStufenzeichen : public Testbasis {
    Q_OBJECT
  private slots:
    void initTestCase() { AlleLaden(); }
    void cleanup() {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 Fenster::offen<H_Auswahl>(), Fenster::offen<H_Ausgabe>(),
                 Fenster::offen<H_Auswahl1>(), Fenster::offen<H_Essen1>()})
            if (w) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void zeichenUndHinweis_data() {
        QTest::addColumn<Liste>("liste");
        QTest::addColumn<bool>("abgeraten");
        QTest::addColumn<bool>("vorsicht");
        for (const auto& [l, t] :
             {std::pair{Liste::Pflanze, "Heilkräuter"}, std::pair{Liste::Nahrung, "Heilnahrung"}}) {
            QTest::addRow("%s belegt", t) << l << false << false;
            QTest::addRow("%s abgeraten", t) << l << true << false;
            QTest::addRow("%s mit Vorsicht", t) << l << false << true;
        }
    }
    void zeichenUndHinweis() {
        QFETCH(Liste, liste);
        QFETCH(bool, abgeraten);
        QFETCH(bool, vorsicht);
        Lage lage{};
        const BelegEintrag* e = verweis(liste, abgeraten, vorsicht ? &lage : nullptr);
        if (!e) QSKIP("die Liste hat keinen solchen Verweis");
        if (vorsicht) Vorsicht::instanz().setze(lage, true);

        QListWidget* l = rechteListe(liste, e->wofuer);
        const QList<QListWidgetItem*> treffer =
            l->findItems(name(liste, e->nummer), Qt::MatchExactly);
        QCOMPARE(treffer.size(), 1);  // der Name steht unverändert da
        QListWidgetItem* z = treffer.first();
        QVERIFY(zeichenDa(l, z, e->stufe));

        const QString satz = Belege::satz(liste, e->wofuer, e->nummer);
        QVERIFY(satz.startsWith(name(liste, e->nummer) + QStringLiteral(" bei ")));
        const QString tipp = hinweis(l, z);
        QVERIFY2(tipp.startsWith(satz), qPrintable(tipp));
        if (abgeraten) QVERIFY(satz.contains(QStringLiteral("abgeraten. ") + e->grund.toString()));
        // Warnzeichen und Stufe zugleich: das Symbol bleibt, der Hinweis nennt beides.
        QCOMPARE(!z->icon().isNull(), vorsicht);
        for (const QString& g : Vorsicht::instanz().gruende(liste, e->nummer))
            QVERIFY2(tipp.contains(g), qPrintable(tipp));

        // Das Blatt, das die Zeile öffnet, nennt die Stufe.
        l->setCurrentItem(z);
        QWidget* blatt = liste == Liste::Pflanze
                             ? static_cast<QWidget*>(Fenster::offen<H_Ausgabe>())
                             : Fenster::offen<H_Essen1>();
        QVERIFY(blatt);
        auto* zeile = kind<Stufenzeile>(blatt, "Belegzeile");
        QCOMPARE(zeile->text(), QStringLiteral("Belegstufe: ") + Belege::name(e->stufe));
        QCOMPARE(zeile->toolTip(), satz);
    }
};

QTEST_MAIN(TestStufenzeichen)
#include "test_stufenzeichen.moc"
