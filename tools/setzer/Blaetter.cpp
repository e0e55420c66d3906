// Pflanzenblätter, Nahrungsblätter, seelische Ursachen und Drogenkunde.
#include "Setzer.h"

namespace {

// Joins the text of every value of the field with single spaces; a null field gives an empty
// string, which lets callers look it up like any other name.
QString einzeilig(const Feld* f) {
    QStringList teile;
    if (f)
        for (const auto& w : f->werte) teile.append(w.text);
    return teile.join(u' ');
}

// Reports every named section that is not in erlaubt; the unnamed section, the text before any
// [heading], never counts as unknown.
void nurHaupttext(const Quelle& q, const QStringList& erlaubt = {}) {
    for (const auto& a : q.abschnitte)
        if (!a.name.isEmpty() && !erlaubt.contains(a.name))
            q.fehler(a.zeile, QStringLiteral("unbekannter Abschnitt „[%1]“").arg(a.name));
}

// The default empty name selects the main text before the first [heading]; a missing section
// yields an empty list instead of an error.
QList<Block> haupttext(const Quelle& q, const QString& name = {}) {
    const Abschnitt* a = q.abschnitt(name);
    return a ? a->bloecke : QList<Block>{};
}

// Die Absätze, Überschriften und Punkte der Beschreibung als Quelltext, für die Belegstufen.
QList<Element> elementeVon(const QList<Block>& bloecke) {
    QList<Element> e;
    for (const auto& b : bloecke) e.append(b.elemente);
    return e;
}

}  // namespace

// Each plant owns a 60-cell block of PflanzenText: cell 1 the header, cells 2 to 15 the fields,
// cells 16 to 60 the description. The slot comes from the name's position in pflanzen_, so
// pflanzenNamen must have filled that list first; e.g. the third plant gives k = 3, b = 120, cells
// 121 to 180.
void Setzer::pflanze(const QString& pfad) {
    sicher([&] {
        const Quelle q = lies(pfad);
        q.pruefeFelder(
            {QStringLiteral("Pflanze"), QStringLiteral("Kopf"), QStringLiteral("Latein"),
             QStringLiteral("Volksnamen"), QStringLiteral("Inhaltsstoffe"),
             QStringLiteral("Pflanzenteile"), QStringLiteral("Blütezeit"),
             QStringLiteral("Erntezeit")},
            {QStringLiteral("Pflanze"), QStringLiteral("Latein"), QStringLiteral("Volksnamen"),
             QStringLiteral("Inhaltsstoffe"), QStringLiteral("Pflanzenteile"),
             QStringLiteral("Blütezeit"), QStringLiteral("Erntezeit")});
        nurHaupttext(q);
        const Feld* name = q.feld(QStringLiteral("Pflanze"));
        // indexOf returns -1 for an unknown name, so k is 1-based and 0 means not found.
        const int k = int(pflanzen_.indexOf(einzeilig(name))) + 1;
        if (k == 0)
            q.fehler(name->zeile, QStringLiteral("unbekannte Pflanze „%1“").arg(einzeilig(name)));
        const QString tab = QStringLiteral("PflanzenText");
        const int b = (k - 1) * 60;
        belege(tab, b + 1, 60, q, name->zeile);
        // The main text is kept per plant number, together with the file location, for the
        // Belegstufen.
        pflanzenQuellen_.insert(k, {q.ort, elementeVon(haupttext(q))});

        const Feld* kopf = q.feld(QStringLiteral("Kopf"));
        // Without a Kopf field the header is the plant name passed through gross; either form must
        // fit in 50 characters.
        const QString kopfzeile = kopf ? einzeilig(kopf) : gross(einzeilig(name));
        if (kopfzeile.size() > 50)
            q.fehler(kopf ? kopf->zeile : name->zeile,
                     QStringLiteral("Kopfzeile länger als 50 Zeichen"));
        setze(tab, b + 1, kopfzeile, q, kopf ? kopf->zeile : name->zeile);

        struct Bereich {
            const char* feld;
            int erste, anzahl;
        };
        // Cell offsets inside the block: the ranges run without a gap from 2 to 15 (Latein 2,
        // Volksnamen 3-5, Inhaltsstoffe 6-9, Pflanzenteile 10-11, Blütezeit 12-13, Erntezeit
        // 14-15), which is why the description starts at cell 16.
        static const Bereich bereiche[] = {{"Latein", 2, 1},        {"Volksnamen", 3, 3},
                                           {"Inhaltsstoffe", 6, 4}, {"Pflanzenteile", 10, 2},
                                           {"Blütezeit", 12, 2},    {"Erntezeit", 14, 2}};
        for (const auto& r : bereiche) {
            const QString feld = QString::fromUtf8(r.feld);
            const auto zeilen = feldZeilen(q, feld, 50, 1, r.anzahl);
            // Lines a field does not use are set to empty strings, so each of the cells gets a
            // value even when the field is short.
            for (int j = 0; j < r.anzahl; ++j)
                setze(tab, b + r.erste + j, j < zeilen.size() ? zeilen[j].text : QString(), q,
                      q.feld(feld)->zeile);
        }

        const auto text = setzeBloecke(haupttext(q), {50, true, true}, trenner_, q);
        if (text.isEmpty()) q.fehler(name->zeile, QStringLiteral("die Beschreibung fehlt"));
        // 45 is the room in cells 16 to 60; text[45] is the first line that no longer fits and
        // gives the error position.
        if (text.size() > 45)
            q.fehler(text[45].zeile,
                     QStringLiteral("die Beschreibung ergibt %1 Zeilen, höchstens 45 "
                                    "haben Platz (Zeilen 16 bis 60)")
                         .arg(text.size()));
        // All 45 description cells are set, the unused ones empty, with the name line as the
        // source position for the empty ones.
        for (int j = 0; j < 45; ++j)
            setze(tab, b + 16 + j, j < text.size() ? text[j].text : QString(), q,
                  j < text.size() ? text[j].zeile : name->zeile);
    });
}

