#include "fensterbau/Stufenzeichen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QListWidgetItem>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QtMath>
#include <optional>

#include "fensterbau/Fenster.h"

namespace Stufenzeichen {

namespace {

std::optional<Belegstufe> stufeVon(const QModelIndex& i) {
    const QVariant v = i.data(StufeRolle);
    if (!v.isValid()) return std::nullopt;
    const int s = v.toInt();
    if (s < 0 || s >= BelegstufenAnzahl) return std::nullopt;
    return Belegstufe(s);
}

// Maße der Marke zur Höhe h: drei Punkte mit Abstand in einer Pille. Knapp (wenn ein langer
// Name kaum Platz lässt) stehen die Punkte dicht und ohne Pille.
qreal punkt(qreal h) {
    return h * 0.56;
}
qreal luecke(qreal h, bool knapp) {
    return h * (knapp ? 0.14 : 0.24);
}
qreal polster(qreal h, bool knapp) {
    return knapp ? 0 : h * 0.34;
}
qreal markenBreite(qreal h, bool knapp = false) {
    return 3 * punkt(h) + 2 * luecke(h, knapp) + 2 * polster(h, knapp);
}

// Die Marke in r (Höhe bestimmt alles): eine weiße Pille mit Rand in der Farbe der Stufe und
// drei Punkten, von denen die ersten voll sind; abgeraten ist eine rote Pille mit weißem
// Querbalken wie ein Verbotsschild.
void zeichneMarke(QPainter& p, const QRectF& r, Belegstufe s, bool knapp = false) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = r.height();
    const QColor f = farbe(s);
    const qreal radius = knapp ? h / 4 : h / 2;
    if (s == Belegstufe::Abgeraten) {
        p.setPen(Qt::NoPen);
        p.setBrush(f);
        p.drawRoundedRect(r, radius, radius);
        const qreal balkenH = qMax(2.0, h * 0.26);
        const qreal rand = knapp ? h * 0.3 : h * 0.55;
        p.setBrush(Qt::white);
        p.drawRect(
            QRectF(r.left() + rand, r.center().y() - balkenH / 2, r.width() - 2 * rand, balkenH));
        p.restore();
        return;
    }
    if (!knapp) {
        p.setPen(QPen(f, qMax(1.0, h / 12)));
        p.setBrush(Qt::white);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
    const int voll = s == Belegstufe::Monographie ? 3 : s == Belegstufe::Studien ? 2 : 1;
    const qreal d = punkt(h);
    qreal x = r.left() + polster(h, knapp);
    for (int i = 0; i < 3; ++i) {
        const QRectF kreis(x, r.center().y() - d / 2, d, d);
        if (i < voll) {
            p.setPen(Qt::NoPen);
            p.setBrush(f);
            p.drawEllipse(kreis);
        } else {
            p.setPen(QPen(f, qMax(1.2, d / 5)));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(kreis.adjusted(0.6, 0.6, -0.6, -0.6));
        }
        x += d + luecke(h, knapp);
    }
    p.restore();
}

// Höhe der Marke in einer Zeile mit dieser Schrift.
qreal markenHoehe(const QFontMetrics& fm) {
    return qRound(fm.height() * 0.62);
}

// So hoch ist die Marke in den Listen der Auswahlfenster ("Courier New" 14,25 fett); Legende und
// Blattzeile zeigen sie gleich groß, damit man sie wiedererkennt.
qreal listenMarke() {
    static const qreal h = markenHoehe(QFontMetrics(Fenster::festeSchrift(14.25)));
    return h;
}

// Zeichnet die Marke am rechten Rand jeder Zeile; der Name darf nicht darunter laufen.
class Delegat : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto s = stufeVon(index);
        if (!s) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* w = opt.widget;
        QStyle* stil = w ? w->style() : QApplication::style();
        // Grund und Markierung über die ganze Zeile, Symbol und Name links der Marke.
        stil->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, p, w);
        qreal h = markenHoehe(opt.fontMetrics);
        const int rand = rechterRand(opt);
        // Lässt ein langer Name (mit Warnzeichen davor) zu wenig Platz, wird die Marke knapp.
        // Der Stil rückt den Text um den Fokusrand ein (wie Qt selbst: Rand + 1).
        const int textRand = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        const int textEnde = stil->subElementRect(QStyle::SE_ItemViewItemText, &opt, w).left() +
                             textRand + opt.fontMetrics.horizontalAdvance(opt.text);
        const bool knapp = opt.rect.right() - textEnde < markenBreite(h) + 2 * rand;
        if (knapp) h = qRound(h * 0.85);
        const qreal b = markenBreite(h, knapp);
        // Der Name wird nie gekürzt; zur Not rückt die Marke an ihn heran.
        QStyleOptionViewItem links = opt;
        links.rect.setRight(qMax(opt.rect.right() - int(b) - 2 * rand, textEnde + textRand));
        links.backgroundBrush = Qt::NoBrush;
        stil->drawControl(QStyle::CE_ItemViewItem, &links, p, w);
        const QRectF marke(opt.rect.right() - rand - b, opt.rect.center().y() - h / 2 + 0.5, b, h);
        zeichneMarke(*p, marke, *s, knapp);
    }

    bool helpEvent(QHelpEvent* e, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (e->type() != QEvent::ToolTip || !stufeVon(index))
            return QStyledItemDelegate::helpEvent(e, view, option, index);
        QToolTip::showText(e->globalPos(), hinweis(index), view->viewport(), option.rect);
        return true;
    }

  protected:
    // Abgeraten: der Name grau und durchgestrichen.
    void initStyleOption(QStyleOptionViewItem* opt, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(opt, index);
        if (stufeVon(index) != Belegstufe::Abgeraten) return;
        opt->font.setStrikeOut(true);
        opt->palette.setColor(QPalette::Text, QColor(0x80, 0x80, 0x80));
    }

  private:
    static int rechterRand(const QStyleOptionViewItem& opt) {
        return qMax(3, opt.fontMetrics.height() / 6);
    }
};

