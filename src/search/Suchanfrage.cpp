#include <algorithm>
#include <array>
#include <bit>
#include <tuple>
#include <unordered_map>

#include "search/Suchindex.h"

namespace Suche {

bool Vorher(const Fund& a, const Fund& b) {
    // Ein nur zerlegt gefundenes Wort ist so unsicher wie ein Tippfehler.
    return std::tuple(a.tippfehler || a.zerlegt, a.klasse, -a.woerterInKlasse, !a.ganzerName,
                      a.abweichung, -a.vorkommen, a.art, a.nummer) <
           std::tuple(b.tippfehler || b.zerlegt, b.klasse, -b.woerterInKlasse, !b.ganzerName,
                      b.abweichung, -b.vorkommen, b.art, b.nummer);
}

namespace {

// Genau ein Tippfehler: ein Buchstabe zu viel, zu wenig, falsch oder mit dem Nachbarn
// vertauscht ("Thymain" statt "Thymian").
bool einFehler(const QString& a, const QString& b) {
    const qsizetype la = a.size(), lb = b.size();
    if (la == lb) {
        qsizetype i = 0;
        while (i < la && a.at(i) == b.at(i)) ++i;
        if (i == la) return false;
        if (QStringView(a).mid(i + 1) == QStringView(b).mid(i + 1)) return true;
        return i + 1 < la && a.at(i) == b.at(i + 1) && a.at(i + 1) == b.at(i) &&
               QStringView(a).mid(i + 2) == QStringView(b).mid(i + 2);
    }
    if (la == lb + 1 || lb == la + 1) {
        const QString& lang = la > lb ? a : b;
        const QString& kurz = la > lb ? b : a;
        qsizetype i = 0;
        while (i < kurz.size() && lang.at(i) == kurz.at(i)) ++i;
        return QStringView(lang).mid(i + 1) == QStringView(kurz).mid(i);
    }
    return false;
}

// Endungen, mit denen ein Suchwort länger sein darf als das Wort im Blatt
// ("Gerbstoffe" findet "Gerbstoff-Drogen").
bool istEndung(QStringView rest) {
    static const std::array<QLatin1String, 8> endungen{
        QLatin1String("e"),  QLatin1String("n"),  QLatin1String("s"),  QLatin1String("en"),
        QLatin1String("es"), QLatin1String("er"), QLatin1String("em"), QLatin1String("ns")};
    return std::any_of(endungen.begin(), endungen.end(),
                       [rest](QLatin1String e) { return rest == e; });
}

// Tabellenzeilen tragen Füll- und Blocksatzblanks: für die Trefferliste zusammenziehen und die
// Marken mitführen.
QString zusammenziehen(const QString& text, QList<std::pair<int, int>>& marken) {
    QString aus;
    aus.reserve(text.size());
    std::vector<int> neu(text.size() + 1, 0);
    bool leer = true;
    // Ein Aufzählungsstrich vorn ("- glutenfrei") stünde hinter dem Gedankenstrich der Zeile.
    int von = 0;
    while (von < text.size() && text.at(von).isSpace()) ++von;
    if (von + 1 < text.size() && text.at(von) == QLatin1Char('-') && text.at(von + 1).isSpace())
        von += 2;
    else
        von = 0;
    for (int i = von; i < text.size(); ++i) {
        neu[i] = int(aus.size());
        const bool blank = text.at(i).isSpace();
        if (blank && leer) continue;
        aus += blank ? QLatin1Char(' ') : text.at(i);
        leer = blank;
    }
    neu[text.size()] = int(aus.size());
    while (aus.endsWith(QLatin1Char(' '))) aus.chop(1);
    for (auto& [anfang, laenge] : marken) {
        const int ende = neu[anfang + laenge];
        anfang = neu[anfang];
        laenge = std::min(ende, int(aus.size())) - anfang;
    }
    return aus;
}

// Marken ordnen und überlappende zusammenlegen.
void ordnen(QList<std::pair<int, int>>& marken) {
    std::sort(marken.begin(), marken.end());
    QList<std::pair<int, int>> aus;
    for (const auto& m : marken) {
        if (!aus.isEmpty() && m.first <= aus.last().first + aus.last().second) {
            aus.last().second = std::max(aus.last().first + aus.last().second, m.first + m.second) -
                                aus.last().first;
        } else {
            aus += m;
        }
    }
    marken = aus;
}

}  // namespace

// Eine laufende Anfrage: sammelt je Sache und Suchwort, wie gut es getroffen wurde.
struct Anfrage {
    const Suchindex& ix;
    QStringList q;
    int n;

