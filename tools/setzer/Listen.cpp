// Namenslisten, Codestrings und die Bereiche der seelischen Ursachen.
#include <QRegularExpression>
#include <algorithm>

#include "Setzer.h"

// Reads a list file line by line: each non-indented line starts an entry "Name" or "Name: a, b
// (x), c", and indented lines are attached to the entry above as unter. It checks for missing,
// overlong and repeated names and for exactly anzahl entries; letzte remembers the last non-empty
// line so the count error points at the end of the list.
QList<Setzer::Listeneintrag> Setzer::liesListe(const Quelle& q, int anzahl, int maxLaenge) const {
    QList<Listeneintrag> liste;
    int letzte = 1;
    // Splits off a trailing parenthesised part: "Kamille (x)" gives reference "Kamille" and stage
    // "x"; the lazy group plus \s* drops the space before the parenthesis. Text without such an
    // ending is taken whole with an empty stage.
    static const QRegularExpression mitStufe(QStringLiteral(R"(^(.*?)\s*\(([^()]*)\)$)"));
    for (const auto& z : q.zeilen) {
        if (z.text.isEmpty()) continue;
        letzte = z.nr;
        // Eingerückt: eine Zeile zum Eintrag darüber (Stichwörter, Gründe).
        if (z.text.front().isSpace()) {
            if (liste.isEmpty())
                q.fehler(z.nr, QStringLiteral("eingerückte Zeile ohne Eintrag darüber"));
            liste.last().unter.append(z);
            continue;
        }
        Listeneintrag e;
        e.zeile = z.nr;
        const qsizetype doppelpunkt = z.text.indexOf(u':');
        e.name = (doppelpunkt < 0 ? z.text : z.text.left(doppelpunkt)).trimmed();
        // Any colon marks the entry as having references, even with nothing after it; "Husten:"
        // then has mitVerweisen set but no verweise, which codeString reports.
        if (doppelpunkt >= 0) {
            e.mitVerweisen = true;
            // SkipEmptyParts and the trimmed-empty check together drop gaps such as "a,,b" and "a,
            // ,b".
            for (const auto& roh : z.text.mid(doppelpunkt + 1).split(u',', Qt::SkipEmptyParts)) {
                const QString v = roh.trimmed();
                if (v.isEmpty()) continue;
                const auto m = mitStufe.match(v);
                e.verweise.append(m.hasMatch() ? m.captured(1) : v);
                e.stufen.append(m.hasMatch() ? m.captured(2).trimmed() : QString());
            }
        }
        if (e.name.isEmpty()) q.fehler(z.nr, QStringLiteral("Name fehlt"));
        if (e.name.size() > maxLaenge)
            q.fehler(z.nr, QStringLiteral("„%1“ ist %2 Zeichen lang, höchstens %3")
                               .arg(e.name)
                               .arg(e.name.size())
                               .arg(maxLaenge));
        // A repeated name is reported with the line of its first occurrence.
        for (const auto& vorher : liste)
            if (vorher.name == e.name)
                q.fehler(
                    z.nr,
                    QStringLiteral("„%1“ steht schon in Zeile %2").arg(e.name).arg(vorher.zeile));
        liste.append(e);
    }
    if (liste.size() != anzahl)
        q.fehler(letzte, QStringLiteral("die Liste hat %1 Namen, erwartet sind genau %2")
                             .arg(liste.size())
                             .arg(anzahl));
    return liste;
}

// Turns an entry's references into a 16-digit code: each name's 1-based position in ziele, sorted
// ascending, two digits each, filled with "00" up to eight slots. E.g. references at positions 12
// and 3 give "0312000000000000".
QString Setzer::codeString(const Quelle& q, const Listeneintrag& e, const QStringList& ziele,
                           const QString& wovon) const {
    if (e.verweise.isEmpty())
        q.fehler(e.zeile, QStringLiteral("„%1“ nennt keine %2").arg(e.name, wovon));
    if (e.verweise.size() > 8)
        q.fehler(e.zeile, QStringLiteral("„%1“ nennt %2 %3, höchstens 8 passen in den Codestring")
                              .arg(e.name)
                              .arg(e.verweise.size())
                              .arg(wovon));
    QList<int> nummern;
    for (const auto& v : e.verweise) {
        // indexOf's -1 becomes 0, marking a name not in ziele.
        const int n = int(ziele.indexOf(v)) + 1;
        if (n == 0)
            q.fehler(e.zeile, QStringLiteral("unbekannter Name „%1“ (keine der %2)").arg(v, wovon));
        // Duplicates are found by comparing positions, so the same name written twice is reported
        // even though it yields the same number.
        if (nummern.contains(n)) q.fehler(e.zeile, QStringLiteral("„%1“ steht doppelt").arg(v));
        nummern.append(n);
    }
    std::sort(nummern.begin(), nummern.end());
    QString code;
    for (int i = 0; i < 8; ++i)
        code += QString::number(i < nummern.size() ? nummern[i] : 0).rightJustified(2, u'0');
    return code;
}

