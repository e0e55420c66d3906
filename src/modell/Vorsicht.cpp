/*
 * Keeps the reader's ticked conditions as a bitmask in one lazily created instance, stores them in
 * a text file and turns them into warning reasons for plant and food entries. instanz reads the
 * file through laden, which parses it with auswerten and records it as the shared base via stand.
 * setze changes the mask, recomputes the cached tips, saves and then emits geaendert. speichern
 * rereads the file under its lock and merges foreign changes with the local ones before writing.
 * The reasons come from the VorsichtEintraege table, indexed once per run; tippsBerechnen must
 * follow every change of the mask, because tipp only reads its cache.
 */
#include "modell/Vorsicht.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <array>

#include "content/Tabellen.h"
#include "content/Werte.h"
#include "plattform/Nutzerdatei.h"

namespace {

constexpr int hoechsteNummer = 60;  // Pflanzen 1..60, Nahrungsmittel 1..44
constexpr int maxDateiGroesse = 4096;

// Indexed by int(Lage), so this order has to follow the Lage values.
const std::array<const char*, LagenAnzahl> aufschriften{
    "Schwangerschaft",
    "Stillzeit",
    "Kind unter zwölf Jahren",
    "Kleinkind unter zwei Jahren",
    "Blutgerinnungshemmer",
    "hormonelle Verhütung („Pille“)",
    "regelmäßige andere Arzneimittel",
    "Allergie gegen Korbblütler",
    "Allergie gegen Sellerie, Birkenpollen oder Nüsse",
    "Leber- oder Gallenerkrankung",
    "Nierenerkrankung",
    "Magen- oder Darmgeschwür",
};

// Row of the two-row arrays below. Callers check gueltig first, so only plants and food ever reach
// this.
int listenNr(Liste liste) {
    return liste == Liste::Nahrung ? 1 : 0;
}
bool gueltig(Liste liste, int nummer) {
    return (liste == Liste::Pflanze || liste == Liste::Nahrung) && nummer >= 1 &&
           nummer <= hoechsteNummer;
}

// Einmal je Lauf aus den erzeugten Daten: je Eintrag die Lagen als Bitmaske und seine Zeilen.
struct Verzeichnis {
    // Index 0 of each row stays unused, because gueltig only admits numbers from 1 upward.
    std::array<std::array<quint16, hoechsteNummer + 1>, 2> masken{};
    std::array<std::array<QList<int>, hoechsteNummer + 1>, 2> zeilen;
    Verzeichnis() {
        const auto eintraege = VorsichtEintraege();
        for (int i = 0; i < int(eintraege.size()); ++i) {
            const VorsichtEintrag& e = eintraege[i];
            if (!gueltig(e.liste, e.nummer)) continue;
            // An entry for food 7 with lage 4, for example, sets bit 16 in masken[1][7]. This lets
            // gruende skip entries without any ticked condition.
            masken[listenNr(e.liste)][e.nummer] |= quint16(1u << int(e.lage));
            // Only the row index is kept; gruende looks the entry up again in VorsichtEintraege.
            zeilen[listenNr(e.liste)][e.nummer] += i;
        }
    }
};
const Verzeichnis& verzeichnis() {
    static const Verzeichnis v;
    return v;
}

// Hinweistexte zur aktuellen Wahl, neu berechnet bei jeder Änderung: Markieren liest nur.
std::array<std::array<QString, hoechsteNummer + 1>, 2> tipps;

// The instance is created once and never deleted. geladen alone decides whether the next instanz
// call reads the file again.
Vorsicht* einzige = nullptr;
bool geladen = false;

// Name -> Nummer, für Listen, die nur Namen tragen.
int nummerAusName(Liste liste, const QString& name) {
    // Each cache is filled on its first lookup. Names are trimmed on both sides, and a repeated
    // name keeps the number inserted last.
    static QHash<QString, int> pflanzen, nahrung;
    QHash<QString, int>& h = liste == Liste::Nahrung ? nahrung : pflanzen;
    if (h.isEmpty()) {
        if (liste == Liste::Nahrung)
            for (int k = 1; k <= NahrungsNamen.Groesse; ++k)
                h.insert(NahrungsNamen(k).trimmed(), k);
        else
            for (int k = 1; k <= PflanzenNamen.Groesse; ++k)
                h.insert(PflanzenNamen(k).trimmed(), k);
    }
    return h.value(name.trimmed(), 0);
}

}  // namespace