// Each food owns a 45-cell block of NahrungsText: cell 1 "Heilnahrung NAME:", cell 2 the optional
// botanical name, cell 3 blank, cells 4 to 45 the text. E.g. the second food gives b = 45, cells
// 46 to 90. Every cell passes through aufgefuellt with width 50.
void Setzer::nahrung(const QString& pfad) {
    sicher([&] {
        const Quelle q = lies(pfad);
        q.pruefeFelder({QStringLiteral("Nahrungsmittel"), QStringLiteral("Botanisch")},
                       {QStringLiteral("Nahrungsmittel")});
        nurHaupttext(q);
        const Feld* name = q.feld(QStringLiteral("Nahrungsmittel"));
        const int k = int(nahrungen_.indexOf(einzeilig(name))) + 1;
        if (k == 0)
            q.fehler(name->zeile,
                     QStringLiteral("unbekanntes Nahrungsmittel „%1“").arg(einzeilig(name)));
        const QString tab = QStringLiteral("NahrungsText");
        const int b = (k - 1) * 45;
        belege(tab, b + 1, 45, q, name->zeile);
        nahrungsQuellen_.insert(k, {q.ort, elementeVon(haupttext(q))});

        const QString kopf = QStringLiteral("Heilnahrung ") + gross(einzeilig(name)) + u':';
        setze(tab, b + 1, aufgefuellt(kopf, 50), q, name->zeile);
        // Botanisch is optional; feldZeilen is asked for exactly one line, and an absent field
        // leaves cell 2 as an empty string passed through aufgefuellt.
        const auto botanisch = q.feld(QStringLiteral("Botanisch"))
                                   ? feldZeilen(q, QStringLiteral("Botanisch"), 50, 1, 1)
                                   : QList<Satzzeile>{};
        setze(tab, b + 2, aufgefuellt(botanisch.isEmpty() ? QString() : botanisch[0].text, 50), q,
              name->zeile);
        // Cell 3 is fifty spaces, not an empty string.
        setze(tab, b + 3, QString(50, u' '), q, name->zeile);

        const auto text = setzeBloecke(haupttext(q), {50, true, true}, trenner_, q);
        if (text.isEmpty()) q.fehler(name->zeile, QStringLiteral("der Text fehlt"));
        // 42 lines fit in cells 4 to 45; text[42] is the first surplus line.
        if (text.size() > 42)
            q.fehler(text[42].zeile, QStringLiteral("der Text ergibt %1 Zeilen, höchstens 42 haben "
                                                    "Platz (Zeilen 4 bis 45)")
                                         .arg(text.size()));
        for (int j = 0; j < 42; ++j)
            setze(tab, b + 4 + j, aufgefuellt(j < text.size() ? text[j].text : QString(), 50), q,
                  j < text.size() ? text[j].zeile : name->zeile);
    });
}