// Reine Namenslisten (Pflanzen, Nahrungsmittel): ein Name je Zeile, ohne Verweise.
void Setzer::namensListe(const QString& pfad, const QString& tabelle, int anzahl, int laenge,
                         QStringList& namen) {
    sicher([&] {
        const Quelle q = lies(pfad, false);
        const auto liste = liesListe(q, anzahl, laenge);
        for (int i = 0; i < liste.size(); ++i) {
            if (liste[i].mitVerweisen || !liste[i].unter.isEmpty())
                q.fehler(liste[i].mitVerweisen ? liste[i].zeile : liste[i].unter.first().nr,
                         QStringLiteral("hier steht nur der Name"));
            setze(tabelle, i + 1, liste[i].name, q, liste[i].zeile);
            namen.append(liste[i].name);
        }
        belege(tabelle, 1, anzahl, q, 1);
    });
}

void Setzer::pflanzenNamen(const QString& pfad) {
    // Sixty plant names of at most 18 characters; their order numbers the plant blocks in
    // PflanzenText.
    namensListe(pfad, QStringLiteral("PflanzenNamen"), 60, 18, pflanzen_);
}

void Setzer::nahrungsNamen(const QString& pfad) {
    // Forty-four food names of at most 22 characters; their order numbers the food blocks in
    // NahrungsText.
    namensListe(pfad, QStringLiteral("NahrungsNamen"), 44, 22, nahrungen_);
}

// Earlier references of list 0 and the collected words are dropped first, so reading the file
// again replaces rather than adds. Plant lists are all or nothing: if no entry has a colon only
// the names are written, but once any entry has one, every entry needs one. Codes are built from
// pflanzen_, so the plant names must be read before.
void Setzer::krankheiten(const QString& pfad) {
    sicher([&] {
        verweise_.removeIf([](const StufenVerweis& v) { return v.liste == 0; });
        krankheitsWorte_.clear();
        const Quelle q = lies(pfad, false);
        const auto liste = liesListe(q, 46, 24);
        const bool mitPflanzen =
            std::any_of(liste.begin(), liste.end(), [](const auto& e) { return e.mitVerweisen; });
        // verteilung[n] counts diseases with n plants, capped at 8; index 0 collects entries
        // without references. The expected counts in the message add up to 46, one per disease.
        QList<int> verteilung(9, 0);
        for (int i = 0; i < liste.size(); ++i) {
            setze(QStringLiteral("KrankheitsNamen"), i + 1, liste[i].name, q, liste[i].zeile);
            if (!mitPflanzen) continue;
            if (!liste[i].mitVerweisen)
                q.fehler(liste[i].zeile,
                         QStringLiteral("„%1:“ ohne Pflanzenliste; alle Krankheiten "
                                        "brauchen ihre Pflanzen")
                             .arg(liste[i].name));
            const QString code = codeString(q, liste[i], pflanzen_, QStringLiteral("Pflanzen"));
            stufenLesen(q, liste[i], 0, i + 1, pflanzen_);
            setze(QStringLiteral("KrankheitsPflanzen"), i + 1, code, q, liste[i].zeile);
            ++verteilung[qMin(8, int(liste[i].verweise.size()))];
        }
        belege(QStringLiteral("KrankheitsNamen"), 1, 46, q, 1);
        if (mitPflanzen) {
            if (verteilung != Stamm::krankheitsVerteilung) {
                QStringList ist;
                for (int n = 1; n <= 8; ++n)
                    ist.append(QStringLiteral("%1×%2").arg(verteilung[n]).arg(n));
                q.fehler(1,
                         QStringLiteral("Verteilung der Pflanzenzahlen stimmt nicht: %1; erwartet "
                                        "11×1 6×2 7×3 7×4 2×5 7×6 4×7 2×8")
                             .arg(ist.join(u' ')));
            }
            belege(QStringLiteral("KrankheitsPflanzen"), 1, 46, q, 1);
        }
    });
}