Vorsicht& Vorsicht::instanz() {
    if (!einzige) einzige = new Vorsicht;
    if (!geladen) einzige->laden();
    return *einzige;
}

// The instance itself is kept, so its signal connections stay. With the mask at zero, the
// recomputed tips all become empty.
void Vorsicht::zuruecksetzen() {
    geladen = false;
    if (!einzige) return;
    einzige->maske_ = einzige->basis_ = 0;
    einzige->summe_.clear();
    einzige->bekannt_ = einzige->zuBewahren_ = false;
    einzige->hinweis_.clear();
    einzige->fehler_.clear();
    einzige->tippsBerechnen();
}

QString Vorsicht::datei() {
    // Ohne Programmordner (nur in Tests) gibt es keine Datei.
    return AppPfad.isEmpty() ? QString() : AppPfad + QStringLiteral("Vorsicht.txt");
}

// Compared with the trimmed first line in auswerten, so changing this text would make every
// existing file count as damaged.
const char* Vorsicht::kopfzeile() {
    return "Velmor Vorsicht 1";
}

QString Vorsicht::aufschrift(Lage lage) {
    return QString::fromUtf8(aufschriften[int(lage)]);
}

namespace {

QString inZeichen(const QString& s) {
    return u'„' + QDir::toNativeSeparators(s) + u'“';
}

// Was eine gelesene Datei sagt. Gelesen wird nachsichtig: eine UTF-8-Markierung (so speichert
// der Windows-Editor), CR LF, Leerraum und unbekannte Zeilen kosten keine bekannte Lage.
struct Auswertung {
    quint16 maske = 0;
    bool kopfFehlt = false;
    QStringList unbekannt;  // die fremden Zeilen, gekürzt
    bool heil() const { return !kopfFehlt && unbekannt.isEmpty(); }
};

// The bytes are taken by value, so removing the marker leaves the caller's copy alone. Lines are
// split on LF and trimmed, which also drops a CR. If the first non-empty line is not the header,
// kopfFehlt is set and that same line is still checked as a condition id.
Auswertung auswerten(QByteArray daten) {
    Auswertung a;
    if (daten.startsWith("\xEF\xBB\xBF")) daten.remove(0, 3);
    bool erste = true;
    for (const QByteArray& roh : daten.split('\n')) {
        const QByteArray z = roh.trimmed();
        if (z.isEmpty()) continue;
        if (erste) {
            erste = false;
            if (z == Vorsicht::kopfzeile()) continue;
            a.kopfFehlt = true;
        }
        int gefunden = -1;
        for (int i = 0; i < LagenAnzahl; ++i)
            if (z == LagenKennung[i]) gefunden = i;
        if (gefunden >= 0) {
            a.maske |= quint16(1u << gefunden);
            continue;
        }
        // Unknown lines are kept only for the message, cut to 40 characters with an ellipsis.
        QString zeile = QString::fromUtf8(z).left(40);
        if (z.size() > 40) zeile += u'…';
        a.unbekannt += zeile;
    }
    // A file with no non-empty line at all also counts as missing its header, so it is treated as
    // damaged.
    if (erste) a.kopfFehlt = true;  // leer
    return a;
}

// Die Mängel einer beschädigten Datei als Satzteil.
QString maengel(const Auswertung& a, bool zuGross) {
    QStringList m;
    if (a.kopfFehlt)
        m +=
            QStringLiteral("Die erste Zeile „%1“ fehlt.").arg(QLatin1String(Vorsicht::kopfzeile()));
    if (!a.unbekannt.isEmpty()) {
        QStringList n;
        for (const QString& z : a.unbekannt.mid(0, 5)) n += u'„' + z + u'“';
        QString satz = (a.unbekannt.size() == 1 ? QStringLiteral("Diese Zeile ist unbekannt: ")
                                                : QStringLiteral("Diese Zeilen sind unbekannt: ")) +
                       n.join(QStringLiteral(", "));
        if (a.unbekannt.size() > 5)
            satz += QStringLiteral(" und %1 weitere").arg(a.unbekannt.size() - 5);
        m += satz + u'.';
    }
    if (zuGross)
        m += QStringLiteral("Sie ist größer als %1 KB; gelesen wurde nur ihr Anfang.")
                 .arg(maxDateiGroesse / 1024);
    return m.join(u' ');
}

}  // namespace

