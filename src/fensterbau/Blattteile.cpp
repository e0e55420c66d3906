#include "fensterbau/Blattteile.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFontMetricsF>
#include <QListWidget>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QtMath>

namespace Blattteile {

namespace {

// Alle Zeilen gleich hoch, auch die leeren, und ohne jede Zeile auszumessen.
class GleicheZeilen : public QStyledItemDelegate {
  public:
    GleicheZeilen(QObject* eltern, int zeichen) : QStyledItemDelegate(eltern), zeichen_(zeichen) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // Die genaue Zeichenbreite: die ganzzahlige rundet etwa bei Courier New 12 Punkt von 9,6
        // auf 10 Bildpunkte auf und schöbe eine überflüssige waagrechte Bildlaufleiste ein.
        const qreal zeichenbreite = QFontMetricsF(option.font).horizontalAdvance(QLatin1Char('M'));
        return {qCeil(zeichenbreite * zeichen_) + 8, option.fontMetrics.height() + 1};
    }

  private:
    int zeichen_;
};

// Meldet das Loslassen (oder Drücken) einer Taste im Namensfeld.
class TastenWaechter : public QObject {
  public:
    TastenWaechter(QObject* eltern, std::function<void()> los,
                   QEvent::Type art = QEvent::KeyRelease)
        : QObject(eltern), los_(std::move(los)), art_(art) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == art_) los_();
        return QObject::eventFilter(o, e);
    }

  private:
    std::function<void()> los_;
    QEvent::Type art_;
};

}  // namespace

QListWidget* zeilenliste(QWidget* eltern, const char* name, const QRect& ort, const QFont& schrift,
                         int zeichen) {
    auto* l = new QListWidget(eltern);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(ort);
    l->setFont(schrift);
    l->setUniformItemSizes(true);
    l->setItemDelegate(new GleicheZeilen(l, zeichen));
    return l;
}

void fuellen(QListWidget* liste, const QStringList& zeilen) {
    liste->clear();
    liste->addItems(zeilen);
}

QStringList zeilen(const QListWidget* liste) {
    int letzte = liste->count();
    while (letzte > 0 && liste->item(letzte - 1)->text().trimmed().isEmpty()) --letzte;
    QStringList z;
    z.reserve(letzte);
    for (int i = 0; i < letzte; ++i) z += liste->item(i)->text();
    return z;
}

QStringList mitTitel(const QString& titel, const QListWidget* liste) {
    QStringList z = zeilen(liste);
    if (z.isEmpty()) return z;
    for (QString& zeile : z) {
        qsizetype n = zeile.size();
        while (n > 0 && zeile.at(n - 1) == QLatin1Char(' ')) --n;
        zeile.truncate(n);
    }
    z.prepend(titel);
    return z;
}

QComboBox* namensfeld(QWidget* eltern, const char* name, const QRect& ort, const QFont& schrift,
                      const QString& tipp, const QStringList& namen,
                      std::function<void()> gewaehlt) {
    auto* c = new QComboBox(eltern);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(ort);
    c->setFont(schrift);
    c->setEditable(false);
    c->setMaxVisibleItems(20);
    c->setToolTip(tipp);
    c->addItems(namen);
    c->setCurrentIndex(namen.isEmpty() ? -1 : 0);
    // Maus, Tastatur und Mausrad wählen gleichermaßen; "activated" meldet auch die erneute
    // Wahl des schon gezeigten Namens.
    QObject::connect(c, &QComboBox::activated, eltern, [gewaehlt] { gewaehlt(); });
    QObject::connect(c, &QComboBox::currentIndexChanged, eltern, [gewaehlt] { gewaehlt(); });
    c->installEventFilter(new TastenWaechter(c, gewaehlt));
    return c;
}

void beiTastendruck(QWidget* element, std::function<void()> gedrueckt) {
    element->installEventFilter(
        new TastenWaechter(element, std::move(gedrueckt), QEvent::KeyPress));
}

QSlider* schieber(QWidget* eltern, const char* name, const QRect& ort, const QString& tipp,
                  int seite, std::function<void(int)> zeigen,
                  std::function<QString(int)> ziehhinweis) {
    auto* s = new QSlider(Qt::Horizontal, eltern);
    s->setObjectName(QLatin1String(name));
    s->setGeometry(ort);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(1);
    s->setSingleStep(1);
    s->setPageStep(seite);
    s->setToolTip(tipp);
    // Während des Ziehens ändert sich nur der Hinweis; das Loslassen zeigt die Stelle.
    QObject::connect(s, &QSlider::valueChanged, eltern, [s, zeigen, ziehhinweis] {
        if (!s->isSliderDown()) {
            zeigen(s->value());
            return;
        }
        const QString hinweis = ziehhinweis(s->sliderPosition());
        if (hinweis.isEmpty()) return;
        s->setProperty("ziehhinweis", hinweis);
        QToolTip::showText(QCursor::pos(), hinweis, s);
    });
    QObject::connect(s, &QSlider::sliderReleased, eltern, [s, zeigen] { zeigen(s->value()); });
    return s;
}

}  // namespace Blattteile
