// Belegstufen der Verweise: lesen aus den Listen und prüfen, ob das Blatt die Stufe in Worten
// nennt. Geprüft wird der Quelltext der Absätze, nicht die gesetzten Zeilen: eine Trennung darf
// kein Kennwort zerreißen.
#include <QRegularExpression>
#include <QSet>
#include <array>

#include "Setzer.h"
#include "content/Zusatzdaten.h"

namespace {

constexpr int grundLaenge = 100;
constexpr int abgeraten = int(Belegstufe::Abgeraten);

// Die Kennwörter je Stufe; jedes gilt am Wortanfang, ohne Rücksicht auf Groß- und
// Kleinschreibung.
const std::array<QStringList, BelegstufenAnzahl>& kennwoerter() {
    static const std::array<QStringList, BelegstufenAnzahl> k{{
        {QStringLiteral("Kommission E"), QStringLiteral("Monographie"), QStringLiteral("HMPC"),
         QStringLiteral("ESCOP")},
        {QStringLiteral("Studie"), QStringLiteral("klinisch")},
        {QStringLiteral("Volksheilkunde"), QStringLiteral("Volksmedizin"),
         QStringLiteral("traditionell"), QStringLiteral("überliefert"), QStringLiteral("Erfahrung"),
         QStringLiteral("Hausmittel")},
        {QStringLiteral("abgeraten"), QStringLiteral("rät ab"), QStringLiteral("raten ab"),
         QStringLiteral("nicht geeignet"), QStringLiteral("ungeeignet"),
         QStringLiteral("kein Heilmittel"), QStringLiteral("hilft nicht"),
         QStringLiteral("helfen nicht"), QStringLiteral("nicht empfohlen")},
    }};
    return k;
}

QString kennwortListe(int stufe) {
    QStringList w = kennwoerter()[stufe];
    if (stufe == abgeraten) w.insert(3, QStringLiteral("rät … ab"));
    return QStringLiteral("„") + w.join(QStringLiteral("“, „")) + QStringLiteral("“");
}

int stufeVon(const QString& kennung) {
    for (int s = 0; s < BelegstufenAnzahl; ++s)
        if (kennung == QLatin1String(BelegstufenKennung[s])) return s;
    return -1;
}

// Steht wort (auch mehrere Wörter) in text an einem Wortanfang? Ein Bindestrich trennt Wörter.
// Endet wort mit einem einzelnen Buchstaben ("Kommission E"), muss dort auch das Wort enden.
bool amWortanfang(const QString& text, const QString& wort) {
    const bool ganzesEnde = wort.size() >= 2 && wort.at(wort.size() - 2) == u' ';
    for (qsizetype i = text.indexOf(wort, 0, Qt::CaseInsensitive); i >= 0;
         i = text.indexOf(wort, i + 1, Qt::CaseInsensitive)) {
        if (i > 0 && text.at(i - 1).isLetterOrNumber()) continue;
        const qsizetype ende = i + wort.size();
        if (ganzesEnde && ende < text.size() && text.at(ende).isLetterOrNumber()) continue;
        return true;
    }
    return false;
}

// "rät … ab": eine Form von abraten, getrennt im selben Satz.
bool raetAb(const QString& satz) {
    static const QRegularExpression nichtWort(QStringLiteral("\\W+"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    const QStringList woerter = satz.toLower().split(nichtWort, Qt::SkipEmptyParts);
    bool raet = false;
    for (const QString& w : woerter) {
        if (w == u"rät" || w == u"raten") raet = true;
        if (raet && w == u"ab") return true;
    }
    return false;
}

bool handeltVon(const QString& text, const QStringList& worte) {
    for (const QString& w : worte)
        if (amWortanfang(text, w)) return true;
    return false;
}

QString worteText(const QStringList& worte) {
    return QStringLiteral("„") + worte.join(QStringLiteral("“ oder „")) + QStringLiteral("“");
}

// Die Stufen, die gefunden wurden, mit ihrem Kennwort.
QString belegtText(const std::array<QString, BelegstufenAnzahl>& gefunden) {
    QStringList t;
    for (int s = 0; s < BelegstufenAnzahl; ++s)
        if (!gefunden[s].isEmpty())
            t.append(
                QStringLiteral("%1 („%2“)").arg(QLatin1String(BelegstufenKennung[s]), gefunden[s]));
    return t.isEmpty() ? QStringLiteral("keine Stufe") : t.join(QStringLiteral(", "));
}

void vereinen(std::array<QString, BelegstufenAnzahl>& in,
              const std::array<QString, BelegstufenAnzahl>& dazu) {
    for (int s = 0; s < BelegstufenAnzahl; ++s)
        if (in[s].isEmpty()) in[s] = dazu[s];
}

}  // namespace

// Je Stufe das erste Kennwort, das im Satz steht ("" wenn keines).
std::array<QString, BelegstufenAnzahl> kennwoerterImSatz(const QString& satz) {
    std::array<QString, BelegstufenAnzahl> gefunden;
    for (int s = 0; s < BelegstufenAnzahl; ++s)
        for (const QString& w : kennwoerter()[s])
            if (gefunden[s].isEmpty() && amWortanfang(satz, w)) gefunden[s] = w;
    if (gefunden[abgeraten].isEmpty() && raetAb(satz))
        gefunden[abgeraten] = QStringLiteral("rät … ab");
    return gefunden;
}

// Zerlegt einen Absatz in Sätze. Ein Punkt hinter einer Abkürzung, einem einzelnen Buchstaben
// oder einer Zahl beendet keinen Satz, ebenso wenig einer vor einem kleinen Buchstaben; im
// Zweifel bleiben zwei Sätze zusammen.
QStringList saetze(const QString& absatz) {
    static const QSet<QString> abkuerzungen{
        QStringLiteral("bzw"), QStringLiteral("ca"),  QStringLiteral("evtl"),
        QStringLiteral("usw"), QStringLiteral("etc"), QStringLiteral("vgl"),
        QStringLiteral("ggf"), QStringLiteral("sog"), QStringLiteral("inkl"),
        QStringLiteral("Dr"),  QStringLiteral("St"),  QStringLiteral("Nr"),
        QStringLiteral("Mio"), QStringLiteral("Std"), QStringLiteral("bspw"),
        QStringLiteral("lat"), QStringLiteral("max"), QStringLiteral("min")};
    const QString text = absatz.simplified();
    QStringList r;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'.' && c != u'!' && c != u'?') continue;
        if (i + 1 < text.size() && text.at(i + 1) != u' ') continue;
        if (i + 2 < text.size() && text.at(i + 2).isLower()) continue;
        if (c == u'.') {
            qsizetype k = i;
            while (k > anfang && text.at(k - 1).isLetterOrNumber()) --k;
            const QString wort = text.mid(k, i - k);
            if (wort.size() == 1 || (!wort.isEmpty() && wort.front().isDigit()) ||
                abkuerzungen.contains(wort))
                continue;
        }
        r.append(text.mid(anfang, i + 1 - anfang).trimmed());
        anfang = i + 1;
    }
    if (anfang < text.size() && !text.mid(anfang).trimmed().isEmpty())
        r.append(text.mid(anfang).trimmed());
    return r;
}

