#include "search/Suchindex.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace Suche {

QString Bezeichnung(Art art) {
    switch (art) {
        case Art::Pflanze:
            return QStringLiteral("Pflanze");
        case Art::Nahrung:
            return QStringLiteral("Nahrungsmittel");
        case Art::Krankheit:
            return QStringLiteral("Krankheitsbild");
        case Art::Beschwerde:
            return QStringLiteral("Beschwerde");
        case Art::Weitere:
            return QStringLiteral("weiteres Nahrungsmittel");
        case Art::Koerperbereich:
            return QStringLiteral("Körperbereich");
        case Art::Drogengruppe:
            return QStringLiteral("Drogengruppe");
        case Art::Gewuerz:
            return QStringLiteral("Gewürz");
        case Art::Gewuerzwirkung:
            return QStringLiteral("Heilwirkung");
        case Art::Hinweis:
            return QStringLiteral("Hinweis");
        case Art::Jahreskalender:
        case Art::Monatskalender:
            return QStringLiteral("Sammelkalender");
        case Art::Eintrag:
            return QStringLiteral("eigener Eintrag");
    }
    return {};
}

bool Vorher(const Fund& a, const Fund& b) {
    return std::tuple(a.tippfehler, a.klasse, -a.woerterInKlasse, -a.vorkommen, a.art, a.nummer) <
           std::tuple(b.tippfehler, b.klasse, -b.woerterInKlasse, -b.vorkommen, b.art, b.nummer);
}

namespace {

// Hängt die Normalform eines Wortes an n an.
void normalAnhaengen(QStringView wort, QString& n) {
    for (const QChar c : wort) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            n += (u >= 'A' && u <= 'Z') ? QChar(u + 32) : c;
            continue;
        }
        switch (u) {
            case 0xC4:
            case 0xE4:
                n += QLatin1String("ae");
                continue;
            case 0xD6:
            case 0xF6:
                n += QLatin1String("oe");
                continue;
            case 0xDC:
            case 0xFC:
                n += QLatin1String("ue");
                continue;
            case 0xDF:
                n += QLatin1String("ss");
                continue;
            default:
                break;
        }
        const QChar k = c.toLower();
        // "Chicorée" und "Chicoree" sollen sich treffen: der Grundbuchstabe ohne Akzent.
        const QString zerlegt = k.decomposition();
        n += (!zerlegt.isEmpty() && zerlegt.at(0).unicode() < 0x80) ? zerlegt.at(0) : k;
    }
}

// Ruft tun(form, anfang, laenge) für jedes Wort; form ist ein wiederverwendeter Puffer, damit
// das Aufnehmen tausender Wörter nicht für jedes eine Zeichenkette anlegt.
bool wortzeichen(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
    return c.isLetterOrNumber();
}

template <class F>
void jedesWort(QStringView text, QString& form, F tun) {
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        while (i < n && !wortzeichen(text.at(i))) ++i;
        const int anfang = i;
        while (i < n && wortzeichen(text.at(i))) ++i;
        if (i == anfang) continue;
        form.clear();
        normalAnhaengen(text.mid(anfang, i - anfang), form);
        tun(form, anfang, i - anfang);
    }
}

}  // namespace

QString Normalform(QStringView wort) {
    QString n;
    normalAnhaengen(wort, n);
    return n;
}

