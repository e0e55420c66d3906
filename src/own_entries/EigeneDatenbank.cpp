#include "own_entries/EigeneDatenbank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "content/Werte.h"
#include "own_entries/EigeneDatei.h"

namespace {

const QString kDummy = QStringLiteral("dummy.jpg");

QString inZeichen(const QString& s) {
    return u'„' + QDir::toNativeSeparators(s) + u'“';
}

enum class Schritt { Anlegen, Schreiben, Ersetzen };

// Warum eine Datei nicht geschrieben werden konnte, in Worten des Benutzers.
QString schreibGrund(const QFileDevice& f, const QString& pfad, Schritt schritt) {
    const QFileInfo info(pfad);
    const QFileInfo ordner(info.absolutePath());
    QString grund;
    if (!ordner.exists())
        grund = QStringLiteral("Der Ordner %1 fehlt.").arg(inZeichen(ordner.filePath()));
    else if (!ordner.isDir())
        grund = QStringLiteral("%1 ist kein Ordner.").arg(inZeichen(ordner.filePath()));
    else if (info.isDir())
        grund = QStringLiteral("An ihrer Stelle steht ein Ordner.");
    else if (schritt == Schritt::Anlegen)
        grund = QStringLiteral("Sie lässt sich dort nicht anlegen (fehlen Schreibrechte?).");
    else if (schritt == Schritt::Schreiben || f.error() == QFileDevice::WriteError)
        grund = QStringLiteral("Beim Schreiben trat ein Fehler auf (ist der Datenträger voll?).");
    else
        grund = QStringLiteral("Die neue Fassung konnte die alte nicht ersetzen.");
    if (f.error() != QFileDevice::NoError && f.error() != QFileDevice::UnspecifiedError)
        grund += QStringLiteral(" (Meldung des Systems: %1)").arg(f.errorString());
    return grund;
}

// Schreibt Bytes über eine Sicherungsdatei: das Ziel ist danach alt oder neu, nie halb.
bool sicherSchreiben(const QString& pfad, QFile* quelle, const QByteArray& daten, QString& grund) {
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) {
        grund = schreibGrund(f, pfad, Schritt::Anlegen);
        return false;
    }
    bool ok = true;
    if (quelle) {
        char puffer[64 * 1024];
        qint64 n = 0;
        while (ok && (n = quelle->read(puffer, sizeof puffer)) > 0) ok = f.write(puffer, n) == n;
        if (n < 0) {
            f.cancelWriting();
            grund = QStringLiteral("Die Datei ließ sich nicht lesen. (Meldung des Systems: %1)")
                        .arg(quelle->errorString());
            return false;
        }
    } else {
        ok = f.write(daten) == daten.size();
    }
    if (!ok) {
        grund = schreibGrund(f, pfad, Schritt::Schreiben);  // vor dem Abbrechen, das die
        f.cancelWriting();                                  // Meldung überschreibt
        return false;
    }
    if (!f.commit()) {
        grund = schreibGrund(f, pfad, Schritt::Ersetzen);
        return false;
    }
    return true;
}

// Der Name, unter dem eine beschädigte Datei bewahrt wird: "Eigene.Dat.defekt", ist der schon
// mit anderem Inhalt belegt, "Eigene.Dat.defekt2" usw. Eine gleiche Kopie wird wiederverwendet.
QString kopieFinden(const QString& datei, const QByteArray* inhalt, bool& schonDa) {
    schonDa = false;
    QString name;
    for (int i = 1; i < 1000; ++i) {
        name = datei + QStringLiteral(".defekt") + (i > 1 ? QString::number(i) : QString());
        const QFileInfo info(name);
        if (!info.exists()) return name;
        if (inhalt && info.isFile() && info.size() == inhalt->size()) {
            QFile f(name);
            if (f.open(QIODevice::ReadOnly) && f.readAll() == *inhalt) {
                schonDa = true;
                return name;
            }
        }
    }
    return name;
}

QString anzahlSatz(int n) {
    if (n == 0) return QStringLiteral("Es wurde kein Eintrag geladen.");
    if (n == 1) return QStringLiteral("Geladen wurde 1 Eintrag.");
    return QStringLiteral("Geladen wurden %1 Einträge.").arg(n);
}

QString bildnameBereinigen(QString name) {
    // Was die Datei nicht aufnehmen kann oder ein Laufwerk andeutet, wird zu '_', damit das
    // Bild trotzdem übernommen und die Datei später gespeichert werden kann.
    QString aus;
    aus.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const bool paar =
            name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate();
        const char32_t z = paar ? QChar::surrogateToUcs4(name[i], name[i + 1]) : name[i].unicode();
        if (paar) ++i;
        aus += (z == ':' || z < 0x20 || !EigeneDatei::Speicherbar(z)) ? QChar(u'_')
                                                                      : QChar(char16_t(z));
    }
    return aus;
}

}  // namespace

