#include "own_entries/EigeneDatei.h"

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

QString zeichenListe(const QString& zeichen) {
    QStringList teile;
    for (qsizetype i = 0; i < zeichen.size(); ++i) {
        const qsizetype anfang = i;
        const char32_t z = zeichenAn(zeichen, i);
        const QString sichtbar =
            (z < 0x20 || z == 0x7F) ? QString() : zeichen.mid(anfang, i - anfang + 1) + u' ';
        teile << sichtbar +
                     QStringLiteral("(U+%1)").arg(uint(z), 4, 16, QLatin1Char('0')).toUpper();
    }
    return teile.join(QStringLiteral(", "));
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

enum class Feld { Gut, Abweichend, Ende, Offen };

struct Leser {
    const char* p;
    const char* ende;
    const char* inhaltEnde;  // hinter dem letzten Byte, das kein Leerraum ist

    explicit Leser(QByteArrayView d) : p(d.data()), ende(d.data() + d.size()), inhaltEnde(ende) {
        while (inhaltEnde > p && istLeer(inhaltEnde[-1])) --inhaltEnde;
    }

    bool nurNochLeer() const { return p >= inhaltEnde; }

    void zeilenendeUeberspringen() {
        if (p < ende && *p == '\r') {
            ++p;
            if (p < ende && *p == '\n') ++p;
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
                p = ende;
                return Feld::Offen;
            }
            const char* q = static_cast<const char*>(schluss);
            wert = QByteArrayView(anfang, q - anfang);
            p = q + 1;
            return restDerZeile() ? Feld::Abweichend : Feld::Gut;
        }
        // Feld ohne Anführungszeichen: reicht bis zum Komma oder Zeilenende.
        const char* anfang = p;
        while (p < ende && *p != ',' && !istZeilenende(*p)) ++p;
        wert = QByteArrayView(anfang, p - anfang);
        if (p < ende && *p == ',')
            ++p;
        else
            zeilenendeUeberspringen();
        return Feld::Abweichend;
    }
};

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
    for (qsizetype i = 0; i < wert.size(); ++i) {
        const qsizetype anfang = i;
        const char32_t z = zeichenAn(wert, i);
        if (Speicherbar(z)) continue;
        const QStringView zeichen = wert.mid(anfang, i - anfang + 1);
        if (!gefunden.contains(zeichen)) gefunden += zeichen;
    }
    return gefunden;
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

bool Lesung::beschaedigt() const {
    return anzahlUngueltig || anzahlZeileUnsauber || zuViele || vorzeitigesEnde ||
           offenesFeld != 0 || !fremdeBytes.isEmpty() || !formatFehler.isEmpty() || restDaten;
}

QStringList Lesung::maengel() const {
    QStringList s;
    if (anzahlUngueltig)
        s << QStringLiteral("Die erste Zeile nennt keine gültige Anzahl von Einträgen.");
    if (anzahlZeileUnsauber)
        s << QStringLiteral("In der ersten Zeile folgt auf die Anzahl noch weiterer Text.");
    if (zuViele)
        s << QStringLiteral(
                 "Die Datei kündigt %1 Einträge an, das Programm fasst aber höchstens %2. "
                 "Geladen wurden nur die ersten %2, die übrigen bleiben in der aufbewahrten "
                 "Kopie.")
                 .arg(angekuendigt)
                 .arg(kapazitaet);
    if (offenesFeld != 0)
        s << QStringLiteral(
                 "In Eintrag %1 fehlt das schließende Anführungszeichen eines Feldes; dieser "
                 "Eintrag und alles danach wurden nicht geladen.")
                 .arg(offenesFeld);
    else if (vorzeitigesEnde)
        s << QStringLiteral("Die Datei endet nach %1 von %2 angekündigten Einträgen.")
                 .arg(eintraege.size())
                 .arg(angekuendigt);
    if (!formatFehler.isEmpty())
        s << (formatFehler.size() == 1
                  ? QStringLiteral("Eintrag %1 weicht vom Dateiformat ab; er wurde so weit wie "
                                   "möglich gelesen.")
                  : QStringLiteral("Die Einträge %1 weichen vom Dateiformat ab; sie wurden so "
                                   "weit wie möglich gelesen."))
                 .arg(eintragsListe(formatFehler));
    if (!fremdeBytes.isEmpty())
        s << (fremdeBytes.size() == 1
                  ? QStringLiteral("Eintrag %1 enthielt Zeichen, die kein Text sind; sie wurden "
                                   "weggelassen.")
                  : QStringLiteral("Die Einträge %1 enthielten Zeichen, die kein Text sind; sie "
                                   "wurden weggelassen."))
                 .arg(eintragsListe(fremdeBytes));
    if (restDaten)
        s << QStringLiteral(
            "Hinter dem letzten angekündigten Eintrag folgen noch weitere Daten; sie wurden "
            "nicht geladen.");
    return s;
}

Lesung Lesen(QByteArrayView daten, int kapazitaet) {
    Lesung l;
    l.kapazitaet = kapazitaet;
    Leser r(daten);

    // Zeile mit der Anzahl: Leerzeichen, Zahl, Zeilenende.
    while (r.p < r.ende && istBlank(*r.p)) ++r.p;
    bool negativ = false;
    if (r.p < r.ende && (*r.p == '-' || *r.p == '+')) negativ = *r.p++ == '-';
    qint64 zahl = 0;
    int ziffern = 0;
    for (; r.p < r.ende && *r.p >= '0' && *r.p <= '9'; ++r.p, ++ziffern)
        if (zahl < 1'000'000'000) zahl = zahl * 10 + (*r.p - '0');
    l.anzahlZeileUnsauber = r.restDerZeile() && ziffern > 0;
    if (ziffern == 0 || (negativ && zahl != 0)) {
        l.anzahlUngueltig = true;
        return l;
    }
    l.angekuendigt = zahl;
    l.zuViele = zahl > kapazitaet;
    const int zuLesen = int(std::min<qint64>(zahl, kapazitaet));
    l.eintraege.reserve(zuLesen);

    auto merke = [](QList<int>& liste, int k) {
        if (liste.isEmpty() || liste.back() != k) liste << k;
    };
    for (int k = 1; k <= zuLesen; ++k) {
        QByteArrayView roh[3];
        for (auto& wert : roh) {
            switch (r.feld(wert)) {
                case Feld::Gut:
                    break;
                case Feld::Abweichend:
                    merke(l.formatFehler, k);
                    break;
                case Feld::Ende:
                    l.vorzeitigesEnde = true;
                    return l;
                case Feld::Offen:
                    l.offenesFeld = k;
                    return l;
            }
        }
        Eintrag e;
        QString* ziel[3] = {&e.titel, &e.text, &e.bild};
        for (int i = 0; i < 3; ++i) {
            bool sauber = true;
            *ziel[i] = Dekodieren(roh[i], &sauber);
            // Ein Feld ohne Anführungszeichen kann eins enthalten; die Datei könnte es nie
            // wieder schreiben.
            if (ziel[i]->contains(u'"')) {
                ziel[i]->remove(u'"');
                merke(l.formatFehler, k);
            }
            if (!sauber) merke(l.fremdeBytes, k);
        }
        l.eintraege << std::move(e);
    }
    l.restDaten = !l.zuViele && !r.nurNochLeer();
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
