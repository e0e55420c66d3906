#include "fensterbau/Vorsicht.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSaveFile>
#include <array>

#include "content/Tabellen.h"
#include "content/Werte.h"
#include "plattform/Meldung.h"

namespace {

constexpr int hoechsteNummer = 60;  // Pflanzen 1..60, Nahrungsmittel 1..44
constexpr int maxDateiGroesse = 4096;
constexpr const char* markiertKennung = "vorsichtMarkiert";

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

int listenNr(Liste liste) {
    return liste == Liste::Nahrung ? 1 : 0;
}
bool gueltig(Liste liste, int nummer) {
    return (liste == Liste::Pflanze || liste == Liste::Nahrung) && nummer >= 1 &&
           nummer <= hoechsteNummer;
}

// Einmal je Lauf aus den erzeugten Daten: je Eintrag die Lagen als Bitmaske und seine Zeilen.
struct Verzeichnis {
    std::array<std::array<quint16, hoechsteNummer + 1>, 2> masken{};
    std::array<std::array<QList<int>, hoechsteNummer + 1>, 2> zeilen;
    Verzeichnis() {
        const auto eintraege = VorsichtEintraege();
        for (int i = 0; i < int(eintraege.size()); ++i) {
            const VorsichtEintrag& e = eintraege[i];
            if (!gueltig(e.liste, e.nummer)) continue;
            masken[listenNr(e.liste)][e.nummer] |= quint16(1u << int(e.lage));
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

Vorsicht* einzige = nullptr;
bool geladen = false;

// Name -> Nummer, für Listen, die nur Namen tragen.
int nummerVon(Liste liste, const QString& name) {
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

void zeileSetzen(QListWidgetItem* z, const QString& tipp) {
    if (tipp.isEmpty()) {
        if (!z->icon().isNull()) z->setIcon(QIcon());
        if (z->data(Qt::ToolTipRole).isValid()) z->setData(Qt::ToolTipRole, QVariant());
    } else {
        z->setIcon(Vorsicht::warnzeichen());
        z->setToolTip(tipp);
    }
}

// Ein gelbes Dreieck mit Ausrufezeichen, gezeichnet statt aus dem Stil: es sieht überall gleich
// aus.
QPixmap dreieck(int seite) {
    QPixmap p(seite, seite);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    const qreal s = seite;
    QPainterPath pfad;
    pfad.moveTo(s / 2, s * 0.06);
    pfad.lineTo(s * 0.97, s * 0.92);
    pfad.lineTo(s * 0.03, s * 0.92);
    pfad.closeSubpath();
    m.setPen(QPen(QColor(0x40, 0x30, 0x00), s / 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m.setBrush(QColor(0xFF, 0xCC, 0x00));
    m.drawPath(pfad);
    m.setPen(QPen(Qt::black, s / 8, Qt::SolidLine, Qt::RoundCap));
    m.drawLine(QPointF(s / 2, s * 0.36), QPointF(s / 2, s * 0.62));
    m.drawPoint(QPointF(s / 2, s * 0.78));
    return p;
}

}  // namespace

Vorsicht& Vorsicht::instanz() {
    if (!einzige) einzige = new Vorsicht;
    if (!geladen) einzige->laden();
    return *einzige;
}

void Vorsicht::zuruecksetzen() {
    geladen = false;
    if (!einzige) return;
    einzige->maske_ = 0;
    einzige->hinweis_.clear();
    einzige->fehler_.clear();
    einzige->tippsBerechnen();
}

QString Vorsicht::datei() {
    // Ohne Programmordner (nur in Tests) gibt es keine Datei.
    return AppPfad.isEmpty() ? QString() : AppPfad + QStringLiteral("Vorsicht.txt");
}

const char* Vorsicht::kopfzeile() {
    return "Velmor Vorsicht 1";
}

QString Vorsicht::aufschrift(Lage lage) {
    return QString::fromUtf8(aufschriften[int(lage)]);
}

void Vorsicht::laden() {
    geladen = true;
    maske_ = 0;
    hinweis_.clear();
    const QString pfad = datei();
    // Keine Datei: noch nie etwas gewählt.
    if (pfad.isEmpty() || !QFileInfo::exists(pfad)) {
        tippsBerechnen();
        return;
    }
    QFile f(pfad);
    bool heil = QFileInfo(pfad).isFile() && f.open(QIODevice::ReadOnly);
    quint16 m = 0;
    if (heil) {
        const QByteArray inhalt = f.read(maxDateiGroesse + 1);
        QList<QByteArray> zeilen = inhalt.split('\n');
        heil = inhalt.size() <= maxDateiGroesse && !zeilen.isEmpty() &&
               zeilen.takeFirst().trimmed() == kopfzeile();
        for (const QByteArray& roh : zeilen) {
            const QByteArray z = roh.trimmed();
            if (z.isEmpty() || !heil) continue;
            int gefunden = -1;
            for (int i = 0; i < LagenAnzahl; ++i)
                if (z == LagenKennung[i]) gefunden = i;
            if (gefunden < 0)
                heil = false;
            else
                m |= quint16(1u << gefunden);
        }
    }
    if (heil) {
        maske_ = m;
    } else {
        hinweis_ = QStringLiteral(
                       "Die gespeicherte persönliche Vorsicht („%1“) ist beschädigt oder nicht "
                       "lesbar. Darum ist jetzt nichts angekreuzt. Bitte kreuzen Sie unter "
                       "„Zusatz“, „Persönliche Vorsicht“ wieder an, was für Sie gilt.")
                       .arg(QDir::toNativeSeparators(pfad));
    }
    tippsBerechnen();
}

bool Vorsicht::speichern() {
    fehler_.clear();
    const QString pfad = datei();
    if (pfad.isEmpty()) return true;
    QByteArray text = QByteArray(kopfzeile()) + "\r\n";
    for (int i = 0; i < LagenAnzahl; ++i)
        if (maske_ & (1u << i)) text += QByteArray(LagenKennung[i]) + "\r\n";
    // Atomar: bricht das Schreiben ab, bleibt die alte Datei ganz.
    QSaveFile f(pfad);
    if (f.open(QIODevice::WriteOnly) && f.write(text) == text.size() && f.commit()) return true;
    fehler_ = QStringLiteral(
                  "Die persönliche Vorsicht ließ sich nicht in „%1“ speichern (%2). "
                  "Sie gilt bis zum Programmende.")
                  .arg(QDir::toNativeSeparators(pfad), f.errorString());
    return false;
}

QString Vorsicht::hinweisNehmen() {
    QString h;
    h.swap(hinweis_);
    return h;
}

void Vorsicht::setze(Lage lage, bool an) {
    if (this->an(lage) == an) return;
    maske_ = an ? quint16(maske_ | bit(lage)) : quint16(maske_ & ~bit(lage));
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
    return gueltig(liste, nummer) ? tipps[listenNr(liste)][nummer] : QString();
}

void Vorsicht::tippsBerechnen() {
    for (Liste l : {Liste::Pflanze, Liste::Nahrung})
        for (int n = 1; n <= hoechsteNummer; ++n)
            tipps[listenNr(l)][n] = gruende(l, n).join(QLatin1Char('\n'));
}

void Vorsicht::markiere(QComboBox* feld, Liste liste) const {
    // Ohne Wahl bleibt ein nie markiertes Feld unberührt.
    if (!maske_ && !feld->property(markiertKennung).toBool()) return;
    for (int i = 0; i < feld->count(); ++i) {
        const QString t = i < hoechsteNummer ? tipps[listenNr(liste)][i + 1] : QString();
        const bool warnen = !t.isEmpty();
        feld->setItemIcon(i, warnen ? warnzeichen() : QIcon());
        feld->setItemData(i, warnen ? QVariant(t) : QVariant(), Qt::ToolTipRole);
    }
    feld->setProperty(markiertKennung, maske_ != 0);
}

void Vorsicht::markiere(QListWidget* namen, Liste liste) const {
    if (!maske_ && !namen->property(markiertKennung).toBool()) return;
    for (int i = 0; i < namen->count(); ++i) {
        QListWidgetItem* z = namen->item(i);
        markiere(z, liste, nummerVon(liste, z->text()));
    }
    namen->setProperty(markiertKennung, maske_ != 0);
}

void Vorsicht::markiere(QListWidgetItem* zeile, Liste liste, int nummer) const {
    zeileSetzen(zeile, tipp(liste, nummer));
}

void Vorsicht::begleite(QComboBox* feld, Liste liste) {
    Vorsicht& v = instanz();
    v.markiere(feld, liste);
    connect(&v, &Vorsicht::geaendert, feld, [feld, liste] { instanz().markiere(feld, liste); });
}

void Vorsicht::begleite(QListWidget* namen, Liste liste) {
    Vorsicht& v = instanz();
    v.markiere(namen, liste);
    connect(&v, &Vorsicht::geaendert, namen, [namen, liste] { instanz().markiere(namen, liste); });
    // Neu eingefügte Zeilen haben noch kein Zeichen; ohne Wahl brauchen sie keins.
    connect(namen->model(), &QAbstractItemModel::rowsInserted, namen,
            [namen, liste](const QModelIndex&, int erste, int letzte) {
                const Vorsicht& w = instanz();
                if (!w.irgendeine()) return;
                for (int i = erste; i <= letzte; ++i) {
                    QListWidgetItem* z = namen->item(i);
                    w.markiere(z, liste, nummerVon(liste, z->text()));
                }
                namen->setProperty(markiertKennung, true);
            });
}

const QIcon& Vorsicht::warnzeichen() {
    static const QIcon zeichen = [] {
        QIcon i;
        for (int seite : {16, 24, 32}) i.addPixmap(dreieck(seite));
        return i;
    }();
    return zeichen;
}

// ---------------------------------------------------------------------------------------------

Warnknopf::Warnknopf(QWidget* eltern, const QRect& ort, Liste liste)
    : QPushButton(eltern), liste_(liste) {
    setObjectName(QStringLiteral("Warnung"));
    setGeometry(ort);
    setIcon(Vorsicht::warnzeichen());
    setIconSize(QSize(16, 16));
    // Kräftig gelb mit rotem Rand: es soll auffallen, ohne ein Bedienelement zu verdecken.
    setStyleSheet(
        QStringLiteral("QPushButton { background-color: #FFF080; color: #800000;"
                       " border: 2px solid #C00000; font-weight: bold;"
                       " text-align: left; padding: 0px 4px; }"
                       "QPushButton:focus { border-color: palette(highlight); }"));
    setVisible(false);
    connect(&Vorsicht::instanz(), &Vorsicht::geaendert, this, [this] { auffrischen(); });
    connect(this, &QPushButton::clicked, this, [this] { melden(); });
}

void Warnknopf::zeige(int nummer) {
    nummer_ = nummer;
    auffrischen();
}

void Warnknopf::auffrischen() {
    gruende_ = Vorsicht::instanz().gruende(liste_, nummer_);
    setToolTip(gruende_.join(QLatin1Char('\n')));
    beschriften();
    setVisible(!gruende_.isEmpty());
}

void Warnknopf::resizeEvent(QResizeEvent* e) {
    QPushButton::resizeEvent(e);
    beschriften();
}

// Die Gründe ohne den Namen vorn, so weit sie passen; ganz stehen sie im Hinweis.
void Warnknopf::beschriften() {
    QStringList kurz;
    for (const QString& g : gruende_) {
        const int doppelpunkt = g.indexOf(QStringLiteral(": "));
        QString satz = doppelpunkt >= 0 ? g.mid(doppelpunkt + 2) : g;
        // Ohne den Namen beginnt der Satz klein; hinter dem Punkt des vorigen groß schreiben.
        if (!satz.isEmpty()) satz[0] = satz.at(0).toUpper();
        kurz += satz;
    }
    // Mehrere Gründe: ihre Zahl vorn, damit keiner hinter den Auslassungspunkten verloren geht.
    const QString vorn = kurz.size() > 1 ? QStringLiteral("Vorsicht (%1): ").arg(kurz.size())
                                         : QStringLiteral("Vorsicht: ");
    const QString text = vorn + kurz.join(QLatin1Char(' '));
    const int platz = width() - iconSize().width() - 20;
    setText(fontMetrics()
                .elidedText(text, Qt::ElideRight, qMax(platz, 0))
                .replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void Warnknopf::melden() {
    if (gruende_.isEmpty()) return;
    // Der Abschnitt mit den Sicherheitshinweisen heißt auf Pflanzen- und Nahrungsblättern anders.
    const QString abschnitt = liste_ == Liste::Nahrung ? QStringLiteral("„Zu beachten“")
                                                       : QStringLiteral("„Nebenwirkungen“");
    Meldung::zeige(window(), Meldung::Art::Hinweis,
                   QStringLiteral("Persönliche Vorsicht:\n\n") + gruende_.join(QLatin1Char('\n')) +
                       QStringLiteral("\n\nOb es für Sie taugt, entscheiden der Abschnitt %1 "
                                      "auf dem Blatt und Ihr Arzt oder Apotheker.")
                           .arg(abschnitt),
                   QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::Warning);
}
