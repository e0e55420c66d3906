// Die persönliche Vorsicht stimmt mit den Blättern überein: jede Zeile von vorsicht.txt
// stützt sich auf ihr Blatt, und jede Vorsicht, die ein Blatt für eine Lage nennt, steht in
// vorsicht.txt. Geprüft an Schlüsselwörtern im gesetzten Blatt.
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "Testbasis.h"
#include "content/Kodierung.h"
#include "content/Lader.h"
#include "content/Tabellen.h"
#include "content/Zusatzdaten.h"

namespace {

const QRegularExpression::PatternOptions art =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

// Wörter, von denen eines auf dem Blatt stehen muss, wenn eine Zeile diese Lage nennt. Manche
// Zeile stützt sich auf andere Wörter des Blatts (Schlafmittel, Herzmittel …); die stehen mit
// in der Liste.
const std::array<const char*, LagenAnzahl> belegWoerter{
    R"(\bschwanger)",
    R"(\bStillzeit|\bStillende|\bstillen)",
    R"(\bKind|\bSäugling|\bJugendlich|\bKleinkind|\bBaby)",
    R"(\bKind|\bSäugling|\bKleinkind|\bBaby)",
    R"(\bblutverdünn|gerinnung|\bMarcumar|\bCumarin|\bVitamin K\b)",
    R"(\bPille\b|Verhütung|\bEmpfängnis)",
    R"(\bArznei|\bMedikament|\bSchlafmittel|\bHerzmittel|\bMAO-Hemmer|\bSchilddrüsentablette|)"
    R"(\bHarn sauer|\bEntwässerungsmittel|\bBlutdrucksenk|\bblutdrucksenk|\bberuhigende|\bHIV|)"
    R"(\bSelen als Tablette)",
    R"(\bKorbblütler)",
    R"(\bSellerie|\bBirke|\bNuss|\bNuß|\bBeifuß|\bDoldenblütler|\bSoja)",
    R"(\bLeber|\bGalle)",
    R"(\bNiere)",
    R"(geschwür)",
};

// Wörter, die auf dem Blatt eine Vorsicht für die Lage nennen, wenn sie in einem Satz mit einem
// Warnwort stehen: dann muss vorsicht.txt eine Zeile haben. Enger als die Belegwörter, damit
// eine bloße Erwähnung („regt die Galle an“) nichts verlangt.
const std::array<const char*, LagenAnzahl> pflichtWoerter{
    R"(\bschwanger)",
    R"(\bStillzeit|\bStillende)",
    R"(\bKinder?n?\b|\bKindes|\bSäugling|\bKleinkind)",
    R"(\bSäugling|\bKleinkind|\bBaby)",
    R"(\bblutverdünn|gerinnungshemm|\bMarcumar)",
    R"(\bPille\b|Verhütung)",
    R"(\bArzneimittel|\bArzneien\b|\bMedikament|\bWechselwirkung|\bals Tablette)",
    R"(\bKorbblütler)",
    R"(\bBirkenpollen|Sellerieallergie|\bAllergie gegen Sellerie|\bNussallergie|)"
    R"(\bBeifußallergie|\bBeifußpollen)",
    R"(\bGallenstein|\bGallenweg|\bLebererkrank|\bLeberleiden|\bLeberschä|\bLeberschaden|)"
    R"(\bFettleber)",
    R"(\bNierenleiden|\bNierenschwäche|\bNierenkrank|\bNierenerkrank|\bNierenentzündung|)"
    R"(\bNierenstein|\bschwache[n]? Niere)",
    R"(geschwür)",
};

// Alter, Dauer und Mengen einer Zeile stehen so auch auf dem Blatt („ab sechs“, „18 Jahren“).
const QRegularExpression zahl(
    QStringLiteral(R"(\b(?:\d+|zwei|drei|vier|fünf|sechs|sieben|acht|neun|zehn|elf|zwölf|)"
                   R"(vierzehn|sechzehn|achtzehn|zwanzig)\b)"),
    art);

// Ein Satz warnt, wenn er eines dieser Wörter trägt.
const QRegularExpression warnWort(
    QStringLiteral(
        R"(\bnicht\b|\bnie\b|\bkein|\bmeiden|\bVorsicht|\bArzt|\bärztlich|\bApotheke|\bbesser weg|)"
        R"(\bfehlen|\bnur\b|\bHebamme|\bgehör|\bzurückhaltend|\bsparsam|\bselten\b)"),
    art);

// Erwähnungen, die keine Vorsicht für die Lage sind (Blatt, Lage, Grund).
struct Ausnahme {
    Liste liste;
    const char* name;
    Lage lage;
};
const Ausnahme ausnahmen[] = {
    // Nur: als Arzneimittel nicht belegt bzw. nicht befürwortet.
    {Liste::Pflanze, "Bärlauch", Lage::Arzneimittel},
    {Liste::Pflanze, "Majoran", Lage::Arzneimittel},
    // Warnt vor giftigen Beeren beim Sammeln; für Kinder ist die Hagebutte unbedenklich.
    {Liste::Pflanze, "Hagebutte", Lage::Kind12},
    // „Keine bekannt, auch nicht in Schwangerschaft und Stillzeit und bei Kindern“.
    {Liste::Pflanze, "Hauswurz", Lage::Schwangerschaft},
    {Liste::Pflanze, "Hauswurz", Lage::Stillzeit},
    {Liste::Pflanze, "Hauswurz", Lage::Kind12},
    // Die Krankheit behandelt der Arzt; das Nahrungsmittel schadet dabei nicht.
    {Liste::Nahrung, "Apfel", Lage::Niere},
    {Liste::Nahrung, "Erdbeere", Lage::Niere},
    {Liste::Nahrung, "Aprikose", Lage::Leber},
    {Liste::Nahrung, "Möhre", Lage::Leber},
    {Liste::Nahrung, "Kohl", Lage::Geschwuer},
    {Liste::Nahrung, "Kohl", Lage::Arzneimittel},
    // Arzneimittel als mögliche Ursache der Appetitlosigkeit, keine Wechselwirkung.
    {Liste::Nahrung, "Rote Johannisbeere", Lage::Arzneimittel},
};

// Das ganze gesetzte Blatt als ein Text; am Zeilenende getrennte Wörter wieder ganz.
QString blatt(Liste liste, int nummer) {
    QStringList zeilen;
    if (liste == Liste::Pflanze)
        for (int j = 1; j <= Satzlaenge::Pflanze; ++j)
            zeilen += PflanzenText(SatzZelle(nummer, j, Satzlaenge::Pflanze));
    else
        for (int j = 1; j <= Satzlaenge::Nahrung; ++j)
            zeilen += NahrungsText(SatzZelle(nummer, j, Satzlaenge::Nahrung));
    QString text;
    for (const QString& roh : zeilen) {
        const QString z = roh.trimmed();
        if (z.isEmpty()) {
            text += QLatin1Char(' ');
            continue;
        }
        if (text.endsWith(QLatin1Char('-')) && z.at(0).isLower())
            text.chop(1);
        else if (!text.isEmpty() && !text.endsWith(QLatin1Char(' ')))
            text += QLatin1Char(' ');
        text += z;
    }
    return text;
}

QString name(Liste liste, int nummer) {
    return liste == Liste::Pflanze ? PflanzenNamen(nummer) : NahrungsNamen(nummer);
}

}  // namespace

