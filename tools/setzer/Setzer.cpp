#include "Setzer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "content/Groessen.h"
#include "content/Lader.h"

Setzer::Setzer(const QString& inhaltDir, const Trenner* trenner)
    : inhaltDir_(QDir(inhaltDir).absolutePath()), trenner_(trenner) {
    basis_ = QFileInfo(inhaltDir_).absolutePath();
    using L = Satztabelle;
    anlegen(QStringLiteral("SeeleText"), Groesse::SeeleText, L::LeerString, 0,
            QStringLiteral("Bereichstexten"), 35);
    anlegen(QStringLiteral("SeeleIndex"), Groesse::SeeleIndex, L::LeerString, 0, {}, 1);
    anlegen(QStringLiteral("Sprichwoerter"), Groesse::Sprichwoerter, L::LeerString, 0,
            QStringLiteral("Sprichwortgruppen"), 35);
    anlegen(QStringLiteral("KrankheitsNamen"), Groesse::KrankheitsNamen, L::LeerString, 0, {}, 1);
    anlegen(QStringLiteral("KrankheitsPflanzen"), Groesse::KrankheitsPflanzen, L::LeerString, 0, {},
            1);
    anlegen(QStringLiteral("NahrungsNamen"), Groesse::NahrungsNamen, L::LeerString, 0, {}, 1);
    anlegen(QStringLiteral("BeschwerdenNamen"), Groesse::BeschwerdenNamen, L::LeerString, 0, {}, 1);
    anlegen(QStringLiteral("BeschwerdenNahrung"), Groesse::BeschwerdenNahrung, L::LeerString, 0, {},
            1);
    anlegen(QStringLiteral("PflanzenNamen"), Groesse::PflanzenNamen, L::LeerString, 0, {}, 1);
    anlegen(QStringLiteral("SprichwortBereich"), Groesse::SprichwortBereich, L::LeerString, 0, {},
            1);
    anlegen(QStringLiteral("WeitereNahrungText"), Groesse::WeitereNahrungText, L::LeerString, 0,
            QStringLiteral("Nahrungsmitteln"), 16);
    anlegen(QStringLiteral("WeitereNahrungNamen"), Groesse::WeitereNahrungNamen, L::LeerString, 0,
            {}, 1);
    anlegen(QStringLiteral("MonatsKalender"), Groesse::MonatsKalender, L::LeerString, 0, {}, 1);
    anlegen(QStringLiteral("PflanzenText"), Groesse::PflanzenText, L::LeerString, 0,
            QStringLiteral("Pflanzenblättern"), 60);
    anlegen(QStringLiteral("DrogenText"), Groesse::DrogenText, L::Leerzeichen, 62,
            QStringLiteral("Wirkstoffgruppen"), 10);
    anlegen(QStringLiteral("EinfrierText"), Groesse::EinfrierText, L::Leerzeichen, 62, {}, 1);
    anlegen(QStringLiteral("HinweisText"), Groesse::HinweisText, L::Leerzeichen, 62, {}, 1);
    anlegen(QStringLiteral("JahresKalender"), Groesse::JahresKalender, L::Leerzeichen, 62, {}, 1);
    anlegen(QStringLiteral("GewuerzText"), Groesse::GewuerzText, L::LeerString, 0,
            QStringLiteral("Teilen"), 9);
    anlegen(QStringLiteral("NahrungsText"), Groesse::NahrungsText, L::Leerzeichen, 50,
            QStringLiteral("Nahrungsblättern"), 44);
}

void Setzer::anlegen(const QString& name, int groesse, Satztabelle::Leer leer, int breite,
                     const QString& einheit, int einheiten) {
    Satztabelle tab;
    tab.name = name;
    tab.groesse = groesse;
    tab.leer = leer;
    tab.breite = breite;
    tab.einheit = einheit;
    tab.einheiten = einheiten;
    tab.zellen.resize(groesse);
    tab.gesetzt.fill(0, groesse);
    index_.insert(name, int(tabellen_.size()));
    tabellen_.append(tab);
}