bool EigeneDatenbank::DateiVorhanden(const QString& pfad) {
    if (pfad.isEmpty()) return false;
    const QFileInfo info(pfad);
    return info.isFile() && !info.isHidden();
}

QString EigeneDatenbank::Datei() {
    return AppPfad + QStringLiteral("Eigene.Dat");
}

bool EigeneDatenbank::SichererBildname(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    for (QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20) return false;
    return true;
}

QString EigeneDatenbank::AnzeigeText(const QString& text) {
    QString s = text;
    return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString EigeneDatenbank::DateiText(const QString& text) {
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    s.replace(QChar::ParagraphSeparator, u'\n');
    s.replace(QChar::LineSeparator, u'\n');
    return s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

QString EigeneDatenbank::NichtSpeicherbar(const QString& wert) {
    return EigeneDatei::NichtSpeicherbar(wert);
}

void EigeneDatenbank::Laden() {
    Anzahl = 0;
    ladeHinweis_.clear();
    zuBewahren_ = false;
    kopie_.clear();
    const QString datei = Datei();
    if (!DateiVorhanden(datei)) return;

    QFile f(datei);
    QByteArray daten;
    if (f.open(QIODevice::ReadOnly)) daten = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        bool schonDa = false;
        kopie_ = kopieFinden(datei, nullptr, schonDa);
        zuBewahren_ = true;
        ladeHinweis_ =
            QStringLiteral(
                "Die Datei %1 lässt sich nicht lesen. (Meldung des Systems: %2)\n"
                "Es wurde kein Eintrag geladen. Vor dem nächsten Speichern wird die Datei "
                "unverändert als %3 daneben aufbewahrt; gelingt das nicht, wird nicht "
                "gespeichert.")
                .arg(inZeichen(datei), f.errorString(), inZeichen(QFileInfo(kopie_).fileName()));
        return;
    }

    const EigeneDatei::Lesung l = EigeneDatei::Lesen(daten, Kapazitaet);
    for (const auto& e : l.eintraege) {
        ++Anzahl;
        Titel[Anzahl] = e.titel;
        Texte[Anzahl] = e.text;
        Bilder[Anzahl] = e.bild;
    }
    if (!l.beschaedigt()) return;

    bool schonDa = false;
    kopie_ = kopieFinden(datei, &daten, schonDa);
    zuBewahren_ = !schonDa;
    ladeHinweis_ = QStringLiteral("Die Datei %1 ist beschädigt.\n").arg(inZeichen(datei)) +
                   l.maengel().join(u'\n') + u'\n' + anzahlSatz(Anzahl) +
                   QStringLiteral(
                       " Vor dem nächsten Speichern wird die Datei unverändert als "
                       "%1 daneben aufbewahrt.")
                       .arg(inZeichen(QFileInfo(kopie_).fileName()));
}

bool EigeneDatenbank::bewahren() {
    if (!zuBewahren_) return true;
    const QString datei = Datei();
    if (!QFileInfo::exists(datei) || QFile::copy(datei, kopie_)) {
        zuBewahren_ = false;
        return true;
    }
    fehler_ = QStringLiteral(
                  "Die Datei %1 wurde nicht gespeichert: Ihre beschädigte Fassung ließ sich "
                  "nicht als %2 aufbewahren, und ohne diese Kopie ginge sie verloren.")
                  .arg(inZeichen(datei), inZeichen(kopie_));
    return false;
}

bool EigeneDatenbank::Speichern() {
    fehler_.clear();
    const QString datei = Datei();
    if (Anzahl < 0 || Anzahl > Kapazitaet) {
        fehler_ = QStringLiteral(
                      "Die Datei %1 wurde nicht gespeichert: Die Zahl der Einträge "
                      "(%2) liegt nicht zwischen 0 und %3.")
                      .arg(inZeichen(datei))
                      .arg(Anzahl)
                      .arg(Kapazitaet);
        return false;
    }
    QList<EigeneDatei::Eintrag> liste;
    liste.reserve(Anzahl);
    for (int k = 1; k <= Anzahl; ++k) liste.append({Titel[k], Texte[k], Bilder[k]});
    QByteArray daten;
    QString grund;
    if (!EigeneDatei::Schreiben(liste, daten, grund)) {
        fehler_ = QStringLiteral(
                      "Die Datei %1 wurde nicht gespeichert: %2 Die bisherige "
                      "Fassung bleibt unverändert.")
                      .arg(inZeichen(datei), grund);
        return false;
    }
    if (!bewahren()) return false;
    if (!sicherSchreiben(datei, nullptr, daten, grund)) {
        fehler_ = QStringLiteral(
                      "Die Datei %1 konnte nicht gespeichert werden. %2\nEine "
                      "bisherige Fassung der Datei bleibt unverändert.")
                      .arg(inZeichen(datei), grund);
        return false;
    }
    return true;
}

void EigeneDatenbank::Anhaengen(const QString& titel, const QString& text, const QString& bild) {
    if (Anzahl < 0 || Anzahl >= Kapazitaet) return;  // das Fenster sperrt "&Hinzufügen" vorher
    ++Anzahl;
    Titel[Anzahl] = titel;
    Texte[Anzahl] = text;
    Bilder[Anzahl] = bild;
}

void EigeneDatenbank::Ersetzen(int k, const QString& titel, const QString& text) {
    if (k < 1 || k > Anzahl) return;
    Titel[k] = titel;
    Texte[k] = text;
}

void EigeneDatenbank::Entfernen(int k) {
    if (k < 1 || k > Anzahl) return;
    for (int j = k; j < Anzahl; ++j) {
        Titel[j] = std::move(Titel[j + 1]);
        Texte[j] = std::move(Texte[j + 1]);
        Bilder[j] = std::move(Bilder[j + 1]);
    }
    Titel[Anzahl].clear();
    Texte[Anzahl].clear();
    Bilder[Anzahl].clear();
    --Anzahl;
}

void EigeneDatenbank::AllesLoeschen() {
    fehler_.clear();
    QStringList geblieben;
    for (int k = 1; k <= Anzahl && k <= Kapazitaet; ++k) {
        const QString& name = Bilder[k];
        // Fremde Pfade aus der Datei werden nie angefasst.
        if (name == kDummy || !SichererBildname(name)) continue;
        const QString pfad = EigenePfad + name;
        if (!QFileInfo(pfad).isFile()) continue;  // schon fort (etwa von einem Eintrag davor)
        if (!QFile::remove(pfad) && QFileInfo::exists(pfad) && !geblieben.contains(name))
            geblieben << name;
    }
    for (int k = 1; k <= Kapazitaet; ++k) {
        Titel[k].clear();
        Texte[k].clear();
        Bilder[k].clear();
    }
    Anzahl = 0;
    if (!geblieben.isEmpty())
        fehler_ = QStringLiteral("Diese Bilder im Ordner %1 ließen sich nicht löschen: %2.")
                      .arg(inZeichen(EigenePfad), geblieben.join(QStringLiteral(", ")));
}

QString EigeneDatenbank::BildUebernehmen(const QString& gewaehlt) {
    fehler_.clear();
    const qsizetype trenner = std::max(gewaehlt.lastIndexOf(u'\\'), gewaehlt.lastIndexOf(u'/'));
    QString name = bildnameBereinigen(gewaehlt.mid(trenner + 1));
    if (name.size() > 255) name.truncate(name[254].isHighSurrogate() ? 254 : 255);
    if (name == kDummy) return name;

    auto scheitern = [&](const QString& grund) {
        fehler_ = QStringLiteral(
                      "Das Bild %1 konnte nicht in den Ordner %2 übernommen "
                      "werden. %3")
                      .arg(inZeichen(gewaehlt), inZeichen(EigenePfad), grund);
        return QString();
    };
    if (!SichererBildname(name)) return scheitern(QStringLiteral("Es hat keinen Dateinamen."));

    // Ohne Ordner angegeben: eine Datei im aktuellen Ordner des Prozesses.
    const QFileInfo quelle(gewaehlt);
    if (!quelle.isFile()) return scheitern(QStringLiteral("Die Datei wurde nicht gefunden."));
    const QString ziel = EigenePfad + name;
    const QFileInfo zielInfo(ziel);
    if (zielInfo.exists() && zielInfo.canonicalFilePath() == quelle.canonicalFilePath())
        return name;  // schon die Datei im eigenen Ordner: nicht auf sich selbst kopieren

    QFile ein(quelle.absoluteFilePath());
    if (!ein.open(QIODevice::ReadOnly))
        return scheitern(
            QStringLiteral("Die Datei ließ sich nicht lesen. (Meldung des Systems: %1)")
                .arg(ein.errorString()));
    QString grund;
    if (!sicherSchreiben(ziel, &ein, {}, grund))
        return scheitern(zielInfo.exists() ? QStringLiteral("Das vorhandene Bild gleichen Namens "
                                                            "bleibt erhalten. ") +
                                                 grund
                                           : grund);
    return name;
}
