// Die Daten neben den Tabellen: persönliche Vorsicht und Suchwörter.
#include <QDir>
#include <QFile>
#include <algorithm>

#include "Setzer.h"
#include "content/Zusatzdaten.h"

namespace {

constexpr int grundLaenge = 100;

const QStringList& listenNamen() {
    static const QStringList n{QStringLiteral("Pflanze"), QStringLiteral("Nahrung"),
                               QStringLiteral("Krankheit"), QStringLiteral("Beschwerde")};
    return n;
}

}  // namespace

QList<Setzer::Zielname> Setzer::ziele(const Quelle& q, int zeile, const QString& roh,
                                      int listen) const {
    QString name = roh.trimmed();
    int nur = -1;
    for (int l = 0; l < listenNamen().size(); ++l) {
        const QString vorsatz = listenNamen()[l] + u':';
        if (name.startsWith(vorsatz) && (listen & (1 << l))) {
            nur = l;
            name = name.mid(vorsatz.size()).trimmed();
        }
    }
    const std::array<QStringList, 4> namen{pflanzen_, nahrungen_,
                                           tabelle(QStringLiteral("KrankheitsNamen")).zellen,
                                           tabelle(QStringLiteral("BeschwerdenNamen")).zellen};
    QList<Zielname> gefunden;
    for (int l = 0; l < 4; ++l) {
        if (!(listen & (1 << l)) || (nur >= 0 && nur != l)) continue;
        const int n = int(namen[l].indexOf(name)) + 1;
        if (n > 0) gefunden.append({l, n, name});
    }
    if (gefunden.isEmpty()) q.fehler(zeile, QStringLiteral("unbekannter Name „%1“").arg(name));
    return gefunden;
}

void Setzer::vorsicht(const QString& pfad) {
    sicher([&] {
        const Quelle q = lies(pfad, false);
        QList<VorsichtZeile> neu;
        for (const auto& z : q.zeilen) {
            if (z.text.isEmpty()) continue;
            const QStringList teile = z.text.split(u'|');
            if (teile.size() != 3) q.fehler(z.nr, QStringLiteral("erwartet „Name | Lage | Grund“"));
            const auto ziel = ziele(q, z.nr, teile[0], 0b11);
            if (ziel.size() > 1)
                q.fehler(z.nr, QStringLiteral("„%1“ steht in beiden Listen; bitte „Pflanze:“ "
                                              "oder „Nahrung:“ davor")
                                   .arg(ziel.first().name));
            const QString lage = teile[1].trimmed();
            int l = 0;
            while (l < LagenAnzahl && lage != QLatin1String(LagenKennung[l])) ++l;
            if (l == LagenAnzahl) {
                QStringList erlaubt;
                for (const char* k : LagenKennung) erlaubt.append(QLatin1String(k));
                q.fehler(z.nr, QStringLiteral("unbekannte Lage „%1“; erlaubt: %2")
                                   .arg(lage, erlaubt.join(QStringLiteral(", "))));
            }
            const QString grund = teile[2].trimmed();
            const QString problem = zeichenFehler(grund);
            if (!problem.isEmpty()) q.fehler(z.nr, problem);
            if (grund.size() > grundLaenge)
                q.fehler(z.nr, QStringLiteral("der Grund ist %1 Zeichen lang, höchstens %2")
                                   .arg(grund.size())
                                   .arg(grundLaenge));
            const QString anfang = ziel.first().name + QStringLiteral(": ");
            if (!grund.startsWith(anfang) || grund.size() == anfang.size())
                q.fehler(z.nr, QStringLiteral("der Grund beginnt mit „%1“ und sagt dann, warum")
                                   .arg(anfang.trimmed()));
            const VorsichtZeile v{ziel.first().liste, ziel.first().nummer, l, grund};
            for (const auto& vorher : std::as_const(neu))
                if (vorher.liste == v.liste && vorher.nummer == v.nummer && vorher.lage == l)
                    q.fehler(
                        z.nr,
                        QStringLiteral("„%1“ hat die Lage %2 schon").arg(ziel.first().name, lage));
            neu.append(v);
        }
        std::stable_sort(neu.begin(), neu.end(), [](const auto& a, const auto& b) {
            return std::tie(a.liste, a.nummer, a.lage) < std::tie(b.liste, b.nummer, b.lage);
        });
        vorsicht_ = neu;
    });
}

