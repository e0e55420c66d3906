/*
 * Turns text into normalized words and builds the word index from them. hinzufuegen splits each
 * line of a Sache into words, and merke gives each normal form a number and appends the place
 * where it occurs. abschliessen then groups the vocabulary by length, once in forward order and
 * once in backward order. nummern_, woerter_ and vorkommen_ grow together, so one word number
 * indexes all three. alltagswoerter only finds Sachen that are already added, and abschliessen
 * must follow the last hinzufuegen, because later merke calls do not update its orderings.
 */
#include "search/Suchindex.h"

#include <algorithm>

namespace Suche {

QString Bezeichnung(Art art) {
    // Both calendar kinds share one label. An Art value outside the listed cases falls through to
    // the empty string after the switch.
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

namespace {

// Hängt die Normalform eines Wortes an n an.
void normalAnhaengen(QStringView wort, QString& n) {
    for (const QChar c : wort) {
        const char16_t u = c.unicode();
        // In ASCII only A to Z are lowered, by adding 32. Digits and every other ASCII character
        // pass through unchanged.
        if (u < 0x80) {
            n += (u >= 'A' && u <= 'Z') ? QChar(u + 32) : c;
            continue;
        }
        // Each umlaut, upper or lower case, becomes its two-letter spelling, and ß becomes "ss".
        // So "Übel" and "uebel" end in the same form, and the form can be longer than the word.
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
        // Ein übrig gebliebenes Zeichen zum Kombinieren (Trema ohne Grundbuchstaben) zählt nicht.
        if (c.isMark()) continue;
        // The letter is lowered first, then decomposed. For example, "é" decomposes to "e" plus a
        // combining accent, and the ASCII "e" is kept. A letter whose decomposition does not start
        // with ASCII is kept as its lowercase form.
        const QChar k = c.toLower();
        // "Chicorée" und "Chicoree" sollen sich treffen: der Grundbuchstabe ohne Akzent.
        const QString zerlegt = k.decomposition();
        n += (!zerlegt.isEmpty() && zerlegt.at(0).unicode() < 0x80) ? zerlegt.at(0) : k;
    }
}

// Only ASCII letters and digits count below 0x80, so hyphens and apostrophes split words:
// "Magen-Darm" gives "Magen" at 0 with length 5 and "Darm" at 6 with length 4. Marks count as word
// characters, so a combining accent stays inside its word.
bool wortzeichen(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
    return c.isLetterOrNumber() || c.isMark();
}

// Ruft tun(form, anfang, laenge) für jedes Wort; form ist ein wiederverwendeter Puffer, damit
// das Aufnehmen tausender Wörter nicht für jedes eine Zeichenkette anlegt.
template <class F>
void jedesWort(QStringView text, QString& form, F tun) {
    // anfang and the length passed to tun refer to the original text, not to form. The two lengths
    // can differ: "Öl" has length 2 but its form "oel" has 3.
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        while (i < n && !wortzeichen(text.at(i))) ++i;
        const int anfang = i;
        while (i < n && wortzeichen(text.at(i))) ++i;
        // An empty run can only happen when trailing separators ran up to the end of the text, so
        // continue ends the loop there.
        if (i == anfang) continue;
        // form is cleared and refilled for each word. A callback that wants to keep a word must
        // copy it, as Woerter and merke do.
        form.clear();
        normalAnhaengen(text.mid(anfang, i - anfang), form);
        tun(form, anfang, i - anfang);
    }
}

}  // namespace

// Uses the same rules as the index, so a query word normalized here matches stored forms. For
// example, "Chicorée" becomes "chicoree".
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

size_t Suchindex::Streuung::operator()(QStringView s) const noexcept {
    // FNV-1a über die UTF-16-Zeichen.
    size_t h = 1469598103934665603ull;
    for (const QChar c : s) h = (h ^ c.unicode()) * 1099511628211ull;
    return h;
}

// The normal form is cut to MaxWort characters. Two long words that agree in their first MaxWort
// characters therefore share one number.
void Suchindex::merke(const QString& ganzeForm, const Vorkommen& v) {
    // Ohne Kopie nachschlagen: die Form ist ein wiederverwendeter Puffer.
    const QStringView form = QStringView(ganzeForm).left(MaxWort);
    auto it = nummern_.find(form);
    int nr;
    // A new form is copied into a QString only here, on first sight. The map, woerter_ and
    // vorkommen_ are extended together, so the new number nr indexes all three.
    if (it == nummern_.end()) {
        nr = int(woerter_.size());
        const QString wort = form.toString();
        nummern_.emplace(wort, nr);
        woerter_.push_back(wort);
        vorkommen_.emplace_back();
    } else {
        nr = it->second;
    }
    // Repeats are not merged. A word that appears twice in the same line gets two entries.
    vorkommen_[nr].push_back(v);
}

void Suchindex::hinzufuegen(Sache sache) {
    // The number the Sache will have once it is pushed at the end. Its Vorkommen refer to it
    // before the Sache itself is stored.
    const int nr = int(sachen_.size());
    // Reserves only while the map is still empty, so the first call sets the capacity and later
    // calls leave it alone.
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
        // If no caller set vorschau, it becomes the first line after the name line that has at
        // least one word.
        if (sache.vorschau < 0 && zeile.klasse != Klasse::Name && zahl > 0) sache.vorschau = z;
        // Ein am Zeilenende getrenntes Wort ("Kamil-" / "lentee") auch ganz aufnehmen; ein
        // groß weitergeschriebenes ("Magen-" / "Darm") ist ein echter Bindestrich.
        if (zahl == 0 || z + 1 >= int(sache.zeilen.size())) continue;
        // Joining applies only when the line's last word is followed directly by '-' and nothing
        // but whitespace comes after it.
        const int ende = letzterAnfang + letzteLaenge;
        if (ende >= zeile.text.size() || zeile.text.at(ende) != QLatin1Char('-') ||
            !QStringView(zeile.text).mid(ende + 1).trimmed().isEmpty())
            continue;
        const QString& folgend = sache.zeilen[z + 1].text;
        qsizetype i = 0;
        while (i < folgend.size() && folgend.at(i).isSpace()) ++i;
        // The next line's first word must start lowercase. "Magen-" followed by "Darm" therefore
        // stays two words.
        if (i >= folgend.size() || !folgend.at(i).isLower()) continue;
        qsizetype e = i;
        while (e < folgend.size() && folgend.at(e).isLetterOrNumber()) ++e;
        QString ganz = Normalform(QStringView(zeile.text).mid(letzterAnfang, letzteLaenge));
        normalAnhaengen(QStringView(folgend).mid(i, e - i), ganz);
        // For "Kamil-" and "lentee", "kamil" and "lentee" are joined to "kamillentee". That form
        // is stored at the position and length of "Kamil", in addition to the two separate words.
        merke(ganz, {nr, z, letzterAnfang, letzteLaenge});
    }
    sachen_.push_back(std::move(sache));
}