QString Setzer::ort(const QString& pfad) const {
    const QString abs = QFileInfo(pfad).absoluteFilePath();
    return abs.startsWith(basis_ + u'/') ? QDir(basis_).relativeFilePath(abs) : pfad;
}

Quelle Setzer::lies(const QString& pfad, bool mitKopf) const {
    return liesQuelle(pfad, ort(pfad), mitKopf);
}

void Setzer::sicher(const std::function<void()>& f) {
    try {
        f();
    } catch (const SetzFehler& e) {
        fehler_.append(e.meldung);
    }
}

void Setzer::setze(const QString& tabelle, int i, const QString& text, const Quelle& q, int zeile) {
    const QString problem = zeichenFehler(text);
    if (!problem.isEmpty()) q.fehler(zeile, problem);
    Satztabelle& tab = t(tabelle);
    if (i < 1 || i > tab.groesse)
        q.fehler(zeile, QStringLiteral("Zelle %1 liegt außerhalb von %2 (1 bis %3)")
                            .arg(i)
                            .arg(tabelle)
                            .arg(tab.groesse));
    if (tab.gesetzt[i - 1] > 0)
        q.fehler(zeile, QStringLiteral("Zelle %1 von %2 ist schon gesetzt").arg(i).arg(tabelle));
    tab.zellen[i - 1] = text;
    tab.gesetzt[i - 1] = 1;
}

void Setzer::belege(const QString& tabelle, int erste, int n, const Quelle& q, int zeile) {
    const QString schluessel = tabelle + u'/' + QString::number(erste);
    if (belegt_.contains(schluessel))
        q.fehler(zeile, QStringLiteral("%1 ab Zelle %2 kommt schon aus %3")
                            .arg(tabelle)
                            .arg(erste)
                            .arg(belegt_.value(schluessel)));
    belegt_.insert(schluessel, q.ort);
    Q_UNUSED(n);
    ++t(tabelle).vorhanden;
}

QList<Satzzeile> Setzer::feldZeilen(const Quelle& q, const QString& name, int breite, int minZ,
                                    int maxZ) const {
    const Feld* f = q.feld(name);
    QList<Satzzeile> zeilen;
    if (f) {
        const Satzart frei{breite, false, false};
        for (const auto& w : f->werte) zeilen.append(setzeAbsatz(w.text, w.nr, frei, nullptr, q));
    }
    const int zeile = f ? f->zeile : 1;
    if (zeilen.size() < minZ)
        q.fehler(zeile, QStringLiteral("„%1:“ braucht mindestens %2 Zeile(n)").arg(name).arg(minZ));
    if (zeilen.size() > maxZ)
        q.fehler(zeile, QStringLiteral("„%1:“ ergibt %2 Zeilen, höchstens %3 haben Platz")
                            .arg(name)
                            .arg(zeilen.size())
                            .arg(maxZ));
    return zeilen;
}

void Setzer::pruefeGeruest(const Quelle& q, const QList<Satzzeile>& zeilen, int erste,
                           const QList<Stamm::Kopfzelle>& koepfe, const QList<int>& leer,
                           int gesamt) const {
    // Zuerst die Überschriften: steht eine an falscher Stelle, sagt das am meisten.
    qsizetype k = 0;
    for (qsizetype i = 0; i < zeilen.size() && k < koepfe.size(); ++i) {
        if (zeilen[i].text != koepfe[k].text) continue;
        const int zelle = erste + int(i);
        if (zelle != koepfe[k].zelle)
            q.fehler(zeilen[i].zeile,
                     QStringLiteral("Überschrift „%1“ steht in Zelle %2, gehört in Zelle %3")
                         .arg(koepfe[k].text)
                         .arg(zelle)
                         .arg(koepfe[k].zelle));
        ++k;
    }
    const int letzteZeile = zeilen.isEmpty() ? 1 : zeilen.last().zeile;
    if (k < koepfe.size())
        q.fehler(letzteZeile, QStringLiteral("Überschrift „%1“ fehlt").arg(koepfe[k].text));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const int zelle = erste + int(i);
        const bool sollLeer = leer.contains(zelle);
        if (sollLeer && !zeilen[i].text.trimmed().isEmpty())
            q.fehler(zeilen[i].zeile,
                     QStringLiteral("Zelle %1 muss eine Leerzeile sein").arg(zelle));
        if (!sollLeer && zeilen[i].text.trimmed().isEmpty())
            q.fehler(zeilen[i].zeile,
                     QStringLiteral("Leerzeile in Zelle %1; dort gehört Text hin").arg(zelle));
    }
    if (zeilen.size() != gesamt)
        q.fehler(letzteZeile, QStringLiteral("der Text ergibt %1 Zeilen, es müssen genau %2 sein")
                                  .arg(zeilen.size())
                                  .arg(gesamt));
}

