#include "own_entries/EigeneDatei.h"

#include <QSet>
#include <algorithm>
#include <cstring>

#include "content/Windows1252.h"

namespace EigeneDatei {

namespace {

bool erlaubtesSteuerzeichen(unsigned c) {
    return c == '\t' || c == '\r' || c == '\n';
}

// Code-Punkt an Stelle i; ein einzelnes Surrogat steht für sich.
char32_t zeichenAn(QStringView s, qsizetype& i) {
    const QChar c = s[i];
    if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
        ++i;
        return QChar::surrogateToUcs4(c, s[i]);
    }
    return c.unicode();
}

QString codeVon(char32_t z) {
    return QStringLiteral("U+%1").arg(uint(z), 4, 16, QLatin1Char('0')).toUpper();
}

// "ä (U+00E4), (U+0001)": Steuerzeichen nur mit ihrem Code.
QString zeichenListe(const QString& zeichen) {
    return ZeichenAufzaehlen(zeichen, [](QStringView z, const QString& code) {
        const char32_t u = z.size() == 2 ? QChar::surrogateToUcs4(z[0], z[1]) : z[0].unicode();
        return (u < 0x20 || u == 0x7F) ? u'(' + code + u')'
                                       : z.toString() + QStringLiteral(" (") + code + u')';
    });
}

QString eintragsListe(const QList<int>& nummern) {
    QStringList teile;
    for (int n : nummern) teile << QString::number(n);
    if (teile.size() == 1) return teile.front();
    const QString letzte = teile.takeLast();
    return teile.join(QStringLiteral(", ")) + QStringLiteral(" und ") + letzte;
}

bool istBlank(char c) {
    return c == ' ' || c == '\t';
}
bool istZeilenende(char c) {
    return c == '\r' || c == '\n';
}
bool istLeer(char c) {
    return istBlank(c) || istZeilenende(c);
}

enum class Feld { Gut, Abweichend, Ungeschlossen, Ende, Offen };

// Liest Felder aus einem Puffer. Ist der Puffer nur der Anfang der Datei (ganz == false),
// merkt sich der Leser in mehr, sobald ein Ergebnis von Bytes hinter dem Puffer abhinge.
struct Leser {
    const char* p;
    const char* ende;
    const char* inhaltEnde;  // hinter dem letzten Byte, das kein Leerraum ist
    bool ganz;
    bool mehr = false;

    Leser(QByteArrayView d, bool ganz)
        : p(d.data()), ende(d.data() + d.size()), inhaltEnde(ende), ganz(ganz) {
        while (inhaltEnde > p && istLeer(inhaltEnde[-1])) --inhaltEnde;
    }

    // Wahr, wenn nur noch Leerraum folgt (im Puffer; ob die Datei dahinter weitergeht, weiß
    // erst der nächste Puffer).
    bool nurNochLeer() {
        if (p < inhaltEnde) return false;
        if (!ganz) mehr = true;
        return true;
    }

    void zeilenendeUeberspringen() {
        if (p < ende && *p == '\r') {
            ++p;
            if (p < ende && *p == '\n')
                ++p;
            else if (p >= ende && !ganz)
                mehr = true;  // das LF könnte im nächsten Stück stehen
        } else if (p < ende && *p == '\n') {
            ++p;
        }
    }

    // Überspringt den Rest der Zeile samt Zeilenende; wahr, wenn dort mehr als Leerzeichen stand.
    bool restDerZeile() {
        bool etwas = false;
        while (p < ende && !istZeilenende(*p)) {
            if (!istBlank(*p)) etwas = true;
            ++p;
        }
        if (p >= ende && !ganz) mehr = true;
        zeilenendeUeberspringen();
        return etwas;
    }

