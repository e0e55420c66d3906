#include "fensterbau/Fenster.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeySequence>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include "fensterbau/Hilfe.h"

namespace Fenster {

namespace {
QPointer<QWidget> hauptfenster;

// Zentriert ein Fenster beim ersten Anzeigen (vorher kennt Qt den Rahmen nicht).
class Zentrierer : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            zentrieren(static_cast<QWidget*>(o));
            o->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};
}  // namespace

void aufbauen(QWidget* w, const Art& art) {
    w->setObjectName(QLatin1String(art.name));
    w->setWindowFlags((art.dialog ? Qt::Dialog : Qt::Window) | Qt::MSWindowsFixedSizeDialogHint);
    w->setWindowTitle(art.titel);
    w->setFont(schrift(art.schriftPunkt, false));
    einrichten(w, art.breiteTwips, art.hoeheTwips, art.hintergrund, art.hilfe);
}

void einrichten(QWidget* w, int breiteTwips, int hoeheTwips, const QColor& hintergrund,
                int hilfeKontext) {
    w->setFixedSize(groesse(breiteTwips, hoeheTwips));
    if (hintergrund.isValid()) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, hintergrund);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    if (hilfeKontext > 0) setzeHilfe(w, hilfeKontext);
    zentrierenBeimAnzeigen(w);
}

void zentrierenBeimAnzeigen(QWidget* w) {
    w->installEventFilter(new Zentrierer(w));
}

void setzeHilfe(QWidget* w, int kontext) {
    w->setProperty("hilfeKontext", kontext);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), w);
    f1->setObjectName(QStringLiteral("F1"));
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, w, [kontext] { Hilfe::zeigeThema(kontext); });
}

void zentrieren(QWidget* w) {
    QScreen* bildschirm = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!bildschirm) return;
    QRect rahmen = w->frameGeometry();
    rahmen.moveCenter(bildschirm->availableGeometry().center());
    w->move(rahmen.topLeft());
}

void setzeBesitzer(QWidget* haupt) {
    hauptfenster = haupt;
}
QWidget* besitzer() {
    return hauptfenster;
}

QFont schrift(qreal punkt, bool fett) {
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkt);
    f.setBold(fett);
    return f;
}

QFont festeSchrift(qreal punkt, bool fett) {
    QFont f;
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(punkt);
    f.setBold(fett);
    return f;
}

QPushButton* knopf(QWidget* eltern, const char* name, const QString& text, const QString& tipp,
                   const QRect& ort) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QLatin1String(name));
    k->setGeometry(ort);
    k->setToolTip(tipp);
    return k;
}

QFrame* rahmen(QWidget* eltern, const char* name, const QRect& ort, const QColor& farbe) {
    auto* r = new QFrame(eltern);
    r->setObjectName(QLatin1String(name));
    r->setGeometry(ort);
    r->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Nur der Grund: Listen und Felder darin behalten ihre eigene Farbe.
    faerbe(r, farbe, {QPalette::Window});
    return r;
}

void faerbe(QWidget* w, const QColor& farbe, std::initializer_list<QPalette::ColorRole> rollen) {
    QPalette p = w->palette();
    bool fuellen = false;
    for (QPalette::ColorRole r : rollen) {
        p.setColor(r, farbe);
        fuellen = fuellen || r == QPalette::Window;
    }
    w->setPalette(p);
    if (fuellen) w->setAutoFillBackground(true);
}

void faerbeAuswahl(QComboBox* c, const QColor& farbe) {
    // Die Auswahlzeile behält die gewohnten Markierungsfarben, der Fokus einen blauen Rand.
    c->setStyleSheet(QStringLiteral("QComboBox { background-color: %1; border: 1px solid #808080;"
                                    " padding-left: 2px;"
                                    " selection-background-color: palette(highlight);"
                                    " selection-color: palette(highlighted-text); }"
                                    "QComboBox:focus { border-color: palette(highlight); }"
                                    "QComboBox QAbstractItemView { background-color: %1; }")
                         .arg(farbe.name()));
}

}  // namespace Fenster
