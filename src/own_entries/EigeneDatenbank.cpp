#include "own_entries/EigeneDatenbank.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QSysInfo>
#include <QUuid>
#include <filesystem>

#include "content/Werte.h"
#include "fensterbau/Bildfeld.h"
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
    // Ungepuffert: sonst ginge ein halb geschriebener Puffer (voller Datenträger) beim
    // Abschließen unbemerkt durch.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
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

constexpr auto kSumme = QCryptographicHash::Sha1;

// Prüfsumme einer gewöhnlichen Datei, stückweise gelesen; leer, wenn sie sich nicht lesen lässt.
QByteArray summeVon(const QString& pfad) {
    const std::unique_ptr<QFile> f = Bildfeld::gewoehnlicheDatei(pfad);
    if (!f) return {};
    QCryptographicHash summe(kSumme);
    if (!summe.addData(f.get()) || f->error() != QFileDevice::NoError) return {};
    return summe.result();
}

// Ein freier Name neben der Datei: "Eigene.Dat.defekt", ist der schon mit anderem Inhalt
// belegt, "Eigene.Dat.defekt2" usw. Eine Datei mit gleichem Inhalt (gleiche Prüfsumme) wird
// wiederverwendet; dann ist schonDa wahr.
QString kopieFinden(const QString& datei, const QString& endung, const QByteArray& summe,
                    bool& schonDa) {
    schonDa = false;
    QString name;
    for (int i = 1; i < 1000; ++i) {
        name = datei + u'.' + endung + (i > 1 ? QString::number(i) : QString());
        const QFileInfo info(name);
        if (!info.exists() && !info.isSymLink()) return name;
        if (!summe.isEmpty() && info.isFile() && summeVon(name) == summe) {
            schonDa = true;
            return name;
        }
    }
    return name;
}

bool dieselbeDatei(const QString& a, const QString& b) {
    std::error_code fehler;
    return std::filesystem::equivalent(QFileInfo(a).filesystemFilePath(),
                                       QFileInfo(b).filesystemFilePath(), fehler) &&
           !fehler;
}

// Ersetzt eine Verknüpfung im eigenen Ordner durch eine echte Datei, ohne ihr Ziel
// anzurühren: erst unter neuem Namen daneben schreiben, dann über die Verknüpfung umbenennen.
bool verknuepfungErsetzen(const QString& ziel, QFile* quelle, QString& grund) {
    const QString neu = QFileInfo(ziel).absolutePath() + QStringLiteral("/.Velmor-") +
                        QUuid::createUuid().toString(QUuid::Id128);
    if (!sicherSchreiben(neu, quelle, {}, grund)) return false;
    std::error_code fehler;
    std::filesystem::rename(QFileInfo(neu).filesystemFilePath(),
                            QFileInfo(ziel).filesystemFilePath(), fehler);
    if (fehler) {
        QFile::remove(neu);
        grund = QStringLiteral(
                    "Die Verknüpfung ließ sich nicht durch das Bild ersetzen. (Meldung des "
                    "Systems: %1)")
                    .arg(QString::fromLocal8Bit(fehler.message()));
        return false;
    }
    return true;
}

// Reste eines abgebrochenen Speicherns: QSaveFile schreibt neben das Ziel in
// "<Name>.XXXXXX" (sechs zufällige Buchstaben oder Ziffern). Namen, wie Menschen sie vergeben
// ("backup", "Kopie1", "ALTE01", "240131"), bleiben: entfernt wird nur, was einen
// Großbuchstaben nach einem Kleinbuchstaben trägt, wie es der Zufall fast immer tut.
bool istZwischendatei(const QString& name, const QString& ziel) {
    static const QRegularExpression muster(QStringLiteral("^[A-Za-z0-9]{6}$"));
    if (!name.startsWith(ziel + u'.')) return false;
    const QString rest = name.mid(ziel.size() + 1);
    if (!muster.match(rest).hasMatch()) return false;
    bool klein = false;
    for (QChar c : rest) {
        if (c.isLower()) klein = true;
        if (c.isUpper() && klein) return true;
    }
    return false;
}

void zwischendateienEntfernen(const QString& datei) {
    QFileInfo ziel(datei);
    // Ist die Datei eine Verknüpfung, schreibt QSaveFile neben ihr Ziel.
    for (int tiefe = 0; ziel.isSymLink() && tiefe < 32; ++tiefe) ziel.setFile(ziel.symLinkTarget());
    QStringList orte{datei};
    if (ziel.absoluteFilePath() != QFileInfo(datei).absoluteFilePath())
        orte << ziel.absoluteFilePath();
    for (const QString& ort : orte) {
        const QFileInfo info(ort);
        const QDir ordner = info.absoluteDir();
        for (const QFileInfo& rest :
             ordner.entryInfoList({info.fileName() + QStringLiteral(".*")},
                                  QDir::Files | QDir::Hidden | QDir::System))
            if (!rest.isSymLink() && istZwischendatei(rest.fileName(), info.fileName()))
                QFile::remove(rest.absoluteFilePath());
    }
}