    Feld feld(QByteArrayView& wert) {
        if (nurNochLeer()) return Feld::Ende;
        while (istBlank(*p)) ++p;  // vor inhaltEnde steht noch ein Nicht-Leerzeichen
        if (*p == '"') {
            const char* anfang = p + 1;
            const void* schluss = std::memchr(anfang, '"', size_t(ende - anfang));
            if (!schluss) {
                if (!ganz) mehr = true;
                p = ende;
                return Feld::Offen;
            }
            const char* q = static_cast<const char*>(schluss);
            // Steht dieses " am Anfang einer späteren Zeile und folgt ihm dort noch Text, dann
            // öffnet es schon das nächste Feld: dem Feld hier fehlt sein schließendes ".
            // (In einer heilen Datei folgt einem schließenden " nur das Zeilenende.)
            const char* zeile = q;
            while (zeile > anfang && istBlank(zeile[-1])) --zeile;
            if (zeile > anfang && istZeilenende(zeile[-1])) {
                const char* s = q + 1;
                while (s < ende && istBlank(*s)) ++s;
                if (s >= ende && !ganz) mehr = true;
                if (s < ende && !istZeilenende(*s)) {
                    const char* e = zeile - 1;  // das Zeilenende vor dem "
                    if (*e == '\n' && e > anfang && e[-1] == '\r') --e;
                    wert = QByteArrayView(anfang, e - anfang);
                    p = zeile;
                    return Feld::Ungeschlossen;
                }
            }
            wert = QByteArrayView(anfang, q - anfang);
            p = q + 1;
            return restDerZeile() ? Feld::Abweichend : Feld::Gut;
        }
        // Feld ohne Anführungszeichen: reicht bis zum Komma oder Zeilenende.
        const char* anfang = p;
        while (p < ende && *p != ',' && !istZeilenende(*p)) ++p;
        if (p >= ende && !ganz) mehr = true;
        wert = QByteArrayView(anfang, p - anfang);
        if (p < ende && *p == ',')
            ++p;
        else
            zeilenendeUeberspringen();
        return Feld::Abweichend;
    }
};

// UTF-8 lesen und nur behalten, was die Datei wieder aufnehmen kann (und das ", das der
// Aufrufer selbst behandelt); *sauber sagt, ob etwas wegfiel.
QString utf8Dekodieren(QByteArrayView bytes, bool* sauber) {
    const QString roh = QString::fromUtf8(bytes);
    QString text;
    text.reserve(roh.size());
    bool ok = true;
    for (qsizetype i = 0; i < roh.size(); ++i) {
        const qsizetype anfang = i;
        const char32_t z = zeichenAn(roh, i);
        if (z == '"' || Speicherbar(z))
            text += QStringView(roh).mid(anfang, i - anfang + 1);
        else
            ok = false;
    }
    *sauber = ok;
    return text;
}

// Hängt den Wert an; falsch, wenn ein Zeichen nicht speicherbar war (es wird zu '?').
bool kodiereIn(QByteArray& aus, QStringView wert) {
    const qsizetype alt = aus.size();
    aus.resize(alt + wert.size());  // jede UTF-16-Einheit ergibt höchstens ein Byte
    char* z = aus.data() + alt;
    bool ok = true;
    for (qsizetype i = 0; i < wert.size(); ++i) {
        const char16_t c = wert[i].unicode();
        if (c >= 0x20 && c < 0x7F && c != u'"') {  // der häufige Fall: druckbares ASCII
            *z++ = char(c);
            continue;
        }
        const char32_t u = zeichenAn(wert, i);
        ok = ok && Speicherbar(u);
        const int b = Windows1252Byte(u);
        *z++ = char(b < 0 ? '?' : b);
    }
    aus.truncate(z - aus.constData());
    return ok;
}

}  // namespace

bool Speicherbar(char32_t z) {
    if (z == '"' || z == 0x7F) return false;
    if (z < 0x20) return erlaubtesSteuerzeichen(z);
    return Windows1252Byte(z) >= 0;
}

QString NichtSpeicherbar(QStringView wert) {
    QString gefunden;
    QSet<char32_t> schon;  // auch bei Zehntausenden fremder Zeichen schnell
    for (qsizetype i = 0; i < wert.size(); ++i) {
        const qsizetype anfang = i;
        const char32_t z = zeichenAn(wert, i);
        if (Speicherbar(z) || schon.contains(z)) continue;
        schon.insert(z);
        gefunden += wert.mid(anfang, i - anfang + 1);
    }
    return gefunden;
}

QString ZeichenAufzaehlen(QStringView zeichen,
                          const std::function<QString(QStringView, const QString&)>& format) {
    constexpr int hoechstens = 12;
    QStringList teile;
    qsizetype weitere = 0;
    for (qsizetype i = 0; i < zeichen.size(); ++i) {
        const qsizetype anfang = i;
        const char32_t z = zeichenAn(zeichen, i);
        if (teile.size() < hoechstens)
            teile << format(zeichen.mid(anfang, i - anfang + 1), codeVon(z));
        else
            ++weitere;
    }
    QString liste = teile.join(QStringLiteral(", "));
    if (weitere == 1) liste += QStringLiteral(" und 1 weiteres Zeichen");
    if (weitere > 1) liste += QStringLiteral(" und %1 weitere Zeichen").arg(weitere);
    return liste;
}

