// Gewürze, Heilwirkungen, Sammel- und Einfrierhinweise, Jahres- und Monatskalender.
#include <QRegularExpression>

#include "Setzer.h"

namespace {

QStringList felder(const QString& zeile) {
    QStringList teile = zeile.split(u'|');
    for (auto& t : teile) t = t.trimmed();
    return teile;
}

// Die Zeilen einer Kalenderquelle ohne Leerzeilen am Anfang und Ende, mehrere Leerzeilen als eine.
QList<QuellZeile> kalenderZeilen(const QList<QuellZeile>& alle) {
    QList<QuellZeile> zeilen;
    for (const auto& z : alle) {
        if (z.text.isEmpty() && (zeilen.isEmpty() || zeilen.last().text.isEmpty())) continue;
        zeilen.append(z);
    }
    while (!zeilen.isEmpty() && zeilen.last().text.isEmpty()) zeilen.removeLast();
    return zeilen;
}

}  // namespace

void Setzer::gewuerz(const QString& pfad) {
    sicher([&] {
        const Quelle q = lies(pfad);
        q.pruefeFelder({QStringLiteral("Gewürz"), QStringLiteral("Latein")},
                       {QStringLiteral("Gewürz"), QStringLiteral("Latein")});
        const Feld* f = q.feld(QStringLiteral("Gewürz"));
        const QString titel = f->werte.isEmpty() ? QString() : f->werte.first().text;
        qsizetype nr = -1;
        for (qsizetype i = 0; i < Stamm::gewuerzBlaetter.size(); ++i)
            if (Stamm::gewuerzBlaetter[i].titel == titel) nr = i;
        if (nr < 0) q.fehler(f->zeile, QStringLiteral("unbekanntes Gewürz „%1“").arg(titel));
        const auto& blatt = Stamm::gewuerzBlaetter[nr];
        for (const auto& a : q.abschnitte)
            if (!a.name.isEmpty())
                q.fehler(a.zeile, QStringLiteral("unbekannter Abschnitt „[%1]“").arg(a.name));
        const QList<Block> bloecke =
            q.abschnitt(QString()) ? q.abschnitt(QString())->bloecke : QList<Block>{};
        const QStringList koepfe = Stamm::gewuerzAbschnitte(titel);
        if (bloecke.size() != 4)
            q.fehler(bloecke.isEmpty() ? f->zeile : bloecke.last().zeile,
                     QStringLiteral("%1 Abschnitte, erwartet sind genau 4: %2")
                         .arg(bloecke.size())
                         .arg(koepfe.join(u' ')));
        for (int i = 0; i < 4; ++i) {
            const auto& el = bloecke[i].elemente;
            if (el.first().art != Element::Ueberschrift || el.first().text != koepfe[i])
                q.fehler(bloecke[i].zeile, QStringLiteral("Abschnitt %1 muss mit „## %2“ beginnen")
                                               .arg(i + 1)
                                               .arg(koepfe[i]));
            if (el.size() < 2)
                q.fehler(bloecke[i].zeile,
                         QStringLiteral("Abschnitt „%1“ ohne Text").arg(koepfe[i]));
        }
        const QString latein = QStringLiteral("lat.Bezeichnung: ") +
                               q.feld(QStringLiteral("Latein"))->werte.value(0).text;
        if (latein.size() > 60)
            q.fehler(q.feld(QStringLiteral("Latein"))->zeile,
                     QStringLiteral("Zeile länger als 60 Zeichen"));
        QList<Satzzeile> zeilen = {{titel, f->zeile},
                                   {latein, q.feld(QStringLiteral("Latein"))->zeile},
                                   {QString(), f->zeile}};
        zeilen.append(setzeBloecke(bloecke, {60, true, true}, trenner_, q));
        if (blatt.titel != QStringLiteral("Vanille"))
            zeilen.append({QString(), zeilen.last().zeile});
        if (zeilen.size() != blatt.zeilen)
            q.fehler(zeilen.last().zeile,
                     QStringLiteral("das Blatt ergibt %1 Zeilen, es müssen genau %2 sein "
                                    "(Zellen %3 bis %4)")
                         .arg(zeilen.size())
                         .arg(blatt.zeilen)
                         .arg(blatt.erste)
                         .arg(blatt.erste + blatt.zeilen - 1));
        belege(QStringLiteral("GewuerzText"), blatt.erste, blatt.zeilen, q, f->zeile);
        for (int j = 0; j < zeilen.size(); ++j)
            setze(QStringLiteral("GewuerzText"), blatt.erste + j, zeilen[j].text, q,
                  zeilen[j].zeile);
    });
}

