/*
 * Turns the content tables and the user's own entry file into Sache records and feeds them to a
 * Suchindex. Each Sache starts with its name line and then gets one Zeile per table cell, with a
 * Klasse and the row index of that cell in its window. The tables are indexed once into a
 * function-local static. The own entries are read into a separate index supplied by the caller.
 * Finden merges both result lists by rank. Dateistand records size, times and, on Unix, a device
 * and inode number, so that a file can be detected as changed or replaced.
 */
#include "search/Suchquellen.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>

#include "content/Kodierung.h"
#include "content/Tabellen.h"
#include "content/Zusatzdaten.h"
#include "own_entries/EigeneDatei.h"
#include "own_entries/EigeneDatenbank.h"
#include "plattform/Nutzerdatei.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace Suche {

namespace {

Sache neu(Art art, int nummer, const QString& name) {
    Sache s;
    s.art = art;
    s.nummer = qint16(nummer);
    s.name = name;
    s.zeilen.push_back({name, Klasse::Name});
    return s;
}

void zeile(Sache& s, const QString& text, Klasse k, int reihe, int zusatz = 0) {
    s.zeilen.push_back({text, k, qint16(reihe), qint16(zusatz)});
}

void pflanzen(Suchindex& ix) {
    constexpr int R = Satzlaenge::Pflanze;
    for (int k = 1; k <= PflanzenNamen.Groesse; ++k) {
        // The loop runs over numbers 1 to Groesse, so Sache numbers match the 1-based numbering of
        // the name table.
        Sache s = neu(Art::Pflanze, k, PflanzenNamen(k));
        // Zeile 1 ist der Name in Großbuchstaben; nur ein Zusatz dahinter ("(Heckenrose)")
        // sagt mehr als der Name. 2 bis 9: lateinischer Name, Volksnamen, Inhaltsstoffe; ab 16
        // die Beschreibung in List1.
        const QString gross = PflanzenText(SatzZelle(k, 1, R));
        // Zeichenweise, denn dort bleibt "ß" stehen ("BEIFUß").
        QString grossName = s.name;
        // For example, with a name "Hagebutte" and a first cell "HAGEBUTTE (Heckenrose)", only
        // "(Heckenrose)" is kept. A cell that does not start with the uppercase name is kept
        // whole.
        for (QChar& c : grossName) c = c.toUpper();
        zeile(s, gross.startsWith(grossName) ? gross.mid(grossName.size()).trimmed() : gross,
              Klasse::Kopf, -1);
        // Cells 2 to 9 are Kopf, and the rest are Text. Cell 16 gets row 0, and cells 10 to 15 get
        // -1, so they have no row.
        for (int j = 2; j <= R; ++j)
            zeile(s, PflanzenText(SatzZelle(k, j, R)), j <= 9 ? Klasse::Kopf : Klasse::Text,
                  j >= 16 ? j - 16 : -1);
        // Set explicitly so that hinzufuegen does not pick its own preview. zeilen[2] holds cell
        // 2.
        s.vorschau = 2;
        ix.hinzufuegen(std::move(s));
    }
}

void nahrung(Suchindex& ix) {
    constexpr int R = Satzlaenge::Nahrung;
    for (int k = 1; k <= NahrungsNamen.Groesse; ++k) {
        Sache s = neu(Art::Nahrung, k, NahrungsNamen(k));
        // Zeile 1 ("Heilnahrung …:") zeigt kein Fenster; List1 beginnt mit Zeile 2.
        for (int j = 2; j <= R; ++j)
            zeile(s, NahrungsText(SatzZelle(k, j, R)), j == 2 ? Klasse::Kopf : Klasse::Text, j - 2);
        ix.hinzufuegen(std::move(s));
    }
}

// Krankheiten und Beschwerden: der Name und, als Text, was dabei hilft.
template <int N, int M, int P>
void auswahl(Suchindex& ix, Art art, const Tabelle<N>& namen, const Tabelle<M>& codes,
             const Tabelle<P>& helfer) {
    for (int k = 1; k <= N; ++k) {
        Sache s = neu(art, k, namen(k));
        QStringList h;
        // All helper names go into one Text line with no row, so a search for a plant or food name
        // also finds the illnesses or complaints it is listed for.
        for (const qint16 v : CodeEintraege(codes(k))) h += helfer(v);
        zeile(s, h.join(QStringLiteral(", ")), Klasse::Text, -1);
        ix.hinzufuegen(std::move(s));
    }
}

void weitere(Suchindex& ix) {
    constexpr int R = Satzlaenge::WeitereNahrung;
    for (int k = 1; k <= WeitereNahrungNamen.Groesse; ++k) {
        Sache s = neu(Art::Weitere, k, WeitereNahrungNamen(k));
        for (int j = 1; j <= R; ++j)
            zeile(s, WeitereNahrungText(SatzZelle(k, j, R)), Klasse::Text, j - 1);
        ix.hinzufuegen(std::move(s));
    }
}

void seele(Suchindex& ix) {
    for (int k = 1; k <= SeeleIndex.Groesse; ++k) {
        const IndexBereich b = IndexLesen(SeeleIndex(k));
        Sache s = neu(Art::Koerperbereich, k, b.name);
        // Die Überschrift (Zelle b.erste) zeigt das Fenster nicht; List1 beginnt dahinter.
        for (int i = b.erste + 1; i <= b.letzte; ++i)
            zeile(s, SeeleText(i), Klasse::Text, i - b.erste - 1);
        const Bereich sw = BereichLesen(SprichwortBereich(k));
        for (int i = sw.erste; i <= sw.letzte; ++i)
            zeile(s, Sprichwoerter(i), Klasse::Text, -1, i - sw.erste + 1);
        ix.hinzufuegen(std::move(s));
    }
}

void drogen(Suchindex& ix) {
    constexpr int R = Satzlaenge::Droge;
    // The number of Sachen is the table size divided by the record length. Cell 1 is the name,
    // cell 2 is skipped, and rows start at cell 3.
    for (int k = 1; k <= DrogenText.Groesse / R; ++k) {
        Sache s = neu(Art::Drogengruppe, k, DrogenText(SatzZelle(k, 1, R)));
        for (int j = 3; j <= R; ++j) zeile(s, DrogenText(SatzZelle(k, j, R)), Klasse::Text, j - 3);
        ix.hinzufuegen(std::move(s));
    }
}

void gewuerze(Suchindex& ix) {
    // Die Blätter: eine Überschrift, dann "lat.Bezeichnung: …"; sie enden vor der nächsten
    // Überschrift oder vor den Heilwirkungen.
    constexpr int letztesBlatt = 201;
    const QString lat = QStringLiteral("lat.Bezeichnung:");
    std::vector<int> koepfe;
    // A heading is any line whose next line starts with lat; the scan stops before letztesBlatt.
    for (int i = 1; i < letztesBlatt; ++i)
        if (GewuerzText(i + 1).startsWith(lat)) koepfe.push_back(i);
    for (int b = 0; b < int(koepfe.size()); ++b) {
        const int kopf = koepfe[b];
        // A sheet ends just before the next heading, and the last sheet ends at letztesBlatt. The
        // line after the heading is its Kopf line.
        const int ende = b + 1 < int(koepfe.size()) ? koepfe[b + 1] - 1 : letztesBlatt;
        Sache s = neu(Art::Gewuerz, b + 1, GewuerzText(kopf));
        for (int i = kopf + 1; i <= ende; ++i)
            zeile(s, GewuerzText(i), i == kopf + 1 ? Klasse::Kopf : Klasse::Text, i - kopf - 1);
        ix.hinzufuegen(std::move(s));
    }
    // Die Heilwirkungen: je Gruppe eine Überschrift mit Doppelpunkt, dann die Gewürze.
    constexpr int erste = letztesBlatt + 1;
    Sache s;
    int gruppe = 0;
    for (int i = erste; i <= GewuerzText.Groesse; ++i) {
        const QString& z = GewuerzText(i);
        // A group heading ends with ':' and either opens the section or follows an empty line.
        // Meeting one adds the previous group before starting the next.
        if (z.trimmed().endsWith(QLatin1Char(':')) &&
            (i == erste || GewuerzText(i - 1).isEmpty())) {
            if (!s.zeilen.empty()) ix.hinzufuegen(std::move(s));
            QString name = z.trimmed();
            name.chop(1);
            s = neu(Art::Gewuerzwirkung, ++gruppe, name);
            // The heading's own row is stored on its name line, so a match on the group name
            // scrolls to the heading.
            s.zeilen.front().reihe = qint16(i - erste);
            continue;
        }
        // Lines before the first heading have no open Sache and are not indexed.
        if (!s.zeilen.empty()) zeile(s, z, Klasse::Text, i - erste);
    }
    // Adds the last group, since no further heading triggers that.
    if (!s.zeilen.empty()) ix.hinzufuegen(std::move(s));
}

template <int N>
void tafel(Suchindex& ix, Art art, int nummer, const QString& name, const Tabelle<N>& t,
           int von = 1, int bis = N) {
    Sache s = neu(art, nummer, name);
    // Rows count from von, so row 0 is cell von.
    for (int i = von; i <= bis; ++i) zeile(s, t(i), Klasse::Text, i - von);
    ix.hinzufuegen(std::move(s));
}

QList<Alltagswort> alltagswoerter() {
    QList<Alltagswort> a;
    for (const SuchwortEintrag& e : SuchwortEintraege()) {
        Art art = Art::Pflanze;
        // Any Liste value not listed keeps Art::Pflanze.
        switch (e.liste) {
            case Liste::Pflanze:
                art = Art::Pflanze;
                break;
            case Liste::Nahrung:
                art = Art::Nahrung;
                break;
            case Liste::Krankheit:
                art = Art::Krankheit;
                break;
            case Liste::Beschwerde:
                art = Art::Beschwerde;
                break;
        }
        a += {e.wort.toString(), art, e.nummer};
    }
    return a;
}

}  // namespace

