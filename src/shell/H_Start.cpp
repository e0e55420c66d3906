#include "shell/H_Start.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include "fensterbau/Fenster.h"

namespace {
QFont arialFett(int punkt) {
    QFont f(QStringLiteral("Arial"), punkt, QFont::Bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text, int punkt) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    l->setFont(arialFett(punkt));
    return l;
}
}  // namespace

H_Start::H_Start(QWidget* eltern) : QFrame(eltern, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("H_Start"));
    setWindowTitle(QString());
    // Ohne Titelleiste zeichnet der Vorspann seinen Dialograhmen selbst.
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    Fenster::einrichten(this, 7380, 4245, Fenster::grau, 0);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame1->setGeometry(Fenster::rechteck(150, 60, 7080, 4080));

    Image1 = new QLabel(Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 4, 196, 261);
    Image1->setScaledContents(true);
    // Fehlt das Bild, bleibt das Feld leer.
    const QPixmap bild(QStringLiteral(":/bilder/loewenzahn.jpg"));
    if (!bild.isNull()) Image1->setPixmap(bild);

    lblProductName = beschriftung(Frame1, "lblProductName", QStringLiteral("Velmor"), 32);
    lblProductName->setGeometry(222, 40, 240, 60);

    lblCompanyProduct = beschriftung(Frame1, "lblCompanyProduct",
                                     QStringLiteral("... durch die Kraft der Pflanzen"), 12);
    lblCompanyProduct->setGeometry(222, 108, 240, 48);
    lblCompanyProduct->setWordWrap(true);

    lblVersion = beschriftung(Frame1, "lblVersion", QStringLiteral("Version " VELMOR_VERSION), 12);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion->setGeometry(222, 232, 236, 24);
}

void H_Start::keyPressEvent(QKeyEvent* e) {
    e->accept();
}

void H_Start::mousePressEvent(QMouseEvent* e) {
    e->accept();
}

void H_Start::closeEvent(QCloseEvent* e) {
    // Nur das Hauptfenster räumt den Vorspann weg (es löscht ihn).
    e->ignore();
}
