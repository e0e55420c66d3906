#include "fensterbau/Bildkasten.h"

#include <QLabel>

#include "content/Werte.h"
#include "fensterbau/Bildfeld.h"
#include "fensterbau/Bildshow.h"
#include "fensterbau/Fenster.h"

Bildkasten::Bildkasten(QWidget* fenster, const QRect& bild, const QRect& zeile1,
                       const QRect& zeile2, const QString& hinweis1, const QString& hinweis2,
                       const QString& tipp)
    : QObject(fenster), fenster_(fenster) {
    bild_ = Bildfeld::erzeugen(fenster, bild, tipp, [this] { klick(); });
    const QRect orte[2] = {zeile1, zeile2};
    const QString texte[2] = {hinweis1, hinweis2};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(texte[i], fenster);
        l->setObjectName(QStringLiteral("Bildhinweis%1").arg(i + 1));
        l->setGeometry(orte[i]);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        hinweise_[i] = l;
    }
}

void Bildkasten::zeige(const QString& pfad) {
    pfad_ = pfad;
    const QPixmap bild =
        Bildfeld::lesen(pfad, bild_->contentsRect().size() * fenster_->devicePixelRatioF());
    if (bild.isNull())
        bild_->clear();
    else
        bild_->setPixmap(bild);
}

QString Bildkasten::Fotopfad(int n) {
    return AppPfad + QStringLiteral("Foto/") + QString::number(n) + QStringLiteral(".jpg");
}

void Bildkasten::klick() {
    BildPfad = pfad_;
    BildTitel = titel_;
    Fenster::zeige<Bildshow>();
}