    struct Stand {
        int genau = 3;   // beste Klasse eines genauen Treffers, 3: keiner
        int guete = 4;   // bestes Maß in dieser Klasse, siehe Fund::abweichung
        int fehler = 3;  // beste Klasse eines Treffers mit Tippfehler
        int anzahl = 0;
    };
    std::vector<Stand> stand;
    struct Stelle {
        int sache;
        int zeile;  // -1: Alltagswort
        int wort;
        int anfang;
        int laenge;
        bool genau;
        int guete;
    };
    std::vector<Stelle> stellen;
    std::vector<int> alltagVon;  // je Sache das Alltagswort, das sie traf (-1: keins)

    Anfrage(const Suchindex& i, QStringList woerter)
        : ix(i),
          q(std::move(woerter)),
          n(int(q.size())),
          stand(ix.sachen_.size() * q.size()),
          alltagVon(ix.sachen_.size(), -1) {}

    void treffer(int sache, int zeile, int wort, int anfang, int laenge, int klasse, bool genau,
                 int guete) {
        Stand& s = stand[sache * n + wort];
        if (!genau) {
            s.fehler = std::min(s.fehler, klasse);
        } else if (klasse < s.genau) {
            s.genau = klasse;
            s.guete = guete;
        } else if (klasse == s.genau) {
            s.guete = std::min(s.guete, guete);
        }
        ++s.anzahl;
        if (zeile >= 0) stellen.push_back({sache, zeile, wort, anfang, laenge, genau, guete});
    }

    // Wörter der Länge l, die mit anfang beginnen (Halbieren in der geordneten Gruppe).
    template <class F>
    void mitAnfang(qsizetype l, QStringView anfang, F tun) const {
        if (l < 0 || l >= qsizetype(ix.nachLaenge_.size())) return;
        const std::vector<int>& g = ix.nachLaenge_[l];
        const auto& w = ix.woerter_;
        auto it = std::lower_bound(g.begin(), g.end(), anfang, [&w](int nr, QStringView a) {
            return QStringView(w[nr]).left(a.size()) < a;
        });
        for (; it != g.end() && QStringView(w[*it]).startsWith(anfang); ++it) tun(*it);
    }

    // Wörter der Länge l, die auf ende enden.
    template <class F>
    void mitEnde(qsizetype l, QStringView ende, F tun) const {
        if (l < 0 || l >= qsizetype(ix.rueckwaerts_.size())) return;
        const std::vector<int>& g = ix.rueckwaerts_[l];
        const auto& w = ix.woerter_;
        auto it = std::lower_bound(g.begin(), g.end(), ende, [&w](int nr, QStringView e) {
            const QStringView x = QStringView(w[nr]).right(e.size());
            for (qsizetype i = e.size() - 1; i >= 0; --i)
                if (x.at(i) != e.at(i)) return x.at(i) < e.at(i);
            return false;
        });
        for (; it != g.end() && QStringView(w[*it]).endsWith(ende); ++it) tun(*it);
    }

    // Je Sache und Wort zählen nur so viele Stellen einzeln; die übrigen nur für die Zahl der
    // Vorkommen. So kostet ein Wort, das in einem großen Eintrag tausendfach steht, nicht mehr
    // als eines, das dort selten steht.
    static constexpr int StellenJeSache = 64;

