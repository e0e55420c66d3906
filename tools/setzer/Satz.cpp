#include "Satz.h"

#include <hyphen.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <algorithm>

#include "content/Windows1252.h"

Trenner::Trenner(const QString& musterDatei) {
    dict_ = hnj_hyphen_load(musterDatei.toLocal8Bit().constData());
}

Trenner::~Trenner() {
    if (dict_) hnj_hyphen_free(static_cast<HyphenDict*>(dict_));
}

namespace {

bool nurBuchstaben(const QString& s) {
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isLetter(); });
}

}  // namespace

void Trenner::ausnahme(const QString& getrennt) {
    QList<int> stellen;
    QString wort;
    for (QChar c : getrennt) {
        if (c == u'-')
            stellen.append(int(wort.size()));
        else
            wort += c;
    }
    ausnahmen_.insert(wort.toLower(), stellen);
}

bool Trenner::ausnahmenLaden(const QString& datei, QString* fehler) {
    QFile f(datei);
    if (!f.exists()) return true;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *fehler = datei + QStringLiteral(":1: nicht lesbar");
        return false;
    }
    int nr = 0;
    for (const QString& roh : QString::fromUtf8(f.readAll()).split(u'\n')) {
        ++nr;
        const QString zeile = roh.section(u'%', 0, 0).trimmed();
        if (zeile.isEmpty()) continue;
        const QString wort = QString(zeile).remove(u'-');
        if (!nurBuchstaben(wort) || zeile.startsWith(u'-') || zeile.endsWith(u'-') ||
            zeile.contains(QStringLiteral("--"))) {
            *fehler = QStringLiteral(
                          "%1:%2: „%3“ ist kein Wort mit Trennstrichen wie "
                          "„Al-ler-gie“")
                          .arg(datei)
                          .arg(nr)
                          .arg(zeile);
            return false;
        }
        ausnahme(zeile);
    }
    return true;
}

QList<int> Trenner::stellenImTeil(const QString& teil) const {
    QList<int> ergebnis;
    if (const auto eigene = ausnahmen_.constFind(teil.toLower()); eigene != ausnahmen_.cend())
        return *eigene;
    if (!dict_ || teil.size() < 5 || !nurBuchstaben(teil)) return ergebnis;
    const QByteArray latin = teil.toLower().toLatin1();
    if (QString::fromLatin1(latin) != teil.toLower()) return ergebnis;
    QByteArray marken(latin.size() + 5, '\0');
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    hnj_hyphen_hyphenate3(static_cast<HyphenDict*>(dict_), latin.constData(), int(latin.size()),
                          marken.data(), nullptr, &rep, &pos, &cut, 2, 3, 2, 2);
    for (int i = 0; i + 1 < latin.size(); ++i) {
        const bool ersatz = rep && rep[i];
        if ((marken[i] & 1) && !ersatz) ergebnis.append(i + 1);
    }
    if (rep) {
        for (int i = 0; i < latin.size(); ++i) free(rep[i]);
        free(rep);
    }
    free(pos);
    free(cut);
    // Zwei Trennstellen im Abstand von einem Buchstaben stammen fast immer aus einer falsch
    // erkannten Fuge ("Pflanzent-eile", "gege-nan"): lieber beide weglassen.
    QList<int> sicher;
    for (qsizetype i = 0; i < ergebnis.size(); ++i) {
        const bool nachbarVorn = i > 0 && ergebnis[i] - ergebnis[i - 1] == 1;
        const bool nachbarHinten = i + 1 < ergebnis.size() && ergebnis[i + 1] - ergebnis[i] == 1;
        if (!nachbarVorn && !nachbarHinten) sicher.append(ergebnis[i]);
    }
    return sicher;
}

QList<int> Trenner::stellen(const QString& wort) const {
    QList<int> ergebnis;
    // Vorn und hinten stehende Satzzeichen abtrennen.
    int anfang = 0, ende = int(wort.size());
    while (anfang < ende && !wort[anfang].isLetter()) ++anfang;
    while (ende > anfang && !wort[ende - 1].isLetter()) --ende;
    if (ende - anfang < 2) return ergebnis;
    const QString kern = wort.mid(anfang, ende - anfang);

    // Zusammensetzungen mit Bindestrich: am Strich trennen und die Teile einzeln.
    int teilAnfang = 0;
    const QStringList teile = kern.split(u'-');
    for (qsizetype t = 0; t < teile.size(); ++t) {
        for (int p : stellenImTeil(teile[t])) ergebnis.append(anfang + teilAnfang + p);
        teilAnfang += int(teile[t].size());
        if (t + 1 < teile.size()) {
            ++teilAnfang;  // der Bindestrich
            if (teilAnfang >= 3 && int(kern.size()) - teilAnfang >= 2)
                ergebnis.append(anfang + teilAnfang);
        }
    }
    std::sort(ergebnis.begin(), ergebnis.end());
    return ergebnis;
}