QString Monatsname(int m) {
    static const std::array<const char*, 12> namen{"Januar",    "Februar", "März",     "April",
                                                   "Mai",       "Juni",    "Juli",     "August",
                                                   "September", "Oktober", "November", "Dezember"};
    // Uses fromUtf8 because of the umlaut in "März". Numbers outside 1 to 12 give an empty string.
    return (m >= 1 && m <= 12) ? QString::fromUtf8(namen[m - 1]) : QString();
}

void TabellenAufnehmen(Suchindex& ix) {
    pflanzen(ix);
    nahrung(ix);
    // The order of these calls fixes the Sache indices. alltagswoerter runs last because it can
    // only link to Sachen that are already in the index.
    auswahl(ix, Art::Krankheit, KrankheitsNamen, KrankheitsPflanzen, PflanzenNamen);
    auswahl(ix, Art::Beschwerde, BeschwerdenNamen, BeschwerdenNahrung, NahrungsNamen);
    weitere(ix);
    seele(ix);
    drogen(ix);
    gewuerze(ix);
    tafel(ix, Art::Hinweis, 1, QStringLiteral("Sammelhinweise"), HinweisText);
    tafel(ix, Art::Hinweis, 2, QStringLiteral("Einfrieren"), EinfrierText);
    tafel(ix, Art::Jahreskalender, 1, QStringLiteral("Jahres-Sammelkalender"), JahresKalender);
    constexpr int R = Satzlaenge::Monat;
    for (int m = 1; m <= MonatsKalender.Groesse / R; ++m) {
        // Die Überschrift des Fensters mitnehmen, damit "Juni sammeln" den Monat findet.
        Sache s = neu(Art::Monatskalender, m, Monatsname(m));
        zeile(s, QStringLiteral("Sammelkalender für den Monat ") + Monatsname(m), Klasse::Kopf, -1);
        // Calendar rows are numbered from the month's first cell, SatzZelle(m, 1, R).
        for (int i = SatzZelle(m, 1, R); i <= SatzZelle(m, R, R); ++i)
            zeile(s, MonatsKalender(i), Klasse::Text, i - SatzZelle(m, 1, R));
        // zeilen[2] is the first calendar cell, after the name and the heading line.
        s.vorschau = 2;
        ix.hinzufuegen(std::move(s));
    }
    ix.alltagswoerter(alltagswoerter());
}