// Die Legende: "Belegstufe:" und je Stufe Zeichen und Name. Ist die Zeile zu schmal, wird die
// Schrift kleiner.
class Legende : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QFont f = font();
        while (breite(f) > width() && f.pointSizeF() > 7) f.setPointSizeF(f.pointSizeF() - 0.25);
        zeichne(&p, f);
    }

  private:
    // Zeichnet mit der Schrift f (ohne Maler nur messen) und gibt die Breite zurück.
    qreal zeichne(QPainter* p, const QFont& f) const {
        QFont fett = f;
        fett.setBold(true);
        const QFontMetricsF fm(f), fmFett(fett);
        const qreal h = listenMarke();
        const qreal mitte = height() / 2.0;
        const qreal grund = mitte + (fm.ascent() - fm.descent()) / 2.0;
        const qreal luft = fm.horizontalAdvance(QLatin1Char(' '));
        if (p) p->setPen(palette().color(QPalette::WindowText));
        qreal x = 0;
        const QString vorn = QStringLiteral("Belegstufe:");
        if (p) {
            p->setFont(fett);
            p->drawText(QPointF(x, grund), vorn);
            p->setFont(f);
        }
        x += fmFett.horizontalAdvance(vorn);
        for (int s = 0; s < BelegstufenAnzahl; ++s) {
            x += luft * 2;
            if (p) zeichneMarke(*p, QRectF(x, mitte - h / 2, markenBreite(h), h), Belegstufe(s));
            x += markenBreite(h) + luft;
            const QString name = QLatin1String(BelegstufenKennung[s]);
            if (p) p->drawText(QPointF(x, grund), name);
            x += fm.horizontalAdvance(name);
        }
        return x;
    }
    qreal breite(const QFont& f) const { return zeichne(nullptr, f); }
};

}  // namespace

void setze(QListWidgetItem* zeile, Belegstufe stufe, const QString& satz) {
    zeile->setData(StufeRolle, int(stufe));
    zeile->setData(SatzRolle, satz);
    // Wer die Liste vorlesen lässt, hört die Stufe mit.
    zeile->setData(Qt::AccessibleDescriptionRole, satz);
}

