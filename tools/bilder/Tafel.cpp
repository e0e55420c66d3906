#include "Tafel.h"

#include <QDir>
#include <QFont>
#include <QImageReader>
#include <QPainter>

namespace Bildwerk {
namespace {

constexpr int rand = 20;
constexpr int symbolZelle = 150, symbolHoehe = 104, symboleJeZeile = 6;
constexpr int bildZelle = 225, bildHoehe = 270, bilderJeZeile = 4;
constexpr int breite = 2 * rand + symboleJeZeile * symbolZelle;

QFont schrift(int pixel, bool fett = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

// Hellgraues Schachbrett hinter den Symbolen macht ihre Transparenz sichtbar.
void schachbrett(QPainter& p, const QRect& r) {
    for (int y = r.top(); y < r.bottom(); y += 4)
        for (int x = r.left(); x < r.right(); x += 4)
            p.fillRect(QRect(x, y, 4, 4) & r, ((x - r.left()) / 4 + (y - r.top()) / 4) % 2
                                                  ? QColor(0xe4, 0xe4, 0xe4)
                                                  : Qt::white);
}

}  // namespace

QImage tafel(const std::vector<Stueck>& stuecke, const QString& programm) {
    std::vector<const Stueck*> klein, gross, bilder;
    for (const Stueck& s : stuecke) {
        if (s.symbolNummer > 0)
            (s.bild.width() <= 16 ? klein : gross).push_back(&s);
        else
            bilder.push_back(&s);
    }
    const int symbolZeilen = (int(klein.size()) + symboleJeZeile - 1) / symboleJeZeile;
    const int bildZeilen = (int(bilder.size()) + bilderJeZeile - 1) / bilderJeZeile;
    const int hoehe =
        rand + 40 + 30 + symbolZeilen * symbolHoehe + 40 + bildZeilen * bildHoehe + rand;
    QImage t(breite, hoehe, QImage::Format_RGB32);
    t.fill(QColor(0xf7, 0xf7, 0xf4));
    QPainter p(&t);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setPen(QColor(0x33, 0x33, 0x33));
    p.setFont(schrift(22, true));
    p.drawText(rand, rand + 24, QStringLiteral("Velmor – Bildtafel"));
    int y = rand + 40;
    p.setFont(schrift(15, true));
    p.drawText(
        rand, y + 18,
        QStringLiteral("Symbole der Werkzeugleiste (32, 16 und 16 Pixel dreifach vergrößert)"));
    y += 30;
    for (size_t i = 0; i < klein.size(); ++i) {
        const int x = rand + int(i % symboleJeZeile) * symbolZelle;
        const int yy = y + int(i / symboleJeZeile) * symbolHoehe;
        const Stueck& k = *klein[i];
        const Stueck* g = i < gross.size() ? gross[i] : nullptr;
        schachbrett(p, QRect(x, yy, 140, 56));
        if (g) p.drawImage(QPoint(x + 6, yy + 12), g->bild);
        p.drawImage(QPoint(x + 46, yy + 20), k.bild);
        p.drawImage(QRect(x + 74, yy + 4, 48, 48), k.bild);
        p.setPen(QColor(0x33, 0x33, 0x33));
        p.setFont(schrift(11, true));
        p.drawText(QRect(x, yy + 60, 145, 18), Qt::AlignLeft,
                   QStringLiteral("%1  %2").arg(k.symbolNummer).arg(k.name));
        p.setFont(schrift(10));
        p.setPen(QColor(0x77, 0x77, 0x77));
        p.drawText(QRect(x, yy + 78, 140, 16), Qt::AlignLeft, k.pfad);
    }
    y += symbolZeilen * symbolHoehe + 10;
    p.setPen(QColor(0x33, 0x33, 0x33));
    p.setFont(schrift(15, true));
    p.drawText(rand, y + 18, QStringLiteral("Bilder"));
    y += 30;
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (size_t i = 0; i < bilder.size(); ++i) {
        const Stueck& s = *bilder[i];
        const int x = rand + int(i % bilderJeZeile) * bildZelle;
        const int yy = y + int(i / bilderJeZeile) * bildHoehe;
        QImage bild = s.bild;
        QString herkunft = QStringLiteral("Ressource");
        if (s.ziel == Ziel::Programm) {
            QImageReader leser(QDir(programm).filePath(s.pfad));
            const QImage gelesen = programm.isEmpty() ? QImage() : leser.read();
            if (gelesen.isNull()) {
                herkunft = QStringLiteral("fehlt im Programmordner");
            } else {
                bild = gelesen;
                herkunft = QStringLiteral("Programmordner");
            }
        }
        const QSize passt =
            bild.size().scaled(210, 210, Qt::KeepAspectRatio).boundedTo(bild.size());
        p.drawImage(QRect(QPoint(x + (210 - passt.width()) / 2, yy), passt), bild);
        p.setPen(QColor(0x99, 0x99, 0x99));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(x + (210 - passt.width()) / 2, yy), passt).adjusted(0, 0, -1, -1));
        p.setPen(QColor(0x33, 0x33, 0x33));
        p.setFont(schrift(12, true));
        p.drawText(QRect(x, yy + 214, 210, 18), Qt::AlignLeft, s.name);
        p.setFont(schrift(10));
        p.setPen(QColor(0x77, 0x77, 0x77));
        p.drawText(
            QRect(x, yy + 232, 210, 16), Qt::AlignLeft,
            QStringLiteral("%1  (%2 × %3)").arg(s.pfad).arg(bild.width()).arg(bild.height()));
        p.drawText(QRect(x, yy + 247, 210, 16), Qt::AlignLeft, herkunft);
    }
    p.end();
    return t;
}

}  // namespace Bildwerk
