#include "Szene.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <map>

#include "PflanzenBefehle.h"
#include "Pinsel.h"
#include "Speisen.h"

namespace Bildwerk {
namespace {

// Kleine Bilder dreifach, große doppelt vergrößert: bei 640 Pixeln Breite reicht das für
// ruhige Kanten und spart beim Bauen mehr als ein Drittel der Zeit.
int uebergroesse(const Beschreibung& d) {
    return d.breite * d.hoehe > 200000 ? 2 : 3;
}

void hintergrund(Leinwand& l, const Befehl& b) {
    b.mindestens(1);
    QLinearGradient verlauf(0, 0, 0, l.hoehe);
    const int n = b.anzahl();
    for (int i = 0; i < n; ++i) verlauf.setColorAt(n == 1 ? 0 : double(i) / (n - 1), b.farbe(i));
    l.p.fillRect(QRectF(0, 0, l.breite, l.hoehe), verlauf);
}

// Weiche, unscharfe Lichtflecken wie bei einem Foto mit offener Blende.
void tupfen(Leinwand& l, const Befehl& b) {
    Zufall z = zufallFuer(b);
    const int anzahl = static_cast<int>(b.zahl(0));
    const QColor farbe = b.farbe(1);
    const double deckkraft = b.zahl(2), groesse = b.zahl(3);
    l.p.setPen(Qt::NoPen);
    for (int i = 0; i < anzahl; ++i) {
        const QPointF m(z.zwischen(0, l.breite), z.zwischen(0, l.hoehe));
        const double r = groesse * z.zwischen(0.5, 1.5);
        QRadialGradient g(m, r);
        g.setColorAt(0, mitDeckkraft(farbe, deckkraft * z.zwischen(0.4, 1.0)));
        g.setColorAt(0.7, mitDeckkraft(farbe, deckkraft * 0.3));
        g.setColorAt(1, mitDeckkraft(farbe, 0));
        l.p.setBrush(g);
        l.p.drawEllipse(m, r, r);
    }
}

// Ein gerahmtes Landschaftsbildchen: Sonne über zwei Hügeln, ganz in sanften Tönen.
void bildsymbol(Leinwand& l, const Befehl& b) {
    const QRectF r(b.zahl(0), b.zahl(1), b.zahl(2), b.zahl(3));
    const QColor farbe = b.farbe(4);
    const double rand = r.width() / 40;
    l.p.save();
    QPainterPath rahmen;
    rahmen.addRoundedRect(r, rand * 3, rand * 3);
    l.p.setPen(Qt::NoPen);
    l.p.setBrush(mitDeckkraft(Qt::black, 0.08));
    l.p.drawPath(rahmen.translated(rand * 0.8, rand * 1.2));
    flaeche(l.p, rahmen, mische(farbe, Qt::white, 0.88), 0, 0.3);
    l.p.setPen(QPen(mische(farbe, Qt::black, 0.15), rand));
    l.p.setBrush(Qt::NoBrush);
    l.p.drawPath(rahmen);
    const QRectF innen = r.adjusted(rand * 3, rand * 3, -rand * 3, -rand * 3);
    QPainterPath feld;
    feld.addRoundedRect(innen, rand * 1.5, rand * 1.5);
    l.p.setClipPath(feld);
    QLinearGradient himmel(innen.topLeft(), innen.bottomLeft());
    himmel.setColorAt(0, mische(farbe, Qt::white, 0.8));
    himmel.setColorAt(1, mische(farbe, Qt::white, 0.93));
    l.p.fillRect(innen, himmel);
    l.p.setPen(Qt::NoPen);
    l.p.setBrush(QColor(0xf6, 0xd8, 0x7a));
    l.p.drawEllipse(
        QPointF(innen.left() + innen.width() * 0.72, innen.top() + innen.height() * 0.3),
        innen.width() * 0.09, innen.width() * 0.09);
    const auto huegel = [&](double links, double hoch, double rechts, const QColor& f) {
        QPainterPath h;
        h.moveTo(innen.left() + innen.width() * links, innen.bottom());
        h.cubicTo(
            innen.left() + innen.width() * (links + 0.15), innen.top() + innen.height() * hoch,
            innen.left() + innen.width() * (rechts - 0.2), innen.top() + innen.height() * hoch,
            innen.left() + innen.width() * rechts, innen.bottom());
        h.closeSubpath();
        l.p.setBrush(f);
        l.p.drawPath(h);
    };
    huegel(0.25, 0.35, 1.25, mische(farbe, Qt::white, 0.45));
    huegel(-0.3, 0.5, 0.8, mische(farbe, Qt::white, 0.25));
    l.p.restore();
}

void text(Leinwand& l, const Befehl& b) {
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(static_cast<int>(b.zahl(2)));
    schrift.setBold(b.hat(QStringLiteral("fett")));
    l.p.setFont(schrift);
    l.p.setPen(b.farbe(3));
    const QString inhalt = b.text(4);
    const QFontMetricsF m(schrift);
    const QPointF mitte = punkt(b, 0);
    l.p.drawText(QPointF(mitte.x() - m.horizontalAdvance(inhalt) / 2,
                         mitte.y() + (m.ascent() - m.descent()) / 2),
                 inhalt);
}

// Dunklere Ränder lenken den Blick zur Bildmitte.
void vignette(Leinwand& l, const Befehl& b) {
    const QPointF m(l.breite / 2, l.hoehe / 2);
    QRadialGradient g(m, std::hypot(l.breite, l.hoehe) / 2);
    g.setColorAt(0.55, mitDeckkraft(Qt::black, 0));
    g.setColorAt(1, mitDeckkraft(Qt::black, b.zahl(0)));
    l.p.fillRect(QRectF(0, 0, l.breite, l.hoehe), g);
}

Befehlstabelle grundbefehle() {
    return {
        {QStringLiteral("hintergrund"), hintergrund}, {QStringLiteral("tupfen"), tupfen},
        {QStringLiteral("bildsymbol"), bildsymbol},   {QStringLiteral("text"), text},
        {QStringLiteral("vignette"), vignette},
    };
}

// Alle Tabellen zusammen; jede Gruppe von Bildern bringt ihre eigenen Befehle mit. Ein Name,
// den zwei Gruppen vergeben, würde still die eine Hälfte der Bilder verfälschen: lieber abbrechen.
const Befehlstabelle& zeichner() {
    static const Befehlstabelle alle = [] {
        Befehlstabelle t;
        for (const Befehlstabelle& teil : {
                 grundbefehle(),
                 pflanzenbefehle(),
                 speisenbefehle(),
                 gemuesebefehle(),
                 gefaessbefehle(),
                 motivbefehle(),
             }) {
            for (const auto& [name, z] : teil)
                if (!t.emplace(name, z).second)
                    throw Fehler(QStringLiteral("Zeichenbefehl „%1“ ist doppelt vergeben")
                                     .arg(name)
                                     .toStdString());
        }
        return t;
    }();
    return alle;
}

}  // namespace

QStringList zeichenbefehle() {
    QStringList namen;
    for (const auto& [name, z] : zeichner()) namen << name;
    return namen;
}

QImage zeichne(const Beschreibung& d) {
    const int ueber = uebergroesse(d);
    QImage gross(d.breite * ueber, d.hoehe * ueber, QImage::Format_ARGB32_Premultiplied);
    gross.fill(Qt::white);
    {
        QPainter p(&gross);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(ueber, ueber);
        Leinwand l{p, double(d.breite), double(d.hoehe)};
        for (const Befehl& b : d.befehle) {
            const auto it = zeichner().find(b.name);
            if (it == zeichner().end())
                b.fehler(QStringLiteral("unbekannter Befehl „%1“").arg(b.name));
            p.save();
            try {
                it->second(l, b);
                // "saat" darf jede Zeile tragen, auch wenn ihr Befehl ohne Zufall zeichnet.
                b.zahl(QStringLiteral("saat"), 0);
                b.pruefeGelesen();
            } catch (...) {
                p.restore();
                throw;
            }
            p.restore();
        }
    }
    return gross.scaled(d.breite, d.hoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace Bildwerk