// Like krankheiten but for list 1 against nahrungen_, with 39 entries, and references are always
// required, since codeString reports an entry that names none.
void Setzer::beschwerden(const QString& pfad) {
    sicher([&] {
        verweise_.removeIf([](const StufenVerweis& v) { return v.liste == 1; });
        beschwerdenWorte_.clear();
        const Quelle q = lies(pfad, false);
        const auto liste = liesListe(q, 39, 22);
        for (int i = 0; i < liste.size(); ++i) {
            setze(QStringLiteral("BeschwerdenNamen"), i + 1, liste[i].name, q, liste[i].zeile);
            const QString code =
                codeString(q, liste[i], nahrungen_, QStringLiteral("Nahrungsmittel"));
            stufenLesen(q, liste[i], 1, i + 1, nahrungen_);
            setze(QStringLiteral("BeschwerdenNahrung"), i + 1, code, q, liste[i].zeile);
        }
        belege(QStringLiteral("BeschwerdenNamen"), 1, 39, q, 1);
        belege(QStringLiteral("BeschwerdenNahrung"), 1, 39, q, 1);
    });
}

// Each [Name] section is one food, and text before the first heading is an error. Exactly 16 are
// expected; names of at most 13 characters go to WeitereNahrungNamen, and each food owns seven
// cells of WeitereNahrungText, e.g. k = 3 gives cells 22 to 28.
void Setzer::weitereNahrung(const QString& pfad) {
    sicher([&] {
        const Quelle q = lies(pfad, false);
        QList<const Abschnitt*> foods;
        for (const auto& a : q.abschnitte) {
            if (a.name.isEmpty()) q.fehler(a.zeile, QStringLiteral("Text vor dem ersten [Namen]"));
            foods.append(&a);
        }
        if (foods.size() != 16)
            q.fehler(foods.isEmpty() ? 1 : foods.last()->zeile,
                     QStringLiteral("%1 Nahrungsmittel, erwartet sind genau 16").arg(foods.size()));
        for (int k = 0; k < 16; ++k) {
            const Abschnitt& a = *foods[k];
            if (a.name.size() > 13)
                q.fehler(a.zeile, QStringLiteral("„%1“ ist länger als 13 Zeichen").arg(a.name));
            setze(QStringLiteral("WeitereNahrungNamen"), k + 1, a.name, q, a.zeile);
            QList<Element> punkte;
            for (const auto& b : a.bloecke)
                for (const auto& e : b.elemente) {
                    if (e.art != Element::Punkt)
                        q.fehler(e.zeile, QStringLiteral("hier stehen nur Wirkungen als „- …“"));
                    punkte.append(e);
                }
            // A section without points leaves its seven text cells untouched; only the name is
            // set.
            if (punkte.isEmpty()) continue;
            if (punkte.size() != Stamm::weitereAnzahlen[k])
                q.fehler(a.zeile, QStringLiteral("„%1“ hat %2 Wirkungen, erwartet sind genau %3")
                                      .arg(a.name)
                                      .arg(punkte.size())
                                      .arg(Stamm::weitereAnzahlen[k]));
            belege(QStringLiteral("WeitereNahrungText"), 7 * k + 1, 7, q, a.zeile);
            for (int j = 0; j < 7; ++j) {
                QString zeile;
                if (j < punkte.size()) {
                    // The stored line includes the "- " prefix, so the 57-character limit leaves
                    // 55 for the effect itself.
                    zeile = QStringLiteral("- ") + punkte[j].text;
                    if (zeile.size() > 57)
                        q.fehler(punkte[j].zeile,
                                 QStringLiteral("Wirkung ist %1 Zeichen lang, höchstens 57")
                                     .arg(zeile.size()));
                }
                setze(QStringLiteral("WeitereNahrungText"), 7 * k + 1 + j, zeile, q,
                      j < punkte.size() ? punkte[j].zeile : a.zeile);
            }
        }
        belege(QStringLiteral("WeitereNahrungNamen"), 1, 16, q, 1);
    });
}

