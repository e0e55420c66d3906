#include "Beschreibung.h"

#include <QFile>
#include <QRegularExpression>

namespace Bildwerk {

void Befehl::fehler(const QString& text) const {
    throw Fehler(QStringLiteral("%1:%2: %3").arg(datei).arg(zeile).arg(text).toStdString());
}

void Befehl::mindestens(int n) const {
    if (anzahl() < n)
        fehler(QStringLiteral("„%1“ braucht %2 Werte, hat %3").arg(name).arg(n).arg(anzahl()));
}

const QString& Befehl::wert(int i) const {
    mindestens(i + 1);
    gelesen_.insert(i);
    return werte[i];
}

const QString* Befehl::zusatz(const QString& schluessel) const {
    const auto it = optionen.find(schluessel);
    if (it == optionen.end()) return nullptr;
    gelesenZusatz_.insert(schluessel);
    return &*it;
}

static double alsZahl(const Befehl& b, const QString& s) {
    bool ok = false;
    const double z = s.toDouble(&ok);
    if (!ok) b.fehler(QStringLiteral("„%1“ ist keine Zahl").arg(s));
    return z;
}

static QColor alsFarbe(const Befehl& b, const QString& s) {
    const QColor f = QColor::fromString(s);
    if (!s.startsWith(u'#') || !f.isValid())
        b.fehler(QStringLiteral("„%1“ ist keine Farbe (#RRGGBB)").arg(s));
    return f;
}

double Befehl::zahl(int i) const {
    return alsZahl(*this, wert(i));
}

QColor Befehl::farbe(int i) const {
    return alsFarbe(*this, wert(i));
}

QString Befehl::text(int i) const {
    return wert(i);
}

QString Befehl::rest(int i) const {
    for (int j = i; j < anzahl(); ++j) gelesen_.insert(j);
    return werte.mid(i).join(u' ');
}

QString Befehl::wort(int i, const QStringList& erlaubt) const {
    const QString& w = wert(i);
    if (!erlaubt.contains(w))
        fehler(QStringLiteral("„%1“ unbekannt für „%2“ (bekannt: %3)")
                   .arg(w, name, erlaubt.join(u", ")));
    return w;
}

double Befehl::zahl(const QString& schluessel, double vorgabe) const {
    const QString* z = zusatz(schluessel);
    return z ? alsZahl(*this, *z) : vorgabe;
}

QColor Befehl::farbe(const QString& schluessel, const QColor& vorgabe) const {
    const QString* z = zusatz(schluessel);
    return z ? alsFarbe(*this, *z) : vorgabe;
}

QString Befehl::wort(const QString& schluessel, const QString& vorgabe,
                     const QStringList& erlaubt) const {
    const QString* z = zusatz(schluessel);
    if (!z) return vorgabe;
    if (!erlaubt.contains(*z))
        fehler(QStringLiteral("„%1=%2“ unbekannt für „%3“ (bekannt: %4)")
                   .arg(schluessel, *z, name, erlaubt.join(u", ")));
    return *z;
}

bool Befehl::gibt(const QString& schluessel) const {
    return zusatz(schluessel) != nullptr;
}

bool Befehl::hat(const QString& wort) const {
    const qsizetype i = werte.indexOf(wort);
    if (i < 0) return false;
    gelesen_.insert(static_cast<int>(i));
    return true;
}

void Befehl::pruefeGelesen() const {
    QStringList fremd;
    for (int i = 0; i < anzahl(); ++i)
        if (!gelesen_.contains(i)) fremd << QStringLiteral("„%1“").arg(werte[i]);
    for (auto it = optionen.begin(); it != optionen.end(); ++it)
        if (!gelesenZusatz_.contains(it.key())) fremd << QStringLiteral("„%1=“").arg(it.key());
    if (!fremd.isEmpty())
        fehler(QStringLiteral("„%1“ versteht %2 nicht (unbekannt, überzählig oder hier ohne "
                              "Wirkung)")
                   .arg(name, fremd.join(u", ")));
}

Befehl zerlege(const QString& zeile, const QString& datei, int nummer) {
    Befehl b;
    b.datei = datei;
    b.zeile = nummer;
    // Kommentar ab "#" mit Leerzeichen davor oder am Zeilenanfang; Farben wie #ffcc00 bleiben.
    QString rest = zeile;
    static const QRegularExpression kommentar(QStringLiteral("(^|\\s)#(\\s|$).*$"));
    rest.remove(kommentar);
    // Werte in Anführungszeichen dürfen Leerzeichen enthalten.
    static const QRegularExpression wort(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    auto it = wort.globalMatch(rest);
    bool erstes = true;
    while (it.hasNext()) {
        const auto m = it.next();
        // Text in Anführungszeichen ist immer ein Wert, auch mit "=" darin.
        const bool zitiert = m.capturedStart(1) >= 0;
        const QString t = zitiert ? m.captured(1) : m.captured(2);
        const qsizetype gleich = zitiert ? -1 : t.indexOf(u'=');
        if (erstes)
            b.name = t;
        else if (gleich > 0)
            b.optionen.insert(t.left(gleich), t.mid(gleich + 1));
        else
            b.werte << t;
        erstes = false;
    }
    return b;
}

static QStringList zeilenVon(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Fehler(QStringLiteral("%1: lässt sich nicht lesen").arg(datei).toStdString());
    return QString::fromUtf8(f.readAll()).split(u'\n');
}

Beschreibung lies(const QString& datei) {
    Beschreibung d;
    d.datei = datei;
    const QStringList zeilen = zeilenVon(datei);
    for (int i = 0; i < zeilen.size(); ++i) {
        Befehl b = zerlege(zeilen[i], datei, i + 1);
        if (b.name.isEmpty()) continue;
        if (b.name == u"name") {
            d.name = b.rest(0);
        } else if (b.name == u"ziel") {
            const QString art =
                b.wort(0, {QStringLiteral("ressource"), QStringLiteral("programm")});
            d.ziel = art == u"ressource" ? Ziel::Ressource : Ziel::Programm;
            d.pfad = b.text(1);
        } else if (b.name == u"groesse") {
            d.breite = static_cast<int>(b.zahl(0));
            d.hoehe = static_cast<int>(b.zahl(1));
            if (d.breite < 1 || d.hoehe < 1 || d.breite > 4000 || d.hoehe > 4000)
                b.fehler(QStringLiteral("unmögliche Größe"));
        } else if (b.name == u"qualitaet") {
            d.qualitaet = static_cast<int>(b.zahl(0));
            if (d.qualitaet < 1 || d.qualitaet > 100)
                b.fehler(QStringLiteral("Qualität %1 außerhalb von 1 bis 100").arg(d.qualitaet));
        } else {
            d.befehle.push_back(std::move(b));
            continue;
        }
        b.pruefeGelesen();
    }
    const auto fehlt = [&](const char* was) {
        throw Fehler(QStringLiteral("%1: „%2“ fehlt").arg(datei, QLatin1String(was)).toStdString());
    };
    if (d.pfad.isEmpty()) fehlt("ziel");
    if (d.breite == 0) fehlt("groesse");
    if (d.name.isEmpty()) d.name = d.pfad;
    return d;
}

std::vector<Symbol> lieSymbole(const QString& datei) {
    std::vector<Symbol> liste;
    const QStringList zeilen = zeilenVon(datei);
    for (int i = 0; i < zeilen.size(); ++i) {
        const Befehl b = zerlege(zeilen[i], datei, i + 1);
        if (b.name.isEmpty()) continue;
        Symbol s;
        bool ok = false;
        s.nummer = b.name.toInt(&ok);
        if (!ok || s.nummer != static_cast<int>(liste.size()) + 1)
            b.fehler(QStringLiteral("erwartet Symbol Nummer %1").arg(liste.size() + 1));
        s.motiv = b.text(0);
        s.zeile = b.zeile;
        s.name = b.rest(1);
        if (s.name.isEmpty()) b.fehler(QStringLiteral("Name des Symbols fehlt"));
        b.pruefeGelesen();
        liste.push_back(s);
    }
    return liste;
}

}  // namespace Bildwerk