QString Dekodieren(QByteArrayView bytes, bool* sauber) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* z = text.data();
    bool ok = true;
    for (char roh : bytes) {
        const auto b = static_cast<unsigned char>(roh);
        char16_t u = Windows1252Zeichen(b);
        if ((b < 0x20 && !erlaubtesSteuerzeichen(b)) || b == 0x7F) u = 0;
        if (u == 0) {
            ok = false;
            continue;
        }
        *z++ = QChar(u);
    }
    text.truncate(z - text.constData());
    if (sauber) *sauber = ok;
    return text;
}

QByteArray Kodieren(QStringView wert) {
    QByteArray aus;
    aus.reserve(wert.size());
    kodiereIn(aus, wert);
    return aus;
}

bool Lesung::zuViele() const {
    return !vorzeitigesEnde && offenesFeld == 0 && eintraege.size() == kapazitaet && weitereDaten &&
           (anzahlUngueltig || anzahl > kapazitaet);
}

bool Lesung::restDaten() const {
    return !anzahlUngueltig && anzahl <= kapazitaet && weitereDaten;
}

bool Lesung::zuWenige() const {
    return !anzahlUngueltig && offenesFeld == 0 && eintraege.size() < anzahl && !zuViele();
}

bool Lesung::beschaedigt() const {
    return bom || anzahlUngueltig || anzahlZeileUnsauber || vorzeitigesEnde || offenesFeld != 0 ||
           zuViele() || restDaten() || zuWenige() || !ungeschlossen.isEmpty() ||
           !formatFehler.isEmpty() || !fremdeBytes.isEmpty() || !fremdeZeichen.isEmpty();
}

QStringList Lesung::maengel() const {
    QStringList s;
    // Nur geladene Einträge: ein Eintrag, der gar nicht geladen wurde, wurde auch nicht "so
    // weit wie möglich gelesen".
    const int geladen = int(eintraege.size());
    auto jeEintrag = [&s, geladen](const QList<int>& alle, const QString& einer,
                                   const QString& mehrere) {
        QList<int> liste;
        for (int n : alle)
            if (n <= geladen) liste << n;
        if (!liste.isEmpty()) s << (liste.size() == 1 ? einer : mehrere).arg(eintragsListe(liste));
    };
    if (bom)
        s << QStringLiteral(
            "Die Datei beginnt mit einer UTF-8-Markierung (BOM); ein anderes Programm hat sie "
            "in UTF-8 gespeichert. Sie wurde so gelesen und wird wieder in Windows-1252 "
            "gespeichert.");
    if (anzahlFehlt)
        s << QStringLiteral(
            "Die Zeile mit der Anzahl der Einträge fehlt; die Einträge wurden trotzdem gelesen.");
    else if (anzahlUngueltig)
        s << QStringLiteral(
            "Die erste Zeile nennt keine gültige Anzahl von Einträgen; die Einträge danach "
            "wurden trotzdem gelesen.");
    if (anzahlZeileUnsauber)
        s << QStringLiteral("In der ersten Zeile folgt auf die Anzahl noch weiterer Text.");
    if (zuViele())
        s << (anzahlUngueltig
                  ? QStringLiteral("Die Datei enthält mehr Einträge, als das Programm fasst "
                                   "(höchstens %1).")
                        .arg(kapazitaet)
                  : QStringLiteral("Die Datei kündigt %1 Einträge an, das Programm fasst aber "
                                   "höchstens %2.")
                        .arg(angekuendigt)
                        .arg(kapazitaet)) +
                 QStringLiteral(
                     " Geladen wurden nur die ersten %1, die übrigen bleiben in der "
                     "aufbewahrten Kopie.")
                     .arg(kapazitaet);
    if (offenesFeld != 0)
        s << QStringLiteral(
                 "In Eintrag %1 fehlt das schließende Anführungszeichen eines Feldes; dieser "
                 "Eintrag und alles danach wurden nicht geladen.")
                 .arg(offenesFeld);
    else if (zuWenige())
        s << QStringLiteral("Die Datei endet nach %1 von %2 angekündigten Einträgen.")
                 .arg(eintraege.size())
                 .arg(angekuendigt);
    else if (vorzeitigesEnde)
        s << QStringLiteral("Die Datei endet mitten in Eintrag %1; er wurde nicht geladen.")
                 .arg(eintraege.size() + 1);
    jeEintrag(ungeschlossen,
              QStringLiteral("In Eintrag %1 fehlt ein schließendes Anführungszeichen; das Feld "
                             "wurde bis zum Ende seiner Zeile gelesen."),
              QStringLiteral("In den Einträgen %1 fehlt je ein schließendes Anführungszeichen; "
                             "diese Felder wurden bis zum Ende ihrer Zeile gelesen."));
    jeEintrag(formatFehler,
              QStringLiteral("Eintrag %1 weicht vom Dateiformat ab; er wurde so weit wie möglich "
                             "gelesen."),
              QStringLiteral("Die Einträge %1 weichen vom Dateiformat ab; sie wurden so weit wie "
                             "möglich gelesen."));
    jeEintrag(fremdeBytes,
              QStringLiteral("Eintrag %1 enthielt Zeichen, die kein Text sind; sie wurden "
                             "weggelassen."),
              QStringLiteral("Die Einträge %1 enthielten Zeichen, die kein Text sind; sie wurden "
                             "weggelassen."));
    jeEintrag(fremdeZeichen,
              QStringLiteral("Eintrag %1 enthielt Zeichen, die Velmor nicht speichern kann; sie "
                             "wurden weggelassen."),
              QStringLiteral("Die Einträge %1 enthielten Zeichen, die Velmor nicht speichern "
                             "kann; sie wurden weggelassen."));
    if (restDaten())
        s << QStringLiteral(
            "Hinter dem letzten angekündigten Eintrag folgen noch weitere Daten; sie wurden "
            "nicht geladen.");
    return s;
}

