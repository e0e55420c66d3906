#include "fensterbau/Bildfeld.h"

#include <QEvent>
#include <QImageReader>
#include <QMouseEvent>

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

QPixmap lesen(const QString& pfad, QSize feld) {
    QImageReader leser(pfad);
    leser.setDecideFormatFromContent(true);
    const QSize original = leser.size();
    if (original.isValid() && !feld.isEmpty() &&
        (original.width() > feld.width() || original.height() > feld.height()))
        leser.setScaledSize(feld);
    const QImage bild = leser.read();
    return bild.isNull() ? QPixmap() : QPixmap::fromImage(bild);
}

}  // namespace Bildfeld