// Windows übergeht Punkte und Leerzeichen am Ende eines Namens.
QString ohneEndpunkte(QString name) {
    while (!name.isEmpty() && (name.back() == u'.' || name.back() == u' ')) name.chop(1);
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

EigeneDatenbank::EigeneDatenbank() = default;
EigeneDatenbank::~EigeneDatenbank() = default;

bool EigeneDatenbank::DateiVorhanden(const QString& pfad) {
    if (pfad.isEmpty()) return false;
    const QFileInfo info(pfad);
    return info.isFile() && !info.isHidden();
}

QString EigeneDatenbank::Datei() {
    return AppPfad + QStringLiteral("Eigene.Dat");
}

bool EigeneDatenbank::SichererBildname(const QString& name, bool windows) {
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    for (QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20) return false;
    if (!windows) return true;
    // Windows liest "..." als den Ordner selbst, ".. " als den darüber und "NUL.jpg" als Gerät.
    const QString kern = ohneEndpunkte(name);
    if (kern.isEmpty() || kern == u"." || kern == u"..") return false;
    static const QRegularExpression geraet(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])( *\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return !geraet.match(kern).hasMatch();
}

bool EigeneDatenbank::GleicherBildname(const QString& a, const QString& b, bool windows) {
    if (!windows) return a == b;
    return QString::compare(ohneEndpunkte(a), ohneEndpunkte(b), Qt::CaseInsensitive) == 0;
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

void EigeneDatenbank::sperren() {
    nurLesen_ = false;
    sperrHinweis_.clear();
    if (sperre_ && sperre_->isLocked()) return;
    sperre_ = std::make_unique<QLockFile>(Datei() + QStringLiteral(".lock"));
    // Eine Sperre gilt nur als verwaist, wenn ihr Programm nicht mehr läuft, nie nach Zeit:
    // das Fenster darf stundenlang offen sein.
    sperre_->setStaleLockTime(0);
    if (sperre_->tryLock(0)) {
        zwischendateienEntfernen(Datei());
        return;
    }
    // Lässt sich die Sperre gar nicht anlegen (etwa in einem schreibgeschützten Ordner), geht
    // es ohne sie weiter; vor dem Speichern wird ohnehin auf fremde Änderungen geprüft.
    if (sperre_->error() != QLockFile::LockFailedError) return;
    nurLesen_ = true;
    qint64 pid = 0;
    QString rechner, programm;
    sperre_->getLockInfo(&pid, &rechner, &programm);
    const QString wo = !rechner.isEmpty() && rechner != QSysInfo::machineHostName()
                           ? QStringLiteral(" auf dem Rechner „%1“").arg(rechner)
                           : QString();
    sperrHinweis_ =
        QStringLiteral(
            "Die eigenen Einträge sind gerade in einem anderen Velmor%1 geöffnet. Damit dort "
            "nichts verloren geht, zeigt dieses Fenster sie nur zum Lesen: Hinzufügen, Ändern "
            "und Löschen sind hier abgeschaltet.\n\n"
            "Um die Einträge hier zu bearbeiten, schließen Sie sie im anderen Velmor und öffnen "
            "Sie sie hier neu.")
            .arg(wo);
}

EigeneDatenbank::Stand EigeneDatenbank::standLesen(const QString& datei) {
    Stand s;
    s.vorhanden = DateiVorhanden(datei);
    if (!s.vorhanden) {
        s.bekannt = true;
        return s;
    }
    s.pruefsumme = summeVon(datei);
    s.bekannt = !s.pruefsumme.isEmpty();
    return s;
}

void EigeneDatenbank::Laden() {
    Anzahl = 0;
    ladeHinweis_.clear();
    zuBewahren_ = false;
    unlesbar_ = false;
    kopie_.clear();
    sperren();
    const QString datei = Datei();
    stand_ = {true, false, {}};
    if (!DateiVorhanden(datei)) return;

    // Stückweise: im Speicher liegt nur, was die 100 Einträge brauchen, die Prüfsumme aber
    // deckt die ganze Datei ab.
    QString grund;
    const std::unique_ptr<QFile> f = Bildfeld::gewoehnlicheDatei(datei, &grund);
    QCryptographicHash summe(kSumme);
    EigeneDatei::Lesung l;
    if (f) {
        l = EigeneDatei::Lesen(*f, Kapazitaet, [&summe](QByteArrayView s) { summe.addData(s); });
        if (f->error() != QFileDevice::NoError) grund = f->errorString();
    }
    const QString aufbewahren =
        nurLesen_ ? QString()
                  : QStringLiteral(
                        " Vor dem nächsten Speichern wird die Datei unverändert als "
                        "%1 daneben aufbewahrt");
    if (!f || f->error() != QFileDevice::NoError) {
        bool schonDa = false;
        kopie_ = kopieFinden(datei, QStringLiteral("defekt"), {}, schonDa);
        zuBewahren_ = unlesbar_ = true;
        stand_ = {};
        ladeHinweis_ = QStringLiteral(
                           "Die Datei %1 lässt sich nicht lesen. (Meldung des Systems: "
                           "%2)\nEs wurde kein Eintrag geladen.")
                           .arg(inZeichen(datei), grund);
        if (!nurLesen_)
            ladeHinweis_ += aufbewahren.arg(inZeichen(QFileInfo(kopie_).fileName())) +
                            QStringLiteral("; gelingt das nicht, wird nicht gespeichert.");
        return;
    }
    stand_ = {true, true, summe.result()};

    for (const auto& e : l.eintraege) {
        ++Anzahl;
        Titel[Anzahl] = e.titel;
        Texte[Anzahl] = e.text;
        Bilder[Anzahl] = e.bild;
    }
    if (!l.beschaedigt()) return;

    bool schonDa = false;
    kopie_ = kopieFinden(datei, QStringLiteral("defekt"), stand_.pruefsumme, schonDa);
    zuBewahren_ = !schonDa;
    ladeHinweis_ = QStringLiteral("Die Datei %1 ist beschädigt.\n").arg(inZeichen(datei)) +
                   l.maengel().join(u'\n') + u'\n' + anzahlSatz(Anzahl);
    if (!nurLesen_) ladeHinweis_ += aufbewahren.arg(inZeichen(QFileInfo(kopie_).fileName())) + u'.';
}

bool EigeneDatenbank::bewahren() {
    if (!zuBewahren_) return true;
    const QString datei = Datei();
    if (!QFileInfo::exists(datei)) {
        zuBewahren_ = false;
        return true;
    }
    // Selbst kopiert statt QFile::copy: das legte für eine unlesbare Datei still eine leere
    // Kopie an.
    QString grund;
    const std::unique_ptr<QFile> quelle = Bildfeld::gewoehnlicheDatei(datei, &grund);
    if (quelle && sicherSchreiben(kopie_, quelle.get(), {}, grund)) {
        zuBewahren_ = false;
        return true;
    }
    fehler_ =
        (unlesbar_
             ? QStringLiteral("Die Datei %1 wurde nicht gespeichert: Sie ließ sich beim Öffnen "
                              "nicht lesen, und ihre bisherige Fassung ließ sich nicht als %2 "
                              "aufbewahren; ohne diese Kopie ginge sie verloren.")
             : QStringLiteral("Die Datei %1 wurde nicht gespeichert: Ihre beschädigte Fassung "
                              "ließ sich nicht als %2 aufbewahren, und ohne diese Kopie ginge "
                              "sie verloren."))
            .arg(inZeichen(datei), inZeichen(kopie_));
    return false;
}

bool EigeneDatenbank::Speichern() {
    fehler_.clear();
    hinweis_.clear();
    const QString datei = Datei();
    if (nurLesen_) {
        fehler_ = QStringLiteral(
                      "Die Datei %1 wurde nicht gespeichert: Ein anderes Velmor hat die eigenen "
                      "Einträge geöffnet; hier sind sie nur zum Lesen da.")
                      .arg(inZeichen(datei));
        return false;
    }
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
    const QByteArray neueSumme = QCryptographicHash::hash(daten, kSumme);

    // Hat ein anderes Programm die Datei seit dem Laden geändert, bleibt seine Fassung stehen
    // und diese hier kommt daneben.
    const Stand jetzt = standLesen(datei);
    if (stand_.bekannt && jetzt.vorhanden && jetzt != stand_) {
        bool schonDa = false;
        const QString konflikt = kopieFinden(datei, QStringLiteral("konflikt"), neueSumme, schonDa);
        if (!schonDa && !sicherSchreiben(konflikt, nullptr, daten, grund)) {
            fehler_ = QStringLiteral(
                          "Die Datei %1 wurde seit dem Öffnen von einem anderen Programm "
                          "geändert und bleibt darum, wie sie ist. Ihre Einträge aus diesem "
                          "Fenster ließen sich auch nicht als %2 daneben speichern. %3")
                          .arg(inZeichen(datei), inZeichen(konflikt), grund);
            return false;
        }
        const QString kurz = QFileInfo(konflikt).fileName();
        hinweis_ =
            QStringLiteral(
                "Die Datei %1 wurde seit dem Öffnen von einem anderen Programm geändert. Damit "
                "nichts verloren geht, bleibt sie, wie sie ist, und Ihre Einträge aus diesem "
                "Fenster wurden daneben als %2 gespeichert.\n\n"
                "Velmor zeigt beim nächsten Öffnen die geänderte Datei. Wollen Sie stattdessen "
                "die Einträge von hier verwenden, benennen Sie %2 in „Eigene.Dat“ um, solange "
                "kein Velmor die eigenen Einträge geöffnet hat.")
                .arg(inZeichen(datei), inZeichen(kurz));
        return true;
    }

    if (!bewahren()) return false;
    if (!sicherSchreiben(datei, nullptr, daten, grund)) {
        fehler_ = QStringLiteral(
                      "Die Datei %1 konnte nicht gespeichert werden. %2\nEine "
                      "bisherige Fassung der Datei bleibt unverändert.")
                      .arg(inZeichen(datei), grund);
        return false;
    }
    stand_ = {true, true, neueSumme};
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
    const QString standardbild = EigenePfad + kDummy;
    for (int k = 1; k <= Anzahl && k <= Kapazitaet; ++k) {
        const QString& name = Bilder[k];
        // Fremde Pfade aus der Datei werden nie angefasst, das Standardbild unter keinem Namen.
        if (GleicherBildname(name, kDummy) || !SichererBildname(name)) continue;
        const QString pfad = EigenePfad + name;
        if (!QFileInfo(pfad).isFile()) continue;  // schon fort (etwa von einem Eintrag davor)
        if (!QFileInfo(pfad).isSymLink() && dieselbeDatei(pfad, standardbild)) continue;
        if (!QFile::remove(pfad) && QFileInfo::exists(pfad) &&
            std::none_of(geblieben.cbegin(), geblieben.cend(),
                         [&name](const QString& g) { return GleicherBildname(g, name); }))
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
    // Unter Windows hieße die Datei ohnehin so.
    if (WindowsRegeln) name = ohneEndpunkte(name);
    if (GleicherBildname(name, kDummy)) return kDummy;

    auto scheitern = [&](const QString& grund) {
        fehler_ = QStringLiteral(
                      "Das Bild %1 konnte nicht in den Ordner %2 übernommen "
                      "werden. %3")
                      .arg(inZeichen(gewaehlt), inZeichen(EigenePfad), grund);
        return QString();
    };
    if (!SichererBildname(name)) return scheitern(QStringLiteral("Es hat keinen Dateinamen."));

    // Ohne Ordner angegeben: eine Datei im aktuellen Ordner des Prozesses. Nur eine
    // gewöhnliche Datei wird gelesen, nie eine Pipe oder ein Gerät.
    const QFileInfo quelle(gewaehlt);
    if (!quelle.isFile()) return scheitern(QStringLiteral("Die Datei wurde nicht gefunden."));
    const QString ziel = EigenePfad + name;
    const QFileInfo zielInfo(ziel);
    const bool verknuepfung = zielInfo.isSymLink();
    if (!verknuepfung) {
        // Derselbe Name kann auf manchem Laufwerk das Standardbild meinen ("DUMMY.JPG"): das
        // bleibt unangetastet.
        if (dieselbeDatei(ziel, EigenePfad + kDummy)) return kDummy;
        // Schon die Datei im eigenen Ordner: nicht auf sich selbst kopieren.
        if (dieselbeDatei(ziel, quelle.absoluteFilePath())) return name;
    }

    QString grund;
    const std::unique_ptr<QFile> ein =
        Bildfeld::gewoehnlicheDatei(quelle.absoluteFilePath(), &grund);
    if (!ein)
        return scheitern(
            QStringLiteral("Die Datei ließ sich nicht lesen. (Meldung des Systems: %1)")
                .arg(grund));
    // Eine Verknüpfung wird selbst ersetzt; ihr Ziel außerhalb bleibt, wie es ist.
    const bool ok = verknuepfung ? verknuepfungErsetzen(ziel, ein.get(), grund)
                                 : sicherSchreiben(ziel, ein.get(), {}, grund);
    if (!ok)
        return scheitern(zielInfo.exists() || verknuepfung
                             ? QStringLiteral("Das vorhandene Bild gleichen Namens bleibt "
                                              "erhalten. ") +
                                   grund
                             : grund);
    return name;
}
