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
    int nr = 1;
    for (auto [ort, text] : {std::pair{zeile1, hinweis1}, std::pair{zeile2, hinweis2}}) {
        auto* l = new QLabel(text, fenster);
        l->setObjectName(QStringLiteral("Bildhinweis%1").arg(nr++));
        l->setGeometry(ort);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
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