namespace {

struct Teil {
    Lesung lesung;
    bool braucheMehr = false;  // das Ergebnis hinge von Bytes hinter dem Puffer ab
    bool restOffen = false;    // alle Einträge gelesen; ob noch Daten folgen, ist offen
};

// Die Anzahl, wie sie dasteht, für Meldungen; eine riesige gekürzt mit ihrer Stellenzahl.
QString zahlText(QByteArrayView ziffern) {
    while (ziffern.size() > 1 && ziffern.front() == '0') ziffern = ziffern.sliced(1);
    if (ziffern.size() <= 30) return QString::fromLatin1(ziffern);
    return QString::fromLatin1(ziffern.first(12)) +
           QStringLiteral("… (eine Zahl mit %1 Ziffern)").arg(ziffern.size());
}

Teil lesenTeil(QByteArrayView daten, int kapazitaet, bool ganz) {
    Teil t;
    Lesung& l = t.lesung;
    l.kapazitaet = kapazitaet;
    Leser r(daten, ganz);

    // Eine UTF-8-Markierung vor der Anzahl: ein anderes Programm hat die Datei gespeichert.
    static constexpr QByteArrayView bom("\xEF\xBB\xBF");
    if (daten.startsWith(bom)) {
        l.bom = true;
        r.p += bom.size();
    } else if (!ganz && bom.startsWith(daten)) {
        t.braucheMehr = true;
        return t;
    }

    // Zeile mit der Anzahl: Leerzeichen, Zahl, Zeilenende.
    while (r.p < r.ende && istBlank(*r.p)) ++r.p;
    if (r.p < r.ende && *r.p == '"') {
        // Die Zeile fehlt ganz: die Datei beginnt gleich mit einem Eintrag.
        l.anzahlUngueltig = l.anzahlFehlt = true;
    } else {
        bool negativ = false;
        if (r.p < r.ende && (*r.p == '-' || *r.p == '+')) negativ = *r.p++ == '-';
        const char* ziffern = r.p;
        qint64 zahl = 0;
        for (; r.p < r.ende && *r.p >= '0' && *r.p <= '9'; ++r.p)
            zahl = std::min<qint64>(zahl * 10 + (*r.p - '0'), qint64(kapazitaet) + 1);
        const QByteArrayView zahlZiffern(ziffern, r.p - ziffern);
        l.anzahlZeileUnsauber = r.restDerZeile() && !zahlZiffern.isEmpty();
        if (zahlZiffern.isEmpty() || (negativ && zahl != 0)) {
            l.anzahlUngueltig = true;
            l.anzahlZeileUnsauber = false;
        } else {
            l.anzahl = zahl;
            l.angekuendigt = zahlText(zahlZiffern);
        }
    }
    if (r.mehr) {
        t.braucheMehr = true;
        return t;
    }

    // Ohne gültige Anzahl wird gelesen, was folgt, bis die Datei endet oder der Speicher voll
    // ist.
    const int zuLesen =
        l.anzahlUngueltig ? kapazitaet : int(std::min<qint64>(l.anzahl, kapazitaet));
    l.eintraege.reserve(zuLesen);
    auto merke = [](QList<int>& liste, int k) {
        if (liste.isEmpty() || liste.back() != k) liste << k;
    };
    bool abbruch = false;
    for (int k = 1; k <= zuLesen && !abbruch; ++k) {
        QByteArrayView roh[3];
        for (int i = 0; i < 3 && !abbruch; ++i) {
            switch (r.feld(roh[i])) {
                case Feld::Gut:
                    break;
                case Feld::Abweichend:
                    merke(l.formatFehler, k);
                    break;
                case Feld::Ungeschlossen:
                    merke(l.ungeschlossen, k);
                    break;
                case Feld::Ende:
                    // Ohne Anzahl endet die Datei regulär vor einem neuen Eintrag.
                    if (!l.anzahlUngueltig || i > 0) l.vorzeitigesEnde = true;
                    abbruch = true;
                    break;
                case Feld::Offen:
                    l.offenesFeld = k;
                    abbruch = true;
                    break;
            }
        }
        if (abbruch) break;
        Eintrag e;
        QString* ziel[3] = {&e.titel, &e.text, &e.bild};
        for (int i = 0; i < 3; ++i) {
            bool sauber = true;
            *ziel[i] = l.bom ? utf8Dekodieren(roh[i], &sauber) : Dekodieren(roh[i], &sauber);
            // Ein Feld ohne Anführungszeichen kann eins enthalten; die Datei könnte es nie
            // wieder schreiben.
            if (ziel[i]->contains(u'"')) {
                ziel[i]->remove(u'"');
                merke(l.formatFehler, k);
            }
            if (!sauber) merke(l.bom ? l.fremdeZeichen : l.fremdeBytes, k);
        }
        l.eintraege << std::move(e);
    }
    if (r.mehr) {
        t.braucheMehr = true;
        return t;
    }
    if (!abbruch) {
        l.weitereDaten = !r.nurNochLeer();
        // Im Puffer folgt nichts mehr; ob in der Datei, sagen die nächsten Stücke.
        t.restOffen = r.mehr;
    }
    return t;
}

bool nurLeerraum(QByteArrayView stueck) {
    for (char c : stueck)
        if (!istLeer(c)) return false;
    return true;
}

}  // namespace

