#include "fensterbau/Bildshow.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include "content/Werte.h"
#include "fensterbau/Bildfeld.h"
#include "fensterbau/Fenster.h"

namespace {
constexpr int breiteTwips = 10680;
constexpr int hoeheTwips = 8040;

// Reine Umschalttasten schließen nicht, sonst ginge das Fenster schon beim Griff zu Alt+Tab zu.
bool istUmschalttaste(int taste) {
    switch (taste) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_unknown:
            return true;
        default:
            return false;
    }
}
}  // namespace

Bildshow::Bildshow(QWidget* eltern) : QWidget(eltern) {
    // Als Dialog mit Besitzer erscheint das Fenster nicht in der Taskleiste.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setObjectName(QStringLiteral("Bildshow"));
    Fenster::einrichten(this, breiteTwips, hoeheTwips, QColor(0xC0, 0xC0, 0xC0), 58);
    setFocusPolicy(Qt::StrongFocus);

    Foto = new QLabel(this);
    Foto->setObjectName(QStringLiteral("Foto"));
    Foto->setGeometry(Fenster::rechteck(0, 0, breiteTwips, hoeheTwips));
    Foto->setAlignment(Qt::AlignCenter);
    Foto->setWordWrap(true);
    Foto->setMargin(24);
    Foto->setToolTip(QStringLiteral("Fenster schließen durch Mausklick"));
    Foto->installEventFilter(this);

    laden();
}

void Bildshow::laden() {
    setWindowTitle(BildTitel);

    const QFileInfo datei(BildPfad);
    if (BildPfad.isEmpty()) {
        Foto->setText(QStringLiteral("Zu diesem Eintrag gibt es kein Bild."));
        return;
    }
    // Eine benannte Pipe, ein Gerät oder ein Ordner gilt als fehlend.
    if (!datei.isFile()) {
        Foto->setText(QStringLiteral("Das Bild „%1“ wurde nicht gefunden.")
                          .arg(QDir::toNativeSeparators(datei.absoluteFilePath())));
        return;
    }
    // Nur so groß entpacken, wie das Fenster es zeigt: auch ein Kamerafoto mit 48 Megapixeln
    // öffnet dann schnell und ohne Hunderte Megabyte.
    const qreal dpr = devicePixelRatioF();
    const QImage bild = Bildfeld::bild(BildPfad, Foto->size() * dpr);
    if (bild.isNull()) {
        Foto->setText(QStringLiteral("Das Bild „%1“ konnte nicht geladen werden.")
                          .arg(QDir::toNativeSeparators(datei.absoluteFilePath())));
        return;
    }
    // Einmal auf die Fenstergröße strecken, gleich welches Seitenverhältnis das Bild hat.
    QPixmap gestreckt = QPixmap::fromImage(
        bild.scaled(Foto->size() * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    gestreckt.setDevicePixelRatio(dpr);
    Foto->setMargin(0);
    Foto->setPixmap(gestreckt);
}

void Bildshow::keyPressEvent(QKeyEvent* e) {
    if (istUmschalttaste(e->key())) {
        QWidget::keyPressEvent(e);
        return;
    }
    close();
}

bool Bildshow::eventFilter(QObject* o, QEvent* e) {
    // Geschlossen wird beim Loslassen, damit der Klick nicht im Fenster darunter ankommt.
    if (o == Foto && e->type() == QEvent::MouseButtonRelease) {
        auto* maus = static_cast<QMouseEvent*>(e);
        if (maus->button() == Qt::LeftButton && Foto->rect().contains(maus->position().toPoint())) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}
