#include "plattform/Nutzerdatei.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>
#include <cstring>
#include <filesystem>

#include "content/Werte.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Nutzerdatei {

namespace {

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
    else if (info.isDir() && !info.isSymLink())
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

// Die neue Fassung entsteht unter "<Name>.velmor-XXXXXXXX" im selben Ordner; so kann das
// Umbenennen sie atomar an die Stelle setzen.
const QString kZwischen = QStringLiteral(".velmor-");

QString zwischenName(const QString& pfad) {
    return pfad + kZwischen +
           QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                    QLatin1Char('0'));
}

// Ältere Fassungen schrieben über QSaveFile: "<Name>.XXXXXX" (sechs zufällige Buchstaben oder
// Ziffern). Namen, wie Menschen sie vergeben ("backup", "Kopie1", "ALTE01", "240131"), bleiben:
// entfernt wird nur, was einen Großbuchstaben nach einem Kleinbuchstaben trägt, wie es der
// Zufall fast immer tut.
bool istZwischendatei(const QString& name, const QString& ziel) {
    if (!name.startsWith(ziel + u'.')) return false;
    const QString rest = name.mid(ziel.size() + 1);
    static const QRegularExpression eigene(QStringLiteral("^velmor-[0-9a-f]{8}$"));
    if (eigene.match(rest).hasMatch()) return true;
    static const QRegularExpression alt(QStringLiteral("^[A-Za-z0-9]{6}$"));
    if (!alt.match(rest).hasMatch()) return false;
    bool klein = false;
    for (QChar c : rest) {
        if (c.isLower()) klein = true;
        if (c.isUpper() && klein) return true;
    }
    return false;
}

void plattensync(QFile& f) {
#ifdef Q_OS_UNIX
    ::fsync(f.handle());
#else
    Q_UNUSED(f);
#endif
}

template <class Schreibe>
bool atomar(const QString& pfad, QString& grund, bool* warVerknuepfung, Schreibe schreibe) {
    const QFileInfo info(pfad);
    const bool verknuepfung = info.isSymLink();
    if (warVerknuepfung) *warVerknuepfung = verknuepfung;
    if (info.isDir() && !verknuepfung) {
        grund = QStringLiteral("An ihrer Stelle steht ein Ordner.");
        return false;
    }
    if (!imDatenordner(pfad)) {
        grund = QStringLiteral(
                    "Velmor schreibt nur in seinen eigenen Ordner %1, und diese Datei läge "
                    "außerhalb.")
                    .arg(inZeichen(ordner()));
        return false;
    }
    const QString neu = zwischenName(pfad);
    QFile f(neu);
    // NewOnly legt nur neu an: eine Verknüpfung unter dem Namen wird nie verfolgt.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        grund = schreibGrund(f, pfad, Schritt::Anlegen);
        return false;
    }
    if (!schreibe(f, grund)) {
        if (grund.isEmpty()) grund = schreibGrund(f, pfad, Schritt::Schreiben);
        f.close();
        QFile::remove(neu);
        return false;
    }
    plattensync(f);
    f.close();
    // Das Umbenennen ersetzt den Eintrag im Ordner selbst, auch eine Verknüpfung, nie ihr Ziel.
    std::error_code fehler;
    std::filesystem::rename(QFileInfo(neu).filesystemFilePath(), info.filesystemFilePath(), fehler);
    if (fehler) {
        QFile::remove(neu);
        grund = QStringLiteral(
                    "Die neue Fassung konnte die alte nicht ersetzen. (Meldung des "
                    "Systems: %1)")
                    .arg(QString::fromLocal8Bit(fehler.message()));
        return false;
    }
    return true;
}

}  // namespace

QString ordner() {
    return AppPfad.isEmpty() ? QDir::currentPath() + u'/' : AppPfad;
}

std::unique_ptr<QFile> oeffnen(const QString& pfad, QString* grund) {
    const QString keine = QStringLiteral("Sie ist keine gewöhnliche Datei.");
    auto scheitern = [grund](const QString& warum) -> std::unique_ptr<QFile> {
        if (grund) *grund = warum;
        return nullptr;
    };
    if (pfad.isEmpty()) return scheitern(keine);
    auto datei = std::make_unique<QFile>(pfad);
#ifdef Q_OS_UNIX
    // Erst ohne Warten öffnen und dann prüfen, was offen ist: eine Pipe ohne Schreiber hielte
    // open() sonst für immer fest, und zwischen Prüfen und Öffnen kann nichts getauscht werden.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return scheitern(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return scheitern(S_ISDIR(st.st_mode) ? QStringLiteral("An ihrer Stelle steht ein Ordner.")
                                             : keine);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!datei->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return scheitern(datei->errorString());
    }
#else
    const QFileInfo info(pfad);
    if (info.isDir()) return scheitern(QStringLiteral("An ihrer Stelle steht ein Ordner."));
    if (!info.isFile()) return scheitern(keine);
    if (!datei->open(QIODevice::ReadOnly)) return scheitern(datei->errorString());
#endif
    return datei;
}