    void wort(int i) {
        const QString& w = q[i];
        struct Passt {
            int nr;
            bool genau;
            int guete;
        };
        std::vector<Passt> passend;
        std::unordered_map<int, size_t> schon;
        // Ein Wort zählt einmal, mit seinem besten Maß.
        auto dazu = [&passend, &schon](int nr, bool genau, int guete) {
            if (auto it = schon.find(nr); it != schon.end()) {
                Passt& p = passend[it->second];
                p.guete = std::min(p.guete, guete);
                return;
            }
            schon.emplace(nr, passend.size());
            passend.push_back({nr, genau, guete});
        };
        // Das Wort selbst und jedes längere, das so anfängt. Eine bloße Endung dahinter
        // ("Wunden" zu "Wunde") ist so gut wie das ganze Wort.
        // Schon zwei Buchstaben gelten als Anfang, sonst meldete das Fenster beim Tippen von
        // "Kamille Te" kurz „Nichts gefunden“.
        auto abHier = [&](const QString& anfang, int guete) {
            if (auto it = ix.nummern_.find(anfang); it != ix.nummern_.end())
                dazu(it->second, true, guete == 2 ? 0 : 1);
            if (anfang.size() < 2) return;
            for (qsizetype l = anfang.size() + 1; l < qsizetype(ix.nachLaenge_.size()); ++l)
                mitAnfang(l, anfang, [&](int nr) {
                    dazu(nr, true,
                         istEndung(QStringView(ix.woerter_[nr]).mid(anfang.size())) ? 1 : guete);
                });
        };
        abHier(w, 2);
        // Ein längeres Wort auch als Ende einer Zusammensetzung: "Kalender" findet den
        // Sammelkalender, "Blume" die Ringelblume; das zählt am wenigsten.
        if (w.size() >= 5)
            for (qsizetype l = w.size() + 1; l < qsizetype(ix.rueckwaerts_.size()); ++l)
                mitEnde(l, w, [&](int nr) { dazu(nr, true, 3); });
        // Ohne Endung ebenso: "Haare" findet "Haarausfall".
        for (int weg = 1; weg <= 2; ++weg)
            if (w.size() - weg >= 4 && istEndung(QStringView(w).right(weg)))
                abHier(w.left(w.size() - weg), 3);
        // Ein Tippfehler lässt die vordere oder die hintere Hälfte heil: nur Wörter, die mit
        // der einen anfangen oder auf die andere enden, kommen in Frage.
        if (w.size() >= 6) {
            const qsizetype vorn = w.size() / 2, hinten = w.size() - vorn - 1;
            auto pruefen = [&](int nr) {
                if (einFehler(ix.woerter_[nr], w)) dazu(nr, false, 0);
            };
            for (qsizetype l = w.size() - 1; l <= w.size() + 1; ++l) {
                mitAnfang(l, QStringView(w).left(vorn), pruefen);
                mitEnde(l, QStringView(w).right(hinten), pruefen);
            }
        }
        for (const Passt& p : passend) {
            const std::vector<Suchindex::Vorkommen>& vk = ix.vorkommen_[p.nr];
            int sache = -1, zahl = 0;
            for (size_t j = 0; j < vk.size(); ++j) {
                const Suchindex::Vorkommen& v = vk[j];
                zahl = v.sache == sache ? zahl + 1 : 1;
                sache = v.sache;
                if (zahl > StellenJeSache) {
                    // Die Vorkommen liegen nach Sachen geordnet: den Rest dieser Sache
                    // überspringen.
                    const auto ende = std::upper_bound(
                        vk.begin() + j, vk.end(), sache,
                        [](int s, const Suchindex::Vorkommen& x) { return s < x.sache; });
                    stand[sache * n + i].anzahl += int(ende - (vk.begin() + j));
                    j = size_t(ende - vk.begin()) - 1;
                    continue;
                }
                treffer(v.sache, v.zeile, i, v.anfang, v.laenge,
                        int(ix.sachen_[v.sache].zeilen[v.zeile].klasse), p.genau, p.guete);
            }
        }
    }

    // Alltagswörter, auch aus mehreren Wörtern; das letzte Suchwort darf noch unfertig sein.
    void alltag() {
        for (int a = 0; a < int(ix.alltag_.size()); ++a) {
            const Suchindex::Alltag& al = ix.alltag_[a];
            const int k = int(al.formen.size());
            for (int s = 0; s + k <= n; ++s) {
                bool passt = true;
                for (int j = 0; j < k && passt; ++j) {
                    const bool letztes = s + j == n - 1 && q[s + j].size() >= 3;
                    passt =
                        al.formen[j] == q[s + j] || (letztes && al.formen[j].startsWith(q[s + j]));
                }
                if (!passt) continue;
                const int guete = al.formen[k - 1] == q[s + k - 1] ? 0 : 2;
                for (int ziel : al.ziele) {
                    for (int j = 0; j < k; ++j) treffer(ziel, -1, s + j, 0, 0, 0, true, guete);
                    alltagVon[ziel] = a;
                }
            }
        }
    }