// Setting basis_ equal to maske_ marks that nothing has changed locally since the file state that
// summe_ identifies.
void Vorsicht::stand(quint16 maske, const QByteArray& pruefsumme) {
    maske_ = basis_ = maske;
    summe_ = pruefsumme;
    bekannt_ = true;
}

void Vorsicht::laden() {
    geladen = true;
    // The whole state is reset first, so a reload forgets earlier choices, hints and errors.
    maske_ = basis_ = 0;
    summe_.clear();
    bekannt_ = zuBewahren_ = false;
    hinweis_.clear();
    fehler_.clear();
    const QString pfad = datei();
    if (pfad.isEmpty()) {
        bekannt_ = true;
        tippsBerechnen();
        return;
    }
    {
        // Reste eines abgebrochenen Speicherns räumt nur fort, wer gerade allein schreibt.
        Nutzerdatei::Sperre sperre(pfad);
        // The lock lives only in this block, so it is released before reading. Leftovers are
        // removed only if the lock was obtained.
        if (sperre.holen()) Nutzerdatei::resteEntfernen(pfad);
    }
    const Nutzerdatei::Inhalt i = Nutzerdatei::lesen(pfad, maxDateiGroesse);
    using Art = Nutzerdatei::Inhalt::Art;
    if (i.art == Art::Fehlt) {
        // Keine Datei: noch nie etwas gewählt.
        bekannt_ = true;
    } else if (i.ordner) {
        // Hier geht keine Wahl verloren; nur speichern lässt sich nicht. Das sagt das Fenster.
        fehler_ = QStringLiteral(
                      "Die persönliche Vorsicht lässt sich nicht speichern: An der Stelle von %1 "
                      "steht ein Ordner. Ihre Wahl gilt bis zum Programmende.")
                      .arg(inZeichen(pfad));
    } else if (i.art == Art::Unlesbar) {
        // Forces a copy of the unreadable file before the next save overwrites it.
        zuBewahren_ = true;
        hinweis_ = QStringLiteral(
                       "Die gespeicherte persönliche Vorsicht (%1) lässt sich nicht lesen "
                       "(%2). Darum ist jetzt nichts angekreuzt. Bitte kreuzen Sie unter "
                       "„Zusatz“, „Persönliche Vorsicht“ wieder an, was für Sie gilt.")
                       .arg(inZeichen(pfad), i.grund);
    } else {
        const Auswertung a = auswerten(i.daten);
        const bool zuGross = i.art == Art::ZuGross;
        // Whatever could be read counts, even from a damaged or cut-off file.
        stand(a.maske, Nutzerdatei::stand(pfad).pruefsumme);
        if (!a.heil() || zuGross) {
            // Erst bewahren, dann die gelesene Wahl sauber schreiben: so kommt der Hinweis
            // nicht bei jedem Start wieder.
            zuBewahren_ = true;
            bool schonDa = false;
            const QString kopie =
                Nutzerdatei::kopieFinden(pfad, QStringLiteral("defekt"), summe_, schonDa);
            // With zuBewahren_ set, speichern first tries to keep the damaged file, then writes
            // the mask just read. The hint names the copy only when this save succeeded.
            const bool gespeichert = speichern();
            const QStringList jetzt = angekreuzt();
            hinweis_ =
                QStringLiteral("Die gespeicherte persönliche Vorsicht (%1) war beschädigt. %2 ")
                    .arg(inZeichen(pfad), maengel(a, zuGross)) +
                (jetzt.isEmpty() ? QStringLiteral("Darum ist jetzt nichts angekreuzt.")
                                 : QStringLiteral("Angekreuzt ist jetzt: %1.")
                                       .arg(jetzt.join(QStringLiteral(", ")))) +
                (gespeichert ? QStringLiteral(" Die Datei wurde unverändert als %1 aufbewahrt.")
                                   .arg(inZeichen(QFileInfo(kopie).fileName()))
                             : QString()) +
                QStringLiteral(
                    " Bitte prüfen Sie unter „Zusatz“, „Persönliche Vorsicht“, ob "
                    "angekreuzt ist, was für Sie gilt.");
        }
    }
    tippsBerechnen();
}

