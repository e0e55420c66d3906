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
    mindestens(i + 1);
    return alsZahl(*this, werte[i]);
}

QColor Befehl::farbe(int i) const {
    mindestens(i + 1);
    return alsFarbe(*this, werte[i]);
}

QString Befehl::text(int i) const {
    mindestens(i + 1);
    return werte[i];
}

double Befehl::zahl(const QString& schluessel, double vorgabe) const {
    const auto it = optionen.find(schluessel);
    return it == optionen.end() ? vorgabe : alsZahl(*this, *it);
}

QColor Befehl::farbe(const QString& schluessel, const QColor& vorgabe) const {
    const auto it = optionen.find(schluessel);
    return it == optionen.end() ? vorgabe : alsFarbe(*this, *it);
}

bool Befehl::hat(const QString& wort) const {
    return werte.contains(wort);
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
    QStringList teile;
    while (it.hasNext()) {
        const auto m = it.next();
        teile << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
    }
    if (teile.isEmpty()) return b;
    b.name = teile.takeFirst();
    for (const QString& t : teile) {
        const qsizetype gleich = t.indexOf(u'=');
        if (gleich > 0 && !t.startsWith(u'"'))
            b.optionen.insert(t.left(gleich), t.mid(gleich + 1));
        else
            b.werte << t;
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
            d.name = b.werte.join(u' ');
        } else if (b.name == u"ziel") {
            const QString art = b.text(0);
            if (art == u"ressource")
                d.ziel = Ziel::Ressource;
            else if (art == u"programm")
                d.ziel = Ziel::Programm;
            else
                b.fehler(QStringLiteral("Ziel „%1“ unbekannt (ressource oder programm)").arg(art));
            d.pfad = b.text(1);
        } else if (b.name == u"groesse") {
            d.breite = static_cast<int>(b.zahl(0));
            d.hoehe = static_cast<int>(b.zahl(1));
            if (d.breite < 1 || d.hoehe < 1 || d.breite > 4000 || d.hoehe > 4000)
                b.fehler(QStringLiteral("unmögliche Größe"));
        } else if (b.name == u"qualitaet") {
            d.qualitaet = static_cast<int>(b.zahl(0));
        } else {
            d.befehle.push_back(std::move(b));
        }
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
        s.name = b.werte.mid(1).join(u' ');
        if (s.name.isEmpty()) b.fehler(QStringLiteral("Name des Symbols fehlt"));
        liste.push_back(s);
    }
    return liste;
}

}  // namespace Bildwerk