void Setzer::heilwirkung(const QString& pfad) {
    sicher([&] {
        const Quelle q = lies(pfad, false);
        const QList<Block> bloecke =
            q.abschnitt(QString()) ? q.abschnitt(QString())->bloecke : QList<Block>{};
        const auto zeilen = setzeBloecke(bloecke, {60, false, false}, trenner_, q);
        QList<int> leer;
        for (qsizetype i = 1; i < Stamm::heilwirkungen.size(); ++i)
            leer.append(Stamm::heilwirkungen[i].zelle - 1);
        pruefeGeruest(q, zeilen, 202, Stamm::heilwirkungen, leer, 41);
        belege(QStringLiteral("GewuerzText"), 202, 41, q, 1);
        for (int j = 0; j < zeilen.size(); ++j)
            setze(QStringLiteral("GewuerzText"), 202 + j, zeilen[j].text, q, zeilen[j].zeile);
    });
}

// Hinweis- und Einfriertext: Blocksatz auf 60, aufgefüllt auf 62, Köpfe und Leerzeilen fest.
void Setzer::hinweisTafel(const QString& pfad, const QString& tabelle, int zellen,
                          const QList<Stamm::Kopfzelle>& koepfe, const QList<int>& leer) {
    sicher([&] {
        const Quelle q = lies(pfad, false);
        const QList<Block> bloecke =
            q.abschnitt(QString()) ? q.abschnitt(QString())->bloecke : QList<Block>{};
        const auto zeilen = setzeBloecke(bloecke, {60, true, true}, trenner_, q);
        pruefeGeruest(q, zeilen, 1, koepfe, leer, zellen);
        belege(tabelle, 1, zellen, q, 1);
        for (int j = 0; j < zeilen.size(); ++j)
            setze(tabelle, j + 1, aufgefuellt(zeilen[j].text, 62), q, zeilen[j].zeile);
    });
}

void Setzer::hinweise(const QString& pfad) {
    hinweisTafel(pfad, QStringLiteral("HinweisText"), 67, Stamm::hinweisKoepfe, Stamm::hinweisLeer);
}

void Setzer::einfrieren(const QString& pfad) {
    hinweisTafel(pfad, QStringLiteral("EinfrierText"), 11, Stamm::einfrierKoepfe,
                 Stamm::einfrierLeer);
}

void Setzer::jahresKalender(const QString& pfad) {
    sicher([&] {
        const Quelle q = lies(pfad, false);
        const auto zeilen = kalenderZeilen(q.zeilen);
        const int letzte = zeilen.isEmpty() ? 1 : zeilen.last().nr;
        if (zeilen.size() != 129)
            q.fehler(letzte,
                     QStringLiteral("der Kalender ergibt %1 Zeilen, es müssen genau 129 sein")
                         .arg(zeilen.size()));
        static const int breiten[] = {16, 21, 17, 8};
        QStringList ergebnis;
        for (int i = 0; i < 129; ++i) {
            const int zelle = i + 1;
            const auto& z = zeilen[i];
            const qsizetype anfang = Stamm::jahresAnfaenge.indexOf(zelle);
            const bool sollLeer = Stamm::jahresAnfaenge.contains(zelle + 1) && zelle + 1 != 118;
            if (z.text.isEmpty()) {
                if (!sollLeer)
                    q.fehler(z.nr,
                             QStringLiteral("Leerzeile in Zelle %1; dort steht ein Eintrag oder "
                                            "seine Fortsetzung")
                                 .arg(zelle));
                ergebnis.append(Stamm::jahresLeer.contains(zelle) ? QString() : QString(62, u' '));
                continue;
            }
            if (sollLeer)
                q.fehler(z.nr, QStringLiteral("in Zelle %1 gehört eine Leerzeile").arg(zelle));
            const QStringList f = felder(z.text);
            if (f.size() > 4) q.fehler(z.nr, QStringLiteral("mehr als vier Spalten"));
            if (anfang >= 0 && f[0] != Stamm::jahresNamen[anfang])
                q.fehler(z.nr,
                         QStringLiteral("in Zelle %1 beginnt der Eintrag „%2“, hier steht „%3“")
                             .arg(zelle)
                             .arg(Stamm::jahresNamen[anfang], f[0]));
            if (anfang < 0 && !f[0].isEmpty())
                q.fehler(z.nr, QStringLiteral("Zelle %1 setzt einen Eintrag fort; die Namensspalte "
                                              "bleibt leer")
                                   .arg(zelle));
            QString zeile;
            for (qsizetype s = 0; s < f.size(); ++s) {
                const int max = s == 0 ? breiten[0] : breiten[s] - (s == 3 ? 0 : 1);
                if (f[s].size() > max)
                    q.fehler(z.nr, QStringLiteral("Spalte %1 ist %2 Zeichen lang, höchstens %3")
                                       .arg(s + 1)
                                       .arg(f[s].size())
                                       .arg(max));
                zeile += aufgefuellt(f[s], breiten[s]);
            }
            zeile = aufgefuellt(zeile, 62);
            if (Stamm::jahresKurz.contains(zelle)) {
                while (zeile.endsWith(u' ')) zeile.chop(1);
                if (zeile.size() != 59)
                    q.fehler(z.nr,
                             QStringLiteral("Zelle %1 endet ohne Auffüllung und muss 59 Zeichen "
                                            "lang sein (Erntezeit mit fünf Zeichen), nicht %2")
                                 .arg(zelle)
                                 .arg(zeile.size()));
            }
            ergebnis.append(zeile);
        }
        belege(QStringLiteral("JahresKalender"), 1, 129, q, 1);
        for (int i = 0; i < 129; ++i)
            setze(QStringLiteral("JahresKalender"), i + 1, ergebnis[i], q, zeilen[i].nr);
    });
}