std::vector<Wort> Woerter(QStringView text) {
    std::vector<Wort> w;
    QString form;
    jedesWort(text, form, [&w](const QString& f, int anfang, int laenge) {
        w.push_back({f, anfang, laenge});
    });
    return w;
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
    for (int i = 0; i < text.size(); ++i) {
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

size_t Suchindex::Streuung::operator()(const QString& s) const noexcept {
    // FNV-1a über die UTF-16-Zeichen.
    size_t h = 1469598103934665603ull;
    for (const QChar c : s) h = (h ^ c.unicode()) * 1099511628211ull;
    return h;
}

void Suchindex::merke(const QString& form, const Vorkommen& v) {
    auto it = nummern_.find(form);
    int nr;
    if (it == nummern_.end()) {
        nr = int(woerter_.size());
        nummern_.emplace(form, nr);
        woerter_.push_back(form);
        vorkommen_.emplace_back();
    } else {
        nr = it->second;
    }
    vorkommen_[nr].push_back(v);
}

void Suchindex::hinzufuegen(Sache sache) {
    const int nr = int(sachen_.size());
    if (nummern_.empty()) nummern_.reserve(1 << 15);
    QString form;
    for (int z = 0; z < int(sache.zeilen.size()); ++z) {
        const Zeile& zeile = sache.zeilen[z];
        int zahl = 0, letzterAnfang = 0, letzteLaenge = 0;
        jedesWort(zeile.text, form, [&](const QString& f, int anfang, int laenge) {
            merke(f, {nr, z, anfang, laenge});
            ++zahl;
            letzterAnfang = anfang;
            letzteLaenge = laenge;
        });
        if (sache.vorschau < 0 && zeile.klasse != Klasse::Name && zahl > 0) sache.vorschau = z;
        // Ein am Zeilenende getrenntes Wort ("Kamil-" / "lentee") auch ganz aufnehmen; ein
        // groß weitergeschriebenes ("Magen-" / "Darm") ist ein echter Bindestrich.
        if (zahl == 0 || z + 1 >= int(sache.zeilen.size())) continue;
        const int ende = letzterAnfang + letzteLaenge;
        if (ende >= zeile.text.size() || zeile.text.at(ende) != QLatin1Char('-') ||
            !QStringView(zeile.text).mid(ende + 1).trimmed().isEmpty())
            continue;
        const QString& folgend = sache.zeilen[z + 1].text;
        qsizetype i = 0;
        while (i < folgend.size() && folgend.at(i).isSpace()) ++i;
        if (i >= folgend.size() || !folgend.at(i).isLower()) continue;
        qsizetype e = i;
        while (e < folgend.size() && folgend.at(e).isLetterOrNumber()) ++e;
        QString ganz = Normalform(QStringView(zeile.text).mid(letzterAnfang, letzteLaenge));
        normalAnhaengen(QStringView(folgend).mid(i, e - i), ganz);
        merke(ganz, {nr, z, letzterAnfang, letzteLaenge});
    }
    sachen_.push_back(std::move(sache));
}

void Suchindex::alltagswoerter(const QList<Alltagswort>& woerter) {
    for (const Alltagswort& a : woerter) {
        int ziel = -1;
        for (int s = 0; s < int(sachen_.size()); ++s)
            if (sachen_[s].art == a.art && sachen_[s].nummer == a.nummer) ziel = s;
        if (ziel < 0) continue;
        auto it = std::find_if(alltag_.begin(), alltag_.end(),
                               [&a](const Alltag& x) { return x.wort == a.wort; });
        if (it == alltag_.end()) {
            Alltag neu;
            neu.wort = a.wort;
            for (const Wort& w : Woerter(a.wort)) neu.formen += w.form;
            if (neu.formen.isEmpty()) continue;
            alltag_.push_back(neu);
            it = alltag_.end() - 1;
        }
        if (std::find(it->ziele.begin(), it->ziele.end(), ziel) == it->ziele.end())
            it->ziele.push_back(ziel);
    }
}

void Suchindex::abschliessen() {
    nachLaenge_.clear();
    for (int i = 0; i < int(woerter_.size()); ++i) {
        const int l = int(woerter_[i].size());
        if (l >= int(nachLaenge_.size())) nachLaenge_.resize(l + 1);
        nachLaenge_[l].push_back(i);
    }
}

// Eine laufende Anfrage: sammelt je Sache und Suchwort, wie gut es getroffen wurde.
struct Anfrage {
    const Suchindex& ix;
    QStringList q;
    int n;

    struct Stand {
        int genau = 3;   // beste Klasse eines genauen Treffers, 3: keiner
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
    };
    std::vector<Stelle> stellen;
    std::vector<int> alltagVon;  // je Sache das Alltagswort, das sie traf (-1: keins)

    Anfrage(const Suchindex& i, QStringList woerter)
        : ix(i),
          q(std::move(woerter)),
          n(int(q.size())),
          stand(ix.sachen_.size() * q.size()),
          alltagVon(ix.sachen_.size(), -1) {}

    void treffer(int sache, int zeile, int wort, int anfang, int laenge, int klasse, bool genau) {
        Stand& s = stand[sache * n + wort];
        int& beste = genau ? s.genau : s.fehler;
        beste = std::min(beste, klasse);
        ++s.anzahl;
        if (zeile >= 0) stellen.push_back({sache, zeile, wort, anfang, laenge, genau});
    }

    void wort(int i) {
        const QString& w = q[i];
        std::vector<std::pair<int, bool>> passend;  // Wortnummer, genau
        auto dazu = [&passend](int nr, bool genau) {
            for (const auto& p : passend)
                if (p.first == nr) return;
            passend.emplace_back(nr, genau);
        };
        // Das Wort selbst und jedes längere, das so anfängt. Die längeren Wörter durchgehen ist
        // schneller als ein geordneter Wortschatz, der das Aufnehmen bremst.
        auto abHier = [&](const QString& anfang) {
            if (auto it = ix.nummern_.find(anfang); it != ix.nummern_.end()) dazu(it->second, true);
            if (anfang.size() < 3) return;
            for (qsizetype l = anfang.size() + 1; l < qsizetype(ix.nachLaenge_.size()); ++l)
                for (int nr : ix.nachLaenge_[l])
                    if (ix.woerter_[nr].startsWith(anfang)) dazu(nr, true);
        };
        abHier(w);
        // Ohne Endung ebenso: "Haare" findet "Haarausfall".
        for (int weg = 1; weg <= 2; ++weg)
            if (w.size() - weg >= 4 && istEndung(QStringView(w).right(weg)))
                abHier(w.left(w.size() - weg));
        if (w.size() >= 6) {
            for (qsizetype l = w.size() - 1; l <= w.size() + 1; ++l) {
                if (l >= qsizetype(ix.nachLaenge_.size())) break;
                for (int nr : ix.nachLaenge_[l])
                    if (einFehler(ix.woerter_[nr], w)) dazu(nr, false);
            }
        }
        for (const auto& [nr, genau] : passend)
            for (const Suchindex::Vorkommen& v : ix.vorkommen_[nr])
                treffer(v.sache, v.zeile, i, v.anfang, v.laenge,
                        int(ix.sachen_[v.sache].zeilen[v.zeile].klasse), genau);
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
                for (int ziel : al.ziele) {
                    for (int j = 0; j < k; ++j) treffer(ziel, -1, s + j, 0, 0, 0, true);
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

    // Die Zeile mit den meisten Suchwörtern (außer der Namenszeile), bei Gleichstand die aus
    // dem Kopf und die frühere; der Name trägt seine eigenen Marken.
    void zeileWaehlen(const Sache& sache, int s, size_t st, Fund& f) {
        int besteZeile = -1, besteZahl = 0, besteKlasse = 3;
        QList<std::pair<int, int>> marken;
        for (size_t i = st; i < stellen.size() && stellen[i].sache == s;) {
            const int z = stellen[i].zeile;
            quint32 maske = 0;
            QList<std::pair<int, int>> hier;
            for (; i < stellen.size() && stellen[i].sache == s && stellen[i].zeile == z; ++i) {
                // Ein Tippfehler zählt nur, wo das Wort nicht auch genau vorkommt.
                if (!stellen[i].genau && stand[s * n + stellen[i].wort].genau < 3) continue;
                maske |= 1u << stellen[i].wort;
                hier += {stellen[i].anfang, stellen[i].laenge};
            }
            const int klasse = int(sache.zeilen[z].klasse);
            if (maske == 0) continue;
            if (klasse == int(Klasse::Name)) {
                f.nameMarken = hier;
                ordnen(f.nameMarken);
                continue;
            }
            const int zahl = std::popcount(maske);
            if (zahl > besteZahl || (zahl == besteZahl && klasse < besteKlasse)) {
                besteZeile = z;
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
        // Nur der Name getroffen: die Vorschau zeigen, im Fenster aber zum Namen rollen, wo er
        // eine eigene Zeile hat (die Überschrift einer Heilwirkung).
        const bool nurName = besteZeile < 0;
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
    QStringList q;
    for (const Wort& w : Woerter(anfrage))
        if (!q.contains(w.form) && q.size() < 16) q += w.form;
    if (q.isEmpty() || sachen_.empty()) return {};
    Anfrage a(*this, q);
    for (int i = 0; i < a.n; ++i) a.wort(i);
    a.alltag();
    return a.ergebnis(hoechstens);
}

}  // namespace Suche