void Setzer::stufenLesen(const Quelle& q, const Listeneintrag& e, int liste, int wofuer,
                         const QStringList& ziele) {
    QList<int> stufen;
    for (qsizetype i = 0; i < e.verweise.size(); ++i) {
        const QString& name = e.verweise[i];
        const QString& kennung = e.stufen[i];
        if (kennung.isEmpty())
            q.fehler(e.zeile, QStringLiteral("„%1“ ohne Belegstufe; erwartet „%1 (Monographie)“, "
                                             "„(Studien)“, „(Erfahrung)“ oder „(abgeraten)“")
                                  .arg(name));
        const int s = stufeVon(kennung);
        if (s < 0)
            q.fehler(e.zeile, QStringLiteral("unbekannte Belegstufe „%1“ bei „%2“; erlaubt sind "
                                             "Monographie, Studien, Erfahrung und abgeraten")
                                  .arg(kennung, name));
        stufen.append(s);
    }

    QStringList worte;
    int worteZeile = 0;
    QHash<QString, int> gruendeZeile;
    QHash<QString, QString> gruende;
    const QString stichwoerter = QStringLiteral("Stichwörter:");
    const QString abgeratenVorn = QStringLiteral("abgeraten ");
    for (const QuellZeile& u : e.unter) {
        const QString t = u.text.trimmed();
        if (t.startsWith(stichwoerter)) {
            if (worteZeile > 0)
                q.fehler(u.nr,
                         QStringLiteral("Stichwörter stehen schon in Zeile %1").arg(worteZeile));
            worteZeile = u.nr;
            for (const QString& w : t.mid(stichwoerter.size()).split(u',', Qt::SkipEmptyParts))
                if (!w.trimmed().isEmpty()) worte.append(w.simplified());
            if (worte.isEmpty()) q.fehler(u.nr, QStringLiteral("„Stichwörter:“ ohne ein Wort"));
        } else if (t.startsWith(abgeratenVorn)) {
            const qsizetype doppelpunkt = t.indexOf(u':');
            if (doppelpunkt < 0)
                q.fehler(u.nr, QStringLiteral("erwartet „abgeraten Name: Grund in einem Satz.“"));
            const QString name =
                t.mid(abgeratenVorn.size(), doppelpunkt - abgeratenVorn.size()).trimmed();
            const QString grund = t.mid(doppelpunkt + 1).trimmed();
            const qsizetype i = e.verweise.indexOf(name);
            if (i < 0)
                q.fehler(u.nr, QStringLiteral("„%1“ steht nicht unter „%2“").arg(name, e.name));
            if (stufen[i] != abgeraten)
                q.fehler(u.nr, QStringLiteral("„%1“ ist hier „%2“, nicht abgeraten; ein Grund "
                                              "gehört nur zu einem abgeratenen Verweis")
                                   .arg(name, e.stufen[i]));
            if (gruende.contains(name))
                q.fehler(u.nr, QStringLiteral("der Grund für „%1“ steht schon in Zeile %2")
                                   .arg(name)
                                   .arg(gruendeZeile.value(name)));
            if (grund.isEmpty()) q.fehler(u.nr, QStringLiteral("der Grund fehlt"));
            if (grund.size() > grundLaenge)
                q.fehler(u.nr, QStringLiteral("der Grund ist %1 Zeichen lang, höchstens %2")
                                   .arg(grund.size())
                                   .arg(grundLaenge));
            if (!grund.endsWith(u'.'))
                q.fehler(u.nr, QStringLiteral("der Grund ist ein Satz und endet mit einem Punkt"));
            const QString problem = zeichenFehler(grund);
            if (!problem.isEmpty()) q.fehler(u.nr, problem);
            gruende.insert(name, grund);
            gruendeZeile.insert(name, u.nr);
        } else {
            q.fehler(u.nr, QStringLiteral("unbekannte Zeile; eingerückt stehen nur "
                                          "„Stichwörter: …“ und „abgeraten Name: Grund.“"));
        }
    }
    for (const QString& w : worte) {
        const QString problem = zeichenFehler(w);
        if (!problem.isEmpty()) q.fehler(worteZeile, problem);
    }

    for (qsizetype i = 0; i < e.verweise.size(); ++i) {
        const QString& name = e.verweise[i];
        if (stufen[i] == abgeraten && !gruende.contains(name))
            q.fehler(e.zeile, QStringLiteral("„%1“ ist abgeraten; darunter fehlt die Zeile "
                                             "„  abgeraten %1: Grund in einem Satz.“")
                                  .arg(name));
        verweise_.append({liste, wofuer, int(ziele.indexOf(name)) + 1, stufen[i],
                          gruende.value(name), q.ort, e.zeile});
    }
    (liste == 0 ? krankheitsWorte_ : beschwerdenWorte_)
        .insert(wofuer, worte.isEmpty() ? QStringList{e.name} : worte);
}