class TestVorsicht : public Testbasis {
    Q_OBJECT
  private slots:
    void initTestCase() { AlleLaden(); }

    // Jede Zeile: Name vorn, Satz kurz, ihr Blatt nennt die Lage und jede Zahl der Zeile.
    void zeilenStehenAufDemBlatt() {
        QStringList fehlt;
        for (const VorsichtEintrag& e : VorsichtEintraege()) {
            const QString n = name(e.liste, e.nummer);
            QVERIFY2(e.grund.startsWith(n + QStringLiteral(": ")), qPrintable(e.grund.toString()));
            QVERIFY(e.grund.size() <= 100);
            const QString text = blatt(e.liste, e.nummer);
            const QRegularExpression wort(QString::fromUtf8(belegWoerter[int(e.lage)]), art);
            if (!text.contains(wort))
                fehlt += QStringLiteral("%1 | %2").arg(n, QLatin1String(LagenKennung[int(e.lage)]));
            for (auto it = zahl.globalMatch(e.grund); it.hasNext();) {
                const QString z = it.next().captured();
                const QRegularExpression imBlatt(QStringLiteral("\\b%1\\b").arg(z), art);
                if (!text.contains(imBlatt))
                    fehlt += QStringLiteral("%1 | %2 | „%3“ steht nicht auf dem Blatt")
                                 .arg(n, QLatin1String(LagenKennung[int(e.lage)]), z);
            }
        }
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt.join(QLatin1Char('\n'))));
    }

    // Kind12 schließt den Säugling ein, und wer nur „Kleinkind unter zwei“ ankreuzt, soll die
    // Vorsicht für Kinder ebenso sehen: beide Lagen stehen immer zusammen.
    void kinderUndKleinkinderZusammen() {
        QSet<QString> kind, klein;
        for (const VorsichtEintrag& e : VorsichtEintraege()) {
            const QString n =
                QStringLiteral("%1|%2").arg(int(e.liste)).arg(name(e.liste, e.nummer));
            if (e.lage == Lage::Kind12) kind.insert(n);
            if (e.lage == Lage::Kleinkind2) klein.insert(n);
        }
        QStringList einzeln = QSet(kind).subtract(klein).values();
        einzeln += QSet(klein).subtract(kind).values();
        QVERIFY2(einzeln.isEmpty(), qPrintable(einzeln.join(QLatin1Char('\n'))));
    }

    // Jede Vorsicht eines Blatts für eine Lage hat ihre Zeile.
    void blaetterStehenInDerListe() {
        QSet<QString> vorhanden;
        for (const VorsichtEintrag& e : VorsichtEintraege())
            vorhanden.insert(
                QStringLiteral("%1|%2|%3").arg(int(e.liste)).arg(e.nummer).arg(int(e.lage)));
        QSet<QString> erlaubt;
        for (const Ausnahme& a : ausnahmen)
            erlaubt.insert(QStringLiteral("%1|%2|%3")
                               .arg(int(a.liste))
                               .arg(QString::fromUtf8(a.name))
                               .arg(int(a.lage)));
        QStringList fehlt;
        for (Liste liste : {Liste::Pflanze, Liste::Nahrung}) {
            const int anzahl =
                liste == Liste::Pflanze ? PflanzenNamen.Groesse : NahrungsNamen.Groesse;
            for (int nr = 1; nr <= anzahl; ++nr) {
                const QString text = blatt(liste, nr);
                const QStringList saetze =
                    text.split(QRegularExpression(QStringLiteral(R"([.;:!?]\s)")));
                for (int l = 0; l < LagenAnzahl; ++l) {
                    const QRegularExpression wort(QString::fromUtf8(pflichtWoerter[l]), art);
                    for (const QString& satz : saetze) {
                        if (!satz.contains(wort) || !satz.contains(warnWort)) continue;
                        if (vorhanden.contains(
                                QStringLiteral("%1|%2|%3").arg(int(liste)).arg(nr).arg(l)))
                            break;
                        if (erlaubt.contains(QStringLiteral("%1|%2|%3")
                                                 .arg(int(liste))
                                                 .arg(name(liste, nr))
                                                 .arg(l)))
                            break;
                        fehlt += QStringLiteral("%1 | %2 | %3")
                                     .arg(name(liste, nr), QLatin1String(LagenKennung[l]),
                                          satz.simplified());
                        break;
                    }
                }
            }
        }
        // Die Meldung schneidet lange Listen ab: jede fehlende Zeile einzeln nennen.
        for (const QString& f : fehlt) qWarning("%s", qUtf8Printable(f));
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestVorsicht)
#include "test_vorsicht.moc"