const Suchindex& Tabellenindex() {
    // The static is built on the first call only and is complete, including abschliessen, before
    // any caller sees it. C++ makes this initialization run once even when several threads call at
    // the same time.
    static const Suchindex ix = [] {
        Suchindex i;
        TabellenAufnehmen(i);
        i.abschliessen();
        return i;
    }();
    return ix;
}

void EintraegeAufnehmen(Suchindex& ix, const QString& datei,
                        const std::function<bool()>& abbrechen) {
    const std::unique_ptr<QFile> f = Nutzerdatei::oeffnen(datei);
    if (!f) {
        // Even without a file, the index is finished, so searching it gives an empty result.
        ix.abschliessen();
        return;
    }
    const EigeneDatei::Lesung l = EigeneDatei::Lesen(*f, EigeneDatenbank::Kapazitaet);
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    for (int k = 1; k <= int(l.eintraege.size()); ++k) {
        // A cancel is checked only between entries. abschliessen still runs afterwards, so a
        // partial index can still be searched.
        if (abbrechen && abbrechen()) break;
        const EigeneDatei::Eintrag& e = l.eintraege[k - 1];
        Sache s = neu(Art::Eintrag, k, e.titel);
        // Splits on CR LF, CR or LF, so files with any line-ending convention give the same lines.
        for (const QString& z : e.text.split(umbruch)) zeile(s, z, Klasse::Text, -1);
        ix.hinzufuegen(std::move(s));
    }
    ix.abschliessen();
}

QList<Fund> Finden(const QString& anfrage, const Suchindex& eigene, int hoechstens) {
    QList<Fund> f = Tabellenindex().suche(anfrage, hoechstens);
    f += eigene.suche(anfrage, hoechstens);
    // Each index has already cut its own results to hoechstens, so up to twice that many are
    // merged. The stable sort keeps equal ranks in order, with table results before own entries.
    std::stable_sort(f.begin(), f.end(), Vorher);
    if (f.size() > hoechstens) f.resize(hoechstens);
    return f;
}

Dateistand Dateistand::von(const QString& datei) {
    const QFileInfo i(datei);
    // A path that is not a regular file gives the default value. Two missing files therefore
    // compare equal and trigger no rereading.
    if (!i.isFile()) return {};
    Dateistand d{true, i.size(), i.lastModified(), i.metadataChangeTime(), 0};
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(datei).constData(), &st) == 0)
        d.nummer = (quint64(st.st_dev) << 32) ^ quint64(st.st_ino);
#endif
    return d;
}

}  // namespace Suche