namespace {

QString streckeZeile(const QStringList& woerter, int breite, bool vonRechts) {
    QString z = woerter.join(u' ');
    const int luecken = int(woerter.size()) - 1;
    if (luecken <= 0 || z.size() >= breite) return z;
    const int mehr = breite - int(z.size());
    QString ergebnis = woerter.first();
    for (int i = 0; i < luecken; ++i) {
        const int index = vonRechts ? luecken - 1 - i : i;
        const int zusatz = mehr / luecken + (index < mehr % luecken ? 1 : 0);
        ergebnis += QString(1 + zusatz, u' ');
        ergebnis += woerter[i + 1];
    }
    return ergebnis;
}

}  // namespace

QList<Satzzeile> setzeAbsatz(const QString& text, int zeile, const Satzart& art,
                             const Trenner* trenner, const Quelle& q) {
    QStringList woerter = text.split(u' ', Qt::SkipEmptyParts);
    QList<QStringList> zeilen;
    QStringList aktuell;
    int laenge = 0;
    qsizetype i = 0;
    while (i < woerter.size()) {
        const QString w = woerter[i];
        const int noetig = aktuell.isEmpty() ? int(w.size()) : laenge + 1 + int(w.size());
        if (noetig <= art.breite) {
            aktuell.append(w);
            laenge = noetig;
            ++i;
            continue;
        }
        // Passt nicht mehr: trennen, wenn eine Trennstelle die Zeile sinnvoll füllt.
        const int platz = aktuell.isEmpty() ? art.breite : art.breite - laenge - 1;
        int beste = 0;
        if (art.trennen && trenner && platz >= 4) {
            for (int p : trenner->stellen(w)) {
                const bool strich = w[p - 1] == u'-';
                const int brauche = p + (strich ? 0 : 1);
                if (brauche <= platz && p >= 3 && w.size() - p >= 3) beste = p;
            }
        }
        if (beste > 0) {
            const QString vorn =
                w.left(beste) + (w[beste - 1] == u'-' ? QString() : QStringLiteral("-"));
            aktuell.append(vorn);
            zeilen.append(aktuell);
            aktuell.clear();
            laenge = 0;
            woerter[i] = w.mid(beste);
            continue;
        }
        if (aktuell.isEmpty())
            q.fehler(zeile,
                     QStringLiteral("Wort „%1“ ist länger als %2 Zeichen und lässt sich nicht "
                                    "passend trennen")
                         .arg(w)
                         .arg(art.breite));
        zeilen.append(aktuell);
        aktuell.clear();
        laenge = 0;
    }
    if (!aktuell.isEmpty()) zeilen.append(aktuell);

    QList<Satzzeile> ergebnis;
    for (qsizetype k = 0; k < zeilen.size(); ++k) {
        const bool letzte = k + 1 == zeilen.size();
        const QString z = (art.blocksatz && !letzte)
                              ? streckeZeile(zeilen[k], art.breite, k % 2 == 1)
                              : zeilen[k].join(u' ');
        ergebnis.append({z, zeile});
    }
    return ergebnis;
}

QList<Satzzeile> setzeBloecke(const QList<Block>& bloecke, const Satzart& art,
                              const Trenner* trenner, const Quelle& q) {
    QList<Satzzeile> ergebnis;
    for (qsizetype b = 0; b < bloecke.size(); ++b) {
        if (b > 0) ergebnis.append({QString(), bloecke[b].zeile});
        for (const auto& e : bloecke[b].elemente) {
            switch (e.art) {
                case Element::Ueberschrift:
                    if (e.text.size() > art.breite)
                        q.fehler(e.zeile,
                                 QStringLiteral("Überschrift ist %1 Zeichen lang, höchstens %2")
                                     .arg(e.text.size())
                                     .arg(art.breite));
                    ergebnis.append({e.text, e.zeile});
                    break;
                case Element::Punkt: {
                    Satzart punkt = art;
                    punkt.breite = art.breite - 2;
                    punkt.blocksatz = false;
                    const auto zeilen = setzeAbsatz(e.text, e.zeile, punkt, trenner, q);
                    for (qsizetype k = 0; k < zeilen.size(); ++k)
                        ergebnis.append({(k == 0 ? QStringLiteral("- ") : QStringLiteral("  ")) +
                                             zeilen[k].text,
                                         e.zeile});
                    break;
                }
                case Element::Absatz:
                    ergebnis.append(setzeAbsatz(e.text, e.zeile, art, trenner, q));
                    break;
            }
        }
    }
    return ergebnis;
}

QString aufgefuellt(const QString& text, int w) {
    return text.size() >= w ? text : text + QString(w - text.size(), u' ');
}

QString gross(const QString& text) {
    QString ergebnis;
    for (QChar c : text) ergebnis += (c == u'ß') ? c : c.toUpper();
    return ergebnis;
}

QString zeichenFehler(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'ø')
            return QStringLiteral("„ø“ ist dem Trennzeichen des Seelen-Index vorbehalten");
        // Steuerzeichen, das geschützte Leerzeichen und der weiche Trennstrich sind unsichtbar.
        const bool ok = Windows1252Byte(u) >= 0x20 && u != 0x7F && u != 0xA0 && u != 0xAD;
        if (!ok)
            return QStringLiteral(
                       "Zeichen „%1“ (U+%2) gibt es in Windows-1252 nicht oder ist "
                       "unsichtbar")
                .arg(c.isPrint() ? QString(c) : QStringLiteral("?"),
                     QString::number(u, 16).rightJustified(4, u'0').toUpper());
    }
    return {};
}