bool Vorsicht::speichern() {
    fehler_.clear();
    const QString pfad = datei();
    if (pfad.isEmpty()) return true;
    Nutzerdatei::Sperre sperre(pfad);
    // Ein anderes Velmor schreibt nur einen Augenblick; lässt sich die Sperre gar nicht anlegen
    // (schreibgeschützter Ordner), sagt das Schreiben selbst, warum es nicht geht.
    if (!sperre.holen(1000) && sperre.fremd()) {
        fehler_ = QStringLiteral(
                      "Die persönliche Vorsicht ließ sich nicht in %1 speichern: Ein anderes "
                      "Velmor schreibt sie gerade. Ihre Wahl gilt bis zum Programmende.")
                      .arg(inZeichen(pfad));
        return false;
    }
    // Hat ein anderes Velmor die Datei seit dem letzten Lesen geändert, kommen seine Kreuze zu
    // den hier geänderten hinzu.
    const Nutzerdatei::Inhalt i = Nutzerdatei::lesen(pfad, maxDateiGroesse);
    using Art = Nutzerdatei::Inhalt::Art;
    QByteArray jetzt;
    if (i.art == Art::Gelesen) jetzt = Nutzerdatei::summe(i.daten);
    // A merge runs only for a readable file that was never read here, or whose checksum differs
    // from summe_. A missing file is simply replaced by the local mask.
    if (i.art == Art::Gelesen && (!bekannt_ || jetzt != summe_)) {
        const Auswertung a = auswerten(i.daten);
        if (a.heil()) {
            // Example: base 0011 and mask 0110 give dazu 0100 and weg 0001. If the file now says
            // 1001, the result is (1001 | 0100) & ~0001 = 1100.
            const quint16 dazu = maske_ & ~basis_, weg = basis_ & ~maske_;
            maske_ = quint16((a.maske | dazu) & ~weg);
            tippsBerechnen();
        } else {
            // A damaged foreign version is not merged; instead it is kept as a copy before being
            // overwritten.
            zuBewahren_ = true;
        }
    } else if (i.art == Art::ZuGross || (i.art == Art::Unlesbar && !i.ordner)) {
        zuBewahren_ = true;
    }
    // Only an existing file is preserved, and schonDa means a copy with this checksum already
    // exists. If making the copy fails, nothing is written, so the old content is not lost.
    if (zuBewahren_ && i.art != Art::Fehlt) {
        bool schonDa = false;
        const QString kopie = Nutzerdatei::kopieFinden(
            pfad, QStringLiteral("defekt"), Nutzerdatei::stand(pfad).pruefsumme, schonDa);
        QString grund;
        if (!schonDa && !Nutzerdatei::bewahren(pfad, kopie, grund)) {
            fehler_ = QStringLiteral(
                          "Die persönliche Vorsicht wurde nicht gespeichert: Die bisherige "
                          "Datei %1 ließ sich nicht als %2 aufbewahren, und ohne diese Kopie "
                          "ginge sie verloren (%3). Ihre Wahl gilt bis zum Programmende.")
                          .arg(inZeichen(pfad), inZeichen(kopie), grund);
            return false;
        }
    }
    zuBewahren_ = false;
    // The header comes first, then one id per ticked bit in bit order, each ended by CR LF, which
    // auswerten reads back.
    QByteArray text = QByteArray(kopfzeile()) + "\r\n";
    for (int i = 0; i < LagenAnzahl; ++i)
        if (maske_ & (1u << i)) text += QByteArray(LagenKennung[i]) + "\r\n";
    QString grund;
    if (!Nutzerdatei::schreiben(pfad, text, grund)) {
        fehler_ = QStringLiteral(
                      "Die persönliche Vorsicht ließ sich nicht in %1 speichern: %2 Sie gilt "
                      "bis zum Programmende.")
                      .arg(inZeichen(pfad), grund);
        return false;
    }
    // The written mask becomes the new base. The checksum of the written text lets the next save
    // detect foreign changes.
    stand(maske_, Nutzerdatei::summe(text));
    return true;
}