bool Setzer::setzeListen() {
    const QString l = inhaltDir_ + QStringLiteral("/listen/");
    pflanzenNamen(l + QStringLiteral("pflanzen.txt"));
    nahrungsNamen(l + QStringLiteral("nahrungsmittel.txt"));
    krankheiten(l + QStringLiteral("krankheiten.txt"));
    beschwerden(l + QStringLiteral("beschwerden.txt"));
    weitereNahrung(l + QStringLiteral("weitere_nahrung.txt"));
    bereiche(inhaltDir_ + QStringLiteral("/seele/bereiche.txt"));
    return fehler_.isEmpty();
}

bool Setzer::setzeAlles() {
    if (!setzeListen()) return false;
    auto quellen = [&](const QString& ordner) {
        QStringList pfade;
        const QDir d(inhaltDir_ + u'/' + ordner);
        for (const auto& name : d.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
            pfade.append(d.filePath(name));
        return pfade;
    };
    for (const auto& p : quellen(QStringLiteral("pflanzen"))) pflanze(p);
    for (const auto& p : quellen(QStringLiteral("nahrung"))) nahrung(p);
    stufenPruefen();
    for (const auto& p : quellen(QStringLiteral("seele")))
        if (!p.endsWith(QStringLiteral("/bereiche.txt"))) seele(p);
    for (const auto& p : quellen(QStringLiteral("drogen"))) droge(p);
    for (const auto& p : quellen(QStringLiteral("gewuerze"))) {
        if (p.endsWith(QStringLiteral("/heilwirkung.txt")))
            heilwirkung(p);
        else
            gewuerz(p);
    }
    for (const auto& p : quellen(QStringLiteral("hinweise"))) {
        if (p.endsWith(QStringLiteral("/sammeln.txt")))
            hinweise(p);
        else if (p.endsWith(QStringLiteral("/einfrieren.txt")))
            einfrieren(p);
        else
            fehler_.append(ort(p) + QStringLiteral(":1: unbekannte Quelle; erwartet sammeln.txt "
                                                   "oder einfrieren.txt"));
    }
    for (const auto& p : quellen(QStringLiteral("kalender"))) {
        if (p.endsWith(QStringLiteral("/jahr.txt")))
            jahresKalender(p);
        else if (p.endsWith(QStringLiteral("/monat.txt")))
            monatsKalender(p);
        else
            fehler_.append(ort(p) + QStringLiteral(":1: unbekannte Quelle; erwartet jahr.txt "
                                                   "oder monat.txt"));
    }
    for (const char* name : {"vorsicht.txt", "suchwoerter.txt"}) {
        const QString p = inhaltDir_ + u'/' + QLatin1String(name);
        if (!QFileInfo::exists(p))
            warnungen_.append(
                QStringLiteral("Warnung: inhalt/%1 fehlt, Daten leer").arg(QLatin1String(name)));
        else if (name[0] == 'v')
            vorsicht(p);
        else
            suchwoerter(p);
    }
    abschliessen();
    return fehler_.isEmpty();
}

void Setzer::abschliessen() {
    for (auto& tab : tabellen_) {
        if (tab.vorhanden < tab.einheiten) {
            if (tab.einheiten == 1)
                warnungen_.append(
                    QStringLiteral("Warnung: %1: noch ohne Quelle, Zellen leer gesetzt")
                        .arg(tab.name));
            else
                warnungen_.append(
                    QStringLiteral(
                        "Warnung: %1: %2 von %3 %4 noch ohne Quelle, Zellen leer gesetzt")
                        .arg(tab.name)
                        .arg(tab.einheiten - tab.vorhanden)
                        .arg(tab.einheiten)
                        .arg(tab.einheit));
        }
        const QString leer =
            tab.leer == Satztabelle::Leerzeichen ? QString(tab.breite, u' ') : QString();
        for (int i = 0; i < tab.groesse; ++i) {
            if (tab.gesetzt[i] == 0) {
                tab.zellen[i] = leer;
                tab.gesetzt[i] = 1;
            }
        }
    }
}

QString u16Literal(const QString& text) {
    QString s = QStringLiteral("u\"");
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\') {
            s += u'\\';
            s += c;
        } else if (u >= 0x20 && u < 0x7F) {
            s += c;
        } else {
            s += QStringLiteral("\\u") + QString::number(u, 16).rightJustified(4, u'0');
        }
    }
    return s + u'"';
}