void Suchindex::alltagswoerter(const QList<Alltagswort>& woerter) {
    for (const Alltagswort& a : woerter) {
        int ziel = -1;
        // The loop does not stop at a match, so when several Sachen share Art and number, the last
        // matching one is used. Words whose target is not indexed yet are skipped.
        for (int s = 0; s < int(sachen_.size()); ++s)
            if (sachen_[s].art == a.art && sachen_[s].nummer == a.nummer) ziel = s;
        if (ziel < 0) continue;
        auto it = std::find_if(alltag_.begin(), alltag_.end(),
                               [&a](const Alltag& x) { return x.wort == a.wort; });
        // Entries with the same spelling are merged, and each new target is added to ziele only
        // once. A word with no word characters is dropped before it is stored.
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
    // Clears both tables, so the method can be called again after more words were added.
    nachLaenge_.clear();
    rueckwaerts_.clear();
    for (int i = 0; i < int(woerter_.size()); ++i) {
        const int l = int(woerter_[i].size());
        if (l >= int(nachLaenge_.size())) nachLaenge_.resize(l + 1);
        // nachLaenge_[l] collects the numbers of all forms that are l UTF-16 units long. Because
        // of merke, l is at most MaxWort.
        nachLaenge_[l].push_back(i);
    }
    // Copied before the sort, so both tables start with the same grouping by length.
    rueckwaerts_ = nachLaenge_;
    const auto& w = woerter_;
    for (auto& gruppe : nachLaenge_)
        std::sort(gruppe.begin(), gruppe.end(), [&w](int a, int b) { return w[a] < w[b]; });
    // Gleich lange Wörter: rückwärts vergleichen heißt von hinten Zeichen für Zeichen.
    for (auto& gruppe : rueckwaerts_)
        std::sort(gruppe.begin(), gruppe.end(), [&w](int a, int b) {
            const QString &x = w[a], &y = w[b];
            // Every word in a group has the same length, so indexing y with x's positions stays in
            // range.
            for (qsizetype i = x.size() - 1; i >= 0; --i)
                if (x.at(i) != y.at(i)) return x.at(i) < y.at(i);
            return false;
        });
}

}  // namespace Suche