void Setzer::suchwoerter(const QString& pfad) {
    sicher([&] {
        const Quelle q = lies(pfad, false);
        QList<SuchZeile> neu;
        QHash<QString, int> woerter;
        for (const auto& z : q.zeilen) {
            if (z.text.isEmpty()) continue;
            const qsizetype gleich = z.text.indexOf(u'=');
            if (gleich < 0) q.fehler(z.nr, QStringLiteral("erwartet „Wort = Name; Name …“"));
            const QString wort = z.text.left(gleich).simplified();
            if (wort.isEmpty()) q.fehler(z.nr, QStringLiteral("das Wort fehlt"));
            const QString problem = zeichenFehler(wort);
            if (!problem.isEmpty()) q.fehler(z.nr, problem);
            const QString schluessel = wort.toLower();
            if (woerter.contains(schluessel))
                q.fehler(z.nr, QStringLiteral("„%1“ steht schon in Zeile %2")
                                   .arg(wort)
                                   .arg(woerter.value(schluessel)));
            woerter.insert(schluessel, z.nr);
            const QStringList namen = z.text.mid(gleich + 1).split(u';', Qt::SkipEmptyParts);
            if (namen.isEmpty())
                q.fehler(z.nr, QStringLiteral("„%1“ führt zu keinem Namen").arg(wort));
            for (const auto& name : namen)
                for (const auto& ziel : ziele(q, z.nr, name, 0b1111))
                    neu.append({wort, ziel.liste, ziel.nummer});
        }
        suchwoerter_ = neu;
    });
}

QString Setzer::zusatzQuelle() const {
    QString text = QStringLiteral(
        "// Vom Textsetzer aus inhalt/ erzeugt; Änderungen gehören in die Quellen.\n"
        "#include \"content/Zusatzdaten.h\"\n\nnamespace {\n\n");
    text += QStringLiteral("constexpr std::array<VorsichtEintrag, %1> vorsicht{{\n")
                .arg(vorsicht_.size());
    for (const auto& v : vorsicht_)
        text += QStringLiteral("    {Liste::%1, %2, Lage::%3, %4},\n")
                    .arg(listenNamen()[v.liste])
                    .arg(v.nummer)
                    .arg(QLatin1String(LagenKennung[v.lage]))
                    .arg(u16Literal(v.grund));
    text += QStringLiteral("}};\n\nconstexpr std::array<SuchwortEintrag, %1> suchwoerter{{\n")
                .arg(suchwoerter_.size());
    for (const auto& s : suchwoerter_)
        text += QStringLiteral("    {%1, Liste::%2, %3},\n")
                    .arg(u16Literal(s.wort), listenNamen()[s.liste])
                    .arg(s.nummer);
    // Die Belegstufen nach Liste, Krankheit bzw. Beschwerde und Nummer geordnet: so lassen sie
    // sich zur Laufzeit halbierend suchen.
    QList<StufenVerweis> verweise = verweise_;
    std::sort(verweise.begin(), verweise.end(), [](const auto& a, const auto& b) {
        return std::tie(a.liste, a.wofuer, a.nummer) < std::tie(b.liste, b.wofuer, b.nummer);
    });
    static const std::array<const char*, BelegstufenAnzahl> stufenNamen{"Monographie", "Studien",
                                                                        "Erfahrung", "Abgeraten"};
    text += QStringLiteral("}};\n\nconstexpr std::array<BelegEintrag, %1> belege{{\n")
                .arg(verweise.size());
    for (const auto& v : verweise)
        text += QStringLiteral("    {Liste::%1, %2, %3, Belegstufe::%4, %5},\n")
                    .arg(listenNamen()[v.liste])
                    .arg(v.wofuer)
                    .arg(v.nummer)
                    .arg(QLatin1String(stufenNamen[v.stufe]))
                    .arg(u16Literal(v.grund));
    text += QStringLiteral(
        "}};\n\n}  // namespace\n\n"
        "std::span<const VorsichtEintrag> VorsichtEintraege() { return vorsicht; }\n"
        "std::span<const SuchwortEintrag> SuchwortEintraege() { return suchwoerter; }\n"
        "std::span<const BelegEintrag> BelegEintraege() { return belege; }\n");
    return text;
}