QString Vorsicht::hinweisNehmen() {
    QString h;
    // The swap leaves hinweis_ empty, so a second call returns an empty string.
    h.swap(hinweis_);
    return h;
}

void Vorsicht::setze(Lage lage, bool an) {
    if (this->an(lage) == an) return;
    maske_ = an ? quint16(maske_ | bit(lage)) : quint16(maske_ & ~bit(lage));
    // Tips are recomputed before saving and emitting, so windows reading them on geaendert see the
    // new choice. speichern may still merge foreign ticks into maske_. A failed save only sets
    // fehler_; the signal is sent anyway.
    tippsBerechnen();
    speichern();
    emit geaendert();
}

QStringList Vorsicht::angekreuzt() const {
    QStringList l;
    for (int i = 0; i < LagenAnzahl; ++i)
        if (maske_ & (1u << i)) l += aufschrift(Lage(i));
    return l;
}

QStringList Vorsicht::gruende(Liste liste, int nummer) const {
    QStringList g;
    // There are three early exits: nothing is ticked, the number or list is not valid, or none of
    // the entry's conditions are among the ticked ones.
    if (!maske_ || !gueltig(liste, nummer)) return g;
    const Verzeichnis& v = verzeichnis();
    if (!(v.masken[listenNr(liste)][nummer] & maske_)) return g;
    const auto eintraege = VorsichtEintraege();
    for (int i : v.zeilen[listenNr(liste)][nummer]) {
        const VorsichtEintrag& e = eintraege[i];
        // Kind12 und Kleinkind2 sagen oft dasselbe: jeder Satz nur einmal.
        const QString satz = e.grund.toString();
        if ((maske_ & bit(e.lage)) && !g.contains(satz)) g += satz;
    }
    return g;
}

QString Vorsicht::tipp(Liste liste, int nummer) const {
    // This only reads the cache, which is current as long as tippsBerechnen followed the last
    // change of the mask.
    return gueltig(liste, nummer) ? tipps[listenNr(liste)][nummer] : QString();
}

void Vorsicht::tippsBerechnen() {
    // Fills all 60 numbers of both lists, joining each entry's reasons with newlines.
    for (Liste l : {Liste::Pflanze, Liste::Nahrung})
        for (int n = 1; n <= hoechsteNummer; ++n)
            tipps[listenNr(l)][n] = gruende(l, n).join(QLatin1Char('\n'));
}

int Vorsicht::nummerVon(Liste liste, const QString& name) {
    return nummerAusName(liste, name);
}