// Each line reads "Name | 0001-0061 | 001-004": a four-digit SeeleText range and a three-digit
// proverb range. Both must follow on from the previous line without a gap, starting at 1; a
// SeeleText range needs at least two cells and a proverb range 3 to 8 entries. The whole list must
// have 35 lines and end at 2114 and 155. E.g. after the line above the next must start at 0062 and
// 005.
void Setzer::bereiche(const QString& pfad) {
    sicher([&] {
        const Quelle q = lies(pfad, false);
        static const QRegularExpression muster(
            QStringLiteral(R"(^(.+?)\s*\|\s*(\d{4})-(\d{4})\s*\|\s*(\d{3})-(\d{3})$)"));
        int seeleBis = 0, spruchBis = 0, letzte = 1;
        for (const auto& z : q.zeilen) {
            if (z.text.isEmpty()) continue;
            letzte = z.nr;
            const auto m = muster.match(z.text);
            if (!m.hasMatch())
                q.fehler(z.nr, QStringLiteral("erwartet „Name | 0001-0061 | 001-004“"));
            const QString name = m.captured(1);
            const int a = m.captured(2).toInt(), b = m.captured(3).toInt();
            const int c = m.captured(4).toInt(), d = m.captured(5).toInt();
            if (a != seeleBis + 1 || b < a + 1)
                q.fehler(z.nr,
                         QStringLiteral("Zeilenbereich %1-%2 schließt nicht lückenlos an %3 an")
                             .arg(m.captured(2), m.captured(3))
                             .arg(seeleBis));
            if (c != spruchBis + 1 || d - c + 1 < 3 || d - c + 1 > 8)
                q.fehler(z.nr,
                         QStringLiteral("Sprichwortbereich %1-%2 schließt nicht lückenlos an %3 an "
                                        "oder hat nicht 3 bis 8 Sprichwörter")
                             .arg(m.captured(4), m.captured(5))
                             .arg(spruchBis));
            seeleBis = b;
            spruchBis = d;
            const int nr = int(bereichsNamen_.size()) + 1;
            if (nr > 35) q.fehler(z.nr, QStringLiteral("mehr als 35 Bereiche"));
            // The index cell is the name, "ø" and the SeeleText range; the range and separator
            // take 10 characters, so a name may have at most 18 to stay within 28.
            const QString index = name + QStringLiteral("ø") + m.captured(2) + u'-' + m.captured(3);
            if (index.size() > 28)
                q.fehler(z.nr,
                         QStringLiteral("Indexzeile „%1“ ist länger als 28 Zeichen").arg(index));
            if (!zeichenFehler(name).isEmpty()) q.fehler(z.nr, zeichenFehler(name));
            // SeeleIndex is written straight into zellen and gesetzt instead of through setze; the
            // name alone has passed zeichenFehler above.
            Satztabelle& idx = t(QStringLiteral("SeeleIndex"));
            idx.zellen[nr - 1] = index;  // "ø" ist hier das Trennzeichen, daher ohne Zeichenprüfung
            idx.gesetzt[nr - 1] = 1;
            // The proverb range is stored as text such as "001-004"; seele() uses the parsed pair
            // kept in sprichwortBereiche_ instead.
            setze(QStringLiteral("SprichwortBereich"), nr, m.captured(4) + u'-' + m.captured(5), q,
                  z.nr);
            bereichsNamen_.append(name);
            seeleBereiche_.append({a, b});
            sprichwortBereiche_.append({c, d});
        }
        if (bereichsNamen_.size() != 35)
            q.fehler(
                letzte,
                QStringLiteral("%1 Bereiche, erwartet sind genau 35").arg(bereichsNamen_.size()));
        if (seeleBis != 2114)
            q.fehler(
                letzte,
                QStringLiteral("die Zeilenbereiche enden bei %1 statt bei 2114").arg(seeleBis));
        if (spruchBis != 155)
            q.fehler(
                letzte,
                QStringLiteral("die Sprichwortbereiche enden bei %1 statt bei 155").arg(spruchBis));
        belege(QStringLiteral("SeeleIndex"), 1, 35, q, 1);
        belege(QStringLiteral("SprichwortBereich"), 1, 35, q, 1);
    });
}
