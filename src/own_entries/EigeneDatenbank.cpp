#include "own_entries/EigeneDatenbank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <filesystem>

#include "content/Werte.h"
#include "own_entries/EigeneDatei.h"
#include "plattform/Nutzerdatei.h"

namespace {

const QString kDummy = QStringLiteral("dummy.jpg");

QString inZeichen(const QString& s) {
    return u'„' + QDir::toNativeSeparators(s) + u'“';
}

bool dieselbeDatei(const QString& a, const QString& b) {
    std::error_code fehler;
    return std::filesystem::equivalent(QFileInfo(a).filesystemFilePath(),
                                       QFileInfo(b).filesystemFilePath(), fehler) &&
           !fehler;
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
    if (sperre_ && sperre_->gehalten()) return;
    sperre_ = std::make_unique<Nutzerdatei::Sperre>(Datei());
    if (sperre_->holen()) {
        Nutzerdatei::resteEntfernen(Datei());
        return;
    }
    // Lässt sich die Sperre gar nicht anlegen (etwa in einem schreibgeschützten Ordner), geht
    // es ohne sie weiter; vor dem Speichern wird ohnehin auf fremde Änderungen geprüft.
    if (!sperre_->fremd()) return;
    nurLesen_ = true;
    const QString rechner = sperre_->fremderRechner();
    const QString wo =
        rechner.isEmpty() ? QString() : QStringLiteral(" auf dem Rechner „%1“").arg(rechner);
    sperrHinweis_ =
        QStringLiteral(
            "Die eigenen Einträge sind gerade in einem anderen Velmor%1 geöffnet. Damit dort "
            "nichts verloren geht, zeigt dieses Fenster sie nur zum Lesen: Hinzufügen, Ändern "
            "und Löschen sind hier abgeschaltet.\n\n"
            "Um die Einträge hier zu bearbeiten, schließen Sie sie im anderen Velmor und öffnen "
            "Sie sie hier neu.")
            .arg(wo);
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
    const std::unique_ptr<QFile> f = Nutzerdatei::oeffnen(datei, &grund);
    QCryptographicHash summe(Nutzerdatei::SummenArt);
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
        kopie_ = Nutzerdatei::kopieFinden(datei, QStringLiteral("defekt"), {}, schonDa);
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
    kopie_ = Nutzerdatei::kopieFinden(datei, QStringLiteral("defekt"), stand_.pruefsumme, schonDa);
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
    QString grund;
    if (Nutzerdatei::bewahren(datei, kopie_, grund)) {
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
    const QByteArray neueSumme = Nutzerdatei::summe(daten);

    // Hat ein anderes Programm die Datei seit dem Laden geändert, bleibt seine Fassung stehen
    // und diese hier kommt daneben.
    const Nutzerdatei::Stand jetzt = Nutzerdatei::stand(datei);
    if (stand_.bekannt && jetzt.vorhanden && jetzt != stand_) {
        bool schonDa = false;
        const QString konflikt =
            Nutzerdatei::kopieFinden(datei, QStringLiteral("konflikt"), neueSumme, schonDa);
        if (!schonDa && !Nutzerdatei::schreiben(konflikt, daten, grund)) {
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
    bool verknuepfung = false;
    if (!Nutzerdatei::schreiben(datei, daten, grund, &verknuepfung)) {
        fehler_ = QStringLiteral(
                      "Die Datei %1 konnte nicht gespeichert werden. %2\nEine "
                      "bisherige Fassung der Datei bleibt unverändert.")
                      .arg(inZeichen(datei), grund);
        return false;
    }
    stand_ = {true, true, neueSumme};
    // Durch eine Verknüpfung schreibt Velmor nie: ihr Ziel bleibt, wie es war.
    if (verknuepfung)
        hinweis_ = QStringLiteral(
                       "An der Stelle von %1 stand eine Verknüpfung. Velmor schreibt nie durch "
                       "eine Verknüpfung: Die Einträge stehen jetzt in einer eigenen Datei "
                       "dieses Namens, und das Ziel der Verknüpfung bleibt unverändert.")
                       .arg(inZeichen(datei));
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
    const std::unique_ptr<QFile> ein = Nutzerdatei::oeffnen(quelle.absoluteFilePath(), &grund);
    if (!ein)
        return scheitern(
            QStringLiteral("Die Datei ließ sich nicht lesen. (Meldung des Systems: %1)")
                .arg(grund));
    // Eine Verknüpfung wird selbst ersetzt; ihr Ziel außerhalb bleibt, wie es ist.
    const bool ok = Nutzerdatei::schreiben(ziel, *ein, grund);
    if (!ok)
        return scheitern(zielInfo.exists() || verknuepfung
                             ? QStringLiteral("Das vorhandene Bild gleichen Namens bleibt "
                                              "erhalten. ") +
                                   grund
                             : grund);
    return name;
}