void zeichne(QAbstractItemView* liste) {
    liste->setItemDelegate(new Delegat(liste));
}

QString hinweis(const QModelIndex& zeile) {
    const QString eigener = zeile.data(Qt::ToolTipRole).toString();
    if (!stufeVon(zeile)) return eigener;
    const QString satz = zeile.data(SatzRolle).toString();
    if (eigener.isEmpty()) return satz;
    return satz + QStringLiteral("\n\nPersönliche Vorsicht:\n") + eigener;
}

QColor farbe(Belegstufe stufe) {
    switch (stufe) {
        case Belegstufe::Monographie:
            return {0x1B, 0x7A, 0x34};
        case Belegstufe::Studien:
            return {0x1E, 0x5A, 0xB4};
        case Belegstufe::Erfahrung:
            return {0xA8, 0x62, 0x00};
        case Belegstufe::Abgeraten:
            return {0xC6, 0x28, 0x28};
    }
    return Qt::black;
}

QPixmap bild(Belegstufe stufe, int hoehe) {
    QPixmap pm(qCeil(markenBreite(hoehe)), hoehe);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    zeichneMarke(p, QRectF(0, 0, markenBreite(hoehe), hoehe), stufe);
    return pm;
}

QWidget* legende(QWidget* eltern, const char* name, const QRect& ort) {
    auto* l = new Legende(eltern);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(ort);
    l->setFont(Fenster::schrift(9.75));
    l->setToolTip(QStringLiteral(
        "Wie gut belegt ist, dass es hilft: von einer Monographie anerkannt, in Studien "
        "untersucht,\nnur aus Erfahrung überliefert oder abgeraten. Mehr dazu in der Hilfe (F1)."));
    return l;
}

}  // namespace Stufenzeichen

// ---------------------------------------------------------------------------------------------

Stufenzeile::Stufenzeile(QWidget* eltern, const char* name, const QRect& ort) : QWidget(eltern) {
    setObjectName(QLatin1String(name));
    setGeometry(ort);
}

void Stufenzeile::zeige(std::optional<Belegstufe> stufe, const QString& satz) {
    stufe_ = stufe;
    setToolTip(stufe ? satz : QString());
    setAccessibleName(text());
    update();
}

QString Stufenzeile::text() const {
    return stufe_ ? QStringLiteral("Belegstufe: ") + QLatin1String(BelegstufenKennung[int(*stufe_)])
                  : QString();
}

void Stufenzeile::paintEvent(QPaintEvent*) {
    if (!stufe_) return;
    QPainter p(this);
    QFont fett = font();
    fett.setBold(true);
    const QString name = QLatin1String(BelegstufenKennung[int(*stufe_)]);
    const QFontMetricsF fm(font()), fmFett(fett);
    const qreal h = Stufenzeichen::listenMarke();
    const qreal b = Stufenzeichen::markenBreite(h);
    const qreal luft = fm.horizontalAdvance(QLatin1Char(' '));
    const qreal ohneVorn = b + luft + fm.horizontalAdvance(name);
    // Der längste Vorsatz, der noch passt.
    QString vorn;
    for (const QString& v : {QStringLiteral("Belegstufe:"), QStringLiteral("Beleg:")})
        if (vorn.isEmpty() && fmFett.horizontalAdvance(v) + luft + ohneVorn <= width()) vorn = v;
    const qreal gesamt =
        vorn.isEmpty() ? ohneVorn : fmFett.horizontalAdvance(vorn) + luft + ohneVorn;
    qreal x = (width() - gesamt) / 2;  // mittig wie die Hinweise darüber
    const qreal grund = height() / 2.0 + (fm.ascent() - fm.descent()) / 2.0;
    p.setPen(palette().color(QPalette::WindowText));
    if (!vorn.isEmpty()) {
        p.setFont(fett);
        p.drawText(QPointF(x, grund), vorn);
        x += fmFett.horizontalAdvance(vorn) + luft;
    }
    Stufenzeichen::zeichneMarke(p, QRectF(x, height() / 2.0 - h / 2, b, h), *stufe_);
    x += b + luft;
    p.setFont(font());
    p.drawText(QPointF(x, grund), name);
}