    QList<Fund> ergebnis(int hoechstens) {
        std::sort(stellen.begin(), stellen.end(), [](const Stelle& a, const Stelle& b) {
            return std::tie(a.sache, a.zeile, a.wort) < std::tie(b.sache, b.zeile, b.wort);
        });
        QList<Fund> funde;
        size_t st = 0;
        for (int s = 0; s < int(ix.sachen_.size()); ++s) {
            while (st < stellen.size() && stellen[st].sache < s) ++st;
            Fund f;
            bool alle = true;
            int beste = 3;
            std::vector<int> klassen(n);
            for (int i = 0; i < n && alle; ++i) {
                const Stand& t = stand[s * n + i];
                alle = t.genau < 3 || t.fehler < 3;
                f.tippfehler = f.tippfehler || t.genau == 3;
                klassen[i] = t.genau < 3 ? t.genau : t.fehler;
                beste = std::min(beste, klassen[i]);
                f.vorkommen += t.anzahl;
            }
            if (!alle) continue;
            for (int i = 0; i < n; ++i) {
                const Stand& t = stand[s * n + i];
                if (t.genau == beste) f.abweichung += t.guete;
            }
            const Sache& sache = ix.sachen_[s];
            f.art = sache.art;
            f.nummer = sache.nummer;
            f.name = sache.name;
            f.klasse = Klasse(beste);
            f.woerterInKlasse = int(std::count(klassen.begin(), klassen.end(), beste));
            zeileWaehlen(sache, s, st, f);
            funde += f;
        }
        std::stable_sort(funde.begin(), funde.end(), Vorher);
        if (funde.size() > hoechstens) funde.resize(hoechstens);
        return funde;
    }