// The cell ranges for each area come from bereiche(), which fills bereichsNamen_, seeleBereiche_
// and sprichwortBereiche_; without it no area name is found. The main text goes to SeeleText and
// the [Sprichwörter] section to Sprichwoerter, independently of each other.
void Setzer::seele(const QString& pfad) {
    sicher([&] {
        const Quelle q = lies(pfad);
        q.pruefeFelder({QStringLiteral("Bereich")}, {QStringLiteral("Bereich")});
        nurHaupttext(q, {QStringLiteral("Sprichwörter")});
        const Feld* name = q.feld(QStringLiteral("Bereich"));
        const int k = int(bereichsNamen_.indexOf(einzeilig(name))) + 1;
        if (k == 0)
            q.fehler(name->zeile, QStringLiteral("unbekannter Bereich „%1“").arg(einzeilig(name)));

        const auto bloecke = haupttext(q);
        // A file without main text leaves this area's SeeleText cells alone and can still supply
        // just the proverbs.
        if (!bloecke.isEmpty()) {
            const auto [erste, letzte] = seeleBereiche_[k - 1];
            const int platz = letzte - erste + 1;
            const QString tab = QStringLiteral("SeeleText");
            belege(tab, erste, platz, q, name->zeile);
            // The title is centred in 51 columns and followed by an empty line, so the body gets
            // platz - 2 lines; e.g. an 11-character title gets (51 - 11) / 2 = 20 leading spaces.
            const QString titel = gross(einzeilig(name));
            if (titel.size() > 51) q.fehler(name->zeile, QStringLiteral("Bereichsname zu lang"));
            QList<Satzzeile> zeilen = {
                {QString((51 - titel.size()) / 2, u' ') + titel, name->zeile},
                {QString(), name->zeile}};
            zeilen.append(setzeBloecke(bloecke, {51, true, true}, trenner_, q));
            if (zeilen.size() > platz)
                q.fehler(
                    zeilen[platz].zeile,
                    QStringLiteral("der Text ergibt mit Überschrift %1 Zeilen, der Bereich %2 hat "
                                   "%3 (Zellen %4 bis %5)")
                        .arg(zeilen.size())
                        .arg(einzeilig(name))
                        .arg(platz)
                        .arg(erste)
                        .arg(letzte));
            // Every cell of the area is set, unused ones empty, so text shorter than the range
            // clears what lies behind it.
            for (int j = 0; j < platz; ++j)
                setze(tab, erste + j, j < zeilen.size() ? zeilen[j].text : QString(), q,
                      j < zeilen.size() ? zeilen[j].zeile : name->zeile);
        }

        // Proverbs must all be "- " points of at most 49 characters, and their count must equal
        // the area's proverb range exactly; e.g. a range 005-008 needs four.
        if (const Abschnitt* spr = q.abschnitt(QStringLiteral("Sprichwörter"))) {
            const auto [von, bis] = sprichwortBereiche_[k - 1];
            QList<Element> punkte;
            for (const auto& b : spr->bloecke)
                for (const auto& e : b.elemente) {
                    if (e.art != Element::Punkt)
                        q.fehler(e.zeile, QStringLiteral("Sprichwörter stehen als „- …“"));
                    if (e.text.size() > 49)
                        q.fehler(e.zeile,
                                 QStringLiteral("Sprichwort ist %1 Zeichen lang, höchstens 49")
                                     .arg(e.text.size()));
                    punkte.append(e);
                }
            if (punkte.size() != bis - von + 1)
                q.fehler(spr->zeile,
                         QStringLiteral("%1 Sprichwörter, der Bereich hat genau %2 (%3 bis %4)")
                             .arg(punkte.size())
                             .arg(bis - von + 1)
                             .arg(von)
                             .arg(bis));
            belege(QStringLiteral("Sprichwoerter"), von, bis - von + 1, q, spr->zeile);
            // Only as many cells as there are points are set; the count check above is what ties
            // this to the range length.
            for (int j = 0; j < punkte.size(); ++j)
                setze(QStringLiteral("Sprichwoerter"), von + j, punkte[j].text, q, punkte[j].zeile);
        }
    });
}

// Each group owns a 24-cell block of DrogenText: cell 1 the title exactly as given (not passed
// through gross), cell 2 sixty-two spaces, cells 3 to 24 the text wrapped at 61 and passed through
// aufgefuellt with width 62. E.g. the second group gives cells 25 to 48.
void Setzer::droge(const QString& pfad) {
    sicher([&] {
        const Quelle q = lies(pfad);
        q.pruefeFelder({QStringLiteral("Gruppe")}, {QStringLiteral("Gruppe")});
        nurHaupttext(q);
        const Feld* titel = q.feld(QStringLiteral("Gruppe"));
        // The group's number is its 1-based position in Stamm::drogenTitel; the error lists all
        // allowed titles separated by ", ".
        const int k = int(Stamm::drogenTitel.indexOf(einzeilig(titel))) + 1;
        if (k == 0)
            q.fehler(titel->zeile, QStringLiteral("unbekannte Gruppe „%1“; erlaubt: %2")
                                       .arg(einzeilig(titel), Stamm::drogenTitel.join(u", ")));
        const QString tab = QStringLiteral("DrogenText");
        const int b = (k - 1) * 24;
        belege(tab, b + 1, 24, q, titel->zeile);
        setze(tab, b + 1, einzeilig(titel), q, titel->zeile);
        setze(tab, b + 2, QString(62, u' '), q, titel->zeile);
        const auto text = setzeBloecke(haupttext(q), {61, true, true}, trenner_, q);
        if (text.isEmpty()) q.fehler(titel->zeile, QStringLiteral("der Text fehlt"));
        // 22 lines fit in cells 3 to 24; text[22] is the first line that does not fit.
        if (text.size() > 22)
            q.fehler(text[22].zeile, QStringLiteral("der Text ergibt %1 Zeilen, höchstens 22 haben "
                                                    "Platz (Zeilen 3 bis 24)")
                                         .arg(text.size()));
        for (int j = 0; j < 22; ++j)
            setze(tab, b + 3 + j, aufgefuellt(j < text.size() ? text[j].text : QString(), 62), q,
                  j < text.size() ? text[j].zeile : titel->zeile);
    });
}