Lesung Lesen(QByteArrayView daten, int kapazitaet) {
    return lesenTeil(daten, kapazitaet, true).lesung;
}

Lesung Lesen(QIODevice& quelle, int kapazitaet, const std::function<void(QByteArrayView)>& mitlesen,
             qint64 stueck) {
    QByteArray puffer;
    Lesung l;
    bool fest = false;       // die Einträge stehen fest
    bool restOffen = false;  // offen ist nur noch, ob hinter ihnen etwas folgt
    qsizetype versucht = 0;  // Puffergröße beim letzten Versuch
    for (;;) {
        const QByteArray neu = quelle.read(stueck);
        const bool amEnde = neu.isEmpty();
        if (!amEnde && mitlesen) mitlesen(neu);
        if (!fest) {
            puffer += neu;
            // Erst wieder versuchen, wenn sich der Puffer verdoppelt hat: so bleibt das Lesen
            // auch bei riesigen Einträgen linear.
            if (amEnde || puffer.size() >= 2 * versucht) {
                Teil t = lesenTeil(puffer, kapazitaet, amEnde);
                versucht = puffer.size();
                if (!t.braucheMehr) {
                    l = std::move(t.lesung);
                    fest = true;
                    restOffen = t.restOffen;
                    puffer = QByteArray();
                }
            }
        } else if (restOffen && !nurLeerraum(neu)) {
            l.weitereDaten = true;
            restOffen = false;
        }
        if (amEnde) break;
    }
    return l;
}

bool Schreiben(const QList<Eintrag>& eintraege, QByteArray& aus, QString& grund) {
    aus.clear();
    grund.clear();
    qsizetype groesse = 8;
    for (const auto& e : eintraege) groesse += e.titel.size() + e.text.size() + e.bild.size() + 12;
    QByteArray b;
    b.reserve(groesse);
    b += ' ';
    b += QByteArray::number(eintraege.size());
    b += "\r\n";
    for (qsizetype k = 0; k < eintraege.size(); ++k) {
        const Eintrag& e = eintraege[k];
        const QString* werte[3] = {&e.titel, &e.text, &e.bild};
        static const char* const namen[3] = {"Überschrift", "Text", "Bildname"};
        for (int i = 0; i < 3; ++i) {
            b += '"';
            if (!kodiereIn(b, *werte[i])) {
                grund = QStringLiteral(
                            "%1 von Eintrag %2 („%3“) enthält Zeichen, die die Datei nicht "
                            "aufnehmen kann: %4.")
                            .arg(QString::fromUtf8(namen[i]))
                            .arg(k + 1)
                            .arg(e.titel.left(60), zeichenListe(NichtSpeicherbar(*werte[i])));
                return false;
            }
            b += "\"\r\n";
        }
    }
    aus = std::move(b);
    return true;
}

}  // namespace EigeneDatei
