#include "fensterbau/Bildfeld.h"

#include <QEvent>
#include <QImageReader>
#include <QMouseEvent>

#include "plattform/Nutzerdatei.h"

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
    return Nutzerdatei::oeffnen(pfad, grund);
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