bool Setzer::schreibeWennNeu(const QString& pfad, const QString& text) {
    const QByteArray neu = text.toUtf8();
    QFile alt(pfad);
    if (alt.open(QIODevice::ReadOnly) && alt.readAll() == neu) return true;
    alt.close();
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(neu) != neu.size()) {
        fehler_.append(pfad + QStringLiteral(": nicht schreibbar"));
        return false;
    }
    return true;
}

bool Setzer::schreibeLader(const QString& dir) {
    QDir().mkpath(dir);
    for (const auto& lader : LaderPlaene) {
        QString text = QStringLiteral(
            "// Vom Textsetzer aus inhalt/ erzeugt; Änderungen gehören in die Quellen.\n"
            "#include \"content/Lader.h\"\n#include \"content/Tabellen.h\"\n\n"
            "using namespace Qt::Literals::StringLiterals;\n\n");
        // In Stücken zu hundert Zuweisungen: lange Funktionen übersetzt der Compiler sehr langsam.
        QStringList zuweisungen;
        for (const auto& teil : lader.teile) {
            const QString name = QLatin1String(teil.tabelle);
            const Satztabelle& tab = tabelle(name);
            const int bis = teil.bis == 0 ? tab.groesse : teil.bis;
            for (int i = teil.von; i <= bis; ++i)
                zuweisungen.append(QStringLiteral("    %1.setze(%2, %3);\n")
                                       .arg(name)
                                       .arg(i)
                                       .arg(u16Literal(tab.zellen[i - 1]) + QStringLiteral("_s")));
        }
        QString aufrufe;
        for (qsizetype s = 0, stueck = 1; s < zuweisungen.size(); s += 100, ++stueck) {
            text += QStringLiteral("[[gnu::noinline]] static void Stueck%1()\n{\n").arg(stueck);
            for (qsizetype i = s; i < qMin(s + 100, zuweisungen.size()); ++i)
                text += zuweisungen[i];
            text += QStringLiteral("}\n\n");
            aufrufe += QStringLiteral("    Stueck%1();\n").arg(stueck);
        }
        text += QStringLiteral("void %1()\n{\n").arg(QLatin1String(lader.name)) + aufrufe +
                QStringLiteral("}\n");
        if (!schreibeWennNeu(dir + u'/' + QLatin1String(lader.name) + QStringLiteral(".cpp"), text))
            return false;
    }
    if (!schreibeWennNeu(dir + QStringLiteral("/Zusatzdaten.cpp"), zusatzQuelle())) return false;
    return true;
}