    // Die Zeile mit den meisten Suchwörtern, die nicht schon der Name zeigt ("Johanniskraut
    // Pille": die Zeile mit "Pille"), dann mit den meisten überhaupt, bei Gleichstand die aus
    // dem Kopf und die frühere; der Name trägt seine eigenen Marken.
    void zeileWaehlen(const Sache& sache, int s, size_t st, Fund& f) {
        int besteZeile = -1, besteNeu = 0, besteZahl = 0, besteAbw = 0, besteKlasse = 3;
        quint32 imNamen = 0;
        QList<std::pair<int, int>> marken;
        for (size_t i = st; i < stellen.size() && stellen[i].sache == s;) {
            const int z = stellen[i].zeile;
            quint32 maske = 0;
            std::array<int, 16> abw{};  // je Wort das beste Maß, siehe Fund::abweichung
            abw.fill(4);
            QList<std::pair<int, int>> hier;
            QList<int> ganz;  // Anfänge ganz getroffener Wörter
            for (; i < stellen.size() && stellen[i].sache == s && stellen[i].zeile == z; ++i) {
                // Ein Tippfehler zählt nur, wo das Wort nicht auch genau vorkommt.
                if (!stellen[i].genau && stand[s * n + stellen[i].wort].genau < 3) continue;
                maske |= 1u << stellen[i].wort;
                abw[stellen[i].wort] = std::min(abw[stellen[i].wort], stellen[i].guete);
                hier += {stellen[i].anfang, stellen[i].laenge};
                if (stellen[i].genau && stellen[i].guete <= 1 && !ganz.contains(stellen[i].anfang))
                    ganz += stellen[i].anfang;
            }
            const int klasse = int(sache.zeilen[z].klasse);
            if (maske == 0) continue;
            if (klasse == int(Klasse::Name)) {
                f.nameMarken = hier;
                ordnen(f.nameMarken);
                imNamen = maske;
                f.ganzerName =
                    qsizetype(ganz.size()) == qsizetype(Woerter(sache.zeilen[z].text).size());
                continue;
            }
            const int neu = std::popcount(maske & ~imNamen);
            const int zahl = std::popcount(maske);
            int summe = 0;  // ganze Wörter vor bloßen Anfängen: "Husten" vor "Keuchhusten"
            for (int w = 0; w < n; ++w)
                if (maske & (1u << w)) summe += abw[w];
            if (std::tuple(neu, zahl, -summe, -klasse) >
                std::tuple(besteNeu, besteZahl, -besteAbw, -besteKlasse)) {
                besteAbw = summe;
                besteZeile = z;
                besteNeu = neu;
                besteZahl = zahl;
                besteKlasse = klasse;
                marken = hier;
            }
        }
        // Das Alltagswort nennen, wenn es allein zum Namen führte.
        if (besteZeile < 0 && alltagVon[s] >= 0 && f.nameMarken.isEmpty()) {
            const QString& wort = ix.alltag_[alltagVon[s]].wort;
            f.zeile = QStringLiteral("Alltagswort: ") + wort;
            f.zeilenMarken = {{int(f.zeile.size() - wort.size()), int(wort.size())}};
            return;
        }
        // Nur der Name getroffen (andere Zeilen wiederholen ihn bloß): die Vorschau zeigen, im
        // Fenster aber zum Namen rollen, wo er eine eigene Zeile hat (die Überschrift einer
        // Heilwirkung).
        const bool nurName = besteZeile < 0 || (imNamen != 0 && besteNeu == 0);
        if (nurName) {
            besteZeile = sache.vorschau;
            marken.clear();
        }
        if (besteZeile < 0) return;
        const Zeile& z = sache.zeilen[besteZeile];
        ordnen(marken);
        f.zeile = zusammenziehen(z.text, marken);
        f.zeilenMarken = marken;
        f.reihe = nurName && sache.zeilen.front().reihe >= 0 ? sache.zeilen.front().reihe : z.reihe;
        f.zusatz = z.zusatz;
    }
};

QList<Fund> Suchindex::suche(const QString& anfrage, int hoechstens) const {
    // Ein Apostroph trennt kein Wort: "Johanniskraut's" sucht "Johanniskrauts".
    // Zerlegte Umlaute ("U" + Trema, wie manche Tastatur sie liefert) wie zusammengesetzte.
    QString text = anfrage.normalized(QString::NormalizationForm_C);
    text.remove(QLatin1Char('\'')).remove(QChar(0x2019));
    QStringList q;
    for (const Wort& w : Woerter(text)) {
        const QString form = w.form.left(MaxWort);
        if (!q.contains(form) && q.size() < 16) q += form;
    }
    if (q.isEmpty() || sachen_.empty()) return {};
    // Ein Wort, das nirgends vorkommt, als Zusammensetzung zweier bekannter Wörter suchen:
    // "Kamillentee" findet das Blatt, in dem "Kamille" und "Tee" stehen.
    QStringList teile;
    bool zerlegt = false;
    for (const QString& w : q) {
        const QStringList z = findet(w) ? QStringList{} : zerlegen(w);
        zerlegt = zerlegt || !z.isEmpty();
        for (const QString& t : z.isEmpty() ? QStringList{w} : z)
            if (!teile.contains(t) && teile.size() < 16) teile += t;
    }
    Anfrage a(*this, teile);
    for (int i = 0; i < a.n; ++i) a.wort(i);
    a.alltag();
    QList<Fund> f = a.ergebnis(hoechstens);
    for (Fund& x : f) x.zerlegt = zerlegt;
    return f;
}

bool Suchindex::findet(const QString& wort) const {
    if (nummern_.count(wort)) return true;
    Anfrage a(*this, {wort});
    a.wort(0);
    a.alltag();
    return std::any_of(a.stand.begin(), a.stand.end(),
                       [](const Anfrage::Stand& s) { return s.genau < 3 || s.fehler < 3; });
}

QStringList Suchindex::zerlegen(const QString& wort) const {
    auto bekannt = [this](const QString& t) { return nummern_.count(t) > 0; };
    // Das Grundwort hinten muss im Wortschatz stehen, höchstens gebeugt; das Bestimmungswort
    // vorn darf alles, was die Suche sonst findet: Fuge ("Erkältungs-"), fehlendes "e"
    // ("Pfefferminz-"), Alltagswort ("Brennnessel-"), Tippfehler ("Kamilen-").
    // Das Grundwort ist nie länger als das längste bekannte Wort (und zwei Buchstaben Endung):
    // so bleibt das Zerlegen linear in der Länge der Anfrage.
    const qsizetype laengstes = qsizetype(nachLaenge_.size()) + 1;
    for (qsizetype p = wort.size() - 3; p >= 4 && wort.size() - p <= laengstes; --p) {
        QString hinten = wort.mid(p);
        if (!bekannt(hinten)) {
            QString ohne;
            for (int weg = 1; weg <= 2 && ohne.isEmpty(); ++weg)
                if (hinten.size() - weg >= 3 && istEndung(QStringView(hinten).right(weg)) &&
                    bekannt(hinten.left(hinten.size() - weg)))
                    ohne = hinten.left(hinten.size() - weg);
            if (ohne.isEmpty()) continue;
            hinten = ohne;
        }
        if (findet(wort.left(p))) return {wort.left(p), hinten};
    }
    return {};
}

}  // namespace Suche