QString Setzer::stufenBeleg(const StufenVerweis& v) const {
    const bool pflanze = v.liste == 0;
    const Blattquelle& b = (pflanze ? pflanzenQuellen_ : nahrungsQuellen_)[v.nummer];
    const QStringList worte = (pflanze ? krankheitsWorte_ : beschwerdenWorte_).value(v.wofuer);
    const QString name = pflanze ? pflanzen_.value(v.nummer - 1) : nahrungen_.value(v.nummer - 1);
    const QString wofuer =
        tabelle(pflanze ? QStringLiteral("KrankheitsNamen") : QStringLiteral("BeschwerdenNamen"))
            .zellen.value(v.wofuer - 1);
    const QString verweis = QStringLiteral("„%1 (%2)“ bei %3: ")
                                .arg(name, QLatin1String(BelegstufenKennung[v.stufe]), wofuer);

    std::array<QString, BelegstufenAnzahl> gefunden;
    QStringList wo;  // Zeilen bzw. Abschnitte, die von der Krankheit handeln
    if (pflanze) {
        // Jeder Satz der Beschreibung, der die Krankheit nennt.
        for (const Element& el : b.elemente)
            for (const QString& satz : saetze(el.text)) {
                if (!handeltVon(satz, worte)) continue;
                vereinen(gefunden, kennwoerterImSatz(satz));
                const QString zeile = QString::number(el.zeile);
                if (!wo.contains(zeile)) wo.append(zeile);
            }
        if (wo.isEmpty())
            return verweis +
                   QStringLiteral("%1 nennt %2 in keinem Satz").arg(b.ort, worteText(worte));
        if (!gefunden[v.stufe].isEmpty()) return {};
        return verweis + QStringLiteral(
                             "kein Satz mit %1 in %2 (Zeile %3) nennt %4; diese Sätze "
                             "belegen: %5")
                             .arg(worteText(worte), b.ort, wo.join(QStringLiteral(", ")),
                                  kennwortListe(v.stufe), belegtText(gefunden));
    }

    // Nahrungsmittel: die Abschnitte "## Bei …:", deren Überschrift die Beschwerde nennt.
    bool imAbschnitt = false;
    for (const Element& el : b.elemente) {
        if (el.art == Element::Ueberschrift) {
            imAbschnitt = el.text.startsWith(QStringLiteral("Bei "), Qt::CaseInsensitive) &&
                          handeltVon(el.text, worte);
            if (imAbschnitt)
                wo.append(QStringLiteral("„## %1“ (Zeile %2)").arg(el.text).arg(el.zeile));
        }
        if (!imAbschnitt) continue;
        for (const QString& satz : saetze(el.text)) vereinen(gefunden, kennwoerterImSatz(satz));
    }
    if (wo.isEmpty())
        return verweis +
               QStringLiteral("%1 hat keinen Abschnitt „## Bei …:“ mit %2 in der Überschrift")
                   .arg(b.ort, worteText(worte));
    const QString abschnitt =
        QStringLiteral("der Abschnitt %1 in %2").arg(wo.join(QStringLiteral(" und ")), b.ort);
    if (gefunden[v.stufe].isEmpty())
        return verweis + QStringLiteral("%1 nennt keines der Wörter %2; er belegt: %3")
                             .arg(abschnitt, kennwortListe(v.stufe), belegtText(gefunden));
    if (v.stufe != abgeraten && !gefunden[abgeraten].isEmpty())
        return verweis + QStringLiteral("%1 rät ab („%2“); dann ist der Verweis abgeraten")
                             .arg(abschnitt, gefunden[abgeraten]);
    return {};
}

void Setzer::stufenPruefen() {
    for (const StufenVerweis& v : std::as_const(verweise_)) {
        const auto& quellen = v.liste == 0 ? pflanzenQuellen_ : nahrungsQuellen_;
        if (!quellen.contains(v.nummer)) continue;
        const QString problem = stufenBeleg(v);
        if (problem.isEmpty()) continue;
        fehler_.append(QStringLiteral("%1:%2: %3").arg(v.ort).arg(v.zeile).arg(problem));
    }
}