void Setzer::monatsKalender(const QString& pfad) {
    sicher([&] {
        const Quelle q = lies(pfad, false);
        static const QRegularExpression abschnitt(QStringLiteral(R"(^\[(.+)\]$)"));
        int monat = 0;
        QList<QList<QuellZeile>> eintraege(12);
        QList<int> monatsZeile(12, 1);
        for (const auto& z : q.zeilen) {
            if (z.text.isEmpty()) continue;
            const auto m = abschnitt.match(z.text);
            if (m.hasMatch()) {
                if (monat >= 12 || m.captured(1) != Stamm::monate[monat])
                    q.fehler(z.nr, QStringLiteral("erwartet „[%1]“")
                                       .arg(monat < 12 ? Stamm::monate[monat]
                                                       : QStringLiteral("Dateiende")));
                monatsZeile[monat] = z.nr;
                ++monat;
                continue;
            }
            if (monat == 0) q.fehler(z.nr, QStringLiteral("Eintrag vor „[Januar]“"));
            eintraege[monat - 1].append(z);
        }
        if (monat != 12)
            q.fehler(q.zeilen.isEmpty() ? 1 : q.zeilen.last().nr,
                     QStringLiteral("es fehlen Monate; erwartet [Januar] bis [Dezember]"));
        belege(QStringLiteral("MonatsKalender"), 1, 360, q, 1);
        for (int m = 0; m < 12; ++m) {
            const auto& liste = eintraege[m];
            const QStringList& namen = Stamm::monatsPflanzen[m];
            for (qsizetype i = 0; i < qMax(liste.size(), namen.size()); ++i) {
                const int nr = i < liste.size() ? liste[i].nr : monatsZeile[m];
                if (i >= liste.size())
                    q.fehler(nr, QStringLiteral("im %1 fehlt der Eintrag „%2“")
                                     .arg(Stamm::monate[m], namen[i]));
                const QStringList f = felder(liste[i].text);
                if (i >= namen.size() || f[0] != namen[i])
                    q.fehler(nr, QStringLiteral("im %1 steht an Stelle %2 „%3“, erwartet „%4“")
                                     .arg(Stamm::monate[m])
                                     .arg(i + 1)
                                     .arg(f[0], i < namen.size() ? namen[i]
                                                                 : QStringLiteral("kein Eintrag")));
                if (f.size() != 3 || f[1].isEmpty() || f[2].isEmpty())
                    q.fehler(nr, QStringLiteral("erwartet „Pflanze | Fundort | Pflanzenteil“"));
                if (f[0].size() > 17 || f[1].size() > 26 || f[2].size() > 15)
                    q.fehler(nr,
                             QStringLiteral("Spalten zu lang: Pflanze höchstens 17, Fundort 26, "
                                            "Pflanzenteil 15 Zeichen"));
                setze(QStringLiteral("MonatsKalender"), 30 * m + 1 + int(i),
                      aufgefuellt(f[0], 18) + aufgefuellt(f[1], 27) + f[2], q, nr);
            }
            for (int j = int(liste.size()); j < 30; ++j)
                setze(QStringLiteral("MonatsKalender"), 30 * m + 1 + j, QString(), q,
                      monatsZeile[m]);
        }
    });
}
