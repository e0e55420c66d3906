#include "fensterbau/Bildfeld.h"

#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace Bildfeld {

namespace {

class Klick : public QObject {
  public:
    Klick(QLabel* feld, std::function<void()> aktion) : QObject(feld), aktion_(std::move(aktion)) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* maus = static_cast<QMouseEvent*>(e);
            auto* feld = static_cast<QLabel*>(o);
            if (maus->button() == Qt::LeftButton &&
                feld->rect().contains(maus->position().toPoint())) {
                aktion_();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

  private:
    std::function<void()> aktion_;
};

}  // namespace

QLabel* erzeugen(QWidget* eltern, const QRect& ort, const QString& tipp,
                 std::function<void()> klick) {
    auto* feld = new QLabel(eltern);
    feld->setObjectName(QStringLiteral("Image1"));
    feld->setGeometry(ort);
    feld->setFrameStyle(QFrame::Box | QFrame::Plain);
    feld->setLineWidth(1);
    feld->setScaledContents(true);
    feld->setCursor(Qt::PointingHandCursor);
    feld->setToolTip(tipp);
    feld->installEventFilter(new Klick(feld, std::move(klick)));
    return feld;
}

std::unique_ptr<QFile> gewoehnlicheDatei(const QString& pfad, QString* grund) {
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
        return scheitern(keine);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!datei->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return scheitern(datei->errorString());
    }
#else
    if (!QFileInfo(pfad).isFile()) return scheitern(keine);
    if (!datei->open(QIODevice::ReadOnly)) return scheitern(datei->errorString());
#endif
    return datei;
}

QImage bild(const QString& pfad, QSize feld) {
    const std::unique_ptr<QFile> datei = gewoehnlicheDatei(pfad);
    if (!datei) return {};
    QImageReader leser(datei.get());
    // Manche Bilder tragen die falsche Endung; der Inhalt entscheidet.
    leser.setDecideFormatFromContent(true);
    const QSize original = leser.size();
    if (original.isValid() && !feld.isEmpty() &&
        (original.width() > feld.width() || original.height() > feld.height()))
        leser.setScaledSize(feld);
    return leser.read();
}

QPixmap lesen(const QString& pfad, QSize feld) {
    const QImage b = bild(pfad, feld);
    return b.isNull() ? QPixmap() : QPixmap::fromImage(b);
}

}  // namespace Bildfeld