Inhalt lesen(const QString& pfad, qint64 hoechstens) {
    Inhalt i;
    const QFileInfo info(pfad);
    if (!info.exists() && !info.isSymLink()) return i;
    const std::unique_ptr<QFile> f = oeffnen(pfad, &i.grund);
    if (!f) {
        i.art = Inhalt::Art::Unlesbar;
        i.ordner = info.isDir();
        // Eine Verknüpfung ins Leere gilt als fehlende Datei.
        if (info.isSymLink() && !info.exists()) i.art = Inhalt::Art::Fehlt;
        return i;
    }
    i.daten = f->read(hoechstens + 1);
    if (f->error() != QFileDevice::NoError) {
        i.art = Inhalt::Art::Unlesbar;
        i.grund = f->errorString();
        i.daten.clear();
        return i;
    }
    i.art = Inhalt::Art::Gelesen;
    if (i.daten.size() > hoechstens) {
        i.daten.truncate(hoechstens);
        i.art = Inhalt::Art::ZuGross;
    }
    return i;
}

bool imDatenordner(const QString& pfad) {
    const QFileInfo info(pfad);
    const QString name = info.fileName();
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    const QString basis = QFileInfo(ordner()).canonicalFilePath();
    const QString eltern = QFileInfo(info.absolutePath()).canonicalFilePath();
    // Fehlt ein Ordner, scheitert das Anlegen ohnehin mit einem klaren Grund.
    if (basis.isEmpty() || eltern.isEmpty()) return true;
    return eltern == basis || eltern.startsWith(basis + u'/');
}

bool schreiben(const QString& pfad, const QByteArray& daten, QString& grund,
               bool* warVerknuepfung) {
    return atomar(pfad, grund, warVerknuepfung,
                  [&daten](QFile& f, QString&) { return f.write(daten) == daten.size(); });
}

bool schreiben(const QString& pfad, QIODevice& quelle, QString& grund, bool* warVerknuepfung) {
    return atomar(pfad, grund, warVerknuepfung, [&quelle](QFile& f, QString& warum) {
        char puffer[64 * 1024];
        qint64 n = 0;
        while ((n = quelle.read(puffer, sizeof puffer)) > 0)
            if (f.write(puffer, n) != n) return false;
        if (n < 0) {
            warum = QStringLiteral("Die Datei ließ sich nicht lesen. (Meldung des Systems: %1)")
                        .arg(quelle.errorString());
            return false;
        }
        return true;
    });
}

QByteArray summe(const QByteArray& daten) {
    return QCryptographicHash::hash(daten, SummenArt);
}

Stand stand(const QString& pfad) {
    Stand s;
    const QFileInfo info(pfad);
    s.vorhanden = info.isFile();
    if (!s.vorhanden) {
        s.bekannt = !info.exists() && !info.isSymLink();
        // Ein Ordner oder ein Gerät an der Stelle ist kein bekannter Stand.
        if (info.isSymLink() && !info.exists()) s.bekannt = true;
        return s;
    }
    const std::unique_ptr<QFile> f = oeffnen(pfad);
    if (!f) return s;
    QCryptographicHash h(SummenArt);
    if (!h.addData(f.get()) || f->error() != QFileDevice::NoError) return s;
    s.pruefsumme = h.result();
    s.bekannt = true;
    return s;
}

QString kopieFinden(const QString& pfad, const QString& endung, const QByteArray& pruefsumme,
                    bool& schonDa) {
    schonDa = false;
    QString name;
    for (int i = 1; i < 1000; ++i) {
        name = pfad + u'.' + endung + (i > 1 ? QString::number(i) : QString());
        const QFileInfo info(name);
        if (!info.exists() && !info.isSymLink()) return name;
        if (!pruefsumme.isEmpty() && info.isFile() && !info.isSymLink() &&
            stand(name).pruefsumme == pruefsumme) {
            schonDa = true;
            return name;
        }
    }
    return name;
}

bool bewahren(const QString& pfad, const QString& kopie, QString& grund) {
    // Selbst kopiert statt QFile::copy: das legte für eine unlesbare Datei still eine leere
    // Kopie an und schriebe durch eine Verknüpfung.
    const std::unique_ptr<QFile> quelle = oeffnen(pfad, &grund);
    return quelle && schreiben(kopie, *quelle, grund);
}

void resteEntfernen(const QString& pfad) {
    const QFileInfo info(pfad);
    const QDir ordner = info.absoluteDir();
    for (const QFileInfo& rest : ordner.entryInfoList({info.fileName() + QStringLiteral(".*")},
                                                      QDir::Files | QDir::Hidden | QDir::System))
        if (!rest.isSymLink() && istZwischendatei(rest.fileName(), info.fileName()))
            QFile::remove(rest.absoluteFilePath());
}

Sperre::Sperre(const QString& pfad)
    : datei_(std::make_unique<QLockFile>(pfad + QStringLiteral(".lock"))) {
    // Eine Sperre gilt nur als verwaist, wenn ihr Programm nicht mehr läuft, nie nach Zeit:
    // ein Fenster darf stundenlang offen sein.
    datei_->setStaleLockTime(0);
}

Sperre::~Sperre() = default;

bool Sperre::holen(int warten) {
    if (datei_->isLocked()) return true;
    const bool ok = datei_->tryLock(warten);
    fremd_ = !ok && datei_->error() == QLockFile::LockFailedError;
    return ok;
}

bool Sperre::gehalten() const {
    return datei_->isLocked();
}

QString Sperre::fremderRechner() const {
    qint64 pid = 0;
    QString rechner, programm;
    if (!datei_->getLockInfo(&pid, &rechner, &programm)) return {};
    return !rechner.isEmpty() && rechner != QSysInfo::machineHostName() ? rechner : QString();
}

void Sperre::freigeben() {
    datei_->unlock();
}

}  // namespace Nutzerdatei
