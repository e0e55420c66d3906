#include "fensterbau/Blattteile.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QtMath>

#include "fensterbau/Fenster.h"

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

QStringList mitKopf(const QStringList& kopf, const QListWidget* liste) {
    QStringList t = kopf;
    for (QString z : zeilen(liste)) {
        qsizetype n = z.size();
        while (n > 0 && z.at(n - 1) == QLatin1Char(' ')) --n;
        z.truncate(n);
        t += z;
    }
    return t;
}

QStringList mitTitel(const QString& titel, const QListWidget* liste) {
    return zeilen(liste).isEmpty() ? QStringList() : mitKopf({titel}, liste);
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

int schieberStellen(QSlider* schieber, int anzahl, int gewuenscht,
                    std::initializer_list<QWidget*> dazu) {
    const QSignalBlocker still(schieber);  // gezeigt wird danach einmal
    if (anzahl <= 1) {
        schieber->setValue(1);
        schieber->hide();
        for (QWidget* w : dazu) w->hide();
        return 1;
    }
    const int stelle = qBound(1, gewuenscht, anzahl);
    schieber->setRange(1, anzahl);
    schieber->setValue(stelle);
    schieber->setFocus();
    return stelle;
}

QLabel* ueberschrift(QWidget* eltern, const char* name, const QString& text, const QRect& ort,
                     const QColor& farbe) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(ort);
    l->setFont(Fenster::schrift(18, true));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    Fenster::faerbe(l, farbe);
    return l;
}

QListWidget* wahlliste(QWidget* eltern, const char* name, const QRect& ort, qreal punkt,
                       const QColor& farbe, const QString& tipp) {
    auto* l = new QListWidget(eltern);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(ort);
    l->setFont(Fenster::festeSchrift(punkt));
    l->setToolTip(tipp);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    Fenster::faerbe(l, farbe);
    return l;
}

int gewaehlt(const QListWidget* liste) {
    const QList<QListWidgetItem*> auswahl = liste->selectedItems();
    return auswahl.isEmpty() ? 0 : liste->row(auswahl.first()) + 1;
}

Spalten auswahlfenster(QWidget* fenster, const Fenster::Art& art, const Spalte& l, const Spalte& r,
                       const QRect& schliessen, const QStringList& namen,
                       std::function<QStringList(int)> links, std::function<void(int)> rechts,
                       std::function<void(QListWidgetItem*, int, int)> zeile) {
    Fenster::aufbauen(fenster, art);
    Spalten s{};
    int i = 0;
    for (const Spalte* sp : {&l, &r}) {
        s.kopf[i] =
            ueberschrift(fenster, sp->kopfName, sp->kopf, sp->kopfOrt, QColor(sp->kopfFarbe));
        s.liste[i] = wahlliste(fenster, sp->listenName, sp->listenOrt, 14.25,
                               QColor(sp->listenFarbe), sp->tipp);
        ++i;
    }
    s.schliessen = Fenster::knopf(fenster, "Command1", QStringLiteral("&Schließen"),
                                  QStringLiteral("hier schließen Sie das Fenster"), schliessen);
    QObject::connect(s.schliessen, &QPushButton::clicked, fenster, &QWidget::close);
    QListWidget* linkeListe = s.liste[0];
    QListWidget* rechteListe = s.liste[1];
    // Gewählt wird über die Markierung, nicht über den Fokusrahmen: so wählt schon das bloße
    // Hineintabben in die rechte Liste nichts, jeder Pfeiltastenschritt aber doch.
    QObject::connect(linkeListe, &QListWidget::itemSelectionChanged, fenster,
                     [linkeListe, rechteListe, links, zeile] {
                         const int wahl = gewaehlt(linkeListe);
                         if (wahl == 0) return;
                         const QStringList eintraege = links(wahl);
                         const QSignalBlocker leise(rechteListe);
                         rechteListe->clear();
                         rechteListe->addItems(eintraege);
                         for (int i = 0; zeile && i < rechteListe->count(); ++i)
                             zeile(rechteListe->item(i), wahl, i + 1);
                     });
    auto rechtsWahl = [rechteListe, rechts] {
        const int wahl = gewaehlt(rechteListe);
        if (wahl > 0) rechts(wahl);
    };
    QObject::connect(rechteListe, &QListWidget::itemSelectionChanged, fenster, rechtsWahl);
    // Ein Klick auf den schon markierten Eintrag wählt ihn erneut (etwa nach dem Schließen
    // des geöffneten Fensters).
    QObject::connect(rechteListe, &QListWidget::itemClicked, fenster, rechtsWahl);
    linkeListe->addItems(namen);
    linkeListe->setCurrentRow(0);
    return s;
}

}  // namespace Blattteile
